// SDKs that note what they are asked, and answer only when the test does it for them.
#pragma once

#include "platform/sdk/DormantAdSdks.h"
#include "platform/sdk/MediationSdk.h"
#include "platform/sdk/OfferwallSdk.h"

#include <fmt/format.h>

#include <utility>

namespace qorn {

// Keeps calls as formatted strings in the order in which they were made, so a test can compare a
// whole sequence at once.
struct CallLog {
    using Calls = std::vector<std::string>;

    template <typename... Args>
    void Note(fmt::format_string<Args...> format, Args&&... args)
    {
        calls.push_back(fmt::format(format, std::forward<Args>(args)...));
    }

    // Leaves an empty list behind, so each comparison covers just the calls since the last Take.
    Calls Take() { return std::exchange(calls, {}); }

    Calls calls;
};

// Showing an ad does no more than note the call. The ad goes on until the test sends the event
// that ends it, and the plain fields below are set by the test to decide what the queries answer.
struct FakeMediation : MediationSdk, CallLog {
    // Needs a listener to be set already, as the pointer is followed unchecked. A disabled adapter
    // leaves it null.
    void Send(Event event, Detail detail = {}) { listener->OnEvent(event, std::move(detail)); }

    bool IsStandIn() const override { return standIn; }

    void SetListener(Listener* newListener) override { listener = newListener; }
    void Init(const std::string& appKey) override { Note("init {}", appKey); }
    void SetConsent(bool consent) override { Note("consent {}", consent); }
    void SetMetaData(const std::string& key, const std::string& value) override { Note("{}={}", key, value); }
    void SetSegment(const Segment& segment) override
    {
        // An absent level is noted as 0, so the log does not tell it from a real level 0.
        Note("segment of level {} with {} values", segment.level.value_or(0), segment.customs.size());
    }
    void LoadBanner(BannerSize size, BannerPosition position, const Placement&) override
    {
        Note("load {} banner at {}", size == BannerSize::Smart ? "smart" : "standard",
             position == BannerPosition::Top ? "top" : "bottom");
    }
    void DestroyBanner() override { Note("destroy banner"); }
    // Counted, not noted, which keeps loads made in the background out of the lists that the tests
    // compare.
    void LoadInterstitial() override { ++interstitialLoads; }
    void ShowInterstitial(const Placement&) override { Note("show interstitial"); }
    bool IsRewardedVideoAvailable() const override { return hasVideo; }
    void ShowRewardedVideo(const Placement&) override { Note("show video"); }
    // The name "capped" stands for a placement that has reached its limit; any other name is free,
    // here and in the two queries below.
    bool IsBannerPlacementCapped(const std::string& name) const override { return name == "capped"; }
    bool IsInterstitialPlacementCapped(const std::string& name) const override { return name == "capped"; }
    bool IsRewardedVideoPlacementCapped(const std::string& name) const override { return name == "capped"; }
    std::optional<Reward> GetPlacementInfo(const std::string&) const override { return {}; }
    bool IsOfferwallAvailable() const override { return true; }
    void ShowOfferwall(const Placement&) override {}
    void RequestOfferwallCredits() override {}
    void LoadConsentView(const std::string&) override { ThrowIfBroken(); }
    void ShowConsentView(const std::string&) override { ThrowIfBroken(); }

    // Lets a test make both consent view calls fail with an exception, by setting broken.
    void ThrowIfBroken() const
    {
        if (broken)
            throw std::runtime_error("broken");
    }

    Listener* listener = nullptr;
    bool standIn = false;
    bool hasVideo = true;
    bool broken = false;
    int interstitialLoads = 0;
};

struct FakeOfferwall : OfferwallSdk, CallLog {
    // Writes to the log of the offerwall that owns it, so its requests and shows are ordered
    // together with the calls to the SDK itself. The two flags are separate because a request can
    // succeed without there being content, and content can be promised before it is ready.
    struct Content final : Placement {
        Content(CallLog& log, std::string name) : log(log), name(std::move(name)) {}

        void RequestContent() override { log.Note("request {}", name); }
        bool IsContentAvailable() const override { return available; }
        bool IsContentReady() const override { return ready; }
        void ShowContent() override { log.Note("show {}", name); }

        CallLog& log;
        std::string name;
        bool available = false;
        bool ready = false;
    };

    void Send(PlacementEvent event, const std::string& name) { listener->OnPlacementEvent(event, name); }
    // The flag goes up before the event, so that a listener which asks IsContentReady in its
    // handler hears true. The placement must have been created, or at() throws.
    void Deliver(const std::string& name)
    {
        contents.at(name).ready = true;
        Send(PlacementEvent::ContentReady, name);
    }

    bool IsStandIn() const override { return standIn; }
    void SetListener(Listener* newListener) override { listener = newListener; }
    void Connect(const std::string& appId, std::function<void(bool)> answer) override
    {
        Note("connect {}", appId);
        // Held until the test calls it, which lets the test look at the time between question and
        // answer. A second Connect would replace the first answer.
        answerConnect = std::move(answer);
    }
    bool IsConnected() const override { return true; }
    void SetSubjectToGdpr(bool subject) override { Note("gdpr {}", subject); }
    void SetUserConsent(const std::string& consent) override { Note("consent {}", consent); }
    Placement* CreatePlacement(const std::string& name) override
    {
        // A known name gets its existing entry back with its flags as they were. Entries of a
        // std::map do not move when others are added, so the pointers handed out stay valid.
        return &contents.try_emplace(name, *this, name).first->second;
    }
    // Balance and spending have a slot each, so a test can answer one without touching the other.
    void GetCurrencyBalance(BalanceAnswer answer) override { answerBalance = std::move(answer); }
    void SpendCurrency(int, BalanceAnswer answer) override { answerSpend = std::move(answer); }
    void ActionComplete(const std::string& actionId) override { Note("complete {}", actionId); }
    void TrackGooglePlayPurchase(const std::string&, const std::string&, const std::string&,
                                 const std::string&) override
    {
    }
    void TrackAppStorePurchase(const std::string&, const std::string&, double, const std::string&,
                               const std::string&) override
    {
    }

    Listener* listener = nullptr;
    bool standIn = false;
    std::map<std::string, Content> contents;
    std::function<void(bool)> answerConnect;
    BalanceAnswer answerBalance;
    BalanceAnswer answerSpend;
};

// One flag answers for interstitials and videos alike. A cache request is noted and accepted but
// leaves the flag alone, so the test decides when something has arrived.
struct FakeChartboost : CB::NoPlugin, CallLog {
    bool cacheRewardedVideo(Location location) override
    {
        Note("cache {}", location);
        return true;
    }
    bool hasCachedInterstitial(Location) const override { return cached; }
    bool hasCachedRewardedVideo(Location) const override { return cached; }

    bool cached = true;
};

// Has an interstitial at any time, and accepts each banner request; whether the banner loads is
// for the test to say through onBannerLoadEnded.
struct FakeAmazon : AMA::Sdk, CallLog {
    bool loadBanner(BannerPosition) override
    {
        Note("load banner");
        return true;
    }
    bool hasInterstitial() const override { return true; }
};

struct FakeVungle : VGL::Vungle {
    bool isAdvertAvailable(const std::string&) const override { return true; }
};

// A base of the fixtures that comes before EngineTest, so that the SDKs outlive the engine.
struct FakeSdks {
    using Calls = CallLog::Calls;
    using Event = MediationSdk::Event;
    using PlacementEvent = OfferwallSdk::PlacementEvent;

    FakeMediation mediation;
    FakeOfferwall offerwall;
    FakeChartboost chartboost;
    FakeAmazon amazon;
    FakeVungle vungle;
    // The fixtures pass this on through lambdas that read it on each call, so a test may change it
    // at any moment.
    bool online = true;
};

} // namespace qorn
