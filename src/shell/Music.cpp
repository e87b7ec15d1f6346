/*
 * Starts one clip at a time and, whenever playback has ended, has Update draw the next at random.
 * Play and Update both start clips through Begin, which sets the volume first so that a piece
 * starts at the right level.
 */
#include "shell/Music.h"

#include "engine/Engine.h"
#include "progress/PlayerProgress.h"
#include "support/TextUtils.h"

namespace qorn {
namespace {

void Begin(const AudioClip& clip)
{
    Music::SetVolume();
    Host().audio.PlayMusic(clip);
}

} // namespace

void Music::SetVolume()
{
    Host().audio.SetMusicVolume(comp().volumeScale * PlayerProgress::comp().musicVolume);
}

void Music::Play(std::string_view clipName)
{
    for (const AudioClip& clip : comp().clips)
        if (EqualsIgnoringCase(clip.name, clipName))
            return Begin(clip);
    Stop();
}

void Music::Stop()
{
    Host().audio.StopMusic();
}

void Music::Pause()
{
    Host().audio.PauseMusic();
    comp().paused = true;
}

void Music::Resume()
{
    SetVolume();
    Host().audio.ResumeMusic();
    comp().paused = false;
}

// Never the same piece twice running, unless there is only one.
void Music::Update()
{
    // The pause flag keeps a paused piece from being replaced by a new one.
    if (paused || clips.empty() || Host().audio.IsMusicPlaying())
        return;
    const int count = static_cast<int>(clips.size());
    const int drawn = Engine::comp().random.Range(0, count);
    // With three clips, drawing 2 straight after 2 gives (2 + 1) % 3 = 0.
    currentClipNum = drawn == currentClipNum ? (drawn + 1) % count : drawn;
    Begin(clips[currentClipNum]);
}

} // namespace qorn
