#include "ads/analytics/AF.h"
#include "ads/analytics/AnalyticsEvents.h"
#include "ads/privacy/PrivacyFlow.h"
#include "board/Grid.h"
#include "game/PopupTest.h"
#include "progress/Calendar.h"
#include "puzzle/TextDataCreator.h"

#include <set>

namespace qorn {
namespace {

using namespace testing;
using enum flurryEvent;

class AnalyticsTest : public PopupTest {
protected:
    // What the stand-ins log meanwhile.
    static std::string Logged(const std::function<void()>& action)
    {
        // Declared before the listener, which writes to it, so that it is destroyed after it.
        std::string lines;
        const LogListener listener([&lines](LogLevel, std::string_view line) { lines.append(line) += '\n'; });
        action();
        return lines;
    }

    static std::string Sent(flurryEvent event)
    {
        return Logged([event] { AnalyticsEvents::setUpFlurryAnalyticsEvent(event); });
    }
};

TEST_F(AnalyticsTest, EveryEventOfTheTableIsSentUnderItsOwnNameWithTheTestGroupFirst)
{
    std::set<std::string> distinct;
    // One id beyond either end of the table is tried too. Of the 81 ids, ten must log nothing: -1,
    // 79, 28 to 33, 50 and 51. The other 71 must each give a line of their own.
    for (int id = -1; id <= 79; ++id) {
        const std::string line = Sent(static_cast<flurryEvent>(id));
        if (id < 0 || id > 78 || (id >= 28 && id <= 33) || id == 50 || id == 51) {
            EXPECT_EQ(line, "") << id;
        } else {
            EXPECT_THAT(line, ContainsRegex(R"(^Analytics: FE_\w+ \[AorB=.\] \[ABTestNumber=)")) << id;
            EXPECT_TRUE(distinct.insert(line).second) << id;
        }
    }
}

TEST_F(AnalyticsTest, ParametersAreWorkedOutFromThePlayerAndTheScreens)
{
    // In these cases the value rises with the share of words that were dragged: 10 of 40 gives 0,
    // 20 of 50 gives 1, and 10 of 20 gives 2.
    for (const auto& [dragged, tapped, method] : {std::tuple{20, 30, 1}, {10, 30, 0}, {10, 10, 2}}) {
        Player().wordsfoundbydragging = dragged;
        Player().wordsfoundbytapping = tapped;
        EXPECT_THAT(Sent(FE_PLAYER_INPUT_METHOD), HasSubstr(fmt::format("[Player input method={}]", method)));
    }

    const int section = Player().LastThemedPuzzleCompleted = Grid::comp().CurrentSection();
    // A time equal to the target still earns the superstar; one second more loses it.
    for (const int late : {0, 1}) {
        Player().setPuzzleTime(section, TextDataCreator::comp().getTTTime(section) + late);
        EXPECT_THAT(Sent(FE_SECTION_COMPLETE), HasSubstr(fmt::format("[Superstar or not={}]", 1 - late)));
    }

    Player().DateFirstPlayed = Calendar::DayNumber(LocalNow()) - 270;
    popup().PurchaseID = "coins1";
    EXPECT_THAT(Sent(FE_PURCHASE_MADE), HasSubstr("[Days since first played=270] [PurchaseID=coins1]"));
}

TEST_F(AnalyticsTest, UnlocksPurchasesAndConsentReachTheirOwnServices)
{
    // The attribution service must be started first. Its line then follows the analytics line,
    // hence EndsWith.
    Common::AF::comp().Init(false, false);
    EXPECT_THAT(Sent(FE_THEMED_SECTION_UNLOCKED),
                EndsWith("Attribution: FE_THEMED_SECTION_UNLOCKED [Number Unlocked=1]\n"));

    std::vector<std::string> social;
    const Connection listening =
        AnalyticsEvents::comp().onSocialEvent.Connect([&social](auto& name, auto&) { social.push_back(name); });
    // Sent for its effect on the signal alone. Of these two purchases only the second may reach
    // the social listener.
    Sent(FE_REMOVEADS_PURCHASED);
    Sent(FE_PURCHASE_MADE);
    EXPECT_THAT(social, ElementsAre("FE_PURCHASE_MADE"));

    auto& flow = Common::Modules::PrivacyFlow::comp();
    flow.StartTask(flow.ShowViewPopup());
    EXPECT_THAT(Logged([this] { Press("declineButton"); }), HasSubstr("PrivacyFlow [ViewPopup.Button=1-Decline]"));
}

TEST_F(AnalyticsTest, NothingIsSentWhileTheServiceIsOffOrHasNoKey)
{
    // Each setting is followed by a restart, so the event is sent by a game that started under it.
    for (const char* settings : {R"({"analytics": {"disabled": true}})", R"({"analytics": {"appId": ""}})"}) {
        UseSettings(settings);
        Run("restart\nwait 3");
        EXPECT_EQ(Sent(FE_USED_HINT), "") << settings;
    }
}

} // namespace
} // namespace qorn
