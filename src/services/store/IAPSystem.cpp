/*
 * Keeps the bookkeeping that stores share: the current operation, the caller's action and the
 * signals around them. A begin step marks the operation, fires onOperationBegan and stores the
 * action. The matching end step runs the action, then the result signal, then onOperationEnded,
 * and clears the current operation last. In an end step each of these callbacks runs in a Guard of
 * its own, so that trouble in one does not keep the later steps from running.
 */
#include "services/store/IAPSystem.h"

#include "engine/Guard.h"
#include "services/LogText.h"

namespace qorn {

std::string IAPSystem::Settings::ToString() const
{
    return fmt::format("[IAPManager.Settings: {}]", TrueOrFalse(disabled));
}

void IAPSystem::REQUEST_BEGIN(RequestAction action)
{
    OnOperationBegan(Operation::Request);
    // The end step leaves the old action stored. Assigning even an empty one here keeps an earlier
    // caller's action from running for this request.
    requestAction = std::move(action);
}

void IAPSystem::REQUEST_END(bool success, const std::string& error, const IAP::ProductList& products)
{
    Guard("REQUEST_END", [&] {
        if (requestAction)
            requestAction(success, error, products);
    });
    Guard("REQUEST_END", [&] { onRequest(success, error, products); });
    OnOperationEnded(Operation::Request);
}

void IAPSystem::PURCHASE_BEGIN(const IAP::Product& product, PurchaseAction action)
{
    OnOperationBegan(Operation::Purchase);
    productBeingPurchased = product;
    purchaseAction = std::move(action);
}

void IAPSystem::PURCHASE_END(IAP::PurchaseResult result, const std::string& error,
                             const std::optional<IAP::Transaction>& transaction)
{
    Guard("PURCHASE_END", [&] {
        if (purchaseAction)
            purchaseAction(result, error, transaction);
    });
    Guard("PURCHASE_END", [&] { onPurchase(result, error, transaction); });
    // Cleared after the action and the signal, which can still read what was being bought, but
    // before onOperationEnded, whose listeners find it empty.
    productBeingPurchased.reset();
    OnOperationEnded(Operation::Purchase);
}

void IAPSystem::RESTORE_BEGIN(RestoreAction action)
{
    OnOperationBegan(Operation::Restore);
    restoreAction = std::move(action);
}

void IAPSystem::RESTORE_END(bool success, const std::string& error, const IAP::TransactionList& transactions)
{
    Guard("RESTORE_END", [&] {
        if (restoreAction)
            restoreAction(success, error, transactions);
    });
    Guard("RESTORE_END", [&] { onRestore(success, error, transactions); });
    OnOperationEnded(Operation::Restore);
}

void IAPSystem::OnOtherTransaction(const IAP::Transaction& transaction)
{
    if (settings && settings->debugLogging)
        LogInfo("[IAP] Delivered outside a purchase: {}", IAP::ToString(transaction));
    Guard("OnOtherTransaction", [&] { OnOtherTransactionEvent(transaction); });
}

void IAPSystem::OnPurchaseDeferred(const std::string& productId)
{
    Guard("OnPurchaseDeferred", [&] { OnPurchaseDeferredEvent(productId); });
}

void IAPSystem::OnOperationBegan(Operation operation)
{
    // Set before the signal, so that its listeners already see the operation as running.
    currentOperation = operation;
    onOperationBegan(operation);
}

// Whatever a listener does, the store is free for the next operation.
void IAPSystem::OnOperationEnded(Operation operation)
{
    // Listeners still find isOperationInProgress() true here, since the operation is cleared after
    // they have run.
    Guard("OnOperationEnded", [&] { onOperationEnded(operation); });
    currentOperation = Operation::None;
}

} // namespace qorn
