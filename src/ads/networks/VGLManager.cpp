/*
 * Chooses, when the manager awakes, which system of rewarded videos it hands out: one that never
 * has a video, or one that drives the SDK. The latter offers nothing until Init has given it a
 * placement, and from then on turns the SDK's started and finished events into the opened, played
 * and closed signals.
 */
#include "ads/networks/VGLManager.h"

#include "engine/SceneObject.h"

namespace qorn {
namespace {

class DummyVGL : public VGLSystem {
public:
    bool isDummy() const override { return true; }
};

class CommonVGL : public VGLSystem {
public:
    CommonVGL(VGL::Vungle& sdk, Settings chosen) : sdk(sdk) { settings = std::move(chosen); }

    void Init(const std::string& user, VGL::Gender, std::optional<int>) override
    {
        isInitialised = true;
        userId = user;
        placement = settings->placementId;
        sdk.init(settings->appId);
        sdk.setSoundEnabled(settings->soundEnabled);
        sdk.onAdStartedEvent = [this](const std::string&) { onAdOpened(); };
        sdk.onAdFinishedEvent = [this](const std::string&, VGL::AdFinishedEventArgs view) {
            // A video that was cut short counts as 0 per cent, never as a part of 100. Listeners
            // hear the percentage before they hear that the advert closed.
            onAdPlayed(view.IsCompletedView ? wholeVideo : 0);
            onAdClosed();
        };
    }

    bool IsAdAvailable() const override { return placement && sdk.isAdvertAvailable(*placement); }

    bool ShowAd(VGL::AdType) override
    {
        if (!IsAdAvailable())
            return false;
        sdk.playAd(*placement);
        return true;
    }

private:
    void OnApplicationPause(bool paused) override { paused ? sdk.onPause() : sdk.onResume(); }

    VGL::Vungle& sdk;
    std::optional<std::string> placement;
};

} // namespace

void VGLManager::Awake()
{
    if (settings.disabled)
        chosen = &Object().Add<DummyVGL>();
    else
        chosen = &Object().Add<CommonVGL>(sdk, settings);
}

} // namespace qorn
