// The World owns every scene object and component, and calls their hooks.
#pragma once

#include "engine/SceneObject.h"
#include "engine/TaskRunner.h"

#include <array>

namespace qorn {

class World {
public:
    explicit World(const FrameTime& time) : tasks(time) {}

    TaskRunner tasks;

    // Every active or merely disabled component that is a T, on an active object, oldest first.
    // This walks the whole scene: it is not for every frame.
    template <typename T>
    std::vector<T*> FindAll() const
    {
        std::vector<T*> found;
        for (const auto& component : components)
            if (!component->destroyed && component->object->IsActiveInHierarchy())
                if (T* match = dynamic_cast<T*>(component.get()))
                    found.push_back(match);
        return found;
    }

    // The oldest object of that name, or null.
    SceneObject* Find(std::string_view name) const;

    void StartNewComponents();
    void Update(Stage stage);
    void AnnouncePause(bool paused);
    void AnnounceFocus(bool focused);
    void AnnounceResize();
    void AnnounceQuit();

    // None of these three may be called from a hook or a task.
    void CarryOutDestruction();
    void DestroyScene();
    void DestroyEverything();

private:
    friend class Component;
    friend class SceneObject;

    SceneObject& Adopt(std::unique_ptr<SceneObject> object);
    Component& Adopt(std::unique_ptr<Component> owned);

    template <typename Hook>
    void Announce(Hook hook);
    void DoomDescendants(SceneObject& object);
    void RunDestroyHooks();
    void FreeTheDestroyed();

    std::vector<std::unique_ptr<SceneObject>> objects;
    std::vector<std::unique_ptr<Component>> components;
    std::vector<Component*> unstarted;
    bool mayStart = false; // a component waiting to start has become active since the last look
    std::array<std::vector<Component*>, static_cast<std::size_t>(Stage::Never)> stages;
    bool destructionPending = false;
};

} // namespace qorn
