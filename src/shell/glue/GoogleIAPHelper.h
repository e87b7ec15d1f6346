// Grants what the store delivers outside a purchase: the specials that the player owns, which come again at every
// start, and packs that were paid for while the game was not there to hear of it.
#pragma once

#include "engine/Component.h"
#include "engine/Single.h"
#include "services/store/IAP.h"

namespace qorn {

class GoogleIAPHelper : public Component, public Single<GoogleIAPHelper> {
public:
    GoogleIAPHelper() : Component(Stage::Never) {}

    void OnRestorePurchases(const IAP::Transaction& transaction);

    // Does no harm when the special is owned already, and nothing for any other product.
    static void GrantSpecial(std::string_view productId);

private:
    void Awake() override;
};

} // namespace qorn
