// A dormant network of banners and interstitials. With the empty SDK that the game ships with, everything is refused
// and no action is ever called.
#pragma once

#include "engine/Component.h"
#include "engine/Single.h"
#include "platform/sdk/DormantAdSdks.h"

namespace qorn {

class AMASystem : public Component {
public:
    using Action = std::function<void()>;
    using ResultAction = std::function<void(bool success)>;

    struct Settings {
        bool disabled = false;
        std::string key;
        bool amazonLogging = false;
        bool infoLogging = true;
        bool testAds = true;
        bool locationEnabled = false;
    };

    AMASystem() : Component(Stage::Never) {}

    virtual bool isDummy() const { return false; }
    virtual void Init() {}
    virtual bool LoadAndShowBanner(AMA::BannerPosition, ResultAction = {}) { return false; }
    virtual bool RemoveBanner() { return false; }
    virtual bool LoadInterstitial(ResultAction = {}) { return false; }
    virtual bool IsInterstitialLoaded() const { return false; }
    virtual bool ShowInterstitial(Action = {}) { return false; }

    std::optional<Settings> settings;
    bool isLoadingBanner = false;
    bool isShowingBanner = false;
    bool isLoadingInterstitial = false;
    bool isShowingInterstitial = false;
};

class AMAManager : public Component, public Single<AMAManager> {
public:
    using Settings = AMASystem::Settings;

    AMAManager(AMA::Sdk& sdk, Settings settings) : Component(Stage::Never), sdk(sdk), settings(std::move(settings)) {}

    static AMASystem& system() { return *comp().chosen; }

private:
    void Awake() override;

    AMA::Sdk& sdk;
    const Settings settings;
    AMASystem* chosen = nullptr;
};

// How the system is meant to be called. The game itself goes through the waterfall.
namespace AMAExampleCode {
void LoadAndShowBanner();
void RemoveBanner();
void LoadInterstitial();
void ShowInterstitial();
} // namespace AMAExampleCode

} // namespace qorn
