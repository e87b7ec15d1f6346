// Steps the tasks that components have started, in the order in which they were started.
#pragma once

#include "engine/FrameTime.h"
#include "engine/Task.h"

#include <vector>

namespace qorn {

class Component;

class TaskRunner {
public:
    explicit TaskRunner(const FrameTime& time) : time(time) {}

    TaskHandle Start(const Component& owner, Task task);
    void StopAll(const Component& owner);

    void StepDueTasks();
    void StepEndOfFrameTasks();

    // Frees what ended or was stopped. Not while a task is in a step.
    void Sweep();

    // How many have been started, and how many have come to their end, so far. What a task ends with is read by others
    // in a later frame, so a frame in which one ends is not the last before a rest.
    std::uint64_t StartedCount() const { return startedCount; }
    std::uint64_t EndedCount() const { return endedCount; }

    // The first moment, of game time and of real time, that a running task waits for. Infinite when none does.
    struct FirstWaits {
        double gameTime;
        double realTime;
    };
    FirstWaits FirstTimedWaits() const;

private:
    bool IsDue(const TaskHandle::State& running) const;
    void Step(TaskHandle::State& running);

    const FrameTime& time;
    std::vector<std::shared_ptr<TaskHandle::State>> tasks;
    std::uint64_t startedCount = 0;
    std::uint64_t endedCount = 0;
};

} // namespace qorn
