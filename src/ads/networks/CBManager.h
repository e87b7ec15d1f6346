// A dormant network of interstitials and rewarded videos, cached by location. With the empty SDK that the game ships
// with, everything is refused and no action is ever called.
#pragma once

#include "engine/Component.h"
#include "engine/Single.h"
#include "platform/sdk/DormantAdSdks.h"

namespace qorn {

class CBSystem : public Component {
public:
    using Location = const std::string&;
    using CacheAction = std::function<void(bool success, Location)>;
    using Action = std::function<void()>;
    using RewardAction = std::function<void(int reward)>;

    CBSystem() : Component(Stage::Never) {}

    virtual bool isDummy() const { return false; }
    virtual void Init(const std::string& /*appId*/, const std::string& /*appSignature*/) {}
    virtual void SetConsent(bool) {}
    virtual bool CacheInterstitial(Location, CacheAction = {}) { return false; }
    virtual bool IsInterstitialCached(Location) const { return false; }
    virtual bool ShowInterstitial(Location, Action = {}) { return false; }
    virtual bool CacheRewardedVideo(Location, CacheAction = {}) { return false; }
    virtual bool IsRewardedVideoCached(Location) const { return false; }
    virtual bool ShowRewardedVideo(Location, RewardAction = {}) { return false; }

    bool isCachingInterstitial = false;
    bool isShowingInterstitial = false;
    bool isCachingRewardedVideo = false;
    bool isShowingRewardedVideo = false;
};

class CBManager : public Component, public Single<CBManager> {
public:
    struct Config {
        bool disabled = false;
        bool debugLogging = true;
        std::string appId;
        std::string appSignature;
    };

    // Takes the record of the store that this build is for.
    CBManager(CB::NoPlugin& sdk, const Config& android_google, const Config& android_amazon);

    static CBSystem& system() { return *comp().chosen; }

    std::optional<Config> config; // absent when disabled

private:
    void Awake() override;

    CB::NoPlugin& sdk;
    CBSystem* chosen = nullptr;
};

} // namespace qorn
