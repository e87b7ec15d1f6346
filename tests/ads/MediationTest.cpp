/*
 * Drives one ad adapter over the fake mediation SDK, joined in the first test by the offerwall's
 * manager. A test spawns the adapter with Create or Initialised, sends SDK events by hand and
 * steps the engine, since much of what the adapter does happens on a later frame and not inside
 * the event. What it asked of the SDK is then read from the fake's log, and what it told its
 * callers from the results that Record gathers.
 */
#include "ads/FakeSdks.h"
#include "ads/networks/IS.h"
#include "ads/networks/TJManager.h"
#include "ads/privacy/PrivacyConfig.h"
#include "harness/EngineTest.h"

namespace qorn {
namespace {

using Common::IS;

class MediationTest : protected FakeSdks, public EngineTest {
protected:
    // Stops short of Initialise, so a test can still set consent or a segment before the SDK
    // starts.
    IS& Create(const IS::Settings& settings, IS::ConsentSetting consent = IS::ConsentSetting::DoNotSet)
    {
        return Spawn<IS>(
            "IS", mediation, settings, [this] { return online; }, consent);
    }

    // Takes the log after starting, so the calls made on the way do not turn up in the test's own
    // comparison.
    IS& Initialised(const IS::Settings& settings = {})
    {
        IS& adapter = Create(settings);
        adapter.Initialise();
        Step(3);
        mediation.Take();
        return adapter;
    }

    // Appends instead of overwriting, so an action that is called twice shows up as two entries.
    IS::ResultAction Record()
    {
        return [this](bool result) { results.push_back(result); };
    }

    std::vector<bool> results;
};

// The built-in document asks no consent there, and a real network would take that for an answer.
TEST_F(MediationTest, OnTheMadeUpCountryOnlyStandInsStart)
{
    using Common::Modules::PrivacyConfig;
    // The first row has the code in small letters, which must count as the same country. The last
    // shows that real SDKs do start elsewhere.
    const struct {
        const char* country;
        bool standIns, start;
    } cases[] = {{"zz", false, false}, {"ZZ", true, true}, {"DE", false, true}};
    for (const auto& [country, standIns, start] : cases) {
        Restart();
        Spawn<PrivacyConfig>("PrivacyConfig", PrivacyConfig::Servers{}).corrabelLocationObject = {{country, ""}};
        mediation.standIn = offerwall.standIn = standIns;
        Create({.appKey = "key"}).Initialise();
        Spawn<TJManager>("TJManager", offerwall, TJManager::Config{.appId = "id"});
        TJManager::system().SetUserConsent({}, {});
        TJManager::system().Init();
        StepSeconds(2);
        // The bool start compares as 1 or 0, so the SDK must be started exactly once or not at
        // all. Where the start is refused, two errors are expected for the two networks.
        EXPECT_EQ(std::ranges::count(mediation.Take(), "init key"), start) << country;
        EXPECT_EQ(offerwall.Take(), start ? Calls{"connect id"} : Calls{}) << country;
        EXPECT_EQ(TakeErrors().size(), start ? 0u : 2u) << country;
    }
}

TEST_F(MediationTest, TheSdkStartsOnlyWhenAllowedAndGivenItsSegment)
{
    IS& adapter = Create({.appKey = "key", .segments = true}, IS::ConsentSetting::SetFalse);
    adapter.SetConsent(false);
    adapter.SetConsent(true);
    StepSeconds(2);
    // Consent reaches the SDK even before Initialise, each time with do_not_sell as its opposite.
    EXPECT_EQ(mediation.Take(), (Calls{"consent false", "do_not_sell=true", "consent true", "do_not_sell=false"}));

    adapter.Initialise();
    StepSeconds(2);
    // The adapter is still waiting for its segment, so it offers no video although the fake has
    // one.
    EXPECT_FALSE(adapter.IsRewardedVideoAvailable());

    // Tries the limits: the level of -1 must arrive as 0 or not at all, which the fake notes
    // alike, and of the seven values five may pass.
    IS::Segment segment{.Level = -1};
    for (const char* key : {"a", "b", "c", "d", "e", "f", "g"})
        segment.Custom[key] = "value";
    adapter.SetSegment(segment);
    Step();
    // The order counts: segment first, then consent, then init. The consent is the SetFalse given
    // to Create, which here follows the true set earlier.
    EXPECT_EQ(mediation.Take(), (Calls{"segment of level 0 with 5 values", "consent false", "init key"}));
    EXPECT_TRUE(adapter.IsRewardedVideoAvailable());
    EXPECT_FALSE(adapter.IsRewardedVideoAvailable("capped"));
}

TEST_F(MediationTest, ADisabledAdapterRefusesEverything)
{
    IS& adapter = Initialised({.disabled = true});
    EXPECT_FALSE(adapter.LoadAndShowBanner(BannerPosition::Top, {}) || adapter.LoadInterstitial({}) ||
                 adapter.ShowRewardedVideo({}) || adapter.ShowOfferwall() || adapter.RequestOfferwallCredits());
    // A listener that is still null shows that the adapter did not even register with the SDK.
    EXPECT_EQ(mediation.listener, nullptr);
}

TEST_F(MediationTest, AVideoEndsOnceWhateverOrderItsEventsComeIn)
{
    constexpr Event closed = Event::RewardedVideoClosed;
    constexpr Event rewarded = Event::RewardedVideoRewarded;
    constexpr Event failed = Event::RewardedVideoShowFailed;
    // Each row sends two events with some frames between them. A reward 50 frames after the close
    // still counts and one after 70 does not, so the adapter's wait for a late reward ends
    // somewhere between the two.
    const struct {
        const char* name;
        Event first;
        int framesBetween;
        Event second;
        bool result;
    } cases[] = {
        {"reward, then close", rewarded, 10, closed, true},
        {"both at once", closed, 0, rewarded, true},
        {"a late reward", closed, 50, rewarded, true},
        {"a reward that is too late", closed, 70, rewarded, false},
        {"a failure that also closes", closed, 0, failed, false},
        {"a close after a failure", failed, 5, closed, false},
    };

    IS& adapter = Initialised();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        results.clear();
        ASSERT_TRUE(adapter.ShowRewardedVideo(Record()));
        // A second video is refused while the first is running, and its action must not be called
        // either: it would add an entry to the results.
        EXPECT_FALSE(adapter.ShowRewardedVideo(Record()));
        StepSeconds(2); // nothing left over from the last video may end this one
        mediation.Send(c.first);
        // Looked at before any step, so this fails if an action is called from inside the event.
        EXPECT_TRUE(results.empty());
        Step(c.framesBetween);
        mediation.Send(c.second);
        Step(2);
        EXPECT_EQ(results, std::vector{c.result});
    }
}

TEST_F(MediationTest, AnActionMayStartTheNextVideo)
{
    IS& adapter = Initialised();
    // The inner call succeeds only if the adapter has let go of the first video before it calls
    // the action. The outer action records nothing, so the single false below comes from the
    // second video.
    adapter.ShowRewardedVideo([&](bool) { adapter.ShowRewardedVideo(Record()); });
    for (int video = 0; video < 2; ++video) {
        mediation.Send(Event::RewardedVideoShowFailed);
        Step();
    }
    EXPECT_EQ(results, std::vector{false});
}

TEST_F(MediationTest, AnInterstitialIsKeptLoadedWhileOnline)
{
    online = false;
    IS& adapter = Initialised();
    StepSeconds(2);
    EXPECT_EQ(mediation.interstitialLoads, 0);

    online = true;
    Step();
    mediation.Send(Event::InterstitialLoadFailed);
    StepSeconds(29);
    // The failed load is not repeated within 29 seconds. The retry has been made by the time the
    // interstitial is on screen, where the count is 2.
    EXPECT_EQ(mediation.interstitialLoads, 1);
    StepSeconds(2);
    mediation.Send(Event::InterstitialReady);
    StepSeconds(5);

    // Being refused for a capped placement must not use up the loaded interstitial, which the next
    // line shows.
    EXPECT_FALSE(adapter.ShowInterstitial("capped", {}));
    ASSERT_TRUE(adapter.ShowInterstitial([this] { results.push_back(true); }));
    StepSeconds(5);
    EXPECT_FALSE(adapter.IsInterstitialAvailable());
    EXPECT_EQ(mediation.interstitialLoads, 2);

    // A failure followed by a close ends the interstitial once, so one result is expected, and the
    // next load follows within about a second.
    mediation.Send(Event::InterstitialShowFailed);
    mediation.Send(Event::InterstitialClosed);
    StepSeconds(1.1);
    EXPECT_EQ(results.size(), 1u);
    EXPECT_EQ(mediation.interstitialLoads, 3);
}

TEST_F(MediationTest, OneBannerLoadsAtATimeInTheSizeThatSuitsTheScreen)
{
    // At 1080 by 2340 the height is about 2.17 times the width, which is above all three limits
    // tried, yet 1.5 gives the standard banner while 1 and 2.1 give the smart one. The limit is
    // therefore not simply compared with that ratio.
    const std::tuple<int, float, const char*> cases[] = {
        {1920, 1.5f, "smart"}, {2340, 1.5f, "standard"}, {2340, 2.1f, "smart"}, {2340, 1, "smart"}};
    for (const auto& [height, maxRatio, size] : cases) {
        // Set before the restart, so the adapter is spawned on a screen that already has this
        // shape.
        window.size = {1080, height};
        Restart();
        IS& adapter = Initialised({.smartBannerMaxAspectRatio = maxRatio});
        EXPECT_FALSE(adapter.LoadAndShowBanner("capped", BannerPosition::Top, {}));
        EXPECT_TRUE(adapter.LoadAndShowBanner(BannerPosition::Top, {}));
        // While the banner is loading it can be neither asked for again nor removed. The log below
        // holds a single load, so the refused calls did not reach the SDK.
        EXPECT_FALSE(adapter.LoadAndShowBanner(BannerPosition::Top, {}) || adapter.RemoveBanner());
        EXPECT_EQ(mediation.Take(), Calls{fmt::format("load {} banner at top", size)}) << height << ' ' << maxRatio;
    }
}

TEST_F(MediationTest, CreditsAndImpressionsAreReadWarily)
{
    using Credits = MediationSdk::Credits;
    IS& adapter = Initialised();
    std::vector<int> credited;
    int impressions = 0;
    adapter.Listen(adapter.OnOfferwallCreditsReceivedEvent, [&](int credits) { credited.push_back(credits); });
    adapter.Listen(adapter.OnImpression, [&](auto&) { ++impressions; });

    // The text "25" is read as 25, while the number 7.0 and the text "lots" both give 0. Without a
    // "credits" key no event is raised, hence three entries for four messages.
    for (const Credits& credits : {Credits{{"credits", "25"}}, Credits{{"credits", 7.0}}, Credits{{"credits", "lots"}},
                                   Credits{{"other", "9"}}}) {
        mediation.Send(Event::OfferwallCredited, credits);
        Step(2);
    }
    EXPECT_EQ(credited, (std::vector{25, 0, 0}));

    // The first message counts in spite of its null country. The second has a list where the
    // revenue should be a number and the third breaks off, so both are dropped whole and
    // LastShownBanner stays empty.
    for (const char* json : {R"({"adUnit":"rewarded_video","ab":"B","precision":"bid","revenue":0.5,"country":null})",
                             R"({"adUnit":"banner","revenue":[]})", "{"})
        mediation.listener->OnImpressionData(json);
    EXPECT_EQ(impressions, 1);
    EXPECT_FALSE(adapter.LastShownBanner);
    ASSERT_TRUE(adapter.LastShownRewarded);
    EXPECT_EQ(adapter.LastShownRewarded->revenue, 0.5);
    EXPECT_EQ(adapter.LastShownRewarded->Ab(), IS::AdInfo::AB::B);
    // A precision that is not recognised becomes Unknown and does not cost the rest of the
    // message.
    EXPECT_EQ(adapter.LastShownRewarded->Precision(), IS::AdInfo::PrecisionType::Unknown);
}

TEST_F(MediationTest, AConsentViewShowsOnceForEachLoadAndAlwaysAnswers)
{
    using enum MediationSdk::ConsentViewEvent;
    IS& adapter = Initialised();
    std::vector<std::optional<bool>> answers;
    const auto show = [&] {
        adapter.StartTask(adapter.ShowConsentViewWithType("pre", [&](auto answer) { answers.push_back(answer); }));
    };

    // Accepted gives true, Dismissed gives false and a failure to show gives no value. Each round
    // loads anew, because a loaded view is good for one showing.
    for (const auto ending : {Accepted, FailedToShow, Dismissed}) {
        adapter.StartTask(adapter.LoadConsentViewWithType("pre", Record()));
        mediation.listener->OnConsentView(Loaded, "pre");
        Step(2);
        show();
        mediation.listener->OnConsentView(ending, "pre");
        Step(2);
    }
    // Nothing has been loaded since the last showing, so the answer must come without any event
    // from the SDK. The load after it throws inside the fake and must end as false instead of
    // leaving the caller waiting.
    show();
    mediation.broken = true;
    adapter.StartTask(adapter.LoadConsentViewWithType("pre", Record()));

    EXPECT_EQ(results, (std::vector{true, true, true, false}));
    EXPECT_EQ(answers, (std::vector<std::optional<bool>>{true, std::nullopt, false, std::nullopt}));
}

} // namespace
} // namespace qorn
