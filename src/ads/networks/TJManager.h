// The offerwall network. It shows placements, among them the wall where the player earns its currency, and keeps
// the balance on its own side. Callers use TJManager::system(), which is there as soon as the manager is.
#pragma once

#include "engine/Component.h"
#include "engine/Single.h"

#include <optional>
#include <string>

namespace qorn {

class OfferwallSdk;

// One request, show, balance enquiry and spend may run at a time. An operation that gives false has changed nothing.
// The bodies here are those of a system with no network behind it.
class TJSystem : public Component {
public:
    using RequestAction = std::function<void(bool success, const std::string& placement)>;
    using ShowAction = std::function<void(const std::string& placement)>;
    using BalanceAction = std::function<void(bool success, const std::string& currency, int amount)>;

    enum class UserConsent { ConsentDenied, ConsentGiven, ConsentNotRequired };

    struct Config {
        bool disabled = false;
        bool debugLogging = true;
        std::string appId;
        bool showDefaultAlert = true;
    };

    TJSystem() : Component(Stage::Never) {}

    virtual bool isDummy() const { return false; }

    // Connects once SetUserConsent has been called. A connection that fails is not tried again.
    virtual void Init() {}

    // No consent means that none is needed.
    virtual void SetUserConsent(std::optional<bool> /*consent*/, std::optional<bool> /*subjectToGDPR*/) {}

    virtual bool RequestPlacement(std::string_view /*placement*/, RequestAction = {}) { return false; }
    virtual bool IsPlacementAvailable(std::string_view /*placement*/) const { return false; }
    virtual bool ShowPlacement(std::string_view /*placement*/, ShowAction = {}) { return false; }
    virtual bool RequestCurrencyBalance(BalanceAction = {}) { return false; }
    virtual bool SpendCurrency(int /*amount*/) { return false; }
    virtual bool ActionComplete(const std::string& /*action*/) { return false; }

    virtual void TrackPurchaseInGooglePlayStore(const std::string& /*skuDetails*/, const std::string& /*purchaseData*/,
                                                const std::string& /*dataSignature*/, const std::string& /*campaignId*/)
    {
    }
    virtual void TrackPurchaseInAppleAppStore(const std::string& /*productId*/, const std::string& /*currencyCode*/,
                                              double /*productPrice*/, const std::string& /*transactionId*/,
                                              const std::string& /*campaignId*/)
    {
    }

    // For others to read.
    std::optional<Config> config;
    std::optional<UserConsent> userConsent;
    bool isInitialised = false;
    bool isRequestingPlacement = false;
    bool isShowingPlacement = false;
    bool isRequestingCurrencyBalance = false;
    bool isSpendingCurrency = false;
    std::string placementBeingRequested;
    std::string placementBeingShown;

    // Each follows the operation's own action.
    Signal<const std::string&> onPlacementBecameAvailable;
    Signal<const std::string&> onPlacementClosed;
    Signal<bool, const std::string&, int> onCurrencyBalanceReceived; // success, currency, amount
    Signal<int> onCurrencyEarned;
    Signal<bool> onCurrencySpent;
    Signal<const std::string&, const std::string&> OnPurchaseRequestEvent; // placement, product
};

class DummyTJ : public TJSystem {
public:
    bool isDummy() const override { return true; }
};

class TJManager : public Component, public Single<TJManager> {
public:
    using Config = TJSystem::Config;

    TJManager(OfferwallSdk& sdk, Config config) : Component(Stage::Never), sdk(sdk), config(std::move(config)) {}

    static TJSystem& system() { return *comp().chosen; }

private:
    void Awake() override;

    OfferwallSdk& sdk;
    const Config config;
    TJSystem* chosen = nullptr;
};

} // namespace qorn
