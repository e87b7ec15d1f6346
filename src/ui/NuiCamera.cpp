/*
 * Puts a Camera and its watcher on one scene object, and signals in an update that finds the
 * position changed since the one before.
 */
#include "ui/NuiCamera.h"

#include "engine/SceneObject.h"

namespace qorn {

NuiCamera& NuiCamera::Create(std::string name, float orthographicSize, Rect viewport)
{
    Camera& camera = Spawn<Camera>(std::move(name), orthographicSize, viewport);
    return camera.Object().Add<NuiCamera>(camera);
}

void NuiCamera::Start()
{
    // Without this, a camera placed away from the origin would report a move in its first Update.
    previousPosition = Object().Position();
}

void NuiCamera::Update()
{
    const Vec2 position = Object().Position();
    if (std::exchange(previousPosition, position) != position)
        onPositionChanged(*this);
}

} // namespace qorn
