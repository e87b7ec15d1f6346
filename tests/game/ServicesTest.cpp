// The outside services as the whole game uses them. Shopping has a file of its own.
#include "ads/networks/TJManager.h"
#include "game/PopupTest.h"
#include "loopback/LoopbackServer.h"
#include "platform/Files.h"
#include "progress/Notifications.h"
#include "services/desk/HS.h"
#include "services/sharing/FacebookQorn.h"
#include "services/sharing/Twitter.h"
#include "shell/RateThisApp.h"
#include "shell/glue/Main.h"
#include "shell/glue/ServiceGlue.h"

namespace qorn {
namespace {

using namespace testing;
using Common::HS;

class ServicesTest : public PopupTest {
protected:
    // Only lines logged while during runs are heard, as the listener lives no longer than this
    // call. One match is enough; later lines cannot undo it.
    static bool IsLogged(std::string_view fragment, const std::function<void()>& during)
    {
        bool found = false;
        const LogListener listener([&](LogLevel, std::string_view line) { found |= line.find(fragment) != line.npos; });
        during();
        return found;
    }
};

TEST_F(ServicesTest, TheHelpButtonOpensTheFAQForOneSession)
{
    Visit(popupid::SETTINGS_MENU);
    Tap("helpMess");
    EXPECT_TRUE(HS::comp().IsSessionActive);
    // Two presses go in and two backs come out again, all within one session; only faqClose ends
    // it.
    Run("press faq5\n press faq51\n back\n back");
    EXPECT_TRUE(HS::comp().IsSessionActive);
    Run("press faqClose");
    EXPECT_FALSE(HS::comp().IsSessionActive);
    EXPECT_TRUE(popup().IsShowing(popupid::SETTINGS_MENU)) << "the back key reached the game";

    Example::comp().moreInformationFlag = true;
    Tap("helpMess");
    EXPECT_FALSE(FindControl("faq5")) << "article 34 is missing";
    Run("press faqClose");
    EXPECT_FALSE(HS::comp().IsSessionActive);
}

TEST_F(ServicesTest, VideosPayAtOrAboveAPositiveThreshold)
{
    // With threshold 3, a third video (watched 2) pays 1 and sets the count back to 0. Watched 7
    // also pays just once and keeps no remainder. Threshold 0 pays nothing, though the count still
    // rises to 1.
    const struct {
        int threshold, watched, paid, countAfter;
    } cases[] = {{3, 0, 0, 1}, {3, 2, 1, 0}, {3, 7, 1, 0}, {0, 0, 0, 1}};
    PlayerProgress& player = Player();
    player.SetCoinDoubler();
    // The end of a store video, and the overlay's own way to pay for one.
    const auto store = [] { Main::comp().OnVideoAdPlayed(true); };
    const auto own = [] { Popup::GivePlayerReward(); };
    const struct {
        void (*pay)();
        bool forTokens;
    } payers[] = {{store, true}, {store, false}, {own, true}, {own, false}};
    for (const auto& [pay, forTokens] : payers) {
        for (const auto& [threshold, watched, paid, countAfter] : cases) {
            player.AdvertsNeededToGetAToken = threshold;
            player.AdvertsWatchedCount = watched;
            // All three start at 10, so a change shows which was touched: the flag picks tokens or
            // coins, while the free allowance falls by 1 for a payment of either kind.
            player.Tokens = player.Coins = player.NumFreeTokensLeftForWatchingAds = 10;
            popup().advertforTokens = forTokens;
            pay();
            EXPECT_EQ(player.Tokens, 10 + (forTokens ? paid : 0));
            EXPECT_EQ(player.Coins, 10 + (forTokens ? 0 : 100 * paid));
            EXPECT_EQ(player.NumFreeTokensLeftForWatchingAds, 10 - paid);
            EXPECT_EQ(player.AdvertsWatchedCount, countAfter);
        }
    }
}

TEST_F(ServicesTest, TheRewardScreensBonusIsPaidOnlyForItsOwnVideo)
{
    const int before = Player().Tokens;
    popup().advertforTokens = true;
    ASSERT_TRUE(Main::comp().ShowRewardScreenVideo(4));
    // Refused because the first video is still under way; the bonus of 4 must be paid once.
    EXPECT_FALSE(Main::comp().ShowRewardScreenVideo(4));
    driver.Wait(6);
    EXPECT_EQ(Player().Tokens, before + 4);

    UseSettings(R"({"ads": {"rewardedVideo": {"outcome": "noFill"}}})");
    Run("restart\n wait 5");
    popup().advertforTokens = true;
    ASSERT_FALSE(Main::comp().ShowRewardScreenVideo(4));
    // The refused request must not leave its bonus waiting. This video pays the ordinary single
    // token, so the total is 4 + 1 = 5.
    Main::comp().OnVideoAdPlayed(true);
    EXPECT_EQ(Player().Tokens, before + 5);
}

TEST_F(ServicesTest, AnOfferwallBalanceIsCreditedOnceHoweverItsSpendingGoes)
{
    UseSettings(R"({"offerwall": {"disabled": true}})"); // the test answers in its place
    Run("restart\n wait 4");
    const int before = Player().Tokens;
    const auto balance = [](int amount) { TJManager::system().onCurrencyBalanceReceived(true, "gems", amount); };
    balance(7);
    // Until the spend is confirmed the same balance may be reported again, and must add nothing. A
    // failed report adds nothing either.
    balance(7);
    TJManager::system().onCurrencyBalanceReceived(false, "", 0);
    EXPECT_EQ(Player().Tokens, before + 7);

    Run("restart\n wait 4");
    // The 7 credited before the restart are still remembered as unspent, so a balance of 10 brings
    // only 3 more.
    balance(10);
    EXPECT_EQ(Player().Tokens, before + 10);
    // Once the spend is confirmed nothing is held against the next balance, so the same figure of
    // 10 is credited in full.
    TJManager::system().onCurrencySpent(true);
    balance(10);
    EXPECT_EQ(Player().Tokens, before + 20);

    // The game closed before it heard that the spend of those 10 went through, and 4 were earned since.
    Run("restart\n wait 4");
    // 4 is less than the 10 remembered, so those must be gone and all 4 are new. The repeat below
    // again adds nothing.
    balance(4);
    EXPECT_EQ(Player().Tokens, before + 24);
    balance(4);
    EXPECT_EQ(Player().Tokens, before + 24);
}

TEST_F(ServicesTest, RatingPaysAndRemindersReachTheDevice)
{
    const int before = Player().Tokens;
    // Raises the signal itself, so no dialog has to be answered.
    RateThisApp::comp().onRateNowOk();
    EXPECT_EQ(Player().Tokens, before + 30);
    EXPECT_TRUE(Player().GetNoMoreRateThisApp());

    LocalNotifications::CreateNew(2, "Come back");
    // The listener starts after the reminder is made, so only a line logged during the wait
    // counts.
    EXPECT_TRUE(IsLogged("Come back", [&] { driver.Wait(4); }));
}

TEST_F(ServicesTest, TheFirstTweetAndThenEveryFourthEarnsAToken)
{
    std::vector<int> earned;
    for (int tweet = 0; tweet < 5; ++tweet) {
        const int before = Player().Tokens;
        Twitter::comp().doTweetSuccessStuff();
        earned.push_back(Player().Tokens - before);
    }
    EXPECT_THAT(earned, ElementsAre(1, 0, 0, 0, 1));
    FacebookQorn::comp().facebookposttype = PostKind::QuestStatus;
    Twitter::comp().doTweetSuccessStuff();
    // Six successes have been reported, yet the count is to be 1: the paying fifth tweet began a
    // new round, and the QuestStatus post is not counted.
    EXPECT_EQ(Player().NumTwitterTweets, 1);
}

TEST_F(ServicesTest, ASharedSectionCarriesItsPictureAndOnlyASuccessIsReported)
{
    LoopbackServer server;
    const std::string picture = server.Serve("/images/J9.png", {"picture"});
    // The setting takes the server's address without the path, since the game adds the path for J9
    // itself.
    const std::string base = picture.substr(0, picture.find("/images"));
    const std::filesystem::path file = driver.DataFolder() / "puzzleImage.png";

    for (const auto& [outcome, reported] : {std::pair{"succeed", 1}, {"cancel", 0}, {"fail", 0}}) {
        UseSettings(
            fmt::format(R"({{"sharing": {{"imageServiceUrl": "{}", "standIn": {{"share": "{}"}}}}}})", base, outcome));
        Run("restart\n wait 3");
        int successes = 0;
        // Set again in each round, after the restart, and before Post so that the outcome cannot
        // be missed.
        FacebookQorn::comp().postSuccessfulAction = [&](bool, const std::string&) { ++successes; };
        ServiceGlue::comp().FetchSharePicture("J9");
        EXPECT_TRUE(IsLogged(picture, [] { FacebookQorn::comp().Post("Look!"); }));
        driver.Wait(1);
        EXPECT_EQ(successes, reported) << outcome;
    }
    // The server has no such picture. A failed fetch must leave the file of the last good one as
    // it was.
    ServiceGlue::comp().FetchSharePicture("missing");
    driver.Wait(1);
    EXPECT_EQ(ReadFile(file), "picture");
}

} // namespace
} // namespace qorn
