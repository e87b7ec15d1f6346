// Stands in for the mediation SDK: it shows placeholders, and nothing leaves the machine.
#pragma once

#include "engine/Component.h"
#include "engine/Single.h"
#include "standins/AdvertScreens.h"

namespace qorn {

// Requests are answered from the settings in behaviour, through events to one listener. Showing an
// interstitial or a video does not check that one was loaded; that is left to the caller.
class StandInMediation : public Component, public Single<StandInMediation>, public MediationSdk {
public:
    // The settings are read while requests run, so a change to them takes effect without a new
    // start.
    struct Behaviour {
        AdvertBehaviour rewardedVideo;
        AdvertBehaviour interstitial;
        AdvertBehaviour banner;
        // How long a video must play, in unscaled seconds, before its reward is sent; 0 pays at
        // once.
        float videoSeconds = 3;
        int offer = 3; // what its own offerwall pays
    };

    explicit StandInMediation(Behaviour behaviour) : Component(Stage::Never), behaviour(behaviour) {}

    Behaviour behaviour;

    // What it has been told.
    std::optional<bool> consent;
    // Setting a key again replaces its earlier value.
    std::map<std::string, std::string> metaData;

    bool IsStandIn() const override { return true; }
    void SetListener(Listener* newListener) override { listener = newListener; }
    void Init(const std::string& appKey) override;
    void SetConsent(bool given) override;
    void SetMetaData(const std::string& key, const std::string& value) override { metaData[key] = value; }
    // The segment's contents are ignored, and the answer is the same for each.
    void SetSegment(const Segment&) override { SendLater(Event::SegmentReceived, "stand-in"); }

    void LoadBanner(BannerSize size, BannerPosition position, const Placement&) override;
    void DestroyBanner() override;

    void LoadInterstitial() override;
    void ShowInterstitial(const Placement&) override { StartTask(PlayInterstitial()); }

    bool IsRewardedVideoAvailable() const override { return videoIsReady; }
    void ShowRewardedVideo(const Placement&) override { StartTask(PlayVideo()); }
    // Every placement name, even an unknown one, gets the same reward of 1.
    std::optional<Reward> GetPlacementInfo(const std::string&) const override { return Reward{"Reward", 1}; }

    bool IsOfferwallAvailable() const override { return true; }
    void ShowOfferwall(const Placement&) override;
    void RequestOfferwallCredits() override;

    void LoadConsentView(const std::string& type) override;
    void ShowConsentView(const std::string& type) override;

private:
    void Send(Event event, Detail detail = {});
    void SendLater(Event event, Detail detail = {}, float seconds = 0);
    void After(float seconds, std::function<void()> action);
    void ReportImpression(std::string_view adUnit);
    void ReportConsentView(ConsentViewEvent event, const std::string& type);
    void LoadVideo();
    Task PlayInterstitial();
    Task PlayVideo();

    // Not owned. While it is null, events are dropped.
    Listener* listener = nullptr;
    // The placeholder that LoadBanner made last, or null. DestroyBanner sets it back to null as it
    // discards the banner.
    Canvas* banner = nullptr;
    // Set by LoadVideo once its delay has passed, and cleared by PlayVideo.
    bool videoIsReady = false;
    // Earned on the offerwall and not yet collected. It is held in memory only, so it starts from
    // 0 with each new object.
    int credits = 0;
};

} // namespace qorn
