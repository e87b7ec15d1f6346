/*
 * Draws a page that asks for notification permission, schedules test notifications and shows the
 * outcome of the last action as a line of text. OnEvent and the authorization callback keep a
 * cached answer about the permission, and Draw leaves the trigger, click and review buttons
 * disabled until that answer is yes. A button call both draws the button and tells whether it was
 * pressed, so the actions run from inside Draw. Trigger and CheckClick end in Report, which fills
 * the label that Draw places last.
 */
#include "services/panel/MobileNotificationsControlPanel.h"

#include "engine/Engine.h"
#include "services/MobileNotifications.h"
#include "support/DateTimeExtensions.h"

namespace qorn::Common {
namespace {

using namespace Support;
using namespace std::chrono_literals;

std::string TimeOfDay(LocalTime time)
{
    return DateTimeExtensions::TimeOfDay(DateTime::From(time));
}

// This platform has no badge.
void DrawBadgeButtons(Vec2 size)
{
    Gui::Button("Clear badge", size, false);
    const Gui::Row row;
    Gui::Button("Increment badge", size);
    Gui::Button("Decrement badge", size, false);
}

} // namespace

void MobileNotificationsControlPanel::OnEvent(ControlPanelEvent event)
{
    // Hiding the page, or an event while another page is current, leaves the cached answer alone.
    // Other events ask again, which picks up a permission that changed while the page was not in
    // view.
    if (event != ControlPanelEvent::Hide && IsCurrent())
        isAuthorized = MobileNotifications::comp().IsAuthorized();
}

void MobileNotificationsControlPanel::Draw(const Rect&)
{
    const Vec2 size = CP::LO(0.49f, 0.05f);
    Gui::Space(CP::PH(0.05f));
    DrawAuthorisation(size);
    DrawBadgeButtons(size);

    // An answer that is not known yet counts as a refusal here, though the label above tells the
    // two apart as "N/A" and a plain no.
    const bool enabled = isAuthorized.value_or(false);
    DrawTriggers(size, enabled);
    if (Gui::Button("Was clicked?", size, enabled))
        CheckClick();
    if (Gui::Button("Ask to Review", size, enabled))
        askToReview();
    Gui::Label(info);
}

void MobileNotificationsControlPanel::DrawAuthorisation(Vec2 size)
{
    MobileNotifications& notifications = MobileNotifications::comp();
    Gui::Labels({fmt::format("Authorized: {}", isAuthorized ? CP::Text(*isAuthorized) : "N/A"),
                 fmt::format("Badge: {}", notifications.GetBadge())},
                size);

    const Gui::Row row;
    for (const bool all : {true, false}) {
        if (!Gui::Button(all ? "Authorize (all)" : "Authorize (silent)", size, !isAuthorizing))
            continue;
        // Set before the task starts, so that a callback that came at once would not have its
        // reset overwritten. Until the answer comes both buttons are disabled, and so no second
        // request starts. The callback writes to this page, which must therefore outlive the
        // request.
        isAuthorizing = true;
        StartTask(notifications.Authorize(all, all, all, true, [this](bool granted) {
            isAuthorizing = false;
            isAuthorized = granted;
        }));
    }
}

void MobileNotificationsControlPanel::DrawTriggers(Vec2 size, bool enabled)
{
    {
        const Gui::Row row;
        for (const std::chrono::seconds delay : {10s, 30s})
            if (Gui::Button(fmt::format("Trigger ({}s)", delay.count()), size, enabled))
                Trigger(delay, std::nullopt);
    }
    {
        const Gui::Row row;
        // Zero is a badge value in its own right here, unlike the std::nullopt of the row above,
        // which sends no badge at all.
        for (const int badge : {0, 1})
            if (Gui::Button(fmt::format("Trigger (10s) badge {}", badge), size, enabled))
                Trigger(10s, badge);
    }
    if (Gui::Button("Trigger (10s) badge +1", size, enabled))
        Trigger(10s, MobileNotifications::comp().GetBadge() + 1);
}

void MobileNotificationsControlPanel::Trigger(std::chrono::seconds delay, std::optional<int> badge)
{
    // Read once, so that both texts agree: with a delay of 30s the title names a moment exactly 30
    // seconds after the one in the body.
    const LocalTime now = LocalClock();
    const MobileNotifications::NotificationConfig config{.title = "Scheduled for " + TimeOfDay(now + delay),
                                                         .body = "Scheduled at: " + TimeOfDay(now),
                                                         .delay = delay,
                                                         .customData = "CUSTOM DATA",
                                                         .ios = {badge},
                                                         .android = {"default"}};
    MobileNotifications::comp().ScheduleNotification(config);
    Report(MobileNotifications::ToString(config));
}

void MobileNotificationsControlPanel::CheckClick()
{
    // A click can come without data, and then reads as "null" in the report.
    if (std::optional<std::string> data; MobileNotifications::comp().WasNotificationClicked(data))
        Report("Notification was clicked and data=" + data.value_or("null"));
    else
        Report("Notification was not clicked");
}

void MobileNotificationsControlPanel::Report(std::string line)
{
    // The text is moved first, so the log line has to read the member and not the emptied
    // parameter.
    info = std::move(line);
    LogInfo("{}", info);
}

} // namespace qorn::Common
