// A dormant network of rewarded videos. With the empty SDK that the game ships with, it never has one.
#pragma once

#include "engine/Component.h"
#include "engine/Single.h"
#include "platform/sdk/DormantAdSdks.h"

namespace qorn {

namespace VGL {
enum class Gender { Unknown, Male, Female };
enum class AdType { Normal, Incentivised, IncentivisedWithCloseButton };
} // namespace VGL

class VGLSystem : public Component {
public:
    static constexpr int wholeVideo = 100; // per cent

    struct Settings {
        bool disabled = false;
        bool debugLogging = true;
        std::string appId;
        std::string placementId;
        bool soundEnabled = true;
    };

    VGLSystem() : Component(Stage::Never) {}

    virtual bool isDummy() const { return false; }
    virtual void Init(const std::string& /*userId*/, VGL::Gender, std::optional<int> /*age*/) {}
    virtual void SetConsent(bool) {}
    virtual bool IsAdAvailable() const { return false; }
    virtual bool ShowAd(VGL::AdType) { return false; }

    std::optional<Settings> settings;
    bool isInitialised = false;
    std::string userId;

    Signal<> onAdOpened;
    Signal<int> onAdPlayed; // the percentage that was seen
    Signal<> onAdClosed;
};

// Leaves the system's Init to whoever knows the player.
class VGLManager : public Component, public Single<VGLManager> {
public:
    using Settings = VGLSystem::Settings;

    VGLManager(VGL::Vungle& sdk, Settings settings) : Component(Stage::Never), sdk(sdk), settings(std::move(settings))
    {
    }

    static VGLSystem& system() { return *comp().chosen; }

private:
    void Awake() override;

    VGL::Vungle& sdk;
    const Settings settings;
    VGLSystem* chosen = nullptr;
};

} // namespace qorn
