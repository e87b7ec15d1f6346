// The glue for the two advert networks that do nothing on this platform.
#include "ads/networks/AMAManager.h"
#include "ads/networks/CBManager.h"
#include "platform/Log.h"
#include "progress/PlayerProgress.h"
#include "shell/glue/Main.h"
#include "shell/glue/ServiceGlue.h"

namespace qorn {
namespace {

using enum CBStatus;

// Counted from the end of the last refresh, since RefreshAmazonAds waits before it acts.
constexpr float secondsBetweenBanners = 30;
constexpr const char* interstitialLocation = "LevelComplete";
constexpr const char* videoLocation = "ItemStore";

// The answer is bound to the glue by its address, so the glue has to outlive the request.
void CacheVideo(ServiceGlue& glue)
{
    CBManager::system().CacheInterstitial(videoLocation,
                                          std::bind_front(&ServiceGlue::OnCBCacheVideoInterstitialCompleted, &glue));
}

} // namespace

// Runs without end. The wait comes first in the loop, so the first refresh happens 30 seconds
// after the task starts, not at once.
Task ServiceGlue::RefreshAmazonAds()
{
    for (;;) {
        co_await Seconds(secondsBetweenBanners);
        RefreshAllAmazonAds();
    }
}

void ServiceGlue::RefreshAllAmazonAds()
{
    // The old banner goes first, because LoadAndShowAmazonBanner does nothing while
    // isShowingBanner is set. Standing before the check, the removal also takes down a banner from
    // a player who has since got rid of adverts.
    RemoveAmazonAds();
    if (!Player().GetNoAdverts())
        LoadAndShowAmazonBanner();
}

void ServiceGlue::RemoveAmazonAds()
{
    if (AMAManager::system().isShowingBanner)
        AMAManager::system().RemoveBanner();
}

void ServiceGlue::LoadAndShowAmazonBanner()
{
    AMASystem& network = AMAManager::system();
    if (!network.isLoadingBanner && !network.isShowingBanner)
        network.LoadAndShowBanner(AMA::BannerPosition::Bottom);
}

void ServiceGlue::startCBMainInterstitialCache()
{
    CBSystem& network = CBManager::system();
    // An interstitial already held makes the status ready at once, and this path asks for no
    // video.
    if (network.IsInterstitialCached(interstitialLocation)) {
        CBMainInterstitialStatus = CB_CACHE_READY;
        return;
    }
    // Lowered before the request goes out. Set afterwards, it would wipe an answer that came
    // within the call.
    CBMainInterstitialStatus = CB_CACHE_NOTREADY;
    network.CacheInterstitial(interstitialLocation,
                              std::bind_front(&ServiceGlue::OnCBCacheInterstitialCompleted, this));
    CacheVideo(*this);
}

void ServiceGlue::startCBVideoFetchCache()
{
    LogInfo("[CB] Caching a video");
    FAAFullscreenRewardStatus = CB_CACHE_NOTREADY;
    CacheVideo(*this);
}

void ServiceGlue::OnCBCacheInterstitialCompleted(bool success, const std::string& location)
{
    LogInfo("[CB] Interstitial for {} cached: {}", location, success);
    CBMainInterstitialStatus = success ? CB_CACHE_READY : CB_CACHE_FAIL;
}

void ServiceGlue::OnCBCacheVideoInterstitialCompleted(bool success, const std::string& location)
{
    LogInfo("[CB] Video for {} cached: {}", location, success);
}

void ServiceGlue::OnCBCacheMoreAppsCompleted(bool success)
{
    CBMoreAppsStatus = success ? CB_CACHE_READY : CB_CACHE_FAIL;
}

// Treats the video as an ordinary one: it counts towards the threshold in Main::CountWatchedVideo,
// which may pay at once, and then the next video is fetched.
void ServiceGlue::OnCBShowVideoInterstitialCompleted()
{
    showingCBVideoCompletedFlag = true;
    showingCBVideoSucess = true;
    Main::CountWatchedVideo();
    startCBVideoFetchCache();
}

} // namespace qorn
