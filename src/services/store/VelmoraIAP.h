// The live store, over the platform's purchasing service. The product request is what starts the service, so it
// succeeds once a run. There is no restore: what the player owns comes back by itself, as other transactions,
// while the service starts.
#pragma once

#include "engine/Single.h"
#include "platform/sdk/PurchasingSdk.h"
#include "services/store/IAPSystem.h"

#include <set>

namespace qorn {

class VelmoraIAP : public IAPSystem, public Single<VelmoraIAP>, private Purchasing::Listener {
public:
    enum class SubscriptionState { None, Expired, Active, Cancelled };

    struct SubscriptionInfo {
        std::string transactionID;
        std::string original_transactionID;
        std::optional<UtcTime> purchaseDate;
        std::optional<UtcTime> subscriptionExpirationDate;
        bool cancelled = false;
        bool hasHadFreeTrial = false;
        bool isFreeTrialActive = false;
    };

    struct SubscriptionStatus {
        SubscriptionState state = SubscriptionState::None;
        double daysSinceExpiry = -1;
        bool cancelled = false;
        bool isFreeTrial = false;
        std::chrono::milliseconds duration{};
        std::string transactionID;
        std::string original_transactionID;
        UtcTime startDate = UtcTime::min();
        UtcTime expiryDate = UtcTime::min();
    };

    struct SubscriptionInformation : Purchasing::SubscriptionDetails {
        std::string ToString() const;
    };

    explicit VelmoraIAP(Purchasing::Sdk& sdk) : sdk(sdk) {}

    // Before the request. Any other product is a consumable.
    void SetNonConsumableId(std::string_view id);
    void SetSubscriptionId(std::string_view id);

    bool Request(const std::vector<std::string>& ids, RequestAction action) override;
    bool Purchase(const IAP::Product& product, PurchaseAction action) override;

    bool IsSubscriptionProduct(const std::string& id) const { return subscriptionDic.contains(id); }
    bool AreSubscriptionProducts() const { return !subscriptionDic.empty(); }
    bool HasHadFreeTrial(const std::string& id) const;
    SubscriptionStatus GetSubscriptionState(const std::string& id) const;

    // Nothing unless it is a subscription whose receipt says enough.
    std::optional<SubscriptionInformation> GetSubscriptionInformation(const std::string& id) const;

    // This store has none.
    std::optional<std::string> GetAppleAppReceipt() const;

    bool canMakePayments = true;
    std::map<std::string, SubscriptionInfo> subscriptionDic;

    // The service's own news, raised before it is acted on.
    Signal<int /*products*/> OnInitializedEvent;
    Signal<std::string_view /*reason*/> OnInitializeFailedEvent;
    Signal<const std::string& /*product id*/, const std::string& /*payload*/> OnInitiatePurchaseEvent;
    Signal<const Purchasing::Product&, Purchasing::PurchaseFailure> OnPurchaseFailedEvent;
    Signal<const Purchasing::Product&, Purchasing::ProcessingResult> OnProcessPurchaseEvent;

private:
    void OnInitializeFailed(Purchasing::InitialisationFailure reason) override;
    Purchasing::ProcessingResult ProcessPurchase(const Purchasing::Product& product) override;
    void OnPurchaseFailed(const Purchasing::Product& product, Purchasing::PurchaseFailure reason) override;
    void OnInitialized() override;

    Purchasing::ProductType TypeOf(const std::string& id) const;
    void NoteSubscription(const Purchasing::Product& product);

    Purchasing::Sdk& sdk;
    bool serviceStarted = false;
    std::set<std::string> nonConsumableIds;
    std::set<std::string> subscriptionIds;
};

} // namespace qorn
