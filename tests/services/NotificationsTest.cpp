#include "harness/EngineTest.h"
#include "services/MobileNotifications.h"
#include "standins/StandInNotifications.h"

#include <gmock/gmock.h>

namespace qorn {
namespace {

using namespace std::chrono_literals;
using Common::MobileNotifications;
using testing::ElementsAre;
using testing::IsEmpty;

class MobileNotificationsTest : public EngineTest {
protected:
    // The device is spawned first, as it is an argument of the module.
    static MobileNotifications& Start(bool available = true)
    {
        return Spawn<MobileNotifications>("module", Spawn<StandInNotifications>("device", available));
    }

    // The titles of those that fall due.
    std::vector<std::string> ShownWithin(double seconds)
    {
        // Emptied first, or a title shown in an earlier call would be counted again. The result
        // follows the order of the title list below, not the order of falling due.
        logLines.clear();
        clock.Advance(seconds);
        Step();
        std::vector<std::string> shown;
        for (const char* title : {"once", "daily"})
            if (WasLogged(fmt::format("Stand-in notification: \"{}\"", title)))
                shown.push_back(title);
        return shown;
    }
};

TEST_F(MobileNotificationsTest, TheyFallDueAfterARestartAndRepeatUntilCleared)
{
    MobileNotifications& module = Start();
    EXPECT_EQ(module.ScheduleNotification({.title = "once", .delay = 25h + 61s, .ios = {2}}), "1");
    EXPECT_EQ(module.ScheduleNotification({.title = "daily", .delay = 24h, .repeating = true}), "2");
    EXPECT_TRUE(WasLogged(R"(delay=1d 1h 1m 1s repeating=False ios.badge=2 android.channelId="")"));

    // The reference taken before the restart is not used after it; the later call goes through
    // comp(). After 23 hours nothing is due. At 26 hours both are, daily at 24 and once just past
    // 25. At 50 hours daily has come round again at 48.
    Restart();
    Start();
    constexpr double hour = 3600;
    EXPECT_THAT(ShownWithin(23 * hour), IsEmpty());
    EXPECT_THAT(ShownWithin(3 * hour), ElementsAre("once", "daily"));
    EXPECT_THAT(ShownWithin(24 * hour), ElementsAre("daily"));
    MobileNotifications::comp().ClearAllScheduledNotifications();
    EXPECT_THAT(ShownWithin(48 * hour), IsEmpty());
}

TEST_F(MobileNotificationsTest, TheGameRestsUntilOneFallsDue)
{
    Start().ScheduleNotification({.title = "once", .delay = 1h});
    Step(10);
    // An assertion, because the next line reads the optional and must not do so when it is empty.
    ASSERT_TRUE(window.restingUntil);
    EXPECT_GT(*window.restingUntil - clock.RealTime(), 30) << "looked at now and then, not every second";
    EXPECT_THAT(ShownWithin(3600), ElementsAre("once"));
}

TEST_F(MobileNotificationsTest, AFailingDeviceGoesNoFurtherThanTheLog)
{
    MobileNotifications& module = Start(false);
    // Starts with a value so that the check below shows the failed call cleared it and did not
    // just leave it alone.
    std::optional<std::string> data = "stale";
    module.RegisterChannel("id", "name", "description");
    module.ClearAllScheduledNotifications();
    EXPECT_FALSE(module.ScheduleNotification({}));
    EXPECT_FALSE(module.WasNotificationClicked(data));
    EXPECT_FALSE(data);
    for (const char* call : {"RegisterNotificationChannel", "CancelAllScheduledNotifications", "ScheduleNotification",
                             "GetLastNotificationIntent"})
        EXPECT_TRUE(WasLogged(fmt::format("[MobileNotifications] {} caught exception - continue", call))) << call;
}

} // namespace
} // namespace qorn
