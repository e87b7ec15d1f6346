// The offerwall system that has an SDK behind it. It acts on the SDK's answers as they arrive.
#pragma once

#include "ads/networks/TJManager.h"
#include "platform/sdk/OfferwallSdk.h"
#include "support/OrderedMap.h"

namespace qorn {

// The base holds the flags and signals that callers read, and this class drives them. The listener
// is a private base, so outside code cannot raise SDK events through this type.
class CommonTJ2 : public TJSystem, private OfferwallSdk::Listener {
public:
    // The config member belongs to the base, so it is assigned in the body. InitCR dereferences it
    // and relies on it being set here.
    CommonTJ2(OfferwallSdk& sdk, Config chosen) : sdk(sdk) { config = std::move(chosen); }

    void Init() override { StartTask(InitCR()); }
    void SetUserConsent(std::optional<bool> consent, std::optional<bool> subjectToGDPR) override;
    bool RequestPlacement(std::string_view name, RequestAction action) override;
    bool IsPlacementAvailable(std::string_view name) const override;
    bool ShowPlacement(std::string_view name, ShowAction action) override;
    bool RequestCurrencyBalance(BalanceAction action) override;
    bool SpendCurrency(int amount) override;
    bool ActionComplete(const std::string& action) override;
    void TrackPurchaseInGooglePlayStore(const std::string& skuDetails, const std::string& purchaseData,
                                        const std::string& dataSignature, const std::string& campaignId) override;
    void TrackPurchaseInAppleAppStore(const std::string& productId, const std::string& currencyCode,
                                      double productPrice, const std::string& transactionId,
                                      const std::string& campaignId) override;

private:
    // The SDK was given a plain pointer to this object and must let go of it before the object is
    // gone.
    void OnDestroy() override { sdk.SetListener(nullptr); }
    void OnPlacementEvent(OfferwallSdk::PlacementEvent event, const std::string& name) override;
    void OnCurrencyEarned(const std::string&, int amount) override { onCurrencyEarned(amount); }
    void OnPurchaseRequest(const std::string& name, const std::string& productId) override;

    Task InitCR();
    // The first half remembers that Connect succeeded, the second asks whether the connection
    // still stands.
    bool IsReady() const { return isInitialised && sdk.IsConnected(); }
    OfferwallSdk::Placement* Find(std::string_view name) const;
    void REQUEST_PLACEMENT_END(bool success);
    void SHOW_PLACEMENT_END();

    OfferwallSdk& sdk;
    // Keyed by placement name. An entry may be null, and none is removed during the object's life.
    OrderedMap<OfferwallSdk::Placement*> placements;
    RequestAction requestAction;
    ShowAction showAction;
};

} // namespace qorn
