/*
 * Implements window, graphics, audio, HTTP, device and preferences in memory. Callers set what
 * goes in, such as the next frame's input, a server or a failure, and read back what was recorded.
 * HTTP requests are queued by Get and answered in Poll.
 */
#include "platform/headless/Headless.h"

#include "platform/Png.h"
#include "platform/Url.h"

namespace qorn {

void ManualWindow::Poll(InputFrame& input)
{
    input = next;
    // Cleared after the copy, so this frame still gets them; the other fields of next persist into
    // later frames.
    next.touches.clear();
    next.keystrokes.clear();
    next.backPressed = false;
    next.wheel.reset();
}

std::optional<Image> NullGraphics::DecodeImage(std::string_view bytes)
{
    const std::optional<PixelSize> size = PngSize(bytes);
    return size ? std::optional(Image{.size = *size}) : std::nullopt;
}

std::shared_ptr<Texture> NullGraphics::CreateTexture(Image image, TextureFilter)
{
    return std::make_shared<Texture>(image.size);
}

void SilentAudio::PlayEffect(const AudioClip& clip, float volume)
{
    if (onEffect)
        onEffect(clip, volume);
}

void SilentAudio::PlayMusic(const AudioClip& clip)
{
    music = clip.name;
    musicPaused = false;
}

void SilentAudio::EndMusic()
{
    music.clear();
    // StopMusic clears the name too, but wakes nobody.
    window.WakeFromAnyThread();
}

std::shared_ptr<HttpRequest> ManualHttp::Get(std::string url)
{
    requestedUrls.push_back(url);
    auto request = std::make_shared<HttpRequest>(HttpRequest{.url = std::move(url)});
    // Held weakly: if the caller drops its pointer, the next Poll forgets the request without
    // answering it.
    open.push_back(request);
    return request;
}

void ManualHttp::Poll()
{
    std::erase_if(open, [this](const std::weak_ptr<HttpRequest>& entry) {
        const std::shared_ptr<HttpRequest> request = entry.lock();
        if (!request)
            return true;
        if (server && IsWebAddress(request->url)) {
            server(*request);
        } else {
            request->result = HttpResult::ConnectionError;
            request->error = "Cannot connect";
        }
        return request->IsDone();
    });
}

bool FixedDevice::OpenUrl(const std::string& url)
{
    if (!IsWebAddress(url))
        return false;
    openedUrls.push_back(url);
    return true;
}

std::optional<std::string> MemoryPreferenceStorage::Write(std::span<const PreferenceChange> changes, bool durable)
{
    // Checked first, so a failed write changes neither stored nor the two counters.
    if (failure)
        return failure;
    for (const auto& [key, value] : changes) {
        if (value)
            stored.insert_or_assign(std::string(key), *value);
        else
            stored.erase(std::string(key));
    }
    ++writes;
    flushes += durable ? 1 : 0;
    return std::nullopt;
}

} // namespace qorn
