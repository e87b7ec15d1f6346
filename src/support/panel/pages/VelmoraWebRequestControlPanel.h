// Tries an HTTP GET, and shows what comes back.
#pragma once

#include "platform/Http.h"
#include "support/panel/ControlPanelPage.h"

namespace qorn::Common::Support {

class VelmoraWebRequestControlPanel : public ControlPanelPage {
public:
    void Draw(const Rect& rect) override;

private:
    void DrawStatus() const;
    Task Get();

    std::string url = "https://ipinfo.io/json";
    ControlPanelScrollView scrollView;
    std::shared_ptr<HttpRequest> request;
};

} // namespace qorn::Common::Support
