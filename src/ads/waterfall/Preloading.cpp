// Keeping an advert of each network ready. The mediation adapter does that by itself.
#include "ads/networks/AMAManager.h"
#include "ads/networks/CBManager.h"
#include "ads/networks/IS.h"
#include "ads/networks/TJManager.h"
#include "ads/networks/VGLManager.h"
#include "ads/waterfall/AdWaterfall.h"

namespace qorn::Common {
namespace {

constexpr float pollSeconds = 1;
constexpr float retrySeconds = 60;

using Answer = std::function<void(bool success)>;

// One advert that is to be kept ready.
struct Stock {
    std::function<bool()> isReady;
    std::function<void(Answer)> load;
    const bool* isLoading; // the adapter's flag, which others may raise too
    std::function<void()> onLoaded;
};

// Looks after each in turn, for ever.
Task KeepLoaded(std::vector<Stock> stocks)
{
    // The pause is declared outside the inner loop because the answer to a load holds a reference
    // to it and may come in a later frame.
    for (float pause = 0;;) {
        for (const Stock& stock : stocks) {
            pause = pollSeconds;
            // Another caller may have a load under way. Waiting for it avoids a second request and
            // lets isReady judge the result.
            while (*stock.isLoading)
                co_await NextFrame();
            if (!stock.isReady()) {
                // Both captures refer to what this task itself holds: `stocks` is taken by value
                // so that they stay valid while it waits.
                stock.load([&pause, &stock](bool success) {
                    if (success)
                        stock.onLoaded();
                    else
                        pause = retrySeconds;
                });
            }
            // The pause is read only after the flag falls, so a failure reported by then makes it
            // 60 seconds and not 1.
            while (*stock.isLoading)
                co_await NextFrame();
            // The stocks wait in a row: two that are ready take 2 seconds a round, two that fail
            // take at least 120.
            co_await Seconds(pause);
        }
        // With no stocks the inner loop never waits, and without this line the task would spin and
        // block the frame.
        co_await NextFrame();
    }
}

// For an adapter whose answer also names what was loaded.
auto IgnoringName(Answer answer)
{
    return [answer = std::move(answer)](bool success, const std::string&) { answer(success); };
}

} // namespace

void AdWaterfall::StartPreloading()
{
    const Settings::Interstitial& interstitial = settings.interstitial;
    const Settings::RewardedVideo& video = settings.rewardedVideo;

    if (interstitial.amazon.Priority > 0)
        StartTask(Amazon_LoadInterstitialCR());
    if (interstitial.chartboost.Priority > 0 && interstitial.chartboost.Location)
        StartTask(Chartboost_LoadInterstitialCR(*interstitial.chartboost.Location));
    if (video.chartboost.Priority > 0 && video.chartboost.Location)
        StartTask(Chartboost_LoadRewardedVideoCR(*video.chartboost.Location));
    // No loading task is needed here: the adapter's event is passed on, and only when a video
    // becomes available, not when it ceases to be.
    if (video.ironSource.Priority > 0) {
        Listen(IS::comp().OnRewardedVideoAvailabilityChangedEvent, [this](bool available) {
            if (available)
                OnRewardedVideoLoadedEvent(Source::IronSource);
        });
    }

    // The placements go to one task, since they share one isRequestingPlacement flag. A name used
    // for both kinds stands here twice, and is requested the second time only if it is not
    // available by then.
    std::vector<std::string> placements;
    for (const Settings::Placed& tapjoy : {video.tapjoy, interstitial.tapjoy})
        if (tapjoy.Priority > 0 && tapjoy.Placement)
            placements.push_back(*tapjoy.Placement);
    // The list is a local passed by reference. That works because Tapjoy_LoadPlacementCR is a
    // plain function that copies each name into its closures before it returns; as a coroutine it
    // would hold a dangling reference once this method ends.
    if (!placements.empty())
        StartTask(Tapjoy_LoadPlacementCR(placements));

    if (video.vungle.Priority > 0)
        StartTask(Vungle_CheckRewardedVideoCR());
}

Task AdWaterfall::Amazon_LoadInterstitialCR()
{
    AMASystem& system = AMAManager::system();
    return KeepLoaded({{
        .isReady = [&system] { return system.IsInterstitialLoaded(); },
        .load = [&system](Answer answer) { system.LoadInterstitial(answer); },
        .isLoading = &system.isLoadingInterstitial,
        .onLoaded = [this] { OnInterstitialLoadedEvent(Source::Amazon); },
    }});
}

Task AdWaterfall::Chartboost_LoadInterstitialCR(const std::string& location)
{
    CBSystem& system = CBManager::system();
    return KeepLoaded({{
        .isReady = [&system, location] { return system.IsInterstitialCached(location); },
        .load = [&system, location](Answer answer) { system.CacheInterstitial(location, IgnoringName(answer)); },
        .isLoading = &system.isCachingInterstitial,
        .onLoaded = [this] { OnInterstitialLoadedEvent(Source::Chartboost); },
    }});
}

Task AdWaterfall::Chartboost_LoadRewardedVideoCR(const std::string& location)
{
    CBSystem& system = CBManager::system();
    return KeepLoaded({{
        .isReady = [&system, location] { return system.IsRewardedVideoCached(location); },
        .load = [&system, location](Answer answer) { system.CacheRewardedVideo(location, IgnoringName(answer)); },
        .isLoading = &system.isCachingRewardedVideo,
        .onLoaded = [this] { OnRewardedVideoLoadedEvent(Source::Chartboost); },
    }});
}

// One placement may serve both kinds of advert.
Task AdWaterfall::Tapjoy_LoadPlacementCR(const std::vector<std::string>& placements)
{
    TJSystem& system = TJManager::system();
    std::vector<Stock> stocks;
    for (const std::string& name : placements) {
        // The names are compared when the load succeeds, not when the task starts. An unset
        // placement equals no name, and one load can raise both events.
        const auto announce = [this, name] {
            if (name == settings.interstitial.tapjoy.Placement)
                OnInterstitialLoadedEvent(Source::Tapjoy);
            if (name == settings.rewardedVideo.tapjoy.Placement)
                OnRewardedVideoLoadedEvent(Source::Tapjoy);
        };
        stocks.push_back({
            .isReady = [&system, name] { return system.IsPlacementAvailable(name); },
            .load = [&system, name](Answer answer) { system.RequestPlacement(name, IgnoringName(answer)); },
            .isLoading = &system.isRequestingPlacement,
            .onLoaded = announce,
        });
    }
    return KeepLoaded(std::move(stocks));
}

// This network loads by itself and does not say when it has.
Task AdWaterfall::Vungle_CheckRewardedVideoCR()
{
    const VGLSystem& system = VGLManager::system();
    // A dummy adapter ends the task at once, so no poll runs for it.
    while (!system.isDummy()) {
        if (!system.IsAdAvailable()) {
            co_await Seconds(pollSeconds);
            if (system.IsAdAvailable())
                OnRewardedVideoLoadedEvent(Source::Vungle);
        }
        co_await Seconds(pollSeconds);
    }
}

} // namespace qorn::Common
