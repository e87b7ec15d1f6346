// Chooses the store. Everyone reaches it as IAPManager::system(), which is there as soon as the manager is.
#pragma once

#include "engine/Single.h"
#include "services/store/IAPSystem.h"

namespace qorn {

namespace Purchasing {
class Sdk;
}

class IAPManager : public Component, public Single<IAPManager> {
public:
    using Settings = IAPSystem::Settings;

    IAPManager(Purchasing::Sdk& sdk, Settings android) : Component(Stage::Never), android(android), sdk(sdk) {}

    static IAPSystem& system() { return *comp().chosen; }

    const Settings android;

    // The system's results, relayed.
    IAPSystem::RequestSignal onRequest;
    IAPSystem::PurchaseSignal onPurchase;
    IAPSystem::RestoreSignal onRestore;

private:
    void Awake() override;

    Purchasing::Sdk& sdk;
    IAPSystem* chosen = nullptr;
};

} // namespace qorn
