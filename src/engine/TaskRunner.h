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

private:
    bool IsDue(const TaskHandle::State& running) const;
    void Step(TaskHandle::State& running);

    const FrameTime& time;
    std::vector<std::shared_ptr<TaskHandle::State>> tasks;
};

} // namespace qorn
