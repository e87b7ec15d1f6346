// The control panel's page for the store. What is bought here is not granted: the result comes to this page alone.
#pragma once

#include "services/store/IAP.h"
#include "support/panel/ControlPanelPage.h"

namespace qorn::Common {

class IAPControlPanel : public Support::ControlPanelPage {
public:
    void Draw(const Rect& rect) override;

private:
    void Awake() override;
    const IAP::Product* SelectedProduct() const;
    void DrawOperations(bool idle);
    void DrawSubscription(bool idle);
    void DrawResults() const;
    void Purchase(const IAP::Product& product);
    void Restore();

    int productIndex = 0;
    IAP::ProductList productList;
    IAP::ProductList purchasedProducts;
    std::optional<IAP::TransactionList> restoredTransactionsList;
    std::string subscriptionInformationString;
};

} // namespace qorn::Common
