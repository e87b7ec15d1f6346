// Decides which network serves each advert, and keeps the networks' adverts loaded. Interstitials and rewarded
// videos are shown on request, one of each kind at a time. Banners are never asked for: a loop keeps one up
// whenever they are not suppressed. A network whose adapter is not in the scene is left out.
#pragma once

#include "ads/networks/Completion.h"
#include "ads/waterfall/Waterfall.h"
#include "ads/waterfall/WaterfallSettings.h"
#include "engine/Component.h"
#include "engine/Single.h"

namespace qorn::Common {

class AdWaterfall : public Component, public Single<AdWaterfall> {
public:
    using Source = AdSource;
    using Settings = WaterfallSettings;
    using Action = std::function<void(bool completed)>;

    explicit AdWaterfall(Reachability isOnline) : Component(Stage::Never), isOnline(std::move(isOnline)) {}

    // Nothing is offered until this function has filled the settings and returned true. It is asked once a frame.
    void SetInitFunc(std::function<bool(Settings&)> func) { initFunc = std::move(func); }

    // `id` is the caller's own, and comes back in the events. The action is called only for a show that started.
    bool CanShowInterstitial(int id);
    bool ShowInterstitial(int id, Action action = {});
    bool CanShowRewardedVideo(int id);
    bool ShowRewardedVideo(int id, Action action = {});

    // These go past the order and the showing flags.
    bool CanShowInterstitialFromSource(int id, Source source) const;
    bool ShowInterstitialFromSource(int id, Source source, Action action = {});
    bool CanShowRewardedVideoFromSource(int id, Source source) const;
    bool ShowRewardedVideoFromSource(int id, Source source, Action action = {});

    // The developer's switch or the settings' function.
    bool supressBanners() const;

    bool SupressBanners = false; // the developer's switch
    bool IsInitialised = false;
    bool IsShowingBanner = false;
    bool IsShowingInterstitial = false;
    bool IsShowingRewardedVideo = false;

    Settings settings; // priorities are read once, at start-up
    BannerWaterfall bannerWaterfall;
    Waterfall interstitialWaterfall;
    Waterfall rewardedVideoWaterfall;

    Signal<Source> OnInterstitialLoadedEvent;
    Signal<Source> OnRewardedVideoLoadedEvent;
    Signal<Source> OnInterstitialExpiredEvent; // no network reports this or the next
    Signal<Source> OnRewardedVideoExpiredEvent;
    Signal<int, Source> OnDidShowInterstitialEvent;        // as it starts
    Signal<int, Source, bool> OnDidShowRewardedVideoEvent; // as it ends, before the action

private:
    void Start() override { StartTask(StartUp()); }
    Task StartUp();
    void BuildWaterfalls();

    // Routing.cpp
    Source BestInterstitialSource(int id, bool used);
    Source BestRewardedVideoSource(int id, bool used);
    bool StartInterstitial(Source source, std::function<void()> onEnd);
    bool StartRewardedVideo(Source source, Action onEnd);
    bool ShowVungleRewardedVideo(Action onEnd);

    // Preloading.cpp
    void StartPreloading();
    Task Amazon_LoadInterstitialCR();
    Task Chartboost_LoadInterstitialCR(const std::string& location);
    Task Chartboost_LoadRewardedVideoCR(const std::string& location);
    Task Tapjoy_LoadPlacementCR(const std::vector<std::string>& placements);
    Task Vungle_CheckRewardedVideoCR();

    // Banners.cpp
    Task ShowBannerCR();
    Task ShowBannerFrom(Source source, bool& shown);
    template <typename Adapter>
    Task ShowBannerOf(Adapter& adapter, bool& shown);

    const Reachability isOnline;
    std::function<bool(Settings&)> initFunc;
    Connection vunglePlayed;
};

} // namespace qorn::Common
