/*
 * Ties a page's life to the panel's list, and holds the log and the sizing helpers that pages draw
 * with.
 */
#include "support/panel/ControlPanelPage.h"

#include "engine/Engine.h"
#include "support/DateTimeExtensions.h"

namespace qorn::Common::Support {

void ControlPanelPage::Start()
{
    if (ControlPanel* panel = ControlPanel::instance())
        panel->Register(*this);
}

void ControlPanelPage::OnDestroy()
{
    if (ControlPanel* panel = ControlPanel::instance())
        panel->Unregister(*this);
}

bool ControlPanelPage::IsCurrent() const
{
    return ControlPanel::instance() && ControlPanel::comp().IsControlPanelDrawerCurrent(*this);
}

bool ControlPanelPage::HidingButton(std::string_view caption, Vec2 size, bool enabled)
{
    const bool pressed = Gui::Button(caption, size, enabled);
    if (pressed)
        ControlPanel::comp().Hide();
    return pressed;
}

void ControlPanelScrollView::Write(std::string_view s)
{
    // The first write after Clear drops the old text and lowers the flag, so later writes append
    // again.
    if (std::exchange(cleared, false))
        text.clear();
    text += s;
}

void ControlPanelScrollView::Log(std::string_view s)
{
    Write(fmt::format("[{}] {}\n", DateTimeExtensions::PreciseTimeOfDay(LocalNow()), s));
}

void ControlPanelScrollView::Draw() const
{
    // The tag makes the view's name, so two logs in the same window need different tags to scroll
    // separately.
    const Gui::ScrollView view("Log" + tag);
    Gui::Label(text);
}

Vec2 CP::LO(float w, float h, const Rect& rect)
{
    return {PW(w, rect), PH(h, rect)};
}

// Of a rectangle 800 pixels wide, 0.25 gives 200.
float CP::PW(float w, const Rect& rect)
{
    return w * rect.width;
}

float CP::PH(float h, const Rect& rect)
{
    return h * rect.height;
}

} // namespace qorn::Common::Support
