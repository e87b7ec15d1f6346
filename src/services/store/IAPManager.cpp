/*
 * Creates the store component, initialises it and relays its results, using one that refuses every
 * operation when purchases are disabled.
 */
#include "services/store/IAPManager.h"

#include "engine/SceneObject.h"
#include "services/store/VelmoraIAP.h"

namespace qorn {

void IAPManager::Awake()
{
    if (android.disabled) {
        chosen = &Object().Add<DummyIAP>();
    } else {
        chosen = &Object().Add<VelmoraIAP>(sdk);
        chosen->settings = android;
    }
    chosen->Init();

    // Passed by reference, so listeners added to the manager's signal later are reached too.
    Listen(chosen->onRequest, std::ref(onRequest));
    Listen(chosen->onPurchase, std::ref(onPurchase));
    Listen(chosen->onRestore, std::ref(onRestore));
}

} // namespace qorn
