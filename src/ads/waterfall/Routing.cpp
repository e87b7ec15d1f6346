// Showing interstitials and rewarded videos. Every adapter reports the end of a show after the call that began it.
#include "ads/networks/AMAManager.h"
#include "ads/networks/CBManager.h"
#include "ads/networks/IS.h"
#include "ads/networks/TJManager.h"
#include "ads/networks/VGLManager.h"
#include "ads/waterfall/AdWaterfall.h"

namespace qorn::Common {
namespace {

bool IsPlacementReady(const WaterfallSettings::Name& placement)
{
    // Checked left to right, so an unset name or a missing manager answers false before system()
    // or the name is used.
    return placement && TJManager::instance() && TJManager::system().IsPlacementAvailable(*placement);
}

// The action, after lowering a showing flag.
AdWaterfall::Action Lowering(bool& flag, AdWaterfall::Action action)
{
    // Holds the flag by reference, so the flag must outlive the show. It falls before the action
    // runs, so the action may start the next show at once.
    return [&flag, action = std::move(action)](bool completed) {
        flag = false;
        if (action)
            action(completed);
    };
}

} // namespace

bool AdWaterfall::CanShowInterstitial(int id)
{
    // Passing false only asks: the networks keep their turns however often this is called.
    return IsInitialised && !IsShowingInterstitial && isOnline() && BestInterstitialSource(id, false) != Source::None;
}

bool AdWaterfall::ShowInterstitial(int id, Action action)
{
    if (!CanShowInterstitial(id))
        return false;
    // Passing true moves the turn on at the choice, before the show is tried, so a source that
    // then fails to start has also had its turn.
    const Source source = BestInterstitialSource(id, true);
    // The flag takes the result after the call returns. This relies on the end being reported
    // later: an end reported during the call would lower the flag first, and the assignment would
    // raise it again with nothing left to lower it.
    IsShowingInterstitial = ShowInterstitialFromSource(id, source, Lowering(IsShowingInterstitial, std::move(action)));
    return IsShowingInterstitial;
}

AdSource AdWaterfall::BestInterstitialSource(int id, bool used)
{
    return interstitialWaterfall.GetBestSourceAvailable(
        id, std::bind_front(&AdWaterfall::CanShowInterstitialFromSource, this), used);
}

bool AdWaterfall::CanShowInterstitialFromSource(int, Source source) const
{
    const auto& location = settings.interstitial.chartboost.Location;
    // A network without a case is refused, and the waterfall goes on to the next in order.
    switch (source) {
    case Source::Amazon: return AMAManager::instance() && AMAManager::system().IsInterstitialLoaded();
    case Source::Chartboost:
        return location && CBManager::instance() && CBManager::system().IsInterstitialCached(*location);
    case Source::IronSource: return IS::instance() && IS::comp().IsInterstitialAvailable();
    case Source::Tapjoy: return IsPlacementReady(settings.interstitial.tapjoy.Placement);
    default: return false;
    }
}

bool AdWaterfall::ShowInterstitialFromSource(int id, Source source, Action action)
{
    // The end of an interstitial comes without a result, so it is passed on as completed.
    const auto onEnd = [action = std::move(action)] {
        if (action)
            action(true);
    };
    // The check must come first: StartInterstitial dereferences the location and the placement
    // without looking, and this is what proves them set.
    if (!CanShowInterstitialFromSource(id, source) || !StartInterstitial(source, onEnd))
        return false;
    // Raised once the advert has started; for rewarded videos the event waits for the end, when
    // the result is known.
    OnDidShowInterstitialEvent(id, source);
    return true;
}

bool AdWaterfall::StartInterstitial(Source source, std::function<void()> onEnd)
{
    const Settings::Interstitial& names = settings.interstitial;
    switch (source) {
    case Source::Amazon: return AMAManager::system().ShowInterstitial(onEnd);
    case Source::Chartboost: return CBManager::system().ShowInterstitial(*names.chartboost.Location, onEnd);
    case Source::IronSource: return IS::comp().ShowInterstitial(onEnd);
    case Source::Tapjoy: return TJManager::system().ShowPlacement(*names.tapjoy.Placement, [onEnd](auto&) { onEnd(); });
    default: return false;
    }
}

bool AdWaterfall::CanShowRewardedVideo(int id)
{
    // Interstitials and videos have separate flags, so neither bars the other here.
    return IsInitialised && !IsShowingRewardedVideo && isOnline() && BestRewardedVideoSource(id, false) != Source::None;
}

bool AdWaterfall::ShowRewardedVideo(int id, Action action)
{
    if (!CanShowRewardedVideo(id))
        return false;
    const Source source = BestRewardedVideoSource(id, true);
    IsShowingRewardedVideo =
        ShowRewardedVideoFromSource(id, source, Lowering(IsShowingRewardedVideo, std::move(action)));
    return IsShowingRewardedVideo;
}

AdSource AdWaterfall::BestRewardedVideoSource(int id, bool used)
{
    return rewardedVideoWaterfall.GetBestSourceAvailable(
        id, std::bind_front(&AdWaterfall::CanShowRewardedVideoFromSource, this), used);
}

bool AdWaterfall::CanShowRewardedVideoFromSource(int, Source source) const
{
    const auto& location = settings.rewardedVideo.chartboost.Location;
    switch (source) {
    case Source::Chartboost:
        return location && CBManager::instance() && CBManager::system().IsRewardedVideoCached(*location);
    case Source::IronSource: return IS::instance() && IS::comp().IsRewardedVideoAvailable();
    case Source::Tapjoy: return IsPlacementReady(settings.rewardedVideo.tapjoy.Placement);
    case Source::Vungle: return VGLManager::instance() && VGLManager::system().IsAdAvailable();
    default: return false;
    }
}

bool AdWaterfall::ShowRewardedVideoFromSource(int id, Source source, Action action)
{
    // Listeners to the event are told before the caller. The action passed in by ShowRewardedVideo
    // is the one that lowers the flag, so IsShowingRewardedVideo is still true while they run.
    const auto onEnd = [this, id, source, action = std::move(action)](bool completed) {
        OnDidShowRewardedVideoEvent(id, source, completed);
        if (action)
            action(completed);
    };
    return CanShowRewardedVideoFromSource(id, source) && StartRewardedVideo(source, onEnd);
}

bool AdWaterfall::StartRewardedVideo(Source source, Action onEnd)
{
    const Settings::RewardedVideo& names = settings.rewardedVideo;
    switch (source) {
    case Source::Chartboost:
        // The adapter gives an amount, not a verdict: a reward of 0 becomes false, 1 or more
        // becomes true.
        return CBManager::system().ShowRewardedVideo(*names.chartboost.Location,
                                                     [onEnd](int reward) { onEnd(reward > 0); });
    case Source::IronSource: return IS::comp().ShowRewardedVideo(onEnd);
    case Source::Tapjoy:
        return TJManager::system().ShowPlacement(*names.tapjoy.Placement, [onEnd](auto&) { onEnd(true); });
    case Source::Vungle: return ShowVungleRewardedVideo(onEnd);
    default: return false;
    }
}

// This network takes no action: it tells everyone about every video.
bool AdWaterfall::ShowVungleRewardedVideo(Action onEnd)
{
    VGLSystem& system = VGLManager::system();
    // Listening starts only after the show has, so a failed call leaves no connection behind.
    if (!system.ShowAd(VGL::AdType::Normal))
        return false;
    vunglePlayed = system.onAdPlayed.Connect([this, onEnd = std::move(onEnd)](int percentage) {
        // Dropped before onEnd runs: if onEnd started another video, vunglePlayed would hold the
        // new connection, and a later Disconnect would cut that one.
        vunglePlayed.Disconnect();
        onEnd(percentage == VGLSystem::wholeVideo);
    });
    return true;
}

} // namespace qorn::Common
