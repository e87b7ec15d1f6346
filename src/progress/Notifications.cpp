/*
 * Plans reminders as seconds from now and passes them through LocalNotifications::CreateNew to the
 * Notifications component, which forwards them to its module. Requests add up, so PlanAfresh and
 * RemindOfEmptyTokens cancel everything before they schedule the standard set. Whether a request
 * gets through depends on canSchedule, which Start reads from the module and the answer to
 * AuthorizeCR updates. A request made before permission is not kept for later.
 */
#include "progress/Notifications.h"

#include "engine/Engine.h"
#include "progress/Calendar.h"
#include "progress/Edition.h"
#include "progress/PlayerProgress.h"
#include "support/TextHandler.h"

#include <fmt/format.h>

namespace qorn {
namespace {

// Nobody is woken for a token: an evening or night reminder waits for the morning.
int HoursUntilTokenReminder(int hourNow)
{
    constexpr int firstWakingHour = 7;
    constexpr int lastWakingHour = 19;
    constexpr int morning = 9;
    // The modulo serves both sides of midnight: at 22 it gives 35 % 24 = 11 hours, at 3 it gives
    // 30 % 24 = 6. Minutes are ignored, so the reminder comes at some point between 9 and 10.
    return hourNow >= firstWakingHour && hourNow <= lastWakingHour ? 1 : (morning + 24 - hourNow) % 24;
}

void RemindAnHourBeforeEnd(int secondsLeft)
{
    // With an hour or less to go, the moment for this reminder has passed and nothing is
    // scheduled.
    if (secondsLeft > Calendar::hour)
        LocalNotifications::CreateNew(secondsLeft - Calendar::hour, Message("localnotificationrunoutMess"));
}

} // namespace

// Only tokens that come back by themselves are worth a reminder.
void PlayerProgress::RemindOfEmptyTokens() const
{
    LocalNotifications::CancelAll();
    if (Edition::Of(*this).tokenTopUps)
        LocalNotifications::CreateNew(HoursUntilTokenReminder(LocalNow().hour) * Calendar::hour,
                                      Message("localnotificationnagtokensMess"));
    // CancelAll took the standard reminders away too, so they are put back here.
    SetupStandardLocalNotifications();
}

// The reminders of a day away speak of the daily reward only where there is one.
void PlayerProgress::SetupStandardLocalNotifications() const
{
    const Edition edition = Edition::Of(*this);
    LocalNotifications::CreateNew(
        Calendar::day, Message(edition.dailyRewards ? "localnotificationnagMess" : "localnotificationnaglongtimeMess"));
    for (const int days : {2, 7})
        LocalNotifications::CreateNew(days * Calendar::day, Message("localnotificationnaglongtimeMess"));
    if (!edition.store)
        return;
    if (IsSaleRunning())
        RemindAnHourBeforeEnd(SaleSecondsLeft());
    if (IsSpecialOfferRunning())
        RemindAnHourBeforeEnd(SpecialOfferSecondsLeft());
}

void LocalNotifications::CreateNew(int secondsFromNow, std::string_view alertText)
{
    NotificationInfo info;
    info.delay = std::chrono::seconds(secondsFromNow);
    info.body = alertText;
    info.channelId = Notifications::ChannelId;
    Notifications::comp().ScheduleNotification(info);
}

void LocalNotifications::CancelAll()
{
    Notifications::comp().ClearAll();
}

void LocalNotifications::RegisterForNotifications()
{
    Notifications::comp().Register();
}

void LocalNotifications::PlanAfresh()
{
    CancelAll();
    Player().SetupStandardLocalNotifications();
}

std::string NotificationInfo::ToString() const
{
    return fmt::format(R"([NotificationInfo {} "{}" "{}" "{}" {}])",
                       Calendar::ClockText(static_cast<int>(delay.count())), title, body, channelId,
                       badge ? std::to_string(*badge) : "");
}

void Notifications::Start()
{
    if (!module)
        return;
    module->RegisterChannel(ChannelId, "Default Channel", "This is the default channel");
    // No answer from the module counts as a refusal until AuthorizeCR brings one.
    canSchedule = module->IsAuthorized().value_or(false);
}

Task Notifications::AuthorizeCR()
{
    if (module)
        co_await module->Authorize([this](bool granted) { canSchedule = granted; });
}

void Notifications::ScheduleNotification(const NotificationInfo& info)
{
    // canSchedule turns true only on an answer from the module, so module is not tested for null
    // here. That holds as long as module is not reset afterwards.
    if (canSchedule)
        module->ScheduleNotification(info);
}

void Notifications::ClearAll()
{
    if (module)
        module->ClearAllScheduledNotifications();
}

} // namespace qorn
