/*
 * Makes controls that have no renderer, and so are never queued for a re-sync, and hangs roots
 * from plain scene objects.
 */
#include "ui/NuiContainer.h"

namespace qorn {

NuiContainer& NuiContainer::Create(std::string id, Vec2 localPosition)
{
    return NuiBaseControl::Create<NuiContainer>(std::move(id), nullptr, localPosition);
}

NuiRoot& NuiRoot::Create(std::string id, Vec2 position, SceneObject& parent)
{
    auto& root = NuiBaseControl::Create<NuiRoot>(std::move(id), nullptr, position);
    root.Init(parent);
    return root;
}

void NuiRoot::Init(SceneObject& parent)
{
    // Read before the re-hang, which can shift the root in the world. The scene object is used
    // directly because the root's own SetParent does nothing.
    const Vec2 place = position();
    Object().SetParent(&parent);
    Object().SetPosition(place);
}

} // namespace qorn
