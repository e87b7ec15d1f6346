// One HTTP GET at a time, without a time-out, whose end is announced to all who listen.
#pragma once

#include "engine/Component.h"
#include "engine/Single.h"
#include "platform/Http.h"

namespace qorn {

class Downloader : public Component, public Single<Downloader> {
public:
    Downloader() : Component(Stage::Never) {}

    // With the body after a success, else with the error.
    Signal<bool, const std::string&> onDownloadFinished;

    // False, and nothing is sent, while another request is in flight.
    bool Download(std::string url);

    bool isDownloading() const { return www != nullptr; }
    float progress() const { return www ? www->progress : 0; }
    Task WaitForDownloadToComplete() const;

private:
    Task AwaitAnswer();

    std::shared_ptr<HttpRequest> www;
};

} // namespace qorn
