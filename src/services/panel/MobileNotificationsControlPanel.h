// The control panel's page for trying out local notifications.
#pragma once

#include "support/panel/ControlPanelPage.h"

#include <chrono>

namespace qorn::Common {

class MobileNotificationsControlPanel : public Support::ControlPanelPage, public Support::IControlPanelEventHandler {
public:
    explicit MobileNotificationsControlPanel(std::function<void()> askToReview) : askToReview(std::move(askToReview)) {}

    void Draw(const Rect& rect) override;
    void OnEvent(Support::ControlPanelEvent event) override;

private:
    void DrawAuthorisation(Vec2 size);
    void DrawTriggers(Vec2 size, bool enabled);
    void Trigger(std::chrono::seconds delay, std::optional<int> badge);
    void CheckClick();
    void Report(std::string line);

    // Must hold a callable: Draw invokes it unchecked, and an empty std::function throws
    // std::bad_function_call.
    const std::function<void()> askToReview;
    std::string info;
    // True from the press of an authorize button until the answer arrives.
    bool isAuthorizing = false;
    // Empty until the first answer, from OnEvent or from a request made on the page.
    std::optional<bool> isAuthorized;
};

} // namespace qorn::Common
