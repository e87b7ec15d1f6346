#include "services/panel/IAPControlPanel.h"

#include "platform/Log.h"
#include "services/store/IAPManager.h"
#include "services/store/VelmoraIAP.h"

namespace qorn::Common {
namespace {

using namespace Support;

void DrawState(IAPSystem& store)
{
    constexpr std::array operations{"None", "Request", "Purchase", "Restore"};
    const Vec2 size = CP::LO(0.33f, 0.05f);
    const Gui::Row row;
    if (store.settings)
        Gui::Toggle("Debug Logging", store.settings->debugLogging, size);
    Gui::Label("Current op=" + CP::Quoted(operations[static_cast<std::size_t>(store.currentOperation)]), size);
    if (store.productBeingPurchased)
        Gui::Label("Product being purchased=" + CP::Quoted(store.productBeingPurchased->id), size);
}

std::string Describe(const IAP::ProductList& products)
{
    std::string text = fmt::format("Products ({}):\n", products.size());
    for (const IAP::Product& product : products)
        text += fmt::format("{} \"{}\" \"{}\" {} {}\n", product.id, product.title, product.description,
                            product.formattedPrice, product.currencyCode);
    return text;
}

} // namespace

void IAPControlPanel::Awake()
{
    if (!IAPManager::instance())
        return;
    Listen(IAPManager::system().onRequest, [this](bool success, const std::string&, const IAP::ProductList& products) {
        if (!success)
            return;
        LogInfo("Products: {}", IAP::ToString(products));
        productList = products;
    });
}

const IAP::Product* IAPControlPanel::SelectedProduct() const
{
    return productIndex < std::ssize(productList) ? &productList[productIndex] : nullptr;
}

void IAPControlPanel::Draw(const Rect&)
{
    if (!IAPManager::instance() || IAPManager::system().isDummy())
        return;
    DrawState(IAPManager::system());
    const bool idle = !IAPManager::system().isOperationInProgress();
    DrawOperations(idle);

    std::vector<std::string> ids;
    for (const IAP::Product& product : productList)
        ids.push_back(product.id);
    Gui::SelectionGrid(productIndex, ids, 3, CP::LO(0.33f, 0.05f), idle && ids.size() > 1);

    DrawSubscription(idle);
    DrawResults();
}

void IAPControlPanel::DrawOperations(bool idle)
{
    const Vec2 size = CP::LO(0.33f, 0.05f);
    const IAP::Product* product = SelectedProduct();
    const Gui::Row row;

    // The store's own dialog may be drawn by the game, and so lie under the panel.
    if (HidingButton("Purchase\n" + CP::Quoted(product ? product->id : ""), size, product && idle))
        Purchase(*product);
    if (Gui::Button("Restore", size, idle))
        Restore();
}

void IAPControlPanel::DrawSubscription(bool idle)
{
    const IAP::Product* product = SelectedProduct();
    if (Gui::Button("GetSubscriptionInformation " + CP::Quoted(product ? product->id : ""), CP::LO(0.99f, 0.05f),
                    product && product->isSubscription && idle)) {
        const auto information = VelmoraIAP::comp().GetSubscriptionInformation(product->id);
        subscriptionInformationString =
            information ? information->ToString() : "No subcription information available for " + product->id;
    }
    if (!subscriptionInformationString.empty())
        Gui::Label(subscriptionInformationString, CP::LO(0.99f, 0.2f));
}

void IAPControlPanel::DrawResults() const
{
    if (!purchasedProducts.empty())
        Gui::Label("Purchased:");
    for (const IAP::Product& product : purchasedProducts)
        Gui::Label(IAP::ToString(product));

    if (restoredTransactionsList) {
        Gui::Label("Restored:");
        for (const IAP::Transaction& restored : *restoredTransactionsList)
            Gui::Label(fmt::format("{} x{} {}", restored.productId, restored.quantity, restored.transactionId));
    }
    if (!productList.empty())
        Gui::Label(Describe(productList));
}

void IAPControlPanel::Purchase(const IAP::Product& product)
{
    IAPManager::system().Purchase(product, [this, product](IAP::PurchaseResult result, const std::string&,
                                                           const std::optional<IAP::Transaction>& transaction) {
        if (result != IAP::PurchaseResult::Succeeded || !transaction)
            return;
        LogInfo("Transaction: {}", IAP::ToString(*transaction));
        purchasedProducts.push_back(product);
    });
}

void IAPControlPanel::Restore()
{
    restoredTransactionsList.reset();
    IAPManager::system().Restore([this](bool success, const std::string&, const IAP::TransactionList& transactions) {
        if (!success)
            return;
        LogInfo("Transactions: {}", IAP::ToString(transactions));
        restoredTransactionsList = transactions;
    });
}

} // namespace qorn::Common
