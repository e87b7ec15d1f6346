/*
 * Checks the order in which networks are picked, first on a bare Waterfall and then on AdWaterfall
 * with the networks' adapters running over fake SDKs. A test spawns the networks it needs, fills
 * in settings and calls Start, which hands over a copy, so later changes to settings have no
 * effect. Ads are then ended by SDK events, with the engine stepped to let the waterfall follow.
 * The log in heard mixes shown events with the results of actions, so their order is tested as
 * well.
 */
#include "ads/waterfall/AdWaterfall.h"

#include "ads/FakeSdks.h"
#include "ads/networks/AMAManager.h"
#include "ads/networks/CBManager.h"
#include "ads/networks/IS.h"
#include "ads/networks/TJManager.h"
#include "ads/networks/VGLManager.h"
#include "harness/EngineTest.h"
#include "support/Support.h"

namespace qorn {
namespace {

using namespace Common;
using enum AdSource;

TEST(Waterfall, HigherPrioritiesLeadAndEqualsTakeTurns)
{
    Waterfall waterfall;
    // Priorities of 0 and -1 leave a source out altogether: neither Vungle nor Amazon appears in
    // any order below.
    for (const auto& [source, priority] :
         {std::pair{Chartboost, 5}, {IronSource, 10}, {Tapjoy, 5}, {Vungle, 0}, {Amazon, -1}})
        waterfall.AddSource(source, priority);
    waterfall.Init();

    // The rows build on one another, as they share one waterfall. A source that is used goes
    // behind its equals, so after the second row Tapjoy leads Chartboost, while merely asking, as
    // in the first, changes nothing. IronSource has no equal and stays in front.
    const struct {
        AdSource ready;
        bool used;
        AdSource chosen;
        std::vector<AdSource> orderAfter;
    } steps[] = {
        {Chartboost, false, Chartboost, {IronSource, Chartboost, Tapjoy}},
        {Chartboost, true, Chartboost, {IronSource, Tapjoy, Chartboost}},
        {IronSource, true, IronSource, {IronSource, Tapjoy, Chartboost}},
        {Chartboost, true, Chartboost, {IronSource, Tapjoy, Chartboost}},
        {Vungle, true, None, {IronSource, Tapjoy, Chartboost}},
        {Tapjoy, true, Tapjoy, {IronSource, Chartboost, Tapjoy}},
    };
    std::vector<AdSource> order;
    for (const auto& step : steps) {
        SCOPED_TRACE(&step - steps);
        const auto isReady = [&step](int, AdSource source) { return source == step.ready; };
        EXPECT_EQ(waterfall.GetBestSourceAvailable(0, isReady, step.used), step.chosen);
        waterfall.GetOrderedSources(order);
        EXPECT_EQ(order, step.orderAfter);
    }
}

class AdWaterfallTest : protected FakeSdks, public EngineTest {
protected:
    AdWaterfallTest()
    {
        InstallSupport();
        Spawn<IS>("IS", mediation, IS::Settings{}, isOnline).Initialise();
        // Reads the flag each time it is asked, so a test can switch it after Start although the
        // settings have been copied.
        settings.banner.supressFunc = [this] { return suppressed; };
    }

    // Called before Start, so that the waterfall finds these networks when it reads its settings.
    // The steps give the offerwall time to ask for its connection, without which there would be no
    // answerConnect to call.
    void SpawnOtherNetworks()
    {
        Spawn<CBManager>("CBManager", chartboost, CBManager::Config{}, CBManager::Config{});
        Spawn<AMAManager>("AMAManager", amazon, AMAManager::Settings{});
        Spawn<VGLManager>("VGLManager", vungle, VGLManager::Settings{});
        Spawn<TJManager>("TJManager", offerwall, TJManager::Config{});
        VGLManager::system().Init("player", VGL::Gender::Unknown, {});
        TJManager::system().SetUserConsent({}, {});
        TJManager::system().Init();
        Step(2);
        offerwall.answerConnect(true);
    }

    // Empties the log of the mediation SDK alone. What the other networks were asked during the
    // start stays in their logs and is part of what the tests expect.
    void Start()
    {
        waterfall.SetInitFunc([this](WaterfallSettings& filled) {
            filled = settings;
            return true;
        });
        waterfall.Listen(waterfall.OnDidShowInterstitialEvent,
                         [this](int id, AdSource source) { heard.Note("{} {}", id, NameOf(source)); });
        waterfall.Listen(waterfall.OnDidShowRewardedVideoEvent,
                         [this](int id, AdSource source, bool) { heard.Note("{} {}", id, NameOf(source)); });
        StepSeconds(0.1);
        mediation.Take();
    }

    AdWaterfall::Action Record()
    {
        return [this](bool completed) { heard.Note("{}", completed); };
    }

    // Must stand before the waterfall, which is given it. Both are made before the constructor's
    // body runs, so the waterfall is there before the first network.
    const Reachability isOnline = [this] { return online; };
    AdWaterfall& waterfall = Spawn<AdWaterfall>("AdWaterfall", isOnline);
    WaterfallSettings settings;
    bool suppressed = false;
    CallLog heard;
};

TEST_F(AdWaterfallTest, NothingIsOfferedWithoutSettingsANetworkOrAnAdapter)
{
    // An init function that returns false leaves the waterfall waiting. Start puts another in its
    // place, and the same waterfall then gets going.
    waterfall.SetInitFunc([](WaterfallSettings&) { return false; });
    StepSeconds(1);
    EXPECT_FALSE(waterfall.IsInitialised);

    // Vungle has the higher priority but was not spawned, so a single source is counted and the
    // video comes from IronSource.
    settings.rewardedVideo.vungle.Priority = 9;
    settings.rewardedVideo.ironSource.Priority = 1;
    Start();
    EXPECT_EQ(waterfall.rewardedVideoWaterfall.NumSources(), 1);
    EXPECT_TRUE(waterfall.CanShowRewardedVideo(0));

    mediation.Send(Event::InterstitialReady);
    online = false;
    Step();
    EXPECT_FALSE(waterfall.ShowRewardedVideo(0, Record()));
    online = true;
    // The network has an interstitial ready, but the settings give it no priority for
    // interstitials. The empty log below shows that a refused ad calls no action.
    EXPECT_FALSE(waterfall.ShowInterstitial(0, Record()));
    EXPECT_EQ(heard.Take(), Calls{});
}

TEST_F(AdWaterfallTest, VideosGoRoundTheNetworksAndEachEndIsTranslated)
{
    SpawnOtherNetworks();
    auto& video = settings.rewardedVideo;
    // With equal priorities the four networks take turns, in the order of the watches below, and
    // the second pass begins with Chartboost again.
    video.chartboost.Priority = video.ironSource.Priority = video.tapjoy.Priority = video.vungle.Priority = 1;
    video.chartboost.AddLocation("here");
    video.tapjoy.AddPlacement("first");
    video.tapjoy.AddPlacement("second");
    Start();
    // One delivery serves both passes, since the fake does not take its ready flag back. "second"
    // stays without content, so "first" has to be the one shown.
    offerwall.Deliver("first");

    for (const bool whole : {true, false}) {
        const auto watch = [&](const char* network, bool completed, const std::function<void()>& end) {
            ASSERT_TRUE(waterfall.ShowRewardedVideo(7, Record())) << network;
            EXPECT_FALSE(waterfall.CanShowRewardedVideo(7));
            end();
            // More than a single step, because a close without a reward is held back for a while
            // in case the reward is late.
            StepSeconds(1.1);
            EXPECT_EQ(heard.Take(), (Calls{fmt::format("7 {}", network), fmt::format("{}", completed)}));
        };
        watch("Chartboost", whole, [&] {
            // Chartboost tells of completion and of the end in separate events, so leaving out the
            // first makes the video count as broken off.
            if (whole)
                chartboost.didCompleteRewardedVideoEvent(1);
            chartboost.didFinishRewardedVideoEvent("here", "");
        });
        watch("IronSource", whole, [&] {
            if (whole)
                mediation.Send(Event::RewardedVideoRewarded);
            mediation.Send(Event::RewardedVideoClosed);
        });
        // Dismissing the offerwall's content counts as completed in both passes, as its event does
        // not say how much was seen.
        watch("Tapjoy", true, [&] { offerwall.Send(PlacementEvent::ContentDismissed, "first"); });
        watch("Vungle", whole, [&] {
            // The end is sent twice and must give one result; a second one would show in the log.
            vungle.onAdFinishedEvent("", {whole});
            vungle.onAdFinishedEvent("", {whole});
        });
    }
}

TEST_F(AdWaterfallTest, AnInterstitialComesFromTheBestNetworkThatIsReady)
{
    SpawnOtherNetworks();
    settings.interstitial.chartboost.Priority = 3; // never ready, for want of a location
    settings.interstitial.ironSource.Priority = 2;
    settings.interstitial.amazon.Priority = 1;
    Start();

    // IronSource ranks above Amazon but has nothing loaded yet, so Amazon is chosen.
    ASSERT_TRUE(waterfall.ShowInterstitial(7, Record()));
    mediation.Send(Event::InterstitialReady);
    Step();
    // Although the better network is ready by now, nothing new may start before Amazon's
    // interstitial has closed.
    EXPECT_FALSE(waterfall.ShowInterstitial(7, Record()));
    EXPECT_EQ(heard.Take(), Calls{"7 Amazon"});
    amazon.onInterstitialClosed();

    ASSERT_TRUE(waterfall.ShowInterstitial(8));
    mediation.Send(Event::InterstitialClosed);
    Step();
    // The "true" belongs to the first interstitial. The second was shown without an action, so its
    // close adds nothing.
    EXPECT_EQ(heard.Take(), (Calls{"true", "8 IronSource"}));
    EXPECT_FALSE(waterfall.IsShowingInterstitial);
}

TEST_F(AdWaterfallTest, AFailedPreloadIsTriedAgainAfterAMinute)
{
    SpawnOtherNetworks();
    // With nothing cached the waterfall has to ask for a video, which starts the preload this test
    // is about.
    chartboost.cached = false;
    settings.rewardedVideo.chartboost = {{1}, "here"};
    waterfall.Listen(waterfall.OnRewardedVideoLoadedEvent,
                     [this](AdSource source) { heard.Note("{}", NameOf(source)); });
    Start();

    chartboost.didFailToLoadRewardedVideoEvent("here", "no fill");
    // Up to 59 seconds after the failure the log holds just the first request, and the retry falls
    // in the 2 seconds that follow.
    StepSeconds(59);
    EXPECT_EQ(chartboost.Take(), Calls{"cache here"});
    StepSeconds(2);
    chartboost.cached = true;
    chartboost.didCacheRewardedVideoEvent("here");
    StepSeconds(5);
    // This one is the retry. Once the video has been reported as loaded, no further request comes.
    EXPECT_EQ(chartboost.Take(), Calls{"cache here"});
    EXPECT_EQ(heard.Take(), Calls{"Chartboost"});
}

TEST_F(AdWaterfallTest, ABannerStaysUntilItIsSuppressed)
{
    settings.banner.ironSource.Priority = 1;
    settings.banner.position = BannerPosition::Bottom;
    // A duration of 0 sets no time limit, so the banner is still up after the 60 seconds below.
    settings.banner.duration = 0;
    online = false;
    Start();
    StepSeconds(3);

    // The settings' function and the waterfall's own switch must work alike, so both go through
    // the same steps.
    for (bool* reason : {&suppressed, &waterfall.SupressBanners}) {
        EXPECT_EQ(mediation.Take(), Calls{});
        online = true;
        Step(2);
        mediation.Send(Event::BannerLoaded);
        // Losing the connection keeps new banners from loading but does not take down one that is
        // showing.
        online = false;
        StepSeconds(60);
        EXPECT_TRUE(waterfall.IsShowingBanner);

        // The connection returns along with the suppression, so it is the suppression that removes
        // the banner and then keeps another from loading for 10 seconds.
        online = *reason = true;
        Step();
        EXPECT_FALSE(waterfall.IsShowingBanner);
        StepSeconds(10);
        EXPECT_EQ(mediation.Take(), (Calls{"load smart banner at bottom", "destroy banner"}));
        *reason = false;
    }
}

TEST_F(AdWaterfallTest, TimedBannersFallThroughToTheNextNetworkAndPauseBetweenPasses)
{
    SpawnOtherNetworks();
    settings.banner.amazon.Priority = settings.banner.ironSource.Priority = 1;
    settings.banner.interval = 10;
    Start();
    StepSeconds(1);

    // Amazon's failure passes the turn to IronSource within the same pass. When that fails too,
    // the pass is over and nothing is loaded for 4.9 seconds; Amazon is asked again within the
    // next 0.3.
    amazon.onBannerLoadEnded(false);
    Step();
    mediation.Send(Event::BannerLoadFailed);
    StepSeconds(4.9);
    EXPECT_EQ(amazon.Take(), Calls{"load banner"});
    EXPECT_EQ(mediation.Take(), Calls{"load smart banner at top"});

    StepSeconds(0.3);
    amazon.onBannerLoadEnded(true);
    // The banner is up at 29.9 seconds and gone at 39.9, but the next load comes only by 40.2:
    // some 30 seconds of showing, then the interval of 10. IronSource gets that turn, as Amazon
    // has just had one.
    StepSeconds(29.9);
    EXPECT_TRUE(AMAManager::system().isShowingBanner);
    StepSeconds(10);
    EXPECT_FALSE(AMAManager::system().isShowingBanner);
    EXPECT_EQ(mediation.Take(), Calls{});
    StepSeconds(0.3);
    EXPECT_EQ(mediation.Take(), Calls{"load smart banner at top"});
}

TEST_F(AdWaterfallTest, NetworksWithEmptySdksHoldNothingUp)
{
    CB::NoPlugin noChartboost;
    AMA::Sdk noAmazon;
    VGL::Vungle noVungle;
    Spawn<CBManager>("CBManager", noChartboost, CBManager::Config{}, CBManager::Config{});
    Spawn<AMAManager>("AMAManager", noAmazon, AMAManager::Settings{});
    Spawn<VGLManager>("VGLManager", noVungle, VGLManager::Settings{});
    VGLManager::system().Init("player", VGL::Gender::Unknown, {});
    // The empty SDKs rank above IronSource for both banners and videos, so the two calls expected
    // at the end can come about only if the waterfall passes them over, and does so within a
    // second.
    settings.banner.amazon.Priority = settings.rewardedVideo.vungle.Priority = 2;
    settings.rewardedVideo.chartboost = {{2}, "here"};
    settings.banner.ironSource.Priority = settings.rewardedVideo.ironSource.Priority = 1;
    Start();

    StepSeconds(1);
    EXPECT_TRUE(waterfall.ShowRewardedVideo(0));
    EXPECT_EQ(mediation.Take(), (Calls{"load smart banner at top", "show video"}));
}

} // namespace
} // namespace qorn
