/*
 * Runs interstitials and rewarded videos that are cached by location and then shown. The CBManager
 * constructor picks the store's record, and Awake turns it into a live or a dummy system, which
 * system() can return only after that. In the live system each request stores its action and
 * raises a flag, and the SDK's event lowers the flag and passes the outcome to Complete.
 */
#include "ads/networks/CBManager.h"

#include "ads/networks/Completion.h"
#include "support/AndroidUtils.h"

namespace qorn {
namespace {

class DummyCB : public CBSystem {
public:
    bool isDummy() const override { return true; }
};

class CommonCB2 : public CBSystem {
public:
    explicit CommonCB2(CB::NoPlugin& sdk) : sdk(sdk) {}

    void Init(const std::string& appId, const std::string& appSignature) override
    {
        // The events are connected before init, so that none raised during it is missed. A success
        // and a failure to cache end in the same handler, told apart by the first argument.
        sdk.didCacheInterstitialEvent = [this](Location at) { CACHE_INTERSTITIAL_END(true, at); };
        sdk.didFailToCacheInterstitialEvent = [this](Location at, auto&) { CACHE_INTERSTITIAL_END(false, at); };
        sdk.didFinishInterstitialEvent = [this](Location, auto&) { SHOW_INTERSTITIAL_END(); };
        sdk.didCacheRewardedVideoEvent = [this](Location at) { CACHE_REWARDED_VIDEO_END(true, at); };
        sdk.didFailToLoadRewardedVideoEvent = [this](Location at, auto&) { CACHE_REWARDED_VIDEO_END(false, at); };
        // Completion only notes the reward; the action waits for the finish event, so completion
        // must be reported first for the reward to count.
        sdk.didCompleteRewardedVideoEvent = [this](int earned) { reward = earned; };
        sdk.didFinishRewardedVideoEvent = [this](Location, auto&) { SHOW_REWARDED_VIDEO_END(); };
        sdk.init(appId, appSignature, true);
    }

    // Passed straight on, with no flag or stored state involved.
    void SetConsent(bool consent) override { sdk.setConsent(consent); }
    bool IsInterstitialCached(Location location) const override { return sdk.hasCachedInterstitial(location); }
    bool IsRewardedVideoCached(Location location) const override { return sdk.hasCachedRewardedVideo(location); }

    bool CacheInterstitial(Location location, CacheAction action) override
    {
        // The flag covers all locations: while one is being cached, a request for another is
        // refused. A refusal leaves the stored action untouched.
        if (isCachingInterstitial || !sdk.cacheInterstitial(location))
            return false;
        cacheInterstitialAction = std::move(action);
        isCachingInterstitial = true;
        return true;
    }

    bool ShowInterstitial(Location location, Action action) override
    {
        if (isShowingInterstitial || !IsInterstitialCached(location))
            return false;
        // Stored before the SDK is called, so a finish reported from within showInterstitial finds
        // the action and the flag.
        showInterstitialAction = std::move(action);
        isShowingInterstitial = true;
        sdk.showInterstitial(location);
        return true;
    }

    bool CacheRewardedVideo(Location location, CacheAction action) override
    {
        if (isCachingRewardedVideo || !sdk.cacheRewardedVideo(location))
            return false;
        cacheRewardedVideoAction = std::move(action);
        isCachingRewardedVideo = true;
        return true;
    }

    bool ShowRewardedVideo(Location location, RewardAction action) override
    {
        if (isShowingRewardedVideo || !IsRewardedVideoCached(location))
            return false;
        showRewardedVideoAction = std::move(action);
        isShowingRewardedVideo = true;
        // Clears what the previous video earned. If one video earned 5 and the next finishes
        // without completing, the second action gets 0, not 5. It must come before the show call,
        // which could otherwise have its reward wiped.
        reward = 0;
        sdk.showRewardedVideo(location);
        return true;
    }

private:
    void CACHE_INTERSTITIAL_END(bool success, Location location)
    {
        // Lowered before the action runs, so that the action may ask for the next caching.
        isCachingInterstitial = false;
        Complete(cacheInterstitialAction, success, location);
    }

    void SHOW_INTERSTITIAL_END()
    {
        isShowingInterstitial = false;
        Complete(showInterstitialAction);
    }

    void CACHE_REWARDED_VIDEO_END(bool success, Location location)
    {
        isCachingRewardedVideo = false;
        Complete(cacheRewardedVideoAction, success, location);
    }

    void SHOW_REWARDED_VIDEO_END()
    {
        isShowingRewardedVideo = false;
        // The reward is 0 unless the completion event came since this video was started.
        Complete(showRewardedVideoAction, reward);
    }

    CB::NoPlugin& sdk;
    CacheAction cacheInterstitialAction;
    Action showInterstitialAction;
    CacheAction cacheRewardedVideoAction;
    RewardAction showRewardedVideoAction;
    int reward = 0;
};

} // namespace

// AndroidUtils must exist before this component is built, since the choice of store is made here.
// The chosen record is copied into config.
CBManager::CBManager(CB::NoPlugin& sdk, const Config& android_google, const Config& android_amazon)
    : Component(Stage::Never), config(AndroidUtils::comp().isAmazonBuild ? android_amazon : android_google), sdk(sdk)
{
    // From here on an absent config is the one sign of a disabled network, and Awake tests nothing
    // else.
    if (config->disabled)
        config.reset();
}

void CBManager::Awake()
{
    if (config) {
        // The system joins the same scene object as its manager, and Init follows once chosen
        // points to it.
        chosen = &Object().Add<CommonCB2>(sdk);
        chosen->Init(config->appId, config->appSignature);
    } else {
        // Needs no Init, as it refuses every request through the base class.
        chosen = &Object().Add<DummyCB>();
    }
}

} // namespace qorn
