#include "platform/desktop/SdlAudio.h"

#include "platform/Concurrent.h"
#include "platform/Log.h"
#include "platform/Window.h"
#include "platform/desktop/SharedLibrary.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <utility>

namespace qorn {
namespace {

constexpr int sampleRate = 44100;
constexpr int stereo = 2;
constexpr int bufferSamples = 1024;
constexpr int effectChannels = 32;

// Loaded by the thread that opens the device, and used only once it is open.
struct MixerLibrary {
    SharedLibrary library{"libSDL2_mixer-2.0.so.0"};
    QORN_FIND(library, Mix_OpenAudio);
    QORN_FIND(library, Mix_CloseAudio);
    QORN_FIND(library, Mix_AllocateChannels);
    QORN_FIND(library, Mix_LoadWAV);
    QORN_FIND(library, Mix_FreeChunk);
    QORN_FIND(library, Mix_GroupAvailable);
    QORN_FIND(library, Mix_GroupOldest);
    QORN_FIND(library, Mix_Volume);
    QORN_FIND(library, Mix_PlayChannel);
    QORN_FIND(library, Mix_LoadMUS);
    QORN_FIND(library, Mix_FreeMusic);
    QORN_FIND(library, Mix_PlayMusic);
    QORN_FIND(library, Mix_PauseMusic);
    QORN_FIND(library, Mix_ResumeMusic);
    QORN_FIND(library, Mix_VolumeMusic);
    QORN_FIND(library, Mix_PlayingMusic);
    QORN_FIND(library, Mix_HookMusicFinished);
};

const MixerLibrary& Mixer()
{
    static const MixerLibrary mixer;
    return mixer;
}

// The mixer tells of the end of a piece with no word of whose it was, and there is one mixer to a process.
std::atomic<Window*> toldOfMusicEnd = nullptr;

void WakeAtMusicEnd()
{
    if (Window* window = toldOfMusicEnd.load())
        window->WakeFromAnyThread();
}

// Why the game must be silent, or nothing once the device is open.
std::optional<std::string> OpenDevice()
try {
    if (Mixer().Mix_OpenAudio(sampleRate, MIX_DEFAULT_FORMAT, stereo, bufferSamples) != 0) {
        std::string reason = fmt::format("there is no sound device ({})", Mix_GetError());
        // Silent for good, so SDL need not go on watching for devices to come and go.
        if (SDL_WasInit(SDL_INIT_AUDIO) != 0)
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return reason;
    }
    Mixer().Mix_AllocateChannels(effectChannels);
    return std::nullopt;
} catch (const std::runtime_error& error) {
    return error.what(); // the mixer library, and what kept it from loading or what it lacks
}

int MixerVolume(float volume)
{
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

} // namespace

struct SdlAudio::Stream {
    ~Stream() { Mixer().Mix_FreeMusic(source); }

    Mix_Music* source = nullptr;
};

SdlAudio::SdlAudio(Window& window) : window(window) {}

SdlAudio::~SdlAudio()
{
    // A thread that is opening the device is waited for; a device left to be opened here is left alone.
    if (opening.valid() && opening.wait_for(std::chrono::seconds{0}) != std::future_status::deferred)
        open = !opening.get();
    if (!open)
        return;
    Mixer().Mix_HookMusicFinished(nullptr);
    toldOfMusicEnd = nullptr;
    stream.reset();
    for (const auto& [name, chunk] : effects)
        Mixer().Mix_FreeChunk(chunk);
    Mixer().Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::Update()
{
    if (openWanted && !std::exchange(openingStarted, true)) {
        opening = StartConcurrently([this] {
            std::optional<std::string> silence = OpenDevice();
            window.WakeFromAnyThread();
            return silence;
        });
        return;
    }
    // Where no thread could be had, the device is opened here.
    if (!opening.valid() || opening.wait_for(std::chrono::seconds{0}) == std::future_status::timeout)
        return;
    const std::optional<std::string> silence = opening.get();
    open = !silence;
    if (silence) {
        LogInfo("The game will be silent: {}", *silence);
        return;
    }
    toldOfMusicEnd = &window;
    Mixer().Mix_HookMusicFinished(WakeAtMusicEnd);
    if (music)
        StartStream();
}

void SdlAudio::PlayEffect(const AudioClip& clip, float volume)
{
    Mix_Chunk* chunk = open ? Effect(clip) : nullptr;
    if (!chunk)
        return;
    constexpr int anyGroup = -1;
    const int idle = Mixer().Mix_GroupAvailable(anyGroup);
    const int channel = idle >= 0 ? idle : Mixer().Mix_GroupOldest(anyGroup);
    Mixer().Mix_Volume(channel, MixerVolume(volume));
    Mixer().Mix_PlayChannel(channel, chunk, 0);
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
        Mixer().Mix_PauseMusic();
}

void SdlAudio::ResumeMusic()
{
    musicPaused = false;
    if (stream)
        Mixer().Mix_ResumeMusic();
}

void SdlAudio::SetMusicVolume(float volume)
{
    musicVolume = volume;
    if (stream)
        Mixer().Mix_VolumeMusic(MixerVolume(volume));
}

bool SdlAudio::IsMusicPlaying() const
{
    return music && !musicPaused && (!stream || Mixer().Mix_PlayingMusic());
}

Mix_Chunk* SdlAudio::Effect(const AudioClip& clip)
{
    const auto [entry, isNew] = effects.try_emplace(clip.name);
    if (isNew) {
        entry->second = Mixer().Mix_LoadWAV(clip.file.c_str());
        if (!entry->second)
            LogError("{} cannot be played: {}", clip.file.string(), Mix_GetError());
    }
    return entry->second;
}

void SdlAudio::StartStream()
{
    Mix_Music* source = Mixer().Mix_LoadMUS(music->file.c_str());
    if (!source) {
        if (unplayableMusic.insert(music->file).second) // once, though a tune is started again and again
            LogError("{} cannot be played: {}", music->file.string(), Mix_GetError());
        return;
    }
    stream = std::make_unique<Stream>(source);
    SetMusicVolume(musicVolume);
    Mixer().Mix_PlayMusic(source, 1);
    if (musicPaused)
        Mixer().Mix_PauseMusic();
}

} // namespace qorn
