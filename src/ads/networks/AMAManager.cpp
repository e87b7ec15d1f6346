/*
 * Runs banners and interstitials over an SDK that answers through callbacks. AMAManager::Awake
 * picks a live or a dummy system, and callers reach it through AMAManager::system(), which is
 * valid only after Awake. In the live system a request stores its action and raises a flag; the
 * matching callback lowers the flag and hands the action to Complete.
 */
#include "ads/networks/AMAManager.h"

#include "ads/networks/Completion.h"
#include "engine/SceneObject.h"

namespace qorn {
namespace {

// Inherits the refusals of AMASystem, so callers need no test for a disabled network.
class DummyAMA : public AMASystem {
public:
    bool isDummy() const override { return true; }
};

class CommonAMA : public AMASystem {
public:
    // The settings belong to the base class, so they are assigned in the body; Init relies on
    // their being present.
    CommonAMA(AMA::Sdk& sdk, Settings chosen) : sdk(sdk) { settings = std::move(chosen); }

    void Init() override
    {
        // The handlers are set before init, so that a result reported during it is not lost. They
        // hold this pointer, so the component must outlive their use.
        sdk.onBannerLoadEnded = [this](bool success) { LOAD_AND_SHOW_BANNER_END(success); };
        sdk.onInterstitialLoadEnded = [this](bool success) { LOAD_INTERSTITIAL_END(success); };
        sdk.onInterstitialClosed = [this] { SHOW_INTERSTITIAL_END(); };
        sdk.init(settings->key, settings->amazonLogging, settings->testAds, settings->locationEnabled);
    }

    bool LoadAndShowBanner(AMA::BannerPosition position, ResultAction action) override
    {
        // A refusal by the SDK returns before anything is stored, leaving the flags and the
        // earlier action as they were.
        if (isLoadingBanner || !sdk.loadBanner(position))
            return false;
        loadAndShowBannerAction = std::move(action);
        isLoadingBanner = true;
        // Until the load ends no banner counts as shown, so RemoveBanner refuses in the meantime.
        isShowingBanner = false;
        return true;
    }

    bool RemoveBanner() override
    {
        if (!isShowingBanner)
            return false;
        isShowingBanner = false;
        sdk.removeBanner();
        return true;
    }

    bool LoadInterstitial(ResultAction action) override
    {
        if (isLoadingInterstitial || !sdk.loadInterstitial())
            return false;
        loadInterstitialAction = std::move(action);
        isLoadingInterstitial = true;
        return true;
    }

    bool IsInterstitialLoaded() const override { return sdk.hasInterstitial(); }

    bool ShowInterstitial(Action action) override
    {
        if (isShowingInterstitial || !IsInterstitialLoaded())
            return false;
        // The action and the flag are set before the SDK is called, so a close reported from
        // within that call finds both in place.
        showInterstitialAction = std::move(action);
        isShowingInterstitial = true;
        sdk.showInterstitial();
        return true;
    }

private:
    void LOAD_AND_SHOW_BANNER_END(bool success)
    {
        // The flags are settled before the action runs, so an action that starts another load is
        // not refused on account of this one.
        isLoadingBanner = false;
        isShowingBanner = success;
        Complete(loadAndShowBannerAction, success);
    }

    void LOAD_INTERSTITIAL_END(bool success)
    {
        isLoadingInterstitial = false;
        Complete(loadInterstitialAction, success);
    }

    void SHOW_INTERSTITIAL_END()
    {
        isShowingInterstitial = false;
        Complete(showInterstitialAction);
    }

    AMA::Sdk& sdk;
    ResultAction loadAndShowBannerAction;
    ResultAction loadInterstitialAction;
    Action showInterstitialAction;
};

} // namespace

void AMAManager::Awake()
{
    if (settings.disabled)
        chosen = &Object().Add<DummyAMA>();
    else
        chosen = &Object().Add<CommonAMA>(sdk, settings);
    // On the dummy this is the empty Init of the base class.
    chosen->Init();
}

void AMAExampleCode::LoadAndShowBanner()
{
    // LoadAndShowBanner itself refuses only during a load; not replacing a banner already on show
    // is the caller's choice, made here.
    if (AMASystem& system = AMAManager::system(); !system.isLoadingBanner && !system.isShowingBanner)
        system.LoadAndShowBanner(AMA::BannerPosition::Bottom);
}

void AMAExampleCode::RemoveBanner()
{
    if (AMASystem& system = AMAManager::system(); system.isShowingBanner)
        system.RemoveBanner();
}

void AMAExampleCode::LoadInterstitial()
{
    // Likewise, the system would accept a new load while an interstitial is ready, so that test is
    // made here.
    if (AMASystem& system = AMAManager::system(); !system.IsInterstitialLoaded() && !system.isLoadingInterstitial)
        system.LoadInterstitial();
}

void AMAExampleCode::ShowInterstitial()
{
    if (AMASystem& system = AMAManager::system(); system.IsInterstitialLoaded() && !system.isShowingInterstitial)
        system.ShowInterstitial();
}

} // namespace qorn
