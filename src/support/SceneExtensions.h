// Copying and searching the scene's tree.
#pragma once

#include "engine/SceneObject.h"
#include "support/TypeName.h"

#include <optional>

namespace qorn {

namespace SceneObjectExtensions {

// Unless it is given a name, the child is called "[T]".
template <typename T>
T& CreateChildAndAddComponent(SceneObject& obj, const std::optional<std::string>& name = {})
{
    return SceneObject::Create(name.value_or("[" + TypeName(typeid(T)) + "]"), &obj).template Add<T>();
}

// Copies the object, its descendants and those of their components that have a CopyTo.
// The copy has the same size and rotation in the world as the original, whatever it hangs from.
SceneObject& Clone(const SceneObject& obj, SceneObject* parent = nullptr, Vec2 localPosition = {});

// Inactive descendants keep their layers.
void SetLayerRecursively(SceneObject& obj, int layer);

// Such as "/root/menu".
std::string GetPath(const SceneObject& obj);

} // namespace SceneObjectExtensions

namespace ComponentExtensions {

template <typename T, typename... Args>
T& AddComponent(const Component& comp, Args&&... args)
{
    return comp.Object().Add<T>(std::forward<Args>(args)...);
}

// Copies the whole scene object, and gives the copy's T: null if a T has no CopyTo.
template <std::derived_from<Component> T>
T* Clone(const T& comp, SceneObject* parent = nullptr, Vec2 localPosition = {})
{
    return SceneObjectExtensions::Clone(comp.Object(), parent, localPosition).template Get<T>();
}

// Of each ancestor that has one, nearest first. The component's own object is not searched.
template <typename T>
std::vector<T*> GetComponentsAbove(const Component& comp)
{
    std::vector<T*> found;
    for (const SceneObject* above = comp.Object().Parent(); above; above = above->Parent())
        if (T* match = above->Get<T>())
            found.push_back(match);
    return found;
}

template <typename T>
T* GetComponentAbove(const Component& comp)
{
    const auto found = GetComponentsAbove<T>(comp);
    return found.empty() ? nullptr : found.front();
}

} // namespace ComponentExtensions
} // namespace qorn
