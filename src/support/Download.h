// HTTP GET for code that has no component of its own.
#pragma once

#include "engine/Component.h"
#include "engine/Single.h"
#include "platform/Graphics.h"
#include "platform/Http.h"

namespace qorn {

namespace VelmoraWebRequestExtensions {

// No connection, an error status, or a body that cannot be decoded.
bool IsAnyError(const HttpRequest& request);

// Without a byte-order mark.
std::string GetText(const HttpRequest& request);
const std::string& GetBytes(const HttpRequest& request);

// Null when the body is not a picture.
std::shared_ptr<Texture> GetTexture(const HttpRequest& request);

} // namespace VelmoraWebRequestExtensions

namespace Toolbox {

// One request at a time, with a time-out.
class Download : public Component, public Single<Download> {
public:
    // The request is null after a time-out, and otherwise good for the length of the call.
    using Action = std::function<void(bool success, const HttpRequest* request)>;

    Download() : Component(Stage::Never) {}

    // The time-out is in real seconds; 0 or less is none. While a request is in flight, which it is until its action
    // has returned, the call is ignored and its action never runs. The download goes on through a change of scene.
    static void BeginDownload(std::string url, float timeOut, Action action);

    // The same, handing `context` back as the action's third argument.
    static void BeginDownload(std::string url, float timeOut, auto context, auto action)
    {
        BeginDownload(std::move(url), timeOut,
                      [context = std::move(context), action](bool success, const HttpRequest* request) {
                          action(success, request, context);
                      });
    }

    static bool isDownloading() { return comp().www != nullptr; }
    static float progress() { return isDownloading() ? comp().www->progress : 0; }
    static Task WaitForDownloadToFinish();

private:
    Task Fetch(std::string url, float timeOut, Action action, SceneObject& runner);

    std::shared_ptr<HttpRequest> www;
};

// Tasks for the caller to run, without a time-out. A failure is logged, and the action is given nothing.
namespace DownloadHelper {

using Action = std::function<void(std::optional<std::string> body)>;

Task DownloadBytes(std::string url, Action action);
Task DownloadText(std::string url, Action action);

} // namespace DownloadHelper
} // namespace Toolbox
} // namespace qorn
