// The adapter over the mediation SDK, the one network that serves adverts in this build. The SDK is not started
// until Initialise says that the privacy flow has had its turn.
//
// An operation answers at once whether it started, and later calls its action once. The SDK's events may come at
// any point of a frame, so they wait in a mailbox for the adapter's next Update.
#pragma once

#include "ads/networks/AdInfo.h"
#include "ads/networks/Completion.h"
#include "engine/Component.h"
#include "engine/Single.h"
#include "platform/sdk/MediationSdk.h"
#include "support/OrderedMap.h"

#include <array>
#include <set>

namespace qorn::Common {

class IS : public Component, public Single<IS>, private MediationSdk::Listener {
public:
    using AdInfo = Common::AdInfo;
    using BannerPosition = qorn::BannerPosition;
    using Placement = MediationSdk::Placement;
    using Action = std::function<void()>;
    using ResultAction = std::function<void(bool success)>;

    enum class ConsentSetting { DoNotSet, SetTrue, SetFalse };

    struct Settings {
        bool disabled = false;
        bool debugLogging = true;
        std::string appKey;
        float smartBannerMaxAspectRatio = 0; // above 1, longer screens than this get the standard banner
        bool segments = false;               // the SDK is not started before SetSegment
        bool validateIntegration = false;
        bool mediationDebugLogs = false;
    };

    struct Segment {
        std::optional<int> Level;
        std::optional<bool> IsPaying;
        OrderedMap<std::string> Custom;
    };

    IS(MediationSdk& sdk, Settings settings, Reachability isOnline,
       ConsentSetting consentSetting = ConsentSetting::DoNotSet);

    void Initialise() { canInitialise = true; }
    void SetConsent(bool consent);
    void SetSegment(const Segment& s);
    bool isDummy() const { return !settings; }

    bool LoadAndShowBanner(BannerPosition position, ResultAction onCompletionAction);
    bool LoadAndShowBanner(const Placement& placement, BannerPosition position, ResultAction onCompletionAction);
    bool RemoveBanner();

    // Interstitials are kept loaded without being asked for, while the game wants them from this network.
    bool IsInterstitialAvailable(const Placement& placement = {}) const;
    std::function<bool()> interstitialsWanted = [] { return true; };
    bool LoadInterstitial(ResultAction onCompletionAction);
    bool ShowInterstitial(Action onCompletionAction);
    bool ShowInterstitial(const Placement& placement, Action onCompletionAction);

    // The action hears whether the reward was granted. Showing does not look at the placement's cap.
    bool IsRewardedVideoAvailable(const Placement& placement = {}) const;
    bool ShowRewardedVideo(ResultAction onCompletionAction);
    bool ShowRewardedVideo(const Placement& placement, ResultAction onCompletionAction);
    std::optional<std::string> GetPlacementRewardName(const std::string& placementName) const;
    int GetPlacementRewardAmount(const std::string& placementName) const;

    bool IsOfferwallAvailable() const;
    bool ShowOfferwall(const Placement& placement = {});
    bool RequestOfferwallCredits();

    // Showing gives true for accepted, false for dismissed, and nothing when the view did not come up.
    Task LoadConsentViewWithType(std::string type, ResultAction action);
    Task ShowConsentViewWithType(std::string type, std::function<void(std::optional<bool>)> action);
    bool IsConsentViewWithTypeLoading(const std::string& type) const { return loadingConsentViews.contains(type); }
    bool IsConsentViewWithTypeLoaded(const std::string& type) const { return loadedConsentViews.contains(type); }

    std::optional<Settings> settings; // absent when disabled

    // For others to read.
    bool isInitialised = false;
    bool isLoadingBanner = false;
    bool isShowingBanner = false;
    bool isLoadingInterstitial = false;
    bool isShowingInterstitial = false;
    bool isShowingRewardedVideo = false;
    bool IsShowingConsentView = false;
    std::string segmentName;
    std::optional<AdInfo> LastShownBanner;
    std::optional<AdInfo> LastShownInterstitial;
    std::optional<AdInfo> LastShownRewarded;

    Signal<bool> OnRewardedVideoAvailabilityChangedEvent;
    Signal<int> OnOfferwallCreditsReceivedEvent;
    Signal<const AdInfo&> OnImpression;

private:
    using Event = MediationSdk::Event;
    using Detail = MediationSdk::Detail;

    void Start() override { StartTask(StartUp()); }
    void OnApplicationPause(bool paused) override { sdk.SetPaused(paused); }
    void OnDestroy() override { sdk.SetListener(nullptr); }
    Task StartUp();
    Task InterstitialCR();

    // ISMailbox.cpp
    void OnEvent(Event event, Detail detail) override;
    void OnImpressionData(const std::string& json) override;
    void OnConsentView(MediationSdk::ConsentViewEvent event, const std::string& type) override;
    void Update() override;
    void ActOn(Event event, const Detail& detail);
    void CheckIfRewarded();
    void ReportCredits(const MediationSdk::Credits& credits);
    void LOAD_AND_SHOW_BANNER_END(bool success);
    void LOAD_INTERSTITIAL_END(bool success);
    void SHOW_INTERSTITIAL_END();
    void SHOW_REWARDED_VIDEO_END(bool success);

    MediationSdk& sdk;
    const Reachability isOnline;
    const ConsentSetting consentSetting;
    bool canInitialise = false;
    std::optional<MediationSdk::Segment> segment;
    MediationSdk::BannerSize ironSourceBannerSize = MediationSdk::BannerSize::Smart;
    std::array<std::optional<Detail>, MediationSdk::eventCount> mailbox;

    bool isInterstitialReady = false;
    bool receivedRewardedEvent = false;
    TaskHandle rewardCheck;
    ResultAction loadAndShowBannerAction;
    ResultAction loadInterstitialAction;
    Action showInterstitialAction;
    ResultAction showRewardedVideoAction;

    std::set<std::string> loadingConsentViews;
    std::set<std::string> loadedConsentViews;
    std::optional<bool> showConsentViewResult;
};

} // namespace qorn::Common
