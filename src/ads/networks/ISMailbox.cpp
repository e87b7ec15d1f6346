// What the mediation adapter does with the SDK's events.
#include "ads/networks/IS.h"
#include "support/Coroutines.h"
#include "support/TextUtils.h"

namespace qorn::Common {
namespace {

// How long a closed video waits for its reward before it counts as unrewarded.
constexpr float lateRewardSeconds = 1;

} // namespace

void IS::OnEvent(Event event, Detail detail)
{
    // There is one slot for each kind of event, so a second event of the same kind before the next
    // Update replaces the first.
    mailbox[static_cast<std::size_t>(event)] = std::move(detail);
}

void IS::Update()
{
    // Events are acted on in the order of the enum, not in the order of arrival.
    for (std::size_t slot = 0; slot < mailbox.size(); ++slot) {
        if (!mailbox[slot])
            continue;
        const Detail detail = std::move(*mailbox[slot]);
        // Emptied before ActOn, so an event of the same kind that arrives during the handling
        // stays in the slot for the next Update.
        mailbox[slot].reset();
        ActOn(static_cast<Event>(slot), detail);
    }
}

// The type asked of std::get must match what the event carries, or it throws.
void IS::ActOn(Event event, const Detail& detail)
{
    switch (event) {
    case Event::SegmentReceived: segmentName = std::get<std::string>(detail); break;
    case Event::BannerLoaded: LOAD_AND_SHOW_BANNER_END(true); break;
    case Event::BannerLoadFailed: LOAD_AND_SHOW_BANNER_END(false); break;
    case Event::InterstitialReady:
        LOAD_INTERSTITIAL_END(true);
        isInterstitialReady = true;
        break;
    case Event::InterstitialLoadFailed: LOAD_INTERSTITIAL_END(false); break;
    // A show that failed ends like one that was closed, so the waiting action runs in both cases.
    case Event::InterstitialShowFailed:
    case Event::InterstitialClosed: SHOW_INTERSTITIAL_END(); break;
    case Event::RewardedVideoClosed: CheckIfRewarded(); break;
    case Event::RewardedVideoAvailabilityChanged:
        OnRewardedVideoAvailabilityChangedEvent(std::get<bool>(detail));
        break;
    // Only noted here. The check started by the closing of the video reads it and ends the show.
    case Event::RewardedVideoRewarded: receivedRewardedEvent = true; break;
    case Event::RewardedVideoShowFailed: SHOW_REWARDED_VIDEO_END(false); break;
    case Event::OfferwallCredited: ReportCredits(std::get<MediationSdk::Credits>(detail)); break;
    default: break;
    }
}

void IS::LOAD_AND_SHOW_BANNER_END(bool success)
{
    // Both flags are settled before the action runs, so an action that hears true can already call
    // RemoveBanner.
    isLoadingBanner = false;
    isShowingBanner = success;
    Complete(loadAndShowBannerAction, success);
}

void IS::LOAD_INTERSTITIAL_END(bool success)
{
    isLoadingInterstitial = false;
    Complete(loadInterstitialAction, success);
}

void IS::SHOW_INTERSTITIAL_END()
{
    isShowingInterstitial = false;
    Complete(showInterstitialAction);
}

void IS::SHOW_REWARDED_VIDEO_END(bool success)
{
    rewardCheck.Stop(); // or it could end the next video
    isShowingRewardedVideo = false;
    Complete(showRewardedVideoAction, success);
}

// The reward may come a little after the video has closed.
void IS::CheckIfRewarded()
{
    // Ignores a close that belongs to no running show, and a second close while the check is under
    // way.
    if (!isShowingRewardedVideo || rewardCheck.IsRunning())
        return;
    // The result is read when the wait ends, not when it starts, so a reward acted on in between
    // still counts.
    rewardCheck = StartTask(Toolbox::Coroutines::WaitForSecondsOrConditionThenDoAction(
        lateRewardSeconds, [this] { return receivedRewardedEvent; },
        [this] { SHOW_REWARDED_VIDEO_END(receivedRewardedEvent); }));
}

void IS::ReportCredits(const MediationSdk::Credits& credits)
{
    // Without a "credits" entry nothing is announced. An entry that is not a string, or that
    // ParseInt cannot read, is announced as 0.
    const auto found = credits.find("credits");
    if (found == credits.end())
        return;
    const auto* text = std::get_if<std::string>(&found->second);
    OnOfferwallCreditsReceivedEvent(text ? ParseInt(*text).value_or(0) : 0);
}

// Handled inside the SDK's call and not through the mailbox. The matching LastShown field is set
// before OnImpression, so handlers read the new value; an unknown ad type changes no field but is
// still announced.
void IS::OnImpressionData(const std::string& json)
{
    const std::optional<AdInfo> info = AdInfo::Parse(json);
    if (!info)
        return;
    switch (info->AdUnit()) {
    case AdInfo::AdType::Banner: LastShownBanner = info; break;
    case AdInfo::AdType::Interstitial: LastShownInterstitial = info; break;
    case AdInfo::AdType::Rewarded: LastShownRewarded = info; break;
    case AdInfo::AdType::Unknown: break;
    }
    OnImpression(*info);
}

void IS::OnConsentView(MediationSdk::ConsentViewEvent event, const std::string& type)
{
    using enum MediationSdk::ConsentViewEvent;
    switch (event) {
    // The type joins the loaded set before it leaves the loading set, because
    // LoadConsentViewWithType reads the loaded set as its result once loading is over.
    case Loaded: loadedConsentViews.insert(type); [[fallthrough]];
    case FailedToLoad: loadingConsentViews.erase(type); break;
    case Accepted:
    // A dismissal stores false, while FailedToShow stores nothing, which is how
    // ShowConsentViewWithType tells the two apart.
    case Dismissed: showConsentViewResult = event == Accepted; [[fallthrough]];
    case FailedToShow: IsShowingConsentView = false; break;
    case Shown: break;
    }
}

} // namespace qorn::Common
