// The game's one door to advertising. It gives the waterfall its settings from the configuration table, says
// whether an advert can be shown, shows it, and decides when a banner would be unwelcome.
#pragma once

#include "ads/waterfall/WaterfallSettings.h"
#include "engine/Component.h"
#include "engine/Single.h"

namespace qorn {

class Ads : public Component, public Single<Ads> {
public:
    using Action = std::function<void()>;
    using VideoAction = std::function<void(bool watched)>;

    Ads() : Component(Stage::Never) {}

    // None is available in an edition without adverts.
    // A show that starts calls its action below exactly once, however it ends. One that does not calls nothing.
    // A video's action hears whether it was watched to its end; one closed early or failed on the way earns nothing.
    static bool IsAnInterstitialAdAvailable();
    static bool ShowAnInterstitialAd();
    static bool IsAVideoAdAvailable();
    static bool ShowAVideoAd();

    void SetInterstitialOnCompleteAction(Action action) { interstitialAdPlayed = std::move(action); }
    void SetVideoOnCompleteAction(VideoAction action) { videoAdPlayed = std::move(action); }

    bool AdWaterfallInit(Common::WaterfallSettings& settings);
    bool SupressBanners() const;

    Action interstitialAdPlayed;
    VideoAction videoAdPlayed;

    std::function<bool()> isSupportDeskOpen = [] { return false; };
    std::function<bool()> isCrossPromotionVisible = [] { return false; };

private:
    void Start() override;
};

namespace ChartBoostAssistant {

// For the interstitial popup to run. The action is called when the advert ends, or at once if none can start.
Task ShowCBInterstitialAfterSmallDelay(Ads::Action action);

} // namespace ChartBoostAssistant
} // namespace qorn
