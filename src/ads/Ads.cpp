/*
 * Connects the game to the advert waterfall: it hands over a function that fills in the
 * waterfall's settings, then answers whether an advert can be shown and starts it. What should
 * happen after an advert is kept in two stored actions, one for interstitials and one for videos.
 * The waterfall's callbacks look these up only when the advert ends, so an action must be set
 * before then and may be changed while an advert is showing. Banners work the other way round: the
 * waterfall is given a function to ask whether to hold them back.
 */
#include "ads/Ads.h"

#include "ads/networks/TJManager.h"
#include "ads/waterfall/AdWaterfall.h"
#include "progress/Edition.h"
#include "progress/PlayerProgress.h"
#include "support/ConfigHandler.h"

namespace qorn {
namespace {

using Common::AdWaterfall;

constexpr int requestId = 0;

// Takes a copy, since the action may set its own successor.
void Call(Ads::Action action)
{
    // An empty action is allowed and does nothing.
    if (action)
        action();
}

} // namespace

void Ads::Start()
{
    // Only registers the function; the settings are filled in when the waterfall calls it.
    AdWaterfall::comp().SetInitFunc([this](AdWaterfall::Settings& settings) { return AdWaterfallInit(settings); });
}

// One network serves everything. The others keep a priority of 0, with their names ready.
bool Ads::AdWaterfallInit(Common::WaterfallSettings& settings)
{
    // Bound by reference, so that what is set below lands in the caller's settings.
    auto& [banner, interstitial, rewardedVideo] = settings;

    banner.position = BannerPosition::Bottom;
    banner.duration = 0;
    banner.interval = 0;
    banner.supressFunc = [this] { return SupressBanners(); };
    // The table still carries Amazon's switch, but Amazon's banners stay off whatever it says.
    [[maybe_unused]] const int amazonBannersOn = ConfigInt("AmazonBannersOn");
    banner.amazon.SetPriority(0);
    // Any switch value other than 0 becomes priority 1, whereas the two priorities below are taken
    // from the player's record as they stand.
    banner.ironSource.SetPriority(ConfigInt("IronSourceBannersOn") != 0 ? 1 : 0);

    interstitial.ironSource.SetPriority(Player().IronSourceInterstitialOn);
    interstitial.chartboost.AddLocation("MainMenu");
    interstitial.tapjoy.AddPlacement("interstitial");

    rewardedVideo.ironSource.SetPriority(Player().IronSourceRewardedAdsPriority);
    rewardedVideo.chartboost.AddLocation("Rewarded Video");
    rewardedVideo.tapjoy.AddPlacement("Rewarded Video");
    return true;
}

bool Ads::SupressBanners() const
{
    const PlayerProgress& player = Player();
    const AdWaterfall& waterfall = AdWaterfall::comp();
    // Asks whether the manager exists before reading its state.
    const bool offerwallIsShowing = TJManager::instance() && TJManager::system().isShowingPlacement;
    // Any one of these reasons is enough. The last holds banners back until the player has beaten
    // a first puzzle.
    return player.GetNoAdverts() || player.suppressbanners || waterfall.IsShowingRewardedVideo ||
           waterfall.IsShowingInterstitial || isSupportDeskOpen() || isCrossPromotionVisible() || offerwallIsShowing ||
           !player.HasPlayerBeatenFirstPuzzle();
}

bool Ads::IsAnInterstitialAdAvailable()
{
    // The edition is checked first, so without adverts the waterfall is not asked at all.
    return Edition::Current().adverts && AdWaterfall::comp().CanShowInterstitial(requestId);
}

bool Ads::ShowAnInterstitialAd()
{
    // The callback ignores how the advert ended; the action runs either way.
    return Edition::Current().adverts &&
           AdWaterfall::comp().ShowInterstitial(requestId, [](bool) { Call(comp().interstitialAdPlayed); });
}

bool Ads::IsAVideoAdAvailable()
{
    return Edition::Current().adverts && AdWaterfall::comp().CanShowRewardedVideo(requestId);
}

bool Ads::ShowAVideoAd()
{
    return Edition::Current().adverts && AdWaterfall::comp().ShowRewardedVideo(requestId, [](bool watched) {
        // A local copy, so that the action may replace videoAdPlayed while it runs.
        if (const VideoAction action = comp().videoAdPlayed)
            action(watched);
    });
}

// The action is taken by value, so it lives in the coroutine's own frame through the delay. A
// reference could outlast the caller's object.
Task ChartBoostAssistant::ShowCBInterstitialAfterSmallDelay(Ads::Action action)
{
    constexpr float delaySeconds = 0.8f;

    co_await Seconds(delaySeconds);
    // Stored before the attempt, so that it is in place however soon the advert ends.
    Ads::comp().interstitialAdPlayed = action;

    // One that is showing already will call the action when it ends.
    if (!Ads::ShowAnInterstitialAd() && !AdWaterfall::comp().IsShowingInterstitial)
        Call(action);
    co_await NextFrame();
}

} // namespace qorn
