/*
 * Sends a request, checks it once a frame until it is done, and signals the outcome; www doubles
 * as the busy flag.
 */
#include "shell/boot/Downloader.h"

#include "engine/Engine.h"
#include "engine/Guard.h"
#include "support/Download.h"

namespace qorn {

bool Downloader::Download(std::string url)
{
    if (isDownloading())
        return false;
    www = Host().http.Get(std::move(url));
    StartTask(AwaitAnswer());
    return true;
}

Task Downloader::WaitForDownloadToComplete() const
{
    return Until([this] { return !isDownloading(); });
}

Task Downloader::AwaitAnswer()
{
    while (!www->IsDone())
        co_await NextFrame();

    const bool success = !VelmoraWebRequestExtensions::IsAnyError(*www);
    const std::string text = success ? VelmoraWebRequestExtensions::GetText(*www) : www->error;
    // The request is let go only after the signal, so a listener that calls Download from here
    // gets false.
    Guard(Object().name, [&] { onDownloadFinished(success, text); });
    www.reset();
}

} // namespace qorn
