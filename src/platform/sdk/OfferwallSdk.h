// An offerwall SDK. It shows placements, which are screens reached by name, and its network keeps the balance of
// a currency that the player earns there. Answers come on the main thread, after the call that asked.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace qorn {

class OfferwallSdk {
public:
    struct Balance {
        std::string currency;
        int amount = 0;
    };

    // Absent when the request failed.
    using BalanceAnswer = std::function<void(std::optional<Balance>)>;

    // A request that succeeds with content is followed by ContentReady.
    enum class PlacementEvent { RequestSucceeded, RequestFailed, ContentReady, ContentDismissed };

    class Listener {
    public:
        virtual void OnPlacementEvent(PlacementEvent event, const std::string& placement) = 0;
        virtual void OnCurrencyEarned(const std::string& currency, int amount) = 0;
        virtual void OnPurchaseRequest(const std::string& placement, const std::string& productId) = 0;

    protected:
        ~Listener() = default;
    };

    class Placement {
    public:
        virtual void RequestContent() = 0;
        virtual bool IsContentAvailable() const = 0; // there is some, though it may still be on its way
        virtual bool IsContentReady() const = 0;
        virtual void ShowContent() = 0;

    protected:
        ~Placement() = default;
    };

    virtual ~OfferwallSdk() = default;

    // A local stand-in, not the network. Only a stand-in may start where the country is made up.
    virtual bool IsStandIn() const { return false; }

    virtual void SetListener(Listener* listener) = 0;
    virtual void Connect(const std::string& appId, std::function<void(bool connected)> answer) = 0;
    virtual bool IsConnected() const = 0;
    virtual void SetDebugEnabled(bool) {}

    virtual void SetSubjectToGdpr(bool subject) = 0;
    virtual void SetUserConsent(const std::string& consent) = 0; // "1" or "0"

    // The SDK owns it. Null when none can be made.
    virtual Placement* CreatePlacement(const std::string& name) = 0;

    virtual void GetCurrencyBalance(BalanceAnswer answer) = 0;
    virtual void SpendCurrency(int amount, BalanceAnswer answer) = 0;
    virtual void ActionComplete(const std::string& actionId) = 0;

    virtual void TrackGooglePlayPurchase(const std::string& skuDetails, const std::string& purchaseData,
                                         const std::string& dataSignature, const std::string& campaignId) = 0;
    virtual void TrackAppStorePurchase(const std::string& productId, const std::string& currencyCode, double price,
                                       const std::string& transactionId, const std::string& campaignId) = 0;
};

} // namespace qorn
