// A component is one piece of behaviour on a scene object. Its life, in order:
//
//   constructor   takes its arguments; it has no scene object yet
//   Awake         inside SceneObject::Add; may start tasks and add further components
//   OnEnable      inside Add too, and whenever it becomes active again
//   Start         once, before its first Update, after every component made with it has had Awake
//   Update        each frame while it is active, in its stage
//   OnDisable, OnDestroy   at the end of the frame in which it was destroyed; the others still exist then
#pragma once

#include "engine/Signal.h"
#include "engine/Task.h"

#include <type_traits>
#include <vector>

namespace qorn {

class SceneObject;

// When in the frame Update is called. Tasks run between Game and CameraEvents. Within a stage, the oldest goes first.
// Intercept is for what lies over everything else, and may take the input away before any other stage reads it.
enum class Stage { Intercept, TouchSnapshot, Controls, Game, CameraEvents, Batches, Never };

class Component {
public:
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    SceneObject& Object() const { return *object; }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);

    // Enabled, on an object that is active with all its ancestors.
    bool IsActive() const { return active; }

    // Removes this component alone, at the end of the frame.
    void Destroy();
    bool IsDestroyed() const { return destroyed; }

    // Runs the first step now. The task dies with this component, and goes on while it is merely disabled.
    TaskHandle StartTask(Task task);
    void StopAllTasks();

    // Connects a handler for as long as this component lives.
    template <typename... Args>
    void Listen(Signal<Args...>& signal, typename Signal<Args...>::Handler handler)
    {
        connections.push_back(signal.Connect(std::move(handler)));
    }

    // Adds a component like this one to a copy of the scene object. Those that do not override it are left out.
    virtual void CopyTo(SceneObject&) const {}

protected:
    explicit Component(Stage stage = Stage::Game) : stage(stage) {}

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // These four reach every component, active or not.
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnScreenResized() {} // ScreenSize() is already the new one
    virtual void OnApplicationQuit() {}

private:
    friend class SceneObject;
    friend class World;

    void RefreshActive();

    SceneObject* object = nullptr;
    std::vector<Connection> connections;
    const Stage stage;
    bool enabled = true;
    bool active = false;
    bool started = false;
    bool doomed = false;
    bool destroyed = false;
};

} // namespace qorn
