// The control panel's page for the support desk. The desk's screens may be drawn by the game, so opening one hides
// the panel.
#pragma once

#include "services/desk/HS.h"
#include "support/panel/ControlPanelPage.h"

namespace qorn::Common {

class HSControlPanel : public Support::ControlPanelPage {
public:
    void Init() override;
    void Draw(const Rect& rect) override;

private:
    void Awake() override;
    void DrawUnreadRequests(Vec2 size);
    void DrawScreenButtons(std::string_view caption, Vec2 size, auto show);

    std::string sectionId;
    std::string faqId;
    std::string info;
    HS::MetaData meta;
};

} // namespace qorn::Common
