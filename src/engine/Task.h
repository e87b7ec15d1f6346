// Work that takes more than a frame is a Task: a coroutine that runs one step, says what it waits for, and is
// resumed when that is over.
//
//     Task Greet() { co_await Seconds(1); Wave(); co_await FadeOut(); }
//     StartTask(Greet());
//
// A task does nothing until a component starts it or another task awaits it; its first step then runs at once.
// Take a task's parameters by value, and do not make a capturing lambda a task: the captures die before it does.
// GCC 12 destroys twice a lambda written inside a co_await expression, so there it may capture only pointers,
// references and numbers; otherwise name it first.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace qorn {

// What a task waits for between two steps. Made by the functions below.
struct [[nodiscard]] Wait {
    enum class Kind { NextFrame, EndOfFrame, GameTime, RealTime };

    Kind kind = Kind::NextFrame;
    double until = 0;
};

inline Wait NextFrame()
{
    return {};
}

// The end of this frame, after drawing; from there, the end of the next.
inline Wait EndOfFrame()
{
    return {Wait::Kind::EndOfFrame};
}

// Both wait at least one frame. Game time follows the time scale.
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);

class [[nodiscard]] Task {
public:
    struct promise_type;

    Task() = default;
    Task(Task&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Task& operator=(Task&& other) noexcept;
    ~Task();

    bool IsDone() const { return !handle || handle.done(); }

    // Runs up to the next wait, whether or not the last one is over. Does nothing once the task is done.
    // What the task throws ends it and comes out here.
    void Step();

    // What the last step ended on. Only for a task that is not done.
    Wait WaitingFor() const;

private:
    using Handle = std::coroutine_handle<promise_type>;

    explicit Task(Handle handle) : handle(handle) {}

    Handle handle;
};

struct Task::promise_type {
    // An awaited task runs inside the steps of the one that awaits it, which goes on in the step in which it ends.
    struct InnerAwaiter {
        promise_type& outer;

        bool await_ready() const { return outer.StepInner(); }
        void await_suspend(std::coroutine_handle<>) const {}
        void await_resume() const { outer.RethrowError(); }
    };

    Task get_return_object() { return Task(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    std::suspend_always await_transform(Wait next)
    {
        wait = next;
        return {};
    }
    InnerAwaiter await_transform(Task&& task)
    {
        inner = std::move(task);
        return {*this};
    }

    // True when there is no inner task, or none any longer.
    bool StepInner();
    void RethrowError();

    Wait wait;
    Task inner;
    std::exception_ptr error;
};

// Asks at once and then once a frame.
Task Until(std::function<bool()> condition);

// A task that a component has started. The handle does not keep it alive.
class TaskHandle {
public:
    struct State;

    TaskHandle() = default;
    explicit TaskHandle(std::weak_ptr<State> state) : state(std::move(state)) {}

    bool IsRunning() const;

    // The task takes no further step. It may stop itself.
    void Stop() const;

private:
    std::weak_ptr<State> state;
};

Task UntilDone(TaskHandle task);

} // namespace qorn
