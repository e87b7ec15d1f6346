#include "ads/Ads.h"
#include "ads/networks/TJManager.h"
#include "ads/waterfall/AdWaterfall.h"
#include "drive/Controls.h"
#include "game/BoardTest.h"
#include "harness/Tables.h"
#include "popups/OwedRewards.h"
#include "shell/glue/Main.h"
#include "standins/StandInMediation.h"
#include "standins/StandInOfferwall.h"
#include "support/Data.h"
#include "ui/Inspection.h"

namespace qorn {
namespace {

using Outcome = AdvertBehaviour::Outcome;

// The shipped configuration, with some of its switches on.
struct SwitchedConfig : DownloadedTexts {
    std::optional<std::string> GetVersion() const override { return {}; }
    // Answers for the configuration alone; for other names it returns nothing. Column 1 of each
    // switch's row is set to "1" in a copy of the shipped table, so the rest stays as shipped.
    std::optional<std::string> GetText(std::string_view name) const override
    {
        if (!name.starts_with("config"))
            return {};
        std::string table = ShippedTable(name);
        for (const std::string& key : switches)
            table = WithCell(table, key, 1, "1");
        return table;
    }

    std::vector<std::string> switches;
};

class AdvertsTest : public BoardTest {
protected:
    // The game is stopped here because config goes before the base class's members do, and Data
    // still points to it. Without this the game could read a destroyed object while it shuts down.
    ~AdvertsTest() override { driver.Stop(); }

    // Up to the start menu, with the networks started and the first section complete if `beaten`.
    void Launch(std::vector<std::string> switches, bool beaten = true)
    {
        // The section after the first is unlocked whether or not the first is complete, so that
        // PlaySection(first + 1) costs no tokens.
        StartWith([&](PlayerProgress& player) {
            if (beaten)
                Complete(player, first);
            player.MiniPuzzlesLocked.reset(first + 1);
        });
        // Order matters: the switches are set, the game restarts, and Data is given the table
        // before the wait lets the start-up run. Data holds a plain pointer, so a test that
        // restarts the game by itself has to set it again.
        config.switches = std::move(switches);
        driver.Restart();
        Data::comp().downloaded = &config;
        Run("wait 4");
    }

    // The text must match in full, and the first match wins. An empty result means that no such
    // text is on the screen.
    static std::optional<Rect> Find(std::string_view text)
    {
        for (const VisibleText& visible : VisibleTexts())
            if (visible.text == text)
                return visible.pixels;
        return {};
    }

    static std::optional<Rect> Banner() { return Find("Placeholder banner advert"); }

    SwitchedConfig config;
};

TEST_F(AdvertsTest, AsShippedThereAreOnlyVideosAndTheyNeedNoNetwork)
{
    driver.device.networkReachable = false;
    Launch({"AmazonBannersOn"}); // a switch that the table keeps for nothing
    Enter("mainmenubutton");
    Run("wait 6");
    EXPECT_TRUE(Ads::IsAVideoAdAvailable());
    EXPECT_FALSE(Ads::IsAnInterstitialAdAvailable());
    EXPECT_FALSE(Banner());
}

TEST_F(AdvertsTest, AVideoThatStartsEndsOnceHoweverItGoes)
{
    // ends is how often the callback is due. Zero stands for a video that cannot start:
    // ShowAVideoAd must then refuse, and the callback must stay silent. The 30-second videos are
    // long enough to be cut short after one second.
    const struct {
        const char* settings;
        const char* script;
        int ends;
        bool completed;
    } cases[] = {
        {R"({})", "wait 3.2", 1, true},
        {R"({"seconds": 30})", "wait 1\npress advertClose", 1, false},
        {R"({"seconds": 30})", "wait 1\nback", 1, false},
        {R"({"outcome": "earlyClose"})", "", 1, false},
        {R"({"outcome": "failure"})", "", 1, false},
        {R"({"outcome": "noFill"})", "", 0, false},
        {R"({"delaySeconds": 60})", "", 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{} {}", c.settings, c.script));
        // Doubled braces are literal ones to fmt, so the third case becomes {"ads":
        // {"rewardedVideo": {"seconds": 30}}}.
        UseSettings(fmt::format(R"({{"ads": {{"rewardedVideo": {}}}}})", c.settings));
        Run("restart\nwait 4");
        int ends = 0;
        bool completed = false;
        // Set after the restart in each round, so that it belongs to the running game. Counting
        // the calls catches a second ending, which a bool alone would hide.
        Ads::comp().videoAdPlayed = [&](bool watched) {
            ++ends;
            completed = watched;
        };

        EXPECT_EQ(Ads::ShowAVideoAd(), c.ends > 0);
        Run(c.script);
        Run("wait 2");
        EXPECT_EQ(ends, c.ends);
        EXPECT_EQ(completed, c.completed);
        // After any ending, even a failed one, the next video must be ready. After noFill or a
        // long delay there is still none.
        EXPECT_EQ(Ads::IsAVideoAdAvailable(), c.ends > 0);
        EXPECT_TRUE(FindControl("mainmenubutton"));
    }
}

// The store's two pages, and the chest's offer of extra tokens.
TEST_F(AdvertsTest, OnlyAVideoWatchedToItsEndPays)
{
    using enum popupid;
    const struct {
        popupid page;
        const char* watch;
        int coins, tokens;
    } cases[] = {
        {STORE_TOKENS, "wait 0.3\npress advertClose", 0, 0},
        {STORE_TOKENS, "wait 3.5", 0, 1},
        {STORE_COINS, "wait 0.3\npress advertClose", 0, 0},
        {STORE_COINS, "wait 3.5", 100, 0},
        {SHOW_SECTION_REWARD, "wait 0.3\npress advertClose", 0, 0},
        {SHOW_SECTION_REWARD, "wait 3.5", 0, -1}, // the chest's extra, as configured
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{} {}", PopupKind::Of(c.page).name, c.watch));
        // Each case starts from a new launch, so that no reward or popup of the last one counts in
        // this one.
        Launch({});
        Enter("mainmenubutton");
        Popup& popup = Popup::comp();
        // The chest's page needs a section reward that is owed before it is queued. The store's
        // pages are pushed over the pause menu instead, which is how they come to be there again
        // after the video.
        if (c.page == SHOW_SECTION_REWARD) {
            OwedRewards::comp().Earn(OwedRewards::Source::Section, {3});
            popup.QueueAPopup(SHOW_SECTION_REWARD);
            Run("wait 5");
        } else {
            popup.Open(MAIN_GAME_PAUSE, true);
            driver.Step();
            popup.Push(c.page);
            Run("wait 2");
        }
        // Balances are read once the page is up, so whatever was paid on the way there is not put
        // down to the video.
        const int coins = Player().Coins;
        const int tokens = Player().Tokens;
        const int extra = Player().RewardScreenRewardTokens;

        Run(c.page == SHOW_SECTION_REWARD ? "press rewardwatchadvertButton" : "press watchadvertButton");
        // The scripts are timed from the moment the video is seen, so 0.3 seconds is surely within
        // it.
        ASSERT_TRUE(driver.WaitUntil([] { return Find("Placeholder video").has_value(); }, 5));
        Run(c.watch);
        Run("wait 3");
        EXPECT_FALSE(Find("Placeholder video"));
        EXPECT_EQ(Player().Coins, coins + c.coins);
        // A negative number in the table stands for the extra read from the reward screen. With an
        // extra of 2, for example, the tokens must rise by 2.
        EXPECT_EQ(Player().Tokens, tokens + (c.tokens < 0 ? extra : c.tokens));
        if (c.page != SHOW_SECTION_REWARD)
            EXPECT_EQ(popup.popupID, c.page) << "the page is back, as when no video can start";
        else
            EXPECT_TRUE(popup.IsIdle());
        EXPECT_FALSE(Main::comp().rewardscreenrewardedad) << "a bonus left over for the next video";
    }
}

TEST_F(AdvertsTest, TheBannerKeepsClearOfTheControlsAndGivesWay)
{
    Launch({"IronSourceBannersOn"}, false);
    Enter("mainmenubutton");
    Run("wait 6");
    EXPECT_FALSE(Banner()) << "before the first section is complete";

    Launch({"IronSourceBannersOn"});
    // ASSERT_TRUE leaves only the lambda, so the test itself goes on; it also keeps the loop from
    // reading an empty Banner().
    const auto expectClearBanner = [] {
        ASSERT_TRUE(Banner());
        for (const PressableControl& control : PressableControls())
            EXPECT_FALSE(Banner()->Contains(control.pixel)) << control.id;
    };
    Run("wait 4");
    expectClearBanner();
    Enter("mainmenubutton");
    expectClearBanner();
    PlaySection(first + 1);
    expectClearBanner();

    // The banner gives way to a video for as long as it runs and comes back by itself. After
    // SetNoAdverts it must go within two steps, with no restart.
    ASSERT_TRUE(Ads::ShowAVideoAd());
    driver.Step(2);
    EXPECT_FALSE(Banner());
    Run("wait 4");
    EXPECT_TRUE(Banner());

    Player().SetNoAdverts();
    driver.Step(2);
    EXPECT_FALSE(Banner());
}

TEST_F(AdvertsTest, ADelayedInterstitialAlwaysCallsBack)
{
    Launch({"IronSourceInterstitialOn"});
    std::string called;
    // The callback runs after show has returned, so it holds its own copy of name, while called
    // belongs to the test and is still there.
    const auto show = [&called](char name) {
        Ads::comp().StartTask(
            ChartBoostAssistant::ShowCBInterstitialAfterSmallDelay([&called, name] { called += name; }));
    };

    // Two requests half a second apart lead to one callback, the later one's, and not before the
    // advert is closed: called goes from "" to "b".
    show('a');
    Run("wait 0.5");
    show('b');
    Run("wait 5");
    EXPECT_EQ(called, "");
    // Set while the advert is still open, so the next request finds nothing to show. Its callback
    // must come all the same, which turns "b" into "bc".
    StandInMediation::comp().behaviour.interstitial.outcome = Outcome::NoFill;
    Run("press advertClose\nwait 2");
    EXPECT_EQ(called, "b");

    show('c');
    Run("wait 1");
    EXPECT_EQ(called, "bc");
}

TEST_F(AdvertsTest, TheStartUpInterstitialAlwaysHandsTheGameBack)
{
    for (const std::string_view outcome : {"ready", "earlyClose", "failure", "noFill"}) {
        SCOPED_TRACE(outcome);
        UseSettings(fmt::format(R"({{"ads": {{"interstitial": {{"outcome": "{}"}}}}}})", outcome));
        Launch({"IronSourceInterstitialOn", "ChartBoostOnBootup"});
        Run("press mainmenubutton");
        const bool shown = driver.WaitUntil([] { return Find("Placeholder advert").has_value(); }, 8);
        // An advert that is closed early was still on the screen; one that failed or had no fill
        // never was. In all four cases the section must then be playable.
        EXPECT_EQ(shown, outcome == "ready" || outcome == "earlyClose");
        Run("dismiss\nwait 1");
        PlaySection(first + 1);
        Run(R"(expect status "PLAYING_GAME")");
    }
}

TEST_F(AdvertsTest, ThePlayersAnswerReachesTheNetworksBeforeTheyStart)
{
    UseSettings(R"({"privacy": {"standInCountry": "DE"}})");
    Run("wait 4");
    EXPECT_FALSE(Ads::IsAVideoAdAvailable());
    // Until the player answers, the networks hold the strict values, and no video is on offer.
    EXPECT_EQ(StandInMediation::comp().metaData["do_not_sell"], "true");
    EXPECT_EQ(StandInOfferwall::comp().userConsent, "0");

    // The second round presses nothing. It shows that the saved answer is handed over again after
    // a restart.
    for (const char* script : {"press allowButton\nwait 1", "restart\nwait 4"}) {
        Run(script);
        EXPECT_TRUE(Ads::IsAVideoAdAvailable());
        EXPECT_EQ(StandInMediation::comp().consent, true);
        EXPECT_EQ(StandInMediation::comp().metaData["do_not_sell"], "false");
        EXPECT_EQ(StandInOfferwall::comp().userConsent, "1");
        EXPECT_EQ(StandInOfferwall::comp().subjectToGdpr, true);
    }
}

TEST_F(AdvertsTest, TheOfferwallWaitsForTheCountryThenGreetsOnceAndPaysOnce)
{
    UseSettings(R"({"privacy": {"standInCountry": ""}})");
    Launch({"TapjoyOn"});
    // With the four seconds in Launch, the offerwall has had fourteen in which to connect and must
    // not have done so.
    Run("wait 10");
    EXPECT_FALSE(StandInOfferwall::comp().IsConnected());

    UseSettings(R"({"offerwall": {"offer": 7}})"); // the switch is enough, and no popup comes
    Launch({"TapjoyOn"});
    const int tokens = Player().Tokens;
    ASSERT_TRUE(driver.WaitUntil([] { return Find("Placeholder offerwall").has_value(); }, 20));
    // The long wait leaves time for a second payment, which would make the sum 14 instead of 7.
    // The held balance must be spent as well, or it would be paid again later.
    Run("press offerwallEarn\nwait 40");
    EXPECT_EQ(Player().Tokens, tokens + 7);
    EXPECT_EQ(StandInOfferwall::HeldBalance(), 0);
    EXPECT_FALSE(TJManager::system().isShowingPlacement);
}

TEST_F(AdvertsTest, QuittingDuringAnOfferwallSpendDoesNotSwallowTheNextOffer)
{
    UseSettings(R"({"offerwall": {"offer": 7, "delaySeconds": 0.5}})"); // too slow for the start-up's enquiry
    Launch({"TapjoyOn"});
    const int tokens = Player().Tokens;
    ASSERT_TRUE(driver.WaitUntil([] { return Find("Placeholder offerwall").has_value(); }, 20));
    Run("press offerwallEarn");
    ASSERT_TRUE(driver.WaitUntil([] { return TJManager::system().isSpendingCurrency; }, 20));

    // A plain restart, since Launch would prepare the player anew through StartWith. The second
    // offer is as large as the first, so a game that took it for the sum already paid would stop
    // at 7 instead of 14.
    driver.Restart();
    Data::comp().downloaded = &config;
    Run("wait 4");
    ASSERT_TRUE(driver.WaitUntil([] { return Find("Placeholder offerwall").has_value(); }, 20));
    Run("press offerwallEarn\nwait 40");
    EXPECT_EQ(Player().Tokens, tokens + 14);
}

TEST_F(AdvertsTest, WhatIsEarnedAfterASpendThatWentThroughUnheardIsPaid)
{
    UseSettings(R"({"offerwall": {"offer": 7, "delaySeconds": 0.5}})");
    Launch({"TapjoyOn"});
    const int tokens = Player().Tokens;
    ASSERT_TRUE(driver.WaitUntil([] { return Find("Placeholder offerwall").has_value(); }, 20));
    Run("press offerwallEarn");
    ASSERT_TRUE(driver.WaitUntil([] { return TJManager::system().isSpendingCurrency; }, 20));
    // The tokens are credited before the spend is confirmed, so the game has to remember over a
    // restart what it has already paid.
    ASSERT_EQ(Player().Tokens, tokens + 7);

    driver.Restart();
    Data::comp().downloaded = &config;
    ASSERT_EQ(StandInOfferwall::HeldBalance(), 0) << "the spend went through";
    // Written before the game runs on, so it finds 4 where it last knew of 7. Had it set those 7
    // against the new balance, the player would get nothing; 7 + 4 = 11 is due.
    Prefs().SetInt(StandInOfferwall::balanceKey, 4); // earned on the network's side while the game was closed
    Run("wait 4");
    EXPECT_EQ(Player().Tokens, tokens + 11);
    EXPECT_EQ(StandInOfferwall::HeldBalance(), 0);
}

} // namespace
} // namespace qorn
