#include "platform/desktop/SdlAudio.h"

#include "platform/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace qorn {
namespace {

constexpr int sampleRate = 44100;
constexpr int stereo = 2;
constexpr int bufferSamples = 1024;
constexpr int effectChannels = 32;

bool OpenDevice()
{
    if (Mix_OpenAudio(sampleRate, MIX_DEFAULT_FORMAT, stereo, bufferSamples) != 0)
        return false;
    Mix_AllocateChannels(effectChannels);
    return true;
}

int MixerVolume(float volume)
{
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

} // namespace

struct SdlAudio::Stream {
    ~Stream() { Mix_FreeMusic(source); }

    Mix_Music* source = nullptr;
};

SdlAudio::SdlAudio() : opening(std::async(std::launch::async, OpenDevice)) {}

SdlAudio::~SdlAudio()
{
    if (opening.valid())
        open = opening.get();
    if (!open)
        return;
    stream.reset();
    for (const auto& [name, chunk] : effects)
        Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::Update()
{
    if (!opening.valid() || opening.wait_for(std::chrono::seconds{0}) != std::future_status::ready)
        return;
    open = opening.get();
    if (!open)
        LogInfo("There is no sound device, so the game will be silent");
    else if (music)
        StartStream();
}

void SdlAudio::PlayEffect(const AudioClip& clip, float volume)
{
    Mix_Chunk* chunk = open ? Effect(clip) : nullptr;
    if (!chunk)
        return;
    constexpr int anyGroup = -1;
    const int idle = Mix_GroupAvailable(anyGroup);
    const int channel = idle >= 0 ? idle : Mix_GroupOldest(anyGroup);
    Mix_Volume(channel, MixerVolume(volume));
    Mix_PlayChannel(channel, chunk, 0);
}

void SdlAudio::PlayMusic(const AudioClip& clip)
{
    StopMusic();
    music = clip;
    musicPaused = false;
    if (open)
        StartStream();
}

void SdlAudio::StopMusic()
{
    music.reset();
    stream.reset();
}

void SdlAudio::PauseMusic()
{
    musicPaused = true;
    if (stream)
        Mix_PauseMusic();
}

void SdlAudio::ResumeMusic()
{
    musicPaused = false;
    if (stream)
        Mix_ResumeMusic();
}

void SdlAudio::SetMusicVolume(float volume)
{
    musicVolume = volume;
    if (stream)
        Mix_VolumeMusic(MixerVolume(volume));
}

bool SdlAudio::IsMusicPlaying() const
{
    return music && !musicPaused && (!stream || Mix_PlayingMusic());
}

Mix_Chunk* SdlAudio::Effect(const AudioClip& clip)
{
    const auto [entry, isNew] = effects.try_emplace(clip.name);
    if (isNew) {
        entry->second = Mix_LoadWAV(clip.file.c_str());
        if (!entry->second)
            LogError("{} cannot be played: {}", clip.file.string(), Mix_GetError());
    }
    return entry->second;
}

void SdlAudio::StartStream()
{
    Mix_Music* source = Mix_LoadMUS(music->file.c_str());
    if (!source) {
        LogError("{} cannot be played: {}", music->file.string(), Mix_GetError());
        return;
    }
    stream = std::make_unique<Stream>(source);
    SetMusicVolume(musicVolume);
    Mix_PlayMusic(source, 1);
    if (musicPaused)
        Mix_PauseMusic();
}

} // namespace qorn
