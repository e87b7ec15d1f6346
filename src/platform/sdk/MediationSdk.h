// An advert-mediation SDK, which picks among many advertisers on the game's behalf. Its requests give no answer:
// what comes of them reaches the listener later.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace qorn {

enum class BannerPosition { Top, Bottom };

class MediationSdk {
public:
    using Placement = std::optional<std::string>; // absent for the default one
    using Credits = std::map<std::string, std::variant<std::string, double, bool>>;

    enum class BannerSize { Smart, Standard };

    struct Segment {
        std::optional<int> level;
        std::optional<bool> isPaying;
        std::vector<std::pair<std::string, std::string>> customs;
    };

    struct Reward {
        std::string name;
        int amount = 0;
    };

    // Events that arrive within one frame are acted on in this order.
    enum class Event {
        SegmentReceived, // with its name
        BannerLoaded,
        BannerLoadFailed,
        BannerClicked,
        BannerScreenPresented,
        BannerScreenDismissed,
        BannerLeftApplication,
        InterstitialReady,
        InterstitialLoadFailed,
        InterstitialShowSucceeded,
        InterstitialShowFailed,
        InterstitialClicked,
        InterstitialOpened,
        InterstitialClosed,
        RewardedVideoOpened,
        RewardedVideoClosed,
        RewardedVideoAvailabilityChanged, // with a bool
        RewardedVideoStarted,
        RewardedVideoEnded,
        RewardedVideoRewarded,
        RewardedVideoShowFailed,
        OfferwallAvailable, // with a bool
        OfferwallOpened,
        OfferwallShowFailed,
        OfferwallClosed,
        OfferwallCredited, // with Credits
        OfferwallCreditsFailed,
    };
    static constexpr std::size_t eventCount = static_cast<std::size_t>(Event::OfferwallCreditsFailed) + 1;

    // A failure comes with its error text.
    using Detail = std::variant<std::monostate, bool, std::string, Credits>;

    enum class ConsentViewEvent { Loaded, FailedToLoad, Shown, FailedToShow, Accepted, Dismissed };

    class Listener {
    public:
        virtual void OnEvent(Event event, Detail detail = {}) = 0;
        virtual void OnImpressionData(const std::string& json) = 0;
        virtual void OnConsentView(ConsentViewEvent event, const std::string& type) = 0;

    protected:
        ~Listener() = default;
    };

    virtual ~MediationSdk() = default;

    // A local stand-in, not the network. Only a stand-in may start where the country is made up.
    virtual bool IsStandIn() const { return false; }

    virtual void SetListener(Listener* listener) = 0;
    virtual void Init(const std::string& appKey) = 0;
    virtual void SetConsent(bool consent) = 0;
    virtual void SetMetaData(const std::string& key, const std::string& value) = 0;
    virtual void SetSegment(const Segment& segment) = 0;

    // For an SDK that has such things.
    virtual void SetClientSideCallbacks(bool) {}
    virtual void SetNetworkStateTracking(bool) {}
    virtual void SetAdaptersDebug(bool) {}
    virtual void SetPaused(bool) {}

    // A banner shows as soon as it has loaded.
    virtual void LoadBanner(BannerSize size, BannerPosition position, const Placement& placement) = 0;
    virtual void DestroyBanner() = 0;
    virtual bool IsBannerPlacementCapped(const std::string&) const { return false; }

    virtual void LoadInterstitial() = 0;
    virtual void ShowInterstitial(const Placement& placement) = 0;
    virtual bool IsInterstitialPlacementCapped(const std::string&) const { return false; }

    // Videos load by themselves. The reward and the closing may come in either order.
    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo(const Placement& placement) = 0;
    virtual bool IsRewardedVideoPlacementCapped(const std::string&) const { return false; }
    virtual std::optional<Reward> GetPlacementInfo(const std::string& placement) const = 0;

    virtual bool IsOfferwallAvailable() const = 0;
    virtual void ShowOfferwall(const Placement& placement) = 0;
    virtual void RequestOfferwallCredits() = 0;

    // These two may throw a std::exception.
    virtual void LoadConsentView(const std::string& type) = 0;
    virtual void ShowConsentView(const std::string& type) = 0;
};

} // namespace qorn
