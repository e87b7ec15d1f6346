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
    const Vec2 size = CP::LO(0.49f, 0.04f);
    if (!request)
        return Gui::Label("", size);

    const std::string code = fmt::format("responseCode: {}", request->responseCode);
    if (!request->IsDone())
        Gui::Label(fmt::format("downloadProgress: {}", request->progress), size);
    else if (request->result == HttpResult::ConnectionError)
        Gui::Labels({"ERROR", code}, size);
    else
        Gui::Labels({code, fmt::format("downloadedBytes: {}", request->body.size())}, size);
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
