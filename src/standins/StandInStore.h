// A store that charges nothing. It sells whatever the shop's table lists, at the price of its tier, and asks the
// player to confirm. Like a real store it keeps its own books, in the data folder and apart from the save: what the
// player owns, and what was paid for and never completed. Both are delivered again at every start.
#pragma once

#include "engine/Component.h"
#include "platform/sdk/PurchasingSdk.h"

namespace qorn {

class StandInStore : public Component, public Purchasing::Sdk {
public:
    static constexpr const char* booksFile = "stand-in-store.json";

    enum class Outcome { Ask, Succeed, Cancel, Fail };

    struct Behaviour {
        bool available = true; // otherwise it fails to start
        Outcome purchase = Outcome::Ask;
        float delaySeconds = 0; // before each answer
        std::vector<std::string> missingProducts;
    };

    explicit StandInStore(Behaviour behaviour) : Component(Stage::Never), behaviour(std::move(behaviour)) {}

    void Initialize(Purchasing::Listener& listener, std::vector<Purchasing::ProductDefinition> catalogue) override;
    std::span<const Purchasing::Product> Products() const override { return products; }
    void InitiatePurchase(const std::string& productId, const std::string& developerPayload) override;
    std::map<std::string, std::string> IntroductoryPrices() const override { return {}; }
    Purchasing::SubscriptionDetails Subscription(const Purchasing::Product& product,
                                                 const std::optional<std::string>& introductoryPrice) const override;

    Behaviour behaviour;

private:
    struct Sale {
        std::string productId;
        std::string transactionId;

        void Fields(auto& field)
        {
            field("productId", productId);
            field("transactionId", transactionId);
        }
    };

    struct Books {
        int salesMade = 0;
        std::vector<Sale> sales; // a consumable's is struck out once the game has completed it

        void Fields(auto& field)
        {
            field("salesMade", salesMade);
            field("sales", sales);
        }
    };

    Task Open(std::vector<Purchasing::ProductDefinition> catalogue);
    Task Offer(std::string productId);
    void Ask(const Purchasing::Product& product);
    Task Refuse(std::string productId, Purchasing::PurchaseFailure reason);
    Task Sell(std::string productId);
    Task Deliver(Sale sale);

    Purchasing::Product* Find(std::string_view productId);
    void ReadBooks();
    void WriteBooks() const;

    Purchasing::Listener* listener = nullptr;
    std::vector<Purchasing::Product> products;
    Books books;
};

} // namespace qorn
