/*
 * Keeps started tasks in a list and steps those whose wait is over. Start runs the first step at
 * once; later ones come from StepDueTasks and StepEndOfFrameTasks. Stopping only sets a flag, so a
 * task can be stopped in the middle of a step, and Sweep frees it afterwards. Handles hold weak
 * pointers, so a swept task simply reads as not running.
 */
#include "engine/TaskRunner.h"

#include "engine/Guard.h"
#include "engine/SceneObject.h"

#include <limits>

namespace qorn {

struct TaskHandle::State {
    Task task;
    const Component* owner = nullptr;
    int lastStepFrame = 0;
    bool stopped = false;

    bool IsRunning() const { return !stopped && !task.IsDone(); }
};

bool TaskHandle::IsRunning() const
{
    const auto live = state.lock();
    return live && live->IsRunning();
}

void TaskHandle::Stop() const
{
    if (const auto live = state.lock())
        live->stopped = true;
}

TaskHandle TaskRunner::Start(const Component& owner, Task task)
{
    // The task is dropped without taking a step, and the empty handle reads as not running.
    if (owner.IsDestroyed())
        return {};
    const auto running = std::make_shared<TaskHandle::State>(TaskHandle::State{std::move(task), &owner});
    // Listed before its first step, so that a StopAll from within that step finds it.
    tasks.push_back(running);
    ++startedCount;
    Step(*running);
    return TaskHandle(running);
}

void TaskRunner::StopAll(const Component& owner)
{
    for (const auto& running : tasks)
        if (running->owner == &owner)
            running->stopped = true;
}

void TaskRunner::StepDueTasks()
{
    // By index and with the count taken first, since a step may start tasks and so grow the list;
    // those have had their first step in Start.
    for (std::size_t i = 0, count = tasks.size(); i < count; ++i)
        if (tasks[i]->IsRunning() && IsDue(*tasks[i]))
            Step(*tasks[i]);
}

void TaskRunner::StepEndOfFrameTasks()
{
    // The frame of the last step is not compared here: a task stepped earlier in this frame that
    // then awaited EndOfFrame goes on in the same frame.
    for (std::size_t i = 0, count = tasks.size(); i < count; ++i)
        if (tasks[i]->IsRunning() && tasks[i]->task.WaitingFor().kind == Wait::Kind::EndOfFrame)
            Step(*tasks[i]);
}

void TaskRunner::Sweep()
{
    // A task's locals may start or stop tasks as they are destroyed, so each leaves the list before it dies.
    for (std::size_t i = 0; i < tasks.size();) {
        if (tasks[i]->IsRunning()) {
            ++i;
            continue;
        }
        const auto ended = std::move(tasks[i]);
        tasks.erase(tasks.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

TaskRunner::FirstWaits TaskRunner::FirstTimedWaits() const
{
    FirstWaits first{std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};
    for (const auto& running : tasks) {
        if (!running->IsRunning())
            continue;
        const Wait wait = running->task.WaitingFor();
        if (wait.kind == Wait::Kind::GameTime)
            first.gameTime = std::min(first.gameTime, wait.until);
        else if (wait.kind == Wait::Kind::RealTime)
            first.realTime = std::min(first.realTime, wait.until);
    }
    return first;
}

bool TaskRunner::IsDue(const TaskHandle::State& running) const
{
    // Makes even Seconds(0) wait: a task that awaits it in frame 7 is due in frame 8 at the
    // earliest.
    if (running.lastStepFrame == time.frameCount)
        return false;
    const Wait wait = running.task.WaitingFor();
    switch (wait.kind) {
    case Wait::Kind::NextFrame: return true;
    case Wait::Kind::GameTime: return time.time >= wait.until;
    case Wait::Kind::RealTime: return time.realTime >= wait.until;
    case Wait::Kind::EndOfFrame: break;
    }
    return false;
}

void TaskRunner::Step(TaskHandle::State& running)
{
    running.lastStepFrame = time.frameCount;
    Guard(running.owner->Object().name, [&running] { running.task.Step(); });
    // A task ended by a logged error counts too; one stopped between steps does not.
    if (running.task.IsDone())
        ++endedCount;
}

} // namespace qorn
