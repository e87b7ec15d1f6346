// Background music: whenever nothing is playing, another piece begins.
#pragma once

#include "engine/Component.h"
#include "engine/Single.h"
#include "platform/Audio.h"

namespace qorn {

class Music : public Component, public Single<Music> {
public:
    explicit Music(std::vector<AudioClip> clips) : clips(std::move(clips)) {}

    // Follows a change of the player's music volume.
    static void SetVolume();

    // An unknown name leaves silence, until the next frame chooses a piece.
    static void Play(std::string_view clipName);
    static void Stop();
    static void Pause();
    static void Resume();

    float volumeScale = 1;

protected:
    void Update() override;

private:
    std::vector<AudioClip> clips;
    int currentClipNum = 0;
    bool paused = false;
};

} // namespace qorn
