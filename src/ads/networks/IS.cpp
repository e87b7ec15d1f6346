/*
 * Runs banners, interstitials, rewarded videos, the offerwall and consent views through the
 * mediation SDK. StartUp waits for Initialise, and for a segment if the settings ask for one, then
 * starts the SDK and sets isInitialised. Banner, interstitial and rewarded calls set a flag, store
 * an action and call the SDK; the event handlers later clear the flag and run the action.
 * InterstitialCR keeps an interstitial loaded in the background. Consent views run as tasks that
 * poll state which the SDK's events change.
 */
#include "ads/networks/IS.h"

#include "ads/privacy/PrivacyConfig.h"
#include "engine/Engine.h"

namespace qorn::Common {
namespace {

constexpr std::size_t maxCustomValues = 5;
constexpr float pollSeconds = 1;
constexpr float retrySeconds = 30;

// The screen's ratio counts in whole numbers.
MediationSdk::BannerSize BannerSizeFor(PixelSize screen, float smartMaxRatio)
{
    const auto [shorter, longer] = std::minmax(screen.width, screen.height);
    // A screen of 1080 by 2400 has the ratio 2, so a limit of 1.9 gives the standard banner and a
    // limit of 2.1 the smart one. A limit of 1 or less, such as the default 0, turns the check
    // off.
    const int ratio = longer / shorter;
    const bool tooLong = smartMaxRatio > 1 && smartMaxRatio < static_cast<float>(ratio);
    return tooLong ? MediationSdk::BannerSize::Standard : MediationSdk::BannerSize::Smart;
}

} // namespace

IS::IS(MediationSdk& sdk, Settings chosen, Reachability isOnline, ConsentSetting consentSetting)
    : sdk(sdk), isOnline(std::move(isOnline)), consentSetting(consentSetting)
{
    // Disabled settings are not kept, which makes isDummy true and lets StartUp return before it
    // touches the SDK.
    if (!chosen.disabled)
        settings = std::move(chosen);
}

Task IS::StartUp()
{
    if (isDummy())
        co_return;
    while (!canInitialise)
        co_await NextFrame();
    if (Modules::PrivacyConfig::IsMadeUpLocation() && !sdk.IsStandIn()) {
        LogError("IS: not started, since the country is made up and the network is real");
        co_return;
    }

    sdk.SetListener(this);
    sdk.SetClientSideCallbacks(true);
    if (settings->segments) {
        // SetSegment may have been called long before this point, in which case there is no wait.
        // The segment is handed over here once, ahead of Init.
        while (!segment)
            co_await NextFrame();
        sdk.SetSegment(*segment);
    }
    if (consentSetting != ConsentSetting::DoNotSet)
        sdk.SetConsent(consentSetting == ConsentSetting::SetTrue);
    sdk.Init(settings->appKey);
    sdk.SetNetworkStateTracking(true);
    sdk.SetAdaptersDebug(false);
    // Worked out once and used for each banner load. It has to be there before isInitialised lets
    // LoadAndShowBanner through.
    ironSourceBannerSize = BannerSizeFor(ScreenSize(), settings->smartBannerMaxAspectRatio);
    isInitialised = true;

    co_await NextFrame();
    StartTask(InterstitialCR());
}

void IS::SetConsent(bool consent)
{
    sdk.SetConsent(consent);
    // The flag is the reverse of the consent: consent given sends "false", consent refused sends
    // "true".
    sdk.SetMetaData("do_not_sell", consent ? "false" : "true");
}

void IS::SetSegment(const Segment& s)
{
    segment.emplace();
    // An empty optional compares as less than any number, so a missing level and a negative one
    // are both left unset, while level 0 is passed on.
    if (s.Level >= 0)
        segment->level = s.Level;
    segment->isPaying = s.IsPaying;
    // Takes the first five entries in the map's own order; with seven, the last two are left out.
    std::copy_n(s.Custom.begin(), std::min(s.Custom.size(), maxCustomValues), std::back_inserter(segment->customs));
}

bool IS::LoadAndShowBanner(BannerPosition position, ResultAction onCompletionAction)
{
    return LoadAndShowBanner({}, position, std::move(onCompletionAction));
}

bool IS::LoadAndShowBanner(const Placement& placement, BannerPosition position, ResultAction onCompletionAction)
{
    // The cap is looked up only when a placement is named, so the overload without one skips that
    // check.
    if (!isInitialised || isLoadingBanner || isShowingBanner || (placement && sdk.IsBannerPlacementCapped(*placement)))
        return false;
    loadAndShowBannerAction = std::move(onCompletionAction);
    isLoadingBanner = true;
    sdk.LoadBanner(ironSourceBannerSize, position, placement);
    return true;
}

bool IS::RemoveBanner()
{
    // A banner that is still loading is not removed: isShowingBanner becomes true only when
    // BannerLoaded is acted on.
    if (!isShowingBanner)
        return false;
    isShowingBanner = false;
    sdk.DestroyBanner();
    return true;
}

bool IS::IsInterstitialAvailable(const Placement& placement) const
{
    return isInitialised && isInterstitialReady && !(placement && sdk.IsInterstitialPlacementCapped(*placement));
}

bool IS::LoadInterstitial(ResultAction onCompletionAction)
{
    if (isDummy() || isLoadingInterstitial || IsInterstitialAvailable())
        return false;
    loadInterstitialAction = std::move(onCompletionAction);
    isLoadingInterstitial = true;
    sdk.LoadInterstitial();
    return true;
}

bool IS::ShowInterstitial(Action onCompletionAction)
{
    return ShowInterstitial({}, std::move(onCompletionAction));
}

bool IS::ShowInterstitial(const Placement& placement, Action onCompletionAction)
{
    if (isShowingInterstitial || !IsInterstitialAvailable(placement))
        return false;
    showInterstitialAction = std::move(onCompletionAction);
    isShowingInterstitial = true;
    sdk.ShowInterstitial(placement);
    // The loaded interstitial is used up by this show. Clearing the flag lets InterstitialCR load
    // the next one after the show has ended.
    isInterstitialReady = false;
    return true;
}

// Each round waits until a load is possible and wanted, loads if nothing is ready or on screen,
// and then pauses: 30 seconds after a failed load, 1 second otherwise.
Task IS::InterstitialCR()
{
    for (bool failed = false;; failed = false) {
        while (isLoadingInterstitial || !isOnline() || !interstitialsWanted())
            co_await NextFrame();
        if (!isShowingInterstitial && !IsInterstitialAvailable())
            LoadInterstitial([&failed](bool success) { failed = !success; });
        // The stored action writes to failed by reference, so the round must not end before the
        // load has. LOAD_INTERSTITIAL_END clears the flag and runs the action in one go, so failed
        // is settled when this loop ends.
        while (isLoadingInterstitial)
            co_await NextFrame();
        co_await RealSeconds(failed ? retrySeconds : pollSeconds);
    }
}

bool IS::IsRewardedVideoAvailable(const Placement& placement) const
{
    return isInitialised && sdk.IsRewardedVideoAvailable() &&
           !(placement && sdk.IsRewardedVideoPlacementCapped(*placement));
}

bool IS::ShowRewardedVideo(ResultAction onCompletionAction)
{
    return ShowRewardedVideo({}, std::move(onCompletionAction));
}

bool IS::ShowRewardedVideo(const Placement& placement, ResultAction onCompletionAction)
{
    if (isShowingRewardedVideo || !IsRewardedVideoAvailable())
        return false;
    // Cleared before the show, so a reward noted for an earlier video does not count for this one.
    receivedRewardedEvent = false;
    showRewardedVideoAction = std::move(onCompletionAction);
    isShowingRewardedVideo = true;
    sdk.ShowRewardedVideo(placement);
    return true;
}

std::optional<std::string> IS::GetPlacementRewardName(const std::string& placementName) const
{
    const auto reward = sdk.GetPlacementInfo(placementName);
    return reward ? std::optional(reward->name) : std::nullopt;
}

int IS::GetPlacementRewardAmount(const std::string& placementName) const
{
    const auto reward = sdk.GetPlacementInfo(placementName);
    // An unknown placement and a reward of zero both give 0; GetPlacementRewardName tells them
    // apart.
    return reward ? reward->amount : 0;
}

bool IS::IsOfferwallAvailable() const
{
    return isInitialised && sdk.IsOfferwallAvailable();
}

bool IS::ShowOfferwall(const Placement& placement)
{
    if (isInitialised)
        sdk.ShowOfferwall(placement);
    // True says that the call was passed to the SDK, not that a wall came up.
    return isInitialised;
}

bool IS::RequestOfferwallCredits()
{
    if (isInitialised)
        sdk.RequestOfferwallCredits();
    return isInitialised;
}

// The type is taken by value because the task outlives the call and needs its own copy while it
// waits.
Task IS::LoadConsentViewWithType(std::string type, ResultAction action)
{
    if (IsConsentViewWithTypeLoading(type) || IsConsentViewWithTypeLoaded(type))
        co_return Complete(action, false);

    // Entered before the SDK call, since OnConsentView ends the wait by taking the type out again.
    // An exception takes it out too, and the action then hears false.
    loadingConsentViews.insert(type);
    try {
        sdk.LoadConsentView(type);
    } catch (const std::exception&) {
        loadingConsentViews.erase(type);
    }
    while (IsConsentViewWithTypeLoading(type))
        co_await NextFrame();
    Complete(action, IsConsentViewWithTypeLoaded(type));
}

Task IS::ShowConsentViewWithType(std::string type, std::function<void(std::optional<bool>)> action)
{
    if (!IsConsentViewWithTypeLoaded(type) || IsShowingConsentView)
        co_return Complete(action, std::nullopt);

    // A loaded view is good for one attempt. It has to be loaded again even if this show fails.
    loadedConsentViews.erase(type);
    // Emptied so that a failed show reports nothing instead of the previous view's answer.
    showConsentViewResult.reset();
    IsShowingConsentView = true;
    try {
        sdk.ShowConsentView(type);
    } catch (const std::exception&) {
        IsShowingConsentView = false;
    }
    while (IsShowingConsentView)
        co_await NextFrame();
    Complete(action, showConsentViewResult);
}

} // namespace qorn::Common
