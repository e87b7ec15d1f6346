/*
 * Runs coroutines a step at a time: a step goes down to the innermost awaited task, and an outer
 * one resumes only when its inner one has ended. An error is held in the promise until it can be
 * rethrown to whoever stepped or awaited the task.
 */
#include "engine/Task.h"

#include "engine/Engine.h"

namespace qorn {

Wait Seconds(float seconds)
{
    return {Wait::Kind::GameTime, Time().time + seconds};
}

Wait RealSeconds(float seconds)
{
    return {Wait::Kind::RealTime, Time().realTime + seconds};
}

Task& Task::operator=(Task&& other) noexcept
{
    // The old coroutine ends up in `taken` and is destroyed on return.
    Task taken(std::move(other));
    std::swap(handle, taken.handle);
    return *this;
}

Task::~Task()
{
    if (handle)
        handle.destroy();
}

void Task::Step()
{
    if (IsDone() || !handle.promise().StepInner())
        return;
    handle.resume();
    handle.promise().RethrowError();
}

Wait Task::WaitingFor() const
{
    const promise_type& promise = handle.promise();
    return promise.inner.IsDone() ? promise.wait : promise.inner.WaitingFor();
}

bool Task::promise_type::StepInner()
{
    try {
        inner.Step();
    } catch (...) {
        // Held back so that InnerAwaiter can rethrow it inside the outer coroutine, which may
        // catch it.
        error = std::current_exception();
    }
    if (!inner.IsDone())
        return false;
    inner = {};
    return true;
}

void Task::promise_type::RethrowError()
{
    if (error)
        std::rethrow_exception(std::exchange(error, nullptr));
}

Task Until(std::function<bool()> condition)
{
    while (!condition())
        co_await NextFrame();
}

Task UntilDone(TaskHandle task)
{
    while (task.IsRunning())
        co_await NextFrame();
}

} // namespace qorn
