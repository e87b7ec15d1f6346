/*
 * Picks what TJManager::system() hands out: DummyTJ when disabled, otherwise CommonTJ2 over the
 * SDK.
 */
#include "ads/networks/TJManager.h"

#include "ads/networks/CommonTJ2.h"
#include "engine/SceneObject.h"

namespace qorn {

void TJManager::Awake()
{
    if (config.disabled)
        chosen = &Object().Add<DummyTJ>();
    else
        chosen = &Object().Add<CommonTJ2>(sdk, config);
}

} // namespace qorn
