/*
 * Creates the toolkit's shared object on first request and keeps it across scenes.
 */
#include "ui/Nui.h"

#include "engine/SceneObject.h"

namespace qorn {

NuiShared& NuiShared::Get()
{
    if (!instance())
        Spawn<NuiShared>("NuiShared").Object().KeepAcrossScenes();
    return comp();
}

} // namespace qorn
