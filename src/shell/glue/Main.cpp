/*
 * Starts the advert, social and analytics services and turns finished videos into tokens or coins.
 * ShowRewardScreenVideo marks the coming video as a bonus, and the callback set in StartServices
 * brings its end to OnVideoAdPlayed, which clears the mark. A watched bonus pays at once through
 * PayForVideo, while an ordinary video goes to CountWatchedVideo, which pays when the saved count
 * reaches the threshold. The mark and the token amount are fields of Main, so they describe one
 * video at a time.
 */
#include "shell/glue/Main.h"

#include "ads/Ads.h"
#include "ads/analytics/AF.h"
#include "ads/analytics/AnalyticsEvents.h"
#include "ads/networks/TJManager.h"
#include "ads/networks/VGLManager.h"
#include "popups/Popup.h"
#include "progress/PlayerProgress.h"
#include "services/gaming/SocialGaming.h"
#include "services/sharing/FacebookQorn.h"
#include "shell/glue/ServiceGlue.h"
#include "shell/lessons/Tutorials.h"
#include "support/AndroidUtils.h"

namespace qorn {
namespace {

constexpr int coinsForVideo = 100; // never doubled
constexpr int flyingCoins = 20;

// Where the rewards fly from.
constexpr float rewardScreenY = 180;
constexpr float storeRowY = -280;

void Launch(FlyingRewards::Kind kind, int count, float y)
{
    // The cap limits the pieces that fly, not the pay: a reward above the capacity is still given
    // in full. A count of zero or less launches nothing.
    for (int i = 0; i < std::min(count, FlyingRewards::capacity); ++i)
        Tutorials::comp().GenerateACoin(0, y, static_cast<int>(kind));
}

// In tokens or in coins, as the page that offered the video said.
void PayForVideo(int tokens, float y)
{
    if (Popup::comp().advertforTokens) {
        Player().GiveTokens(tokens);
        Launch(FlyingRewards::Kind::Token, tokens, y);
    } else {
        // The tokens argument plays no part here. A coin reward is 100 coins whatever the page
        // asked for, shown as at most 20 flying pieces.
        Player().SetCoins(Player().Coins + coinsForVideo);
        Launch(FlyingRewards::Kind::Coin, flyingCoins, y);
    }
}

} // namespace

void Main::StartServices()
{
    VungleInit();
    SocialGamingManager::system().Init();
    StartTask(TapJoyInit());
    // Holds this object's address, so Main has to live as long as Ads may call back.
    Ads::comp().videoAdPlayed = [this](bool watched) { OnVideoAdPlayed(watched); };
    FacebookQorn::comp().Init();

    // The text may stand anywhere in the bundle id. A build whose id lacks it runs the analytics
    // with both debug arguments true.
    const bool debug = AndroidUtils::comp().bundleid.find("com.brellwick") == std::string::npos;
    Common::AF::comp().Init(debug, debug);

    MGconfig = {.live = true, .gameId = "qorn", .language = "English"};
}

void Main::VungleInit()
{
    using enum VGL::Gender;
    // 0 stands for unknown and 1 for male, and any other value is sent as female. An age of 0
    // means that none was given, and goes out as an empty optional rather than as a number.
    const int gender = Player().VungleGender;
    const int age = Player().VungleAge;
    LogInfo("[VGL] Gender {}, age {}", gender, age);
    VGLManager::system().Init(Host().device.UniqueIdentifier(),
                              gender == 0   ? Unknown
                              : gender == 1 ? Male
                                            : Female,
                              age != 0 ? std::optional(age) : std::nullopt);
}

Task Main::TapJoyInit()
{
    TJManager::system().Init();
    // Leaves a frame between the start of the service and the first request to it.
    co_await NextFrame();
    TJManager::system().RequestCurrencyBalance();
}

bool Main::ShowRewardScreenVideo(int tokens)
{
    rewardscreenrewardedadTokensToGive = tokens;
    // Raised before the advert is asked for, so that an end reported within the call already finds
    // it. If none starts, the former value returns, and a bonus video still showing keeps its
    // mark.
    const bool wasShowing = std::exchange(rewardscreenrewardedad, true);
    if (Ads::ShowAVideoAd())
        return true;
    rewardscreenrewardedad = wasShowing;
    return false;
}

void Main::OnVideoAdPlayed(bool watched)
{
    ServiceGlue::comp().showingFAAFullscreenCompletedFlag = true;
    // Cleared even when the video was broken off. Otherwise the next ordinary video would be paid
    // as a bonus.
    const bool bonus = std::exchange(rewardscreenrewardedad, false);
    if (!watched)
        return;
    if (!bonus)
        return CountWatchedVideo();

    PayForVideo(rewardscreenrewardedadTokensToGive, rewardScreenY);
    AnalyticsEvents::setUpFlurryAnalyticsEvent(flurryEvent::FE_NEW_REWARDSCREENREWARDED_AD_WATCHED);
}

// The threshold comes from the configuration, and may have been lowered below a saved count.
void Main::CountWatchedVideo()
{
    PlayerProgress& player = Player();
    int count = player.AdvertsWatchedCount + 1;
    // With 3 needed and a saved count of 5, count becomes 6, which pays once and falls to 0; the
    // surplus is not carried over. A threshold of zero or less turns the pay off, while the count
    // still grows.
    if (player.AdvertsNeededToGetAToken > 0 && count >= player.AdvertsNeededToGetAToken) {
        PayForVideo(1, storeRowY);
        player.SetNumFreeTokensLeftForWatchingAdverts(player.NumFreeTokensLeftForWatchingAds - 1);
        count = 0;
    }
    AnalyticsEvents::setUpFlurryAnalyticsEvent(flurryEvent::FE_NEW_REWARDED_AD_WATCHED);
    player.SetAdvertsWatchedCount(count);
}

// Pays nothing: it only releases whoever waits for the flag.
void Main::OnAmazonAdPlayed()
{
    LogInfo("Interstitial action give reward");
    ServiceGlue::comp().showingFAAFullscreenCompletedFlag = true;
}

} // namespace qorn
