// Sound: any number of effects over one piece of music. Volumes run from 0 to 1.
#pragma once

#include <filesystem>
#include <string>

namespace qorn {

// A sound file. The device reads it when it is first played.
struct AudioClip {
    std::string name;
    std::filesystem::path file;
};

class Audio {
public:
    virtual ~Audio() = default;

    // Readies the device. That can take a while, and the libraries that it loads slow all else down as they load, so
    // the game asks once its first screen is up. Until the device is ready, effects are dropped.
    virtual void Open() = 0;

    virtual void PlayEffect(const AudioClip& clip, float volume) = 0;

    // Plays the clip once from its start, in place of any music that is playing or paused.
    virtual void PlayMusic(const AudioClip& clip) = 0;
    virtual void StopMusic() = 0;
    virtual void PauseMusic() = 0;
    virtual void ResumeMusic() = 0;
    virtual void SetMusicVolume(float volume) = 0;
    virtual bool IsMusicPlaying() const = 0;
};

} // namespace qorn
