// The shop's catalogue of coin packs, token packs and specials. Pack n of a kind is the n-th row of that kind.
// A pack that does not exist has empty texts, no amounts and tier 1.
#pragma once

#include "engine/Component.h"
#include "engine/Single.h"

#include <string>

namespace qorn {

enum class ExchangeType { No_Type, Buy_Coins, Buy_Tokens, Buy_Special };

struct ExchangeData {
    ExchangeType type = ExchangeType::No_Type;
    std::string pricetier = "TIER1";
    std::string currency;
    std::string itemID; // the store's product id
    int baseamount = 0;
    int extrafree = 0;
    std::string name; // message keys
    std::string name2;

    int Tier() const; // 1 for a text that names none
};

class Exchange : public Component, public Single<Exchange> {
public:
    using enum ExchangeType;

    Exchange() : Component(Stage::Never) {}

    std::vector<ExchangeData> exchangedata;

    // Reads the table of the player's A/B group.
    void setupExchange();

    // False, with nothing changed, when there is no row or one lacks a cell. Rows after the twentieth are ignored.
    bool Load(std::string_view table);

    int HowManyItems() const { return static_cast<int>(exchangedata.size()); }
    int HowMany(ExchangeType kind) const;
    const std::string& GetItemID(int row) const;
    const ExchangeData& Pack(ExchangeType kind, int n) const;
    const ExchangeData& Product(std::string_view id) const;

    // What the pack grants at this moment. The cheapest tier never has the bonus of a sale or offer.
    int Grant(const ExchangeData& pack) const;
    int GetCoinsForItemNumber(int n) const { return Grant(Pack(Buy_Coins, n)); }
    int GetTokensForItemNumber(int n) const { return Grant(Pack(Buy_Tokens, n)); }

    bool AreCoinsOnSale() const;
    bool AreTokensOnSale() const;
    bool AreCoinsOnSpecialOffer() const;
    bool AreTokensOnSpecialOffer() const;
    int GetCoinsBonusPercentage() const;
    int GetTokensBonusPercentage() const;

    const std::string& getNameStringFromProductID(std::string_view id, int which) const;
    bool getConsumableFromProductID(std::string_view id) const { return Product(id).type != Buy_Special; }

    // The place of an id among the first of the store's products, as many as the catalogue has rows; 0 when the
    // store does not list it there.
    template <typename Products>
    int getProductNumInList(std::string_view id, const Products& allProducts) const
    {
        for (int i = 0; i < HowManyItems() && i < std::ssize(allProducts); ++i)
            if (allProducts[i].id == id)
                return i;
        return 0;
    }
};

} // namespace qorn
