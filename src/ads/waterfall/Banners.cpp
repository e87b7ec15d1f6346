// The banner loop: it leaves up the banner of the first network that has one, removes it, and begins again.
#include "ads/networks/AMAManager.h"
#include "ads/networks/IS.h"
#include "ads/waterfall/AdWaterfall.h"
#include "engine/Engine.h"

namespace qorn::Common {
namespace {

constexpr float firstPassSeconds = 1;
constexpr float retrySeconds = 5;

} // namespace

bool AdWaterfall::supressBanners() const
{
    // The function is optional, and an unset one counts as no objection.
    return SupressBanners || (settings.banner.supressFunc && settings.banner.supressFunc());
}

// One banner, from loading to removal.
template <typename Adapter>
Task AdWaterfall::ShowBannerOf(Adapter& adapter, bool& shown)
{
    if (adapter.isDummy())
        co_return;

    adapter.LoadAndShowBanner(settings.banner.position, {});
    while (adapter.isLoadingBanner)
        co_await NextFrame();
    if (!adapter.isShowingBanner)
        co_return;

    IsShowingBanner = true;
    const float duration = settings.banner.duration;
    Countdown shownFor(Timeline::Real);
    // With a duration of 0 the countdown is never started, so the loop below ends only when
    // banners are suppressed.
    if (duration > 0)
        shownFor.Start(duration);
    while (!supressBanners() && !shownFor.IsDue())
        co_await NextFrame();
    IsShowingBanner = false;
    adapter.RemoveBanner();
    // Set last, so a dummy adapter or a failed load leaves it false and the caller goes on to the
    // next source.
    shown = true;
}

Task AdWaterfall::ShowBannerFrom(Source source, bool& shown)
{
    if (source == Source::Amazon)
        return ShowBannerOf(AMAManager::system(), shown);
    return ShowBannerOf(IS::comp(), shown);
}

Task AdWaterfall::ShowBannerCR()
{
    co_await Seconds(firstPassSeconds);
    const float interval = settings.banner.interval;
    std::vector<Source> order;

    // The order is read afresh for each pass, because UsedSource has moved the turn on. An empty
    // list ends the task for good.
    while (bannerWaterfall.GetOrderedSources(order) > 0) {
        bool shown = false;
        for (const Source source : order) {
            // Waiting here, not skipping, lets the source keep its place until banners are wanted
            // and the device is online.
            while (supressBanners() || !isOnline())
                co_await NextFrame();
            co_await ShowBannerFrom(source, shown);
            if (shown) {
                bannerWaterfall.UsedSource(source);
                break;
            }
        }
        if (const float pause = shown ? interval : retrySeconds; pause > 0)
            co_await Seconds(pause);
        // Keeps the loop yielding when the interval is 0 and no pause is made.
        co_await NextFrame();
    }
}

} // namespace qorn::Common
