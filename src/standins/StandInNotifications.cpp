#include "standins/StandInNotifications.h"

#include "engine/Engine.h"
#include "support/FileHelper.h"
#include "support/Json.h"

namespace qorn {
namespace {

std::filesystem::path ScheduleFile()
{
    return Host().dataFolder / "stand-in-notifications.json";
}

std::int64_t NowInMilliseconds()
{
    return LocalClock().time_since_epoch().count();
}

} // namespace

void StandInNotifications::Awake()
{
    if (const auto text = Toolbox::FileHelper::LoadText(ScheduleFile()))
        schedule = Toolbox::JsonHelper::DeserializeJson<std::vector<Scheduled>>(*text).value_or(schedule);
    Rewatch();
}

// From the next frame, so that a run of changes in one frame is written once.
void StandInNotifications::Rewatch()
{
    watch.Stop();
    watch = StartTask(Watch());
}

// The first notification due is a moment of the calendar, which a change of the clock brings nearer or puts off.
// Nothing is watched for while none is scheduled: a new one starts the watch again.
Task StandInNotifications::Watch()
{
    co_await NextFrame();
    Countdown nextDue(Timeline::Wall);
    for (;;) {
        AnnounceWhatIsDue();
        WriteIfChanged();
        if (schedule.empty())
            co_return;
        nextDue.Start(SecondsUntilNextDue());
        co_await Until([&nextDue] { return nextDue.IsDue(); });
    }
}

double StandInNotifications::SecondsUntilNextDue() const
{
    const std::int64_t now = NowInMilliseconds();
    const std::int64_t first = std::ranges::min(schedule, {}, &Scheduled::due).due;
    return std::max(static_cast<double>(first - now) / 1000, 0.0);
}

void StandInNotifications::AnnounceWhatIsDue()
{
    const std::int64_t now = NowInMilliseconds();
    for (Scheduled& each : schedule) {
        if (each.due > now)
            continue;
        LogInfo("Stand-in notification: \"{}\", \"{}\"", each.title, each.text);
        changed = true;
        if (each.interval > 0)
            each.due += ((now - each.due) / each.interval + 1) * each.interval;
    }
    std::erase_if(schedule, [now](const Scheduled& each) { return each.due <= now; });
}

void StandInNotifications::WriteIfChanged()
{
    if (std::exchange(changed, false))
        Toolbox::FileHelper::SaveText(ScheduleFile(), Toolbox::JsonHelper::SerializeObject(schedule, true));
}

int StandInNotifications::Send(const AndroidNotification& notification, const std::string&)
{
    CheckAvailable();
    const std::chrono::milliseconds interval = notification.repeatInterval.value_or(std::chrono::seconds(0));
    schedule.push_back(
        {notification.title, notification.text, notification.fireTime.time_since_epoch().count(), interval.count()});
    changed = true;
    Rewatch();
    return ++lastId;
}

void StandInNotifications::CancelAllScheduled()
{
    CheckAvailable();
    if (schedule.empty())
        return;
    changed = true;
    schedule.clear();
    Rewatch();
}

// A line of the log cannot be tapped.
std::optional<AndroidNotification> StandInNotifications::OpeningNotification()
{
    CheckAvailable();
    return std::nullopt;
}

void StandInNotifications::CheckAvailable() const
{
    if (!available)
        throw std::runtime_error("Notifications are not available");
}

} // namespace qorn
