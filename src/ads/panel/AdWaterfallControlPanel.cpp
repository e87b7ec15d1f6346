/*
 * Draws the waterfall's live state as text, with a few controls to try it out. Each draw reads the
 * waterfall afresh and stores nothing. Until the waterfall is initialised, only that flag is
 * shown. After that come the flags and banner timing, the controls, the networks that are ready,
 * the three waterfalls as JSON and last the priorities from the settings.
 */
#include "ads/panel/AdPages.h"
#include "ads/waterfall/AdWaterfall.h"
#include "support/panel/ObjectToJson.h"

namespace qorn::Common {
namespace {

using namespace Support;
using enum AdSource;

constexpr int testId = 0;
constexpr float fontShare = 0.013f; // of the screen's height

// The question is passed in as a pointer to a member function, so that one loop serves
// interstitials and rewarded videos alike. Each name is followed by a space, and the text is empty
// when no network is ready.
std::string ReadyNetworks(std::initializer_list<AdSource> sources, bool (AdWaterfall::*isReady)(int, AdSource) const)
{
    std::string names;
    for (const AdSource source : sources)
        if ((AdWaterfall::comp().*isReady)(testId, source))
            names += fmt::format("{} ", NameOf(source));
    return names;
}

// Of the networks, only those that are switched on.
Json Priorities(const WaterfallSettings::Networks& all,
                std::initializer_list<std::pair<AdSource, WaterfallSettings::SourceBase>> more)
{
    // These six are common to banners, interstitials and rewarded videos. Networks that serve only
    // some of the kinds come in through `more`.
    std::vector<std::pair<AdSource, WaterfallSettings::SourceBase>> networks{
        {AdColony, all.adColony}, {AppLovin, all.appLovin}, {AppLovinMAX, all.appLovinMAX},
        {AdMob, all.adMob},       {Facebook, all.facebook}, {IronSource, all.ironSource}};
    networks.insert(networks.end(), more);

    Json priorities = Json::object();
    // A priority of 0 or less means switched off: with AdMob at 2 and Facebook at 0, only AdMob is
    // listed.
    for (const auto& [source, network] : networks)
        if (network.Priority > 0)
            priorities[std::string(NameOf(source))] = network.Priority;
    return priorities;
}

Json Describe(const WaterfallSettings& settings)
{
    // The three names are bound by position, not by name, so they depend on the order of the
    // fields in the settings.
    const auto& [banner, still, video] = settings;
    return {{"banner", Priorities(banner, {{Amazon, banner.amazon}})},
            {"interstitial", Priorities(still, {{Amazon, still.amazon},
                                                {Chartboost, still.chartboost},
                                                {InMobi, still.inMobi},
                                                {Tapjoy, still.tapjoy}})},
            {"rewardedVideo", Priorities(video, {{Chartboost, video.chartboost},
                                                 {InMobi, video.inMobi},
                                                 {Tapjoy, video.tapjoy},
                                                 {Velmora, video.velmora},
                                                 {Vungle, video.vungle}})}};
}

} // namespace

void AdWaterfallControlPanel::Draw(const Rect&)
{
    const Gui::PageFontSize font(fontShare);
    const AdWaterfall& ads = AdWaterfall::comp();
    const Vec2 size = CP::LO(0.33f, 0.05f);
    Gui::Label(CP::Flag("IsInitialised=", ads.IsInitialised), size);
    if (!ads.IsInitialised)
        return;

    Gui::Labels({CP::Flag("IsShowingBanner\n", ads.IsShowingBanner),
                 CP::Flag("IsShowingInterstitial\n", ads.IsShowingInterstitial),
                 CP::Flag("IsShowingRewardedVideo\n", ads.IsShowingRewardedVideo)},
                size);
    Gui::Label(CP::Flag("supressBanners\n", ads.supressBanners()), size);
    const WaterfallSettings::Banner& banner = ads.settings.banner;
    Gui::Labels({fmt::format("Banner position\n{}", NameOf(banner.position)),
                 fmt::format("Banner duration\n{}", banner.duration),
                 fmt::format("Banner interval\n{}", banner.interval)},
                size);
    DrawButtons(size);

    // Only the networks listed in these two calls are asked, so a network can have a priority in
    // the settings below and still not be named here.
    Gui::Label("Interstitials available: " + ReadyNetworks({AdColony, Amazon, Chartboost, Facebook, IronSource, Tapjoy},
                                                           &AdWaterfall::CanShowInterstitialFromSource));
    Gui::Label("Rewarded videos available: " +
               ReadyNetworks({AdColony, Chartboost, Facebook, IronSource, Tapjoy, Velmora, Vungle},
                             &AdWaterfall::CanShowRewardedVideoFromSource));
    Gui::Label("Banners:\n" + CP::ObjectToJson(ads.bannerWaterfall));
    Gui::Label("Interstitials:\n" + CP::ObjectToJson(ads.interstitialWaterfall));
    Gui::Label("Rewarded videos:\n" + CP::ObjectToJson(ads.rewardedVideoWaterfall));
    Gui::Label("Settings:\n" + CP::ObjectToJson(Describe(ads.settings)));
}

void AdWaterfallControlPanel::DrawButtons(Vec2 size)
{
    AdWaterfall& ads = AdWaterfall::comp();
    const Gui::Row row;
    // The toggle works on the waterfall's own field, while the label in Draw shows what
    // supressBanners() answers.
    Gui::Toggle("Supress banners", ads.SupressBanners, size);
    // Availability is asked for the same id that is then shown, so the button speaks for the very
    // advert it would start. The rewarded video below does likewise.
    if (HidingButton("Show interstitial", size, ads.CanShowInterstitial(testId)))
        ads.ShowInterstitial(testId);
    if (HidingButton("Show rewarded video", size, ads.CanShowRewardedVideo(testId)))
        ads.ShowRewardedVideo(testId, [](bool completed) { LogInfo("Result={}", CP::Text(completed)); });
}

} // namespace qorn::Common
