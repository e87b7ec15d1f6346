// How the store's pages start a purchase. It then runs on pages of its own, which wait for the store and tell the
// player. What was bought is granted whatever becomes of them.
#pragma once

#include "progress/Exchange.h"

namespace qorn {

// The specials, by their place in the catalogue.
namespace Specials {
enum Special { CoinDoubler, NoAdverts, KidsPuzzles, specialCount };
}

class Checkout {
public:
    struct Order {
        ExchangeType kind = ExchangeType::Buy_Coins;
        int pack = 0;
        int amount = 0; // the coins or tokens that the store's page showed: an offer may end before they are granted

        const ExchangeData& Item() const { return Exchange::comp().Pack(kind, pack); }
    };

    // Each pushes the page that waits, or the one that says that the store refused.
    void Purchase(Order wanted);
    void Restore();

    Order order;               // now running, or the last
    std::vector<int> restored; // specials
};

} // namespace qorn
