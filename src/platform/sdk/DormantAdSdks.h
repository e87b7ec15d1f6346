// Where the SDKs of three further advert networks would stand. The game ships without them, so these classes are
// empty: they have no advert, refuse every request and raise no event. A real SDK overrides the operations, and
// raises the events on the main thread, after the call that asked.
#pragma once

#include "platform/sdk/MediationSdk.h"

#include <functional>

namespace qorn {

namespace CB {

class NoPlugin {
public:
    using Location = const std::string&;
    using Outcome = std::function<void(Location, const std::string& reason)>;

    virtual ~NoPlugin() = default;

    virtual void init(const std::string& /*appId*/, const std::string& /*appSignature*/,
                      bool /*shouldRequestInterstitialsInFirstSession*/)
    {
    }
    virtual void setConsent(bool) {}
    virtual bool cacheInterstitial(Location) { return false; }
    virtual bool hasCachedInterstitial(Location) const { return false; }
    virtual void showInterstitial(Location) {}
    virtual bool cacheRewardedVideo(Location) { return false; }
    virtual bool hasCachedRewardedVideo(Location) const { return false; }
    virtual void showRewardedVideo(Location) {}

    std::function<void(Location)> didCacheInterstitialEvent;
    Outcome didFailToCacheInterstitialEvent;
    Outcome didFinishInterstitialEvent;
    std::function<void(Location)> didCacheMoreAppsEvent;
    Outcome didFailToCacheMoreAppsEvent;
    Outcome didFinishMoreAppsEvent;
    std::function<void(Location)> didCacheRewardedVideoEvent;
    Outcome didFailToLoadRewardedVideoEvent;
    std::function<void(int reward)> didCompleteRewardedVideoEvent; // before it finishes, if at all
    Outcome didFinishRewardedVideoEvent;
};

} // namespace CB

namespace AMA {

using qorn::BannerPosition;

class Sdk {
public:
    virtual ~Sdk() = default;

    virtual void init(const std::string& /*key*/, bool /*logging*/, bool /*testAds*/, bool /*useLocation*/) {}
    virtual bool loadBanner(BannerPosition) { return false; }
    virtual void removeBanner() {}
    virtual bool loadInterstitial() { return false; }
    virtual bool hasInterstitial() const { return false; }
    virtual void showInterstitial() {}

    std::function<void(bool success)> onBannerLoadEnded;
    std::function<void(bool success)> onInterstitialLoadEnded;
    std::function<void()> onInterstitialClosed;
};

} // namespace AMA

namespace VGL {

struct AdFinishedEventArgs {
    bool IsCompletedView = false;
};

class Vungle {
public:
    virtual ~Vungle() = default;

    virtual void init(const std::string& /*appId*/) {}
    virtual void setSoundEnabled(bool) {}
    virtual bool isAdvertAvailable(const std::string& /*placement*/) const { return false; }
    virtual void playAd(const std::string& /*placement*/) {}
    virtual void onPause() {}
    virtual void onResume() {}

    std::function<void()> onInitializeEvent;
    std::function<void(const std::string& line)> onLogEvent;
    std::function<void(const std::string& placement)> onAdStartedEvent;
    std::function<void(const std::string& placement, AdFinishedEventArgs)> onAdFinishedEvent;
};

} // namespace VGL
} // namespace qorn
