#include "support/SceneExtensions.h"

namespace qorn::SceneObjectExtensions {
namespace {

SceneObject& CopyTree(const SceneObject& original, SceneObject* parent)
{
    SceneObject& copy = SceneObject::Create(original.name, parent);
    copy.localPosition = original.localPosition;
    copy.localRotation = original.localRotation;
    copy.localScale = original.localScale;
    copy.layer = original.layer;
    copy.depth = original.depth;
    copy.SetActive(original.IsActive());
    for (const Component* component : original.Components())
        component->CopyTo(copy);
    for (const SceneObject* child : original.Children())
        CopyTree(*child, &copy);
    return copy;
}

Vec2 WorldScale(const SceneObject* obj)
{
    return obj ? obj->localScale * WorldScale(obj->Parent()) : Vec2{1, 1};
}

} // namespace

SceneObject& Clone(const SceneObject& obj, SceneObject* parent, Vec2 localPosition)
{
    // Hung afterwards, since the parent may be part of what is copied.
    SceneObject& copy = CopyTree(obj, nullptr);
    copy.SetParent(parent);
    copy.localPosition = localPosition;
    copy.localRotation = obj.Rotation() - (parent ? parent->Rotation() : 0);
    if (const Vec2 inherited = WorldScale(parent); inherited.x != 0 && inherited.y != 0)
        copy.localScale = WorldScale(&obj) / inherited;
    return copy;
}

void SetLayerRecursively(SceneObject& obj, int layer)
{
    obj.layer = layer;
    for (SceneObject* child : obj.Children())
        if (child->IsActive())
            SetLayerRecursively(*child, layer);
}

std::string GetPath(const SceneObject& obj)
{
    return (obj.Parent() ? GetPath(*obj.Parent()) : "") + "/" + obj.name;
}

} // namespace qorn::SceneObjectExtensions
