/*
 * Turns the purchasing service's callbacks into the ends of two operations, the product request
 * and the purchase. Request hands the service a catalogue and is ended by OnInitialized or
 * OnInitializeFailed; Purchase hands it one id and is ended by ProcessPurchase or
 * OnPurchaseFailed. Non-consumable and subscription ids must be registered before Request, which
 * fixes each product's type. serviceStarted divides the run: requests are taken only before it is
 * set, purchases only after.
 */
#include "services/store/VelmoraIAP.h"

#include "engine/Guard.h"
#include "platform/Log.h"
#include "services/store/Receipt.h"
#include "support/StringHelper.h"

namespace qorn {
namespace {

using IAP::PurchaseResult;
using Purchasing::ProductType;

// Those who follow the news, such as the support log, come before the operation is acted on. One that fails is
// logged, and the operation still ends.
template <typename... Args, typename... Values>
void Tell(Signal<Args...>& news, std::string_view name, const Values&... values)
{
    Guard(name, [&] { news(values...); });
}

IAP::Product Describe(const Purchasing::Product& product)
{
    // What is left of the price string without digits, points, commas and spaces is the symbol:
    // "$4.99" gives "$". Without a price string the symbol is "?" and the formatted price is
    // empty.
    const std::optional<std::string>& price = product.priceString;
    return {.id = product.definition.id,
            .title = product.title,
            .description = product.description,
            .price = product.price,
            .currencySymbol = price ? Toolbox::StringHelper::RemoveCharacters(*price, "0123456789., ") : "?",
            .currencyCode = product.currencyCode,
            .formattedPrice = price.value_or(""),
            .hasReceipt = !product.receipt.empty(),
            .isNonConsumable = product.definition.type == ProductType::NonConsumable,
            .isSubscription = product.definition.type == ProductType::Subscription};
}

IAP::Transaction TransactionOf(const Purchasing::Product& product)
{
    Receipt::GooglePayload payload = Receipt::ReadPayload(product.receipt);
    return {.productId = product.definition.id,
            .transactionId = product.transactionId,
            .receipt = product.receipt,
            .purchaseData = std::move(payload.json),
            .signature = std::move(payload.signature),
            .quantity = 1};
}

} // namespace

void VelmoraIAP::SetNonConsumableId(std::string_view id)
{
    LogInfo("[IAP] SetNonConsumableId {}", id);
    nonConsumableIds.emplace(id);
}

void VelmoraIAP::SetSubscriptionId(std::string_view id)
{
    LogInfo("[IAP] SetSubscriptionId {}", id);
    subscriptionIds.emplace(id);
}

ProductType VelmoraIAP::TypeOf(const std::string& id) const
{
    // An id registered both ways counts as a non-consumable, since that set is looked up first.
    if (nonConsumableIds.contains(id))
        return ProductType::NonConsumable;
    return subscriptionIds.contains(id) ? ProductType::Subscription : ProductType::Consumable;
}

bool VelmoraIAP::Request(const std::vector<std::string>& ids, RequestAction action)
{
    // A refusal drops the action uncalled, so the caller has to go by the false.
    if (isOperationInProgress() || serviceStarted)
        return false;

    // A request repeated after a failed start must not keep subscriptions of the earlier
    // catalogue.
    subscriptionDic.clear();
    REQUEST_BEGIN(std::move(action));

    std::vector<Purchasing::ProductDefinition> catalogue;
    for (const std::string& id : ids) {
        catalogue.push_back({id, TypeOf(id)});
        // The blank entry makes IsSubscriptionProduct true for the id before the service has
        // reported anything.
        if (catalogue.back().type == ProductType::Subscription)
            subscriptionDic[id] = {};
    }
    sdk.Initialize(*this, std::move(catalogue));
    return true;
}

void VelmoraIAP::OnInitialized()
{
    const std::span<const Purchasing::Product> products = sdk.Products();
    Tell(OnInitializedEvent, "OnInitializedEvent", static_cast<int>(products.size()));
    // Set even when no products came, so Request is refused from then on. Listeners of
    // OnInitializedEvent run before it, and a Purchase made from there returns false.
    serviceStarted = true;
    if (products.empty())
        return REQUEST_END(false, "No products", {});

    IAP::ProductList list;
    for (const Purchasing::Product& product : products) {
        NoteSubscription(product);
        list.push_back(Describe(product));
    }
    REQUEST_END(true, "", list);
}

void VelmoraIAP::OnInitializeFailed(Purchasing::InitialisationFailure reason)
{
    Tell(OnInitializeFailedEvent, "OnInitializeFailedEvent", NameOf(reason));
    // serviceStarted stays false, so Request may be tried again.
    REQUEST_END(false, std::string(NameOf(reason)), {});
}

bool VelmoraIAP::Purchase(const IAP::Product& product, PurchaseAction action)
{
    if (isOperationInProgress() || !serviceStarted || !canMakePayments)
        return false;

    PURCHASE_BEGIN(product, std::move(action));
    Tell(OnInitiatePurchaseEvent, "OnInitiatePurchaseEvent", product.id, std::string());
    sdk.InitiatePurchase(product.id, "");
    return true;
}

void VelmoraIAP::OnPurchaseFailed(const Purchasing::Product& product, Purchasing::PurchaseFailure reason)
{
    Tell(OnPurchaseFailedEvent, "OnPurchaseFailedEvent", product, reason);
    // A failure may arrive with no purchase open; the listeners have heard of it, and there is
    // nothing to end.
    if (currentOperation != Operation::Purchase)
        return;

    const bool cancelled = reason == Purchasing::PurchaseFailure::UserCancelled;
    PURCHASE_END(cancelled ? PurchaseResult::Cancelled : PurchaseResult::Failed, std::string(NameOf(reason)), {});
}

// An old transaction may turn up in the middle of another product's purchase, and must not pass for its success.
Purchasing::ProcessingResult VelmoraIAP::ProcessPurchase(const Purchasing::Product& product)
{
    constexpr auto answer = Purchasing::ProcessingResult::Complete;
    Tell(OnProcessPurchaseEvent, "OnProcessPurchaseEvent", product, answer);

    const IAP::Transaction transaction = TransactionOf(product);
    // While "coins" is being bought, a transaction for "noads" goes to OnOtherTransaction instead
    // of ending the purchase as a success. With productBeingPurchased empty, every transaction
    // goes there.
    if (productBeingPurchased && productBeingPurchased->id == transaction.productId)
        PURCHASE_END(PurchaseResult::Succeeded, "", transaction);
    else
        OnOtherTransaction(transaction);
    return answer;
}

std::optional<std::string> VelmoraIAP::GetAppleAppReceipt() const
{
    LogInfo("[IAP] GetAppleAppReceipt");
    return std::nullopt;
}

} // namespace qorn
