/*
 * Finds an effect by name and plays it at the component's volume scale times the player's effects
 * volume.
 */
#include "shell/Sfx.h"

#include "engine/Engine.h"
#include "progress/PlayerProgress.h"

namespace qorn {

void Sfx::Play(std::string_view clipName)
{
    const Sfx& self = comp();
    if (const auto* clip = self.clips.GetObject<AudioClip>(clipName))
        Host().audio.PlayEffect(*clip, self.volumeScale * PlayerProgress::comp().sfxVolume);
}

} // namespace qorn
