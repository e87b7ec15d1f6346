/*
 * Starts the adverts up in a fixed order: wait for the settings, build the three waterfalls from
 * them, then start the banner loop and the preloading. IsInitialised is set last, when all of that
 * is under way. The waterfalls are built once, so a network takes part only if its adapter exists
 * by then.
 */
#include "ads/waterfall/AdWaterfall.h"

#include "ads/networks/AMAManager.h"
#include "ads/networks/CBManager.h"
#include "ads/networks/IS.h"
#include "ads/networks/TJManager.h"
#include "ads/networks/VGLManager.h"

namespace qorn::Common {
namespace {

bool HasAdapter(AdSource source)
{
    switch (source) {
    case AdSource::Amazon: return AMAManager::instance();
    case AdSource::Chartboost: return CBManager::instance();
    case AdSource::IronSource: return IS::instance();
    case AdSource::Tapjoy: return TJManager::instance();
    case AdSource::Vungle: return VGLManager::instance();
    default: return false;
    }
}

struct Entry {
    AdSource source;
    WaterfallSettings::SourceBase& setting;
};

// The order of the entries settles equal priorities.
void Build(WaterfallBase& waterfall, std::initializer_list<Entry> entries)
{
    for (const auto& [source, setting] : entries) {
        // A priority of 0 or less leaves a source out. One with priority 2 but no adapter is not
        // added either, and its setting is put to 0, so the settings agree with the waterfall.
        if (setting.Priority <= 0)
            continue;
        if (HasAdapter(source))
            waterfall.AddSource(source, setting.Priority);
        else
            setting.SetPriority(0);
    }
    waterfall.Init();
}

} // namespace

Task AdWaterfall::StartUp()
{
    // At least one frame passes before the first question, and the function may be set later than
    // that.
    do
        co_await NextFrame();
    while (!initFunc || !initFunc(settings));

    BuildWaterfalls();
    co_await NextFrame();
    StartTask(ShowBannerCR());
    StartPreloading();
    IsInitialised = true;
}

void AdWaterfall::BuildWaterfalls()
{
    using enum AdSource;
    // Bound by reference, so that a priority zeroed in Build changes the settings themselves.
    auto& [banner, interstitial, video] = settings;

    Build(bannerWaterfall, {{Amazon, banner.amazon}, {IronSource, banner.ironSource}});
    Build(interstitialWaterfall, {{Amazon, interstitial.amazon},
                                  {Chartboost, interstitial.chartboost},
                                  {IronSource, interstitial.ironSource},
                                  {Tapjoy, interstitial.tapjoy}});
    Build(rewardedVideoWaterfall, {{Chartboost, video.chartboost},
                                   {IronSource, video.ironSource},
                                   {Tapjoy, video.tapjoy},
                                   {Vungle, video.vungle}});
}

} // namespace qorn::Common
