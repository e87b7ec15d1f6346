/*
 * Keeps the tree of scene objects. Places are worked out on demand by walking up through the
 * parents, whereas the active state is stored in each object and pushed down when SetActive or
 * SetParent changes it. The World owns objects and components alike, so the pointers held here
 * must not be deleted. Destroy only marks the object and tells the World that there is something
 * to clear.
 */
#include "engine/SceneObject.h"

#include "engine/Engine.h"

#include <stdexcept>

namespace qorn {

// Solves for the two axes by Cramer's rule. With origin (1, 1) and axes (2, 0) and (0, 4), world
// (5, 9) is offset (4, 8), the determinant is 8, and the result is (16, 16) / 8 = (2, 2). An
// object scaled to nothing along an axis has no inverse and gives (0, 0).
Vec2 Transform::ToLocal(Vec2 world) const
{
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (determinant == 0)
        return {};
    const Vec2 offset = world - origin;
    return Vec2{offset.x * yAxis.y - offset.y * yAxis.x, offset.y * xAxis.x - offset.x * xAxis.y} / determinant;
}

SceneObject& SceneObject::Create(std::string name, SceneObject* parent)
{
    SceneObject& object = Engine::comp().world.Adopt(std::unique_ptr<SceneObject>(new SceneObject));
    object.name = std::move(name);
    object.layer = parent ? parent->layer : 0;
    object.SetParent(parent);
    return object;
}

Transform SceneObject::WorldTransform() const
{
    Transform local{localPosition, {localScale.x, 0}, {0, localScale.y}};
    if (localRotation != 0) {
        const Vec2 right{std::cos(Radians(localRotation)), std::sin(Radians(localRotation))};
        local.xAxis = right * localScale.x;
        local.yAxis = Vec2{-right.y, right.x} * localScale.y;
    }
    if (!parent)
        return local;
    const Transform above = parent->WorldTransform();
    return {above.ToWorld(local.origin), above.Direction(local.xAxis), above.Direction(local.yAxis)};
}

void SceneObject::SetPosition(Vec2 world)
{
    localPosition = parent ? parent->WorldTransform().ToLocal(world) : world;
}

float SceneObject::Rotation() const
{
    return localRotation + (parent ? parent->Rotation() : 0);
}

void SceneObject::SetParent(SceneObject* newParent)
{
    if (newParent == parent)
        return;
    // Checked before anything changes, so a refusal leaves the tree as it was. In a cycle the
    // upward recursion of WorldTransform and Rotation would never end.
    for (const SceneObject* above = newParent; above; above = above->parent)
        if (above == this)
            throw std::logic_error(name + " cannot hang from itself");

    if (parent)
        std::erase(parent->children, this);
    parent = newParent;
    if (parent)
        parent->children.push_back(this);
    RefreshActive();
}

void SceneObject::SetActive(bool active)
{
    activeSelf = active;
    RefreshActive();
}

void SceneObject::Destroy()
{
    doomed = true;
    Engine::comp().world.destructionPending = true;
}

Component& SceneObject::Attach(std::unique_ptr<Component> component)
{
    component->object = this;
    components.push_back(component.get());
    return Engine::comp().world.Adopt(std::move(component));
}

void SceneObject::RefreshActive()
{
    const bool nowActive = activeSelf && (!parent || parent->activeInHierarchy);
    // The new state is stored before the hooks run, so they see it, and the walk ends at objects
    // whose state stays the same.
    if (std::exchange(activeInHierarchy, nowActive) == nowActive)
        return;

    // By index: the hooks may add components and children.
    for (std::size_t i = 0; i < components.size(); ++i)
        components[i]->RefreshActive();
    for (std::size_t i = 0; i < children.size(); ++i)
        children[i]->RefreshActive();
}

} // namespace qorn
