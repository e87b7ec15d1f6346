// Grants what the store delivers: the answer to a purchase, the specials that the player owns, which come again at
// every start, and packs that were paid for while the game was not there to hear of it. The store forgets a pack once
// it has been delivered, so a grant is made and saved within the delivery itself.
#pragma once

#include "engine/Component.h"
#include "engine/Single.h"
#include "services/store/IAP.h"

namespace qorn {

class GoogleIAPHelper : public Component, public Single<GoogleIAPHelper> {
public:
    GoogleIAPHelper() : Component(Stage::Never) {}

    void OnRestorePurchases(const IAP::Transaction& transaction);

    // What the pack being bought is to pay, even if the offer ends or the game quits before it is delivered. A purchase
    // that comes to nothing withdraws it, and a delivery that no purchase waits for pays what the pack does then.
    static void Promise(std::string_view productId, int amount);
    static void Withdraw(std::string_view productId);

    // Any product. A pack pays once, however often its transaction is delivered.
    static void Grant(const IAP::Transaction& transaction);

    // Does no harm when the special is owned already, and nothing for any other product.
    static void GrantSpecial(std::string_view productId);

private:
    void Awake() override;
};

} // namespace qorn
