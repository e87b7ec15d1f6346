// A purchasing service that does nothing by itself: the test answers through its listener.
#pragma once

#include "platform/sdk/PurchasingSdk.h"

namespace qorn {

// Products and purchases are recorded in public members. The listener is null until Initialize has
// run, so a test has to wait for that before it answers through it.
struct ScriptedStore : Purchasing::Sdk {
    void Initialize(Purchasing::Listener& game, std::vector<Purchasing::ProductDefinition> catalogue) override
    {
        listener = &game;
        // A second Initialize replaces the catalogue instead of adding to it. Spans handed out by
        // Products earlier are no longer valid afterwards.
        products.clear();
        for (const Purchasing::ProductDefinition& definition : catalogue)
            products.push_back({.definition = definition, .storeSpecificId = definition.id});
    }
    std::span<const Purchasing::Product> Products() const override { return products; }
    // Notes the id and reports no outcome, so the purchase stays open until the test answers.
    void InitiatePurchase(const std::string& id, const std::string&) override { initiated.push_back(id); }
    std::map<std::string, std::string> IntroductoryPrices() const override { return {{"club", "0.49"}}; }
    Purchasing::SubscriptionDetails Subscription(const Purchasing::Product& product,
                                                 const std::optional<std::string>& price) const override
    {
        return {.productId = product.definition.id, .introductoryPrice = price.value_or("")};
    }

    Purchasing::Listener* listener = nullptr;
    std::vector<Purchasing::Product> products;
    std::vector<std::string> initiated;
};

} // namespace qorn
