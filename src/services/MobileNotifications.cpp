/*
 * Passes notification requests to the Android SDK and logs them on the way. Calls to the SDK run
 * inside Attempt, which turns an exception into a warning, so a failure reaches the caller only as
 * an empty or false result. A channel is registered first, and notifications then name it by its
 * id.
 */
#include "services/MobileNotifications.h"

#include "engine/Engine.h"
#include "services/LogText.h"
#include "support/DateTimeExtensions.h"

namespace qorn::Common {
namespace {

void Note(std::string_view text)
{
    LogInfo("[MobileNotifications] {}", text);
}

// Results leave the call through variables it captures by reference, so after an exception they
// keep the value they had before. Only exceptions derived from std::exception are caught.
void Attempt(std::string_view what, auto call)
{
    try {
        call();
    } catch (const std::exception&) {
        LogWarning("[MobileNotifications] {} caught exception - continue", what);
    }
}

std::string TimeText(LocalTime time)
{
    return DateTimeExtensions::ToStringEnglishGB(DateTime::From(time));
}

std::string DelayText(std::chrono::seconds delay)
{
    using namespace std::chrono;
    // Days are not wrapped, while the smaller units are what is left over: 93784 seconds read as
    // 1d 2h 3m 4s.
    return fmt::format("{}d {}h {}m {}s", delay / days(1), delay / 1h % 24, delay / 1min % 60, delay / 1s % 60);
}

} // namespace

void MobileNotifications::RegisterChannel(std::string_view id, std::string_view title, std::string_view description)
{
    Note("RegisterChannel");
    Attempt("RegisterNotificationChannel", [&] {
        sdk.RegisterChannel({std::string(id), std::string(title), std::string(description)});
    });
}

// The four flags are ignored and the answer is always true, given one frame later rather than
// during the call. The action is taken by value so that it is still there after the wait.
Task MobileNotifications::Authorize(bool, bool, bool, bool, std::function<void(bool)> action)
{
    Note("Authorize");
    co_await NextFrame();
    if (action)
        action(true);
}

std::optional<std::string> MobileNotifications::ScheduleNotification(const NotificationConfig& config)
{
    // The delay serves twice: as the wait before the first showing and, when repeating, as the
    // interval. A repeating delay of one day shows first after a day and then daily.
    const AndroidNotification notification{
        .title = config.title,
        .text = config.body,
        .fireTime = LocalClock() + config.delay,
        .repeatInterval = config.repeating ? std::optional(config.delay) : std::nullopt,
        .smallIcon = config.android.smallIcon,
        .largeIcon = config.android.largeIcon,
        .intentData = config.customData,
    };
    // Logged before sending, so the request is on record even when the SDK throws. No id is
    // returned in that case.
    Note(fmt::format("ScheduleNotification {} ({})", ToString(config), TimeText(notification.fireTime)));

    std::optional<std::string> id;
    Attempt("ScheduleNotification", [&] { id = std::to_string(sdk.Send(notification, config.android.channelId)); });
    return id;
}

void MobileNotifications::ClearAllScheduledNotifications()
{
    Note("ClearAllScheduledNotifications");
    // Removes notifications already on display as well as those still to come. Both share one
    // Attempt, so if the first call throws, the second does not run.
    Attempt("CancelAllScheduledNotifications", [&] {
        sdk.CancelAllScheduled();
        sdk.CancelAllDisplayed();
    });
}

bool MobileNotifications::WasNotificationClicked(std::optional<std::string>& customData)
{
    Note("WasNotificationClicked");
    // Cleared before anything can fail, so a caller never sees data left from an earlier call.
    customData.reset();

    std::optional<AndroidNotification> opening;
    Attempt("GetLastNotificationIntent", [&] { opening = sdk.OpeningNotification(); });
    // Covers both an app that no notification opened and an SDK call that threw. Past this point
    // the answer is true, even when the notification carries no data.
    if (!opening)
        return false;

    Note(ToString(*opening));
    if (opening->intentData != "")
        customData = opening->intentData;
    return true;
}

std::string MobileNotifications::ToString(const NotificationConfig& config)
{
    // The badge is tested for presence and not for its value, so a badge of 0 is still written as
    // 0.
    return fmt::format(R"([NotificationConfig title="{}" body="{}" delay={} repeating={} ios.badge={})"
                       R"( android.channelId="{}" android.smallIcon="{}" android.largeIcon="{}" customData="{}"])",
                       config.title, config.body, DelayText(config.delay), TrueOrFalse(config.repeating),
                       config.ios.badge ? std::to_string(*config.ios.badge) : "", config.android.channelId,
                       config.android.smallIcon.value_or(""), config.android.largeIcon.value_or(""),
                       config.customData.value_or(""));
}

std::string MobileNotifications::ToString(const AndroidNotification& notification)
{
    return fmt::format(R"([AndroidNotification Title="{}" Text="{}" FireTime={} IntentData="{}"])", notification.title,
                       notification.text, TimeText(notification.fireTime), notification.intentData.value_or(""));
}

} // namespace qorn::Common
