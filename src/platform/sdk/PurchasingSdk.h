// The platform's in-app purchasing service. It answers through its listener, never inside the call that asked.
#pragma once

#include "platform/Clock.h"

#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace qorn::Purchasing {

enum class ProductType { Consumable, NonConsumable, Subscription };
enum class InitialisationFailure { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
enum class PurchaseFailure { PurchasingUnavailable, ProductUnavailable, UserCancelled, PaymentDeclined, AlreadyOwned };

// A purchase that is left pending is delivered again at the next start.
enum class ProcessingResult { Complete, Pending };

constexpr std::string_view NameOf(InitialisationFailure reason)
{
    constexpr std::string_view names[] = {"PurchasingUnavailable", "NoProductsAvailable", "AppNotKnown"};
    return names[static_cast<int>(reason)];
}

constexpr std::string_view NameOf(PurchaseFailure reason)
{
    constexpr std::string_view names[] = {"PurchasingUnavailable", "ProductUnavailable", "UserCancelled",
                                          "PaymentDeclined", "AlreadyOwned"};
    return names[static_cast<int>(reason)];
}

struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::Consumable;
};

struct Product {
    ProductDefinition definition;
    std::string storeSpecificId;
    std::string title;
    std::string description;
    std::string price;                      // "0.99"
    std::optional<std::string> priceString; // "£0.99"
    std::string currencyCode;
    std::string transactionId;

    // JSON with "Store", "TransactionID" and "Payload". Empty unless the product is owned or being delivered.
    std::string receipt;
};

// An answer that the store cannot give is absent.
struct SubscriptionDetails {
    std::string productId;
    UtcTime purchaseDate;
    UtcTime expireDate;
    std::optional<bool> isSubscribed;
    std::optional<bool> isExpired;
    std::optional<bool> isCancelled;
    std::optional<bool> isFreeTrial;
    std::optional<bool> isAutoRenewing;
    std::chrono::seconds remainingTime{};
    std::optional<bool> isIntroductoryPricePeriod;
    std::string introductoryPrice;
    std::chrono::seconds introductoryPricePeriod{};
    std::int64_t introductoryPricePeriodCycles = 0;
    UtcTime cancelDate;
    std::chrono::seconds freeTrialPeriod{};
    std::string freeTrialPeriodString;
    std::string skuDetails;
    std::string subscriptionInfoJsonString;
    std::chrono::seconds subscriptionPeriod{};
};

class Listener {
public:
    virtual ~Listener() = default;

    virtual void OnInitializeFailed(InitialisationFailure reason) = 0;

    // Also while the service starts, for what is owned and for purchases that were never completed.
    virtual ProcessingResult ProcessPurchase(const Product& product) = 0;
    virtual void OnPurchaseFailed(const Product& product, PurchaseFailure reason) = 0;
    virtual void OnInitialized() = 0;
};

class Sdk {
public:
    virtual ~Sdk() = default;

    virtual void Initialize(Listener& listener, std::vector<ProductDefinition> catalogue) = 0;

    // The rest are for a service that has started.
    virtual std::span<const Product> Products() const = 0;
    virtual void InitiatePurchase(const std::string& productId, const std::string& developerPayload) = 0;

    // By store-specific id.
    virtual std::map<std::string, std::string> IntroductoryPrices() const = 0;
    virtual SubscriptionDetails Subscription(const Product& product,
                                             const std::optional<std::string>& introductoryPrice) const = 0;
};

} // namespace qorn::Purchasing
