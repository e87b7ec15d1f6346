/*
 * Switches components on and off, marks them for destruction and hands their tasks to the world's
 * runner.
 */
#include "engine/Component.h"

#include "engine/Engine.h"
#include "engine/Guard.h"

namespace qorn {

void Component::SetEnabled(bool value)
{
    enabled = value;
    RefreshActive();
}

void Component::Destroy()
{
    doomed = true;
    Engine::comp().world.destructionPending = true;
}

TaskHandle Component::StartTask(Task task)
{
    return Engine::comp().world.tasks.Start(*this, std::move(task));
}

void Component::StopAllTasks()
{
    Engine::comp().world.tasks.StopAll(*this);
}

void Component::RefreshActive()
{
    const bool nowActive = enabled && !destroyed && object && object->IsActiveInHierarchy();
    // The new state is stored before the handler runs, and a refresh that changes nothing calls
    // neither OnEnable nor OnDisable.
    if (std::exchange(active, nowActive) == nowActive)
        return;
    if (active && !started)
        Engine::comp().world.mayStart = true;
    Guard(object->name, [this] { active ? OnEnable() : OnDisable(); });
}

} // namespace qorn
