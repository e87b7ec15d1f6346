#include "support/panel/pages/VelmoraWebRequestControlPanel.h"

#include "engine/Engine.h"

namespace qorn::Common::Support {

void VelmoraWebRequestControlPanel::Draw(const Rect&)
{
    Gui::TextField("url", url, CP::LO(1, 0.04f));
    if (Gui::Button("GET", CP::LO(1, 0.04f), !url.empty() && (!request || request->IsDone())))
        StartTask(Get());
    DrawStatus();
    scrollView.Draw();
}

void VelmoraWebRequestControlPanel::DrawStatus() const
{
    const Gui::Row row;
    const Vec2 size = CP::LO(0.49f, 0.04f);
    if (!request) {
        Gui::Label("", size);
    } else if (!request->IsDone()) {
        Gui::Label(fmt::format("downloadProgress: {}", request->progress), size);
    } else if (request->result == HttpResult::ConnectionError) {
        Gui::Label("ERROR", size);
        Gui::Label(fmt::format("responseCode: {}", request->responseCode), size);
    } else {
        Gui::Label(fmt::format("responseCode: {}", request->responseCode), size);
        Gui::Label(fmt::format("downloadedBytes: {}", request->body.size()), size);
    }
}

Task VelmoraWebRequestControlPanel::Get()
{
    scrollView.Clear();
    request = Host().http.Get(url);
    const std::shared_ptr<HttpRequest> sent = request;
    while (!sent->IsDone())
        co_await NextFrame();
    scrollView.Log(sent->result == HttpResult::ConnectionError ? sent->error : sent->body);
}

} // namespace qorn::Common::Support
