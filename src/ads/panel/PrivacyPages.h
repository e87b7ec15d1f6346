// The control panel's pages for the consent flow and for tracking authorisation.
#pragma once

#include "ads/privacy/ATT.h"
#include "support/panel/ControlPanelPage.h"

namespace qorn::Common {

// Two developer pages: one reads and drives the consent flow and keeps no state, while the other
// holds the last tracking status it was given, which starts as NotDetermined, and a scrolling log
// that is filled by a signal.
class PrivacyFlowControlPanel : public Support::ControlPanelPage {
public:
    void Draw(const Rect& rect) override;

private:
    static void DrawPopupButtons();
    static void DrawTaskButtons();
    static void DrawWebPageButtons();
};

class ATTControlPanel : public Support::ControlPanelPage, public Support::IControlPanelEventHandler {
public:
    void Draw(const Rect& rect) override;
    void OnEvent(Support::ControlPanelEvent event) override;

private:
    void Awake() override;

    ATT::AuthorizationStatus authorizationStatus = ATT::AuthorizationStatus::NotDetermined;
    Support::ControlPanelScrollView scrollView;
};

} // namespace qorn::Common
