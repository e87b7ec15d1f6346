// A scene object is a named node of the scene's tree: a place in the plane, and the components that stand there.
// The World owns them all; a reference to one is good until the end of the frame in which it is destroyed.
#pragma once

#include "engine/Component.h"
#include "platform/Geometry.h"

#include <span>
#include <string>

namespace qorn {

// Where an object's own space lies in the world.
struct Transform {
    Vec2 origin;
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};

    Vec2 Direction(Vec2 local) const { return xAxis * local.x + yAxis * local.y; }
    Vec2 ToWorld(Vec2 local) const { return origin + Direction(local); }
    Vec2 ToLocal(Vec2 world) const;
};

class SceneObject {
public:
    // Makes an active object at its parent's origin, in its parent's layer.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);

    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    std::string name;
    Vec2 localPosition;
    float localRotation = 0; // degrees, anticlockwise
    Vec2 localScale{1, 1};
    int layer = 0;   // higher layers are drawn over lower ones
    float depth = 0; // within a layer, greater depth is drawn first; not inherited

    Transform WorldTransform() const;
    Vec2 Position() const { return WorldTransform().origin; }
    void SetPosition(Vec2 world);
    float Rotation() const;

    SceneObject* Parent() const { return parent; }
    std::span<SceneObject* const> Children() const { return children; }

    // Keeps the local position, rotation and scale, so the object moves with its new parent.
    void SetParent(SceneObject* newParent);

    bool IsActive() const { return activeSelf; }
    bool IsActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool active);

    // A top-level object so marked stays when another scene is loaded in place of its own.
    void KeepAcrossScenes() { persistent = true; }

    // At the end of the frame, with all its descendants.
    void Destroy();

    template <typename T, typename... Args>
    T& Add(Args&&... args)
    {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    // The first component that is a T, which may be any interface; null when there is none.
    template <typename T>
    T* Get() const
    {
        for (Component* component : components)
            if (T* found = dynamic_cast<T*>(component))
                return found;
        return nullptr;
    }

    std::span<Component* const> Components() const { return components; }

private:
    friend class World;

    SceneObject() = default;

    Component& Attach(std::unique_ptr<Component> component);
    void RefreshActive();

    SceneObject* parent = nullptr;
    std::vector<SceneObject*> children;
    std::vector<Component*> components;
    bool activeSelf = true;
    bool activeInHierarchy = true;
    bool persistent = false;
    bool doomed = false;
};

// A new top-level object that carries a new T.
template <typename T, typename... Args>
T& Spawn(std::string name, Args&&... args)
{
    return SceneObject::Create(std::move(name)).Add<T>(std::forward<Args>(args)...);
}

} // namespace qorn
