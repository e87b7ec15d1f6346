// Sound through SDL2_mixer. The device can take a while to open, so that is done on another thread where there is
// one to be had. Until then, and for good where there is no device or no mixer, effects are dropped and music plays
// in name only. The opening and the end of a piece of music both happen on other threads, and each wakes the window,
// so that a resting game starts the music at once.
#pragma once

#include "platform/Audio.h"

#include <future>
#include <map>
#include <optional>
#include <set>
#include <string>

struct Mix_Chunk;

namespace qorn {

class Window;

class SdlAudio : public Audio {
public:
    explicit SdlAudio(Window& window);
    ~SdlAudio() override;

    // Once a frame, after the window has opened: SDL's subsystems must not be started from two threads at once.
    void Update();

    // The device is opened from the next frame, once the frame that asked has been shown, and only ever once.
    void Open() override { openWanted = true; }

    void PlayEffect(const AudioClip& clip, float volume) override;
    void PlayMusic(const AudioClip& clip) override;
    void StopMusic() override;
    void PauseMusic() override;
    void ResumeMusic() override;
    void SetMusicVolume(float volume) override;
    bool IsMusicPlaying() const override;

private:
    struct Stream;

    Mix_Chunk* Effect(const AudioClip& clip);
    void StartStream();

    Window& window;
    bool openWanted = false;
    bool openingStarted = false;
    std::future<std::optional<std::string>> opening; // why there is no sound, if there is none
    bool open = false;
    std::map<std::string, Mix_Chunk*> effects; // null for one that cannot be read
    std::optional<AudioClip> music;
    std::set<std::filesystem::path> unplayableMusic;
    std::unique_ptr<Stream> stream;
    float musicVolume = 1;
    bool musicPaused = false;
};

} // namespace qorn
