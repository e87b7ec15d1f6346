// The game's view of an app store. One operation runs at a time. One that starts gives true, and later calls its
// action exactly once; one that cannot start gives false, and never does. The bodies here are those of a store with
// nothing behind it.
#pragma once

#include "engine/Component.h"
#include "services/store/IAP.h"

namespace qorn {

class IAPSystem : public Component {
public:
    enum class Operation { None, Request, Purchase, Restore };

    struct Settings {
        bool disabled = false;
        bool debugLogging = true;

        std::string ToString() const;
    };

    // What is handed over is empty, or absent, after a failure.
    using RequestSignal = Signal<bool, const std::string& /*error*/, const IAP::ProductList&>;
    using PurchaseSignal = Signal<IAP::PurchaseResult, const std::string&, const std::optional<IAP::Transaction>&>;
    using RestoreSignal = Signal<bool, const std::string&, const IAP::TransactionList&>;
    using RequestAction = RequestSignal::Handler;
    using PurchaseAction = PurchaseSignal::Handler;
    using RestoreAction = RestoreSignal::Handler;

    IAPSystem() : Component(Stage::Never) {}

    virtual bool isDummy() const { return false; }
    virtual void Init() {}
    virtual bool Request(const std::vector<std::string>& /*ids*/, RequestAction) { return false; }
    virtual bool Purchase(const IAP::Product&, PurchaseAction) { return false; }
    virtual bool Restore(RestoreAction) { return false; }

    bool isOperationInProgress() const { return currentOperation != Operation::None; }

    // For others to read. An operation stays current until its action and all its signals have run.
    Operation currentOperation = Operation::None;
    std::optional<IAP::Product> productBeingPurchased;
    std::optional<Settings> settings;

    Signal<Operation> onOperationBegan;
    Signal<Operation> onOperationEnded;
    RequestSignal onRequest;
    PurchaseSignal onPurchase;
    RestoreSignal onRestore;
    Signal<const IAP::Transaction&> OnOtherTransactionEvent; // one that belongs to no running purchase
    Signal<const std::string& /*product id*/> OnPurchaseDeferredEvent;

protected:
    // An implementation takes a begin step when it accepts an operation, and the end step when the platform answers.
    void REQUEST_BEGIN(RequestAction action);
    void REQUEST_END(bool success, const std::string& error, const IAP::ProductList& products);
    void PURCHASE_BEGIN(const IAP::Product& product, PurchaseAction action);
    void PURCHASE_END(IAP::PurchaseResult result, const std::string& error,
                      const std::optional<IAP::Transaction>& transaction);
    void RESTORE_BEGIN(RestoreAction action);
    void RESTORE_END(bool success, const std::string& error, const IAP::TransactionList& transactions);
    void OnOtherTransaction(const IAP::Transaction& transaction);
    void OnPurchaseDeferred(const std::string& productId);

private:
    void OnOperationBegan(Operation operation);
    void OnOperationEnded(Operation operation);

    RequestAction requestAction;
    PurchaseAction purchaseAction;
    RestoreAction restoreAction;
};

class DummyIAP : public IAPSystem {
public:
    bool isDummy() const override { return true; }
};

} // namespace qorn
