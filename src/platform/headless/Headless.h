// A device made of nothing but memory, for tests and scripted play. Time moves only when it is told to, and
// what would reach the outside world is kept for whoever wants to look.
#pragma once

#include "platform/Audio.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Graphics.h"
#include "platform/Http.h"
#include "platform/Preferences.h"
#include "platform/Window.h"

#include <atomic>
#include <functional>

namespace qorn {

// Keeps Greenwich time, and starts on a Monday morning.
class ManualClock : public Clock {
public:
    void Advance(double seconds) { realTime += seconds; }
    void SetNow(LocalTime now) { start = now - Elapsed(); }

    double RealTime() const override { return realTime; }
    LocalTime Now() const override { return start + Elapsed(); }
    UtcTime UtcNow() const override { return UtcTime{Now().time_since_epoch()}; }

private:
    std::chrono::milliseconds Elapsed() const { return std::chrono::milliseconds{std::llround(realTime * 1000)}; }

    double realTime = 0;
    LocalTime start = DateTime{.year = 2027, .month = 1, .day = 4, .hour = 9}.ToLocalTime();
};

// Reports `next` as each frame's input. The touches and the keys count for one frame only.
class ManualWindow : public Window {
public:
    PixelSize ScreenSize() const override { return size; }
    void Poll(InputFrame& input) override;
    void SetFullScreenResolution(PixelSize wanted) override { resolution = wanted; }
    void ShowMessage(std::string_view message) override { messages.emplace_back(message); }
    void RestUntil(std::optional<double> realTime) override { restingUntil = realTime; }
    void WakeFromAnyThread() override { woken = true; }

    PixelSize size{683, 1024};
    std::optional<PixelSize> resolution;
    InputFrame next;
    std::vector<std::string> messages;
    std::optional<double> restingUntil; // what the last frame said; frames go on at the clock's pace regardless
    std::atomic<bool> woken = false;    // set by a wake, for whoever paces the frames to take
};

// Draws nothing. Of a PNG it reads the size only.
class NullGraphics : public Graphics {
public:
    std::optional<Image> DecodeImage(std::string_view bytes) override;
    std::shared_ptr<Texture> CreateTexture(Image image, TextureFilter filter) override;
    std::shared_ptr<Texture> AdoptTexture(Mipmaps mipmaps) override
    {
        return std::make_shared<Texture>(mipmaps.Size());
    }
    void Present(const DrawList&, const Rect& changed) override { framesDrawn += changed.IsEmpty() ? 0 : 1; }
    std::optional<std::string> Screenshot(const DrawList&) override { return std::nullopt; }

    int framesDrawn = 0;
};

// Music, once started, plays until it is stopped or brought to its end.
class SilentAudio : public Audio {
public:
    explicit SilentAudio(Window& window) : window(window) {}

    void Open() override { ++opens; }
    void PlayEffect(const AudioClip& clip, float volume) override;
    void PlayMusic(const AudioClip& clip) override;
    void StopMusic() override { music.clear(); }
    void PauseMusic() override { musicPaused = true; }
    void ResumeMusic() override { musicPaused = false; }
    void SetMusicVolume(float volume) override { musicVolume = volume; }
    bool IsMusicPlaying() const override { return !music.empty() && !musicPaused; }

    // The piece that is playing comes to its end, and the window is woken, as a mixer's own thread would.
    void EndMusic();

    std::function<void(const AudioClip&, float volume)> onEffect;
    int opens = 0;
    std::string music;
    float musicVolume = 1;
    bool musicPaused = false;

private:
    Window& window;
};

// At each poll, lets `server` answer the open requests; one that it leaves in progress stays open.
// Without a server every connection fails.
class ManualHttp : public Http {
public:
    std::shared_ptr<HttpRequest> Get(std::string url) override;
    void Poll() override;
    bool HasOpenRequests() const override { return !open.empty(); }

    std::function<void(HttpRequest&)> server;
    std::vector<std::string> requestedUrls;

private:
    std::vector<std::weak_ptr<HttpRequest>> open;
};

class FixedDevice : public Device {
public:
    std::string UniqueIdentifier() const override { return "headless-device"; }
    std::string Model() const override { return model; }
    std::string OperatingSystem() const override { return "Headless"; }
    std::string SystemLanguage() const override { return language; }
    std::vector<std::vector<std::uint8_t>> PhysicalAddresses() const override { return physicalAddresses; }
    bool IsNetworkReachable() const override { return networkReachable; }
    bool OpenUrl(const std::string& url) override;
    void ReturnFreedMemory() override { ++memoryReturns; }

    std::string model = "Headless";
    std::string language = "English";
    std::vector<std::vector<std::uint8_t>> physicalAddresses;
    bool networkReachable = true;
    std::vector<std::string> openedUrls;
    int memoryReturns = 0;
};

class MemoryPreferenceStorage : public PreferenceStorage {
public:
    PreferenceMap Load() override { return stored; }
    std::optional<std::string> Write(std::span<const PreferenceChange> changes, bool durable) override;

    PreferenceMap stored;
    std::optional<std::string> failure; // when set, every write fails for this reason
    int writes = 0;
    int flushes = 0;
};

} // namespace qorn
