// What the five days of a streak pay. These pages only show it: Offers does the paying.
#include "popups/PopupPage.h"
#include "popups/pages/Pages.h"
#include "progress/Notifications.h"
#include "progress/Offers.h"
#include "progress/PlayerProgress.h"
#include "shell/Sfx.h"
#include "shell/lessons/Tutorials.h"

#include <fmt/format.h>

namespace qorn {
namespace {

constexpr int days = PlayerRecord::streakDays;

const std::string& DayName(int day)
{
    return Message(fmt::format("day{}Mess", day));
}

// The five rows common to both pages. A derived page draws them once with DrawStreak, then calls
// Highlight from Wait to make one trophy flash.
class StreakPage : public PopupPage {
protected:
    // Days count from 1. Those up to `reached` are ticked off.
    void DrawStreak(std::string_view headingKey, int namedDay, int reached)
    {
        using Row = PopupControls::Achievement;
        Title(Message("dailyrewardsMess"));
        Text(1, Message(headingKey) + " " + DayName(namedDay)).Scale(0.6f);
        // Rows are 105 apart: day 1 stands at 140 and day 5 at -280. The controls count from 0,
        // hence the day - 1. A `reached` of 0 leaves every day unticked.
        for (int day = 1; day <= days; ++day) {
            const Row& row = ui.achievements[day - 1];
            Show(row.trophyPic)
                .Y(140 - 105 * static_cast<float>(day - 1))
                .Picture(day <= reached ? Row::Won : Row::Day);
            Edit(row.textTitle).Says(DayName(day));
            Edit(row.textTask).Says(Describe(day)).Tint(PopupColours::caption).Fit(500);
        }
    }

    // The day is clamped before it becomes an index, so a 0 lights the first row instead of
    // reading before the array.
    void Highlight(int day) { Edit(ui.achievements[std::clamp(day, 1, days) - 1].trophyPic).Alpha(Flash()); }

private:
    static std::string Describe(int day)
    {
        const Offers::DailyReward reward = Offers::RewardForDay(day);
        std::string text = Message(fmt::format("playonday{}Mess", day)) + Tokens(reward.tokens);
        // A day without coins drops the joining word too. With the coin doubler the text gives the
        // doubled sum, so 50 reads as 100.
        if (reward.coins != 0)
            text += Message("andMess") + Coins(Player().CoinDoubler ? 2 * reward.coins : reward.coins);
        return text;
    }
};

class TodayPage : public StreakPage {
    void Draw() override
    {
        constexpr int pairsInFlight = 10;
        Sfx::Play("fanfare2");
        // Ten pairs make twenty flying rewards, coins and tokens alternating. They are only for
        // show and change no balance here.
        for (int pair = 0; pair < pairsInFlight; ++pair)
            for (const auto kind : {FlyingRewards::Kind::Coin, FlyingRewards::Kind::Token})
                Tutorials::comp().rewards.Launch({0, 180}, kind);

        // The day is clamped because it picks a message key, and keys are wanted only for days 1
        // to 5.
        const int today = std::clamp(Player().TodaysDayNum, 1, days);
        DrawStreak("todayisMess", today, today);
        LocalNotifications::PlanAfresh();
    }

    void Wait() override { Highlight(Player().TodaysDayNum); }
};

class TomorrowPage : public StreakPage {
    // The remainder wraps the streak: after day 2 comes 2 % 5 + 1 = 3, and after day 5 comes 5 % 5
    // + 1 = 1.
    void Draw() override { DrawStreak("tomorrowisMess", Player().TodaysDayNum % days + 1, 0); }
    void Wait() override { Highlight(Player().TodaysDayNum + 1); }
};

} // namespace

void InstallDailyRewardPages(Popup& popup)
{
    popup.Install<TodayPage>({popupid::GIVE_DAILY_REWARDS});
    popup.Install<TomorrowPage>({popupid::DAILY_REWARDS});
}

} // namespace qorn
