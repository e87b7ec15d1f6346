#include "support/Download.h"

#include "engine/Engine.h"
#include "engine/Guard.h"
#include "support/Coroutines.h"
#include "support/TextUtils.h"

namespace qorn {

namespace VelmoraWebRequestExtensions {

bool IsAnyError(const HttpRequest& request)
{
    return request.IsDone() && request.result != HttpResult::Success;
}

std::string GetText(const HttpRequest& request)
{
    return std::string(WithoutByteOrderMark(request.body));
}

const std::string& GetBytes(const HttpRequest& request)
{
    return request.body;
}

std::shared_ptr<Texture> GetTexture(const HttpRequest& request)
{
    auto image = Host().graphics.DecodeImage(request.body);
    return image ? Host().graphics.CreateTexture(std::move(*image), TextureFilter::Linear) : nullptr;
}

} // namespace VelmoraWebRequestExtensions

namespace Toolbox {

using VelmoraWebRequestExtensions::IsAnyError;

void Download::BeginDownload(std::string url, float timeOut, Action action)
{
    if (isDownloading())
        return;
    Surrogate& runner = Spawn<Surrogate>("[Toolbox.Download.Surrogate]");
    runner.Object().KeepAcrossScenes();
    runner.StartTask(comp().Fetch(std::move(url), timeOut, std::move(action), runner.Object()));
}

Task Download::WaitForDownloadToFinish()
{
    return Until([] { return !isDownloading(); });
}

Task Download::Fetch(std::string url, float timeOut, Action action, SceneObject& runner)
{
    const auto report = [&](bool success, const HttpRequest* request) {
        if (action)
            Guard(runner.name, [&] { action(success, request); });
    };

    www = Host().http.Get(std::move(url));
    const double start = Host().clock.RealTime();
    while (!www->IsDone() && (timeOut <= 0 || Host().clock.RealTime() - start <= timeOut))
        co_await NextFrame();

    if (www->IsDone()) {
        report(!IsAnyError(*www), www.get());
        www.reset();
    } else {
        www.reset();
        report(false, nullptr);
    }
    runner.Destroy();
}

Task DownloadHelper::DownloadBytes(std::string url, Action action)
{
    const auto request = Host().http.Get(std::move(url));
    while (!request->IsDone())
        co_await NextFrame();

    if (IsAnyError(*request)) {
        // An empty address is a service that the settings leave switched off, which is no fault.
        WriteLog(request->url.empty() ? LogLevel::Info : LogLevel::Error, request->error);
        action(std::nullopt);
    } else {
        action(std::move(request->body));
    }
}

Task DownloadHelper::DownloadText(std::string url, Action action)
{
    return DownloadBytes(std::move(url), [action = std::move(action)](std::optional<std::string> body) {
        if (body)
            body = std::string(WithoutByteOrderMark(*body));
        action(std::move(body));
    });
}

} // namespace Toolbox
} // namespace qorn
