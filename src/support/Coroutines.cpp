/*
 * Builds waits as coroutines, most of them from a few private helpers: a wait is made first, and
 * Then adds the callback to it. Clocks and conditions are read once a frame while a wait lasts.
 * Code without a component can run its tasks on the surrogate, which surrogate() spawns when there
 * is none.
 */
#include "support/Coroutines.h"

#include "engine/Engine.h"

namespace qorn::Toolbox::Coroutines {
namespace {

class HiddenRunner : public Surrogate, public Single<HiddenRunner> {};

float FrameSeconds(const DeltaTime& deltaTime)
{
    // What is tested is whether a clock was given, not what it returns, so a caller's clock may
    // return 0 to pause the count.
    return deltaTime ? deltaTime() : Time().deltaTime;
}

// Waits out so many seconds of game time, or of a clock of the caller's, which may come due at any frame.
Task CountDown(float seconds, DeltaTime deltaTime)
{
    if (!deltaTime) {
        if (seconds > 0)
            co_await Seconds(seconds);
        co_return;
    }
    // The clock is read after the frame has passed. One second with a clock that gives 0.4 goes 1,
    // 0.6, 0.2, -0.2 and so takes three frames.
    for (; seconds > 0; seconds -= deltaTime()) {
        Wake().StayAwake();
        co_await NextFrame();
    }
}

Task Then(Task task, Action action)
{
    // Task and action are taken by value, so the coroutine holds both for as long as the wait
    // lasts.
    co_await std::move(task);
    action();
}

Task WaitForFrames(unsigned frames)
{
    for (; frames > 0; --frames) {
        Wake().StayAwake();
        co_await NextFrame();
    }
}

} // namespace

Surrogate& surrogate()
{
    if (!HiddenRunner::instance())
        Spawn<HiddenRunner>("[Toolbox.Coroutines.Surrogate]").Object().KeepAcrossScenes();
    return HiddenRunner::comp();
}

Task WaitForSecondsOrCondition(float seconds, Condition func)
{
    Countdown end(Timeline::Real);
    end.Start(seconds);
    // Time is tested before the condition, so a wait of 0 seconds ends without calling `func`.
    while (seconds > 0 && !end.IsDue() && !func())
        co_await NextFrame();
}

Task WaitForSecondsOrConditionThenDoAction(float seconds, Condition func, Action action)
{
    return Then(WaitForSecondsOrCondition(seconds, std::move(func)), std::move(action));
}

Task WaitForSecondsUnscaledThenDoAction(float seconds, Action action)
{
    if (seconds > 0)
        co_await RealSeconds(seconds);
    action();
}

Task WaitForSeconds(float seconds, DeltaTime deltaTime)
{
    return CountDown(seconds, std::move(deltaTime));
}

Task WaitForSecondsThenDoAction(float seconds, Action action, DeltaTime deltaTime)
{
    return Then(WaitForSeconds(seconds, std::move(deltaTime)), std::move(action));
}

Task WaitForSecondsOrConditionThenDoAction(float seconds, Condition func, Action action, DeltaTime deltaTime)
{
    if (deltaTime) {
        // The condition is asked before the clock is read again, so one that holds at the start
        // ends the wait without a frame passing.
        for (; seconds > 0 && !func(); seconds -= deltaTime()) {
            Wake().StayAwake();
            co_await NextFrame();
        }
    } else {
        Countdown end;
        end.Start(seconds);
        while (seconds > 0 && !end.IsDue() && !func())
            co_await NextFrame();
    }
    action();
}

Task WaitForSecondsAndConditionThenDoAction(float seconds, Condition func, Action action, DeltaTime deltaTime)
{
    // The two waits run one after the other: a condition that held for a while during the first
    // and no longer does is not noticed.
    co_await WaitForSeconds(seconds, std::move(deltaTime));
    co_await Until(std::move(func));
    action();
}

Task WaitForFramesThenDoAction(unsigned frames, Action action)
{
    return Then(WaitForFrames(frames), std::move(action));
}

Task WaitForConditionThenDoAction(Condition func, Action action)
{
    return Then(Until(std::move(func)), std::move(action));
}

Task WaitForCoroutineThenDoAction(Component* runner, Task task, Action action)
{
    // The choice is made when this task first runs, not when it is created, so `runner` must still
    // be a valid pointer by then.
    Component& chosen = runner && !runner->IsDestroyed() ? *runner : surrogate();
    const TaskHandle running = chosen.StartTask(std::move(task));
    co_await UntilDone(running);
    action();
}

Task RepeatActionForDuration(float duration, ProgressAction repeatingAction, DeltaTime deltaTime)
{
    // The call with 0 comes before any time is counted. For a duration of 1 and frames of 0.4 the
    // calls are 0, 0.4, 0.8 and 1, the last cut down from 1.2. A duration of 0 skips the loop, and
    // with it the division.
    repeatingAction(0);
    Wake().StayAwake();
    co_await NextFrame();
    for (float time = 0; time < duration;) {
        time += FrameSeconds(deltaTime);
        repeatingAction(std::clamp(time / duration, 0.0f, 1.0f));
        Wake().StayAwake();
        co_await NextFrame();
    }
}

Task RepeatActionForDurationThenDoAction(float duration, ProgressAction repeatingAction, Action finalAction,
                                         DeltaTime deltaTime)
{
    return Then(RepeatActionForDuration(duration, std::move(repeatingAction), std::move(deltaTime)),
                std::move(finalAction));
}

Task UnloadUnusedAssets(Action onDone)
{
    Engine::comp().resources.UnloadUnused();
    if (onDone)
        onDone();
    co_return;
}

Task UnloadUnusedAssets(int waitFrames, Action onDone)
{
    // WaitForFrames takes an unsigned count, in which -1 would turn into billions of frames; a
    // negative number therefore waits for none.
    co_await WaitForFrames(std::max(waitFrames, 0));
    // The unloading runs as a task of the surrogate, and this one only waits for it.
    const TaskHandle unloading = surrogate().StartTask(UnloadUnusedAssets(std::move(onDone)));
    co_await UntilDone(unloading);
}

Task LoadSceneAsyncIfNotLoaded(std::string sceneName, LoadSceneMode mode)
{
    Scenes& scenes = Engine::comp().scenes;
    // The name is moved away in the load below, so this test has to come first.
    if (scenes.IsLoaded(sceneName))
        co_return;
    const auto loading = scenes.Load(std::move(sceneName), mode);
    while (!loading->isDone)
        co_await NextFrame();
}

} // namespace qorn::Toolbox::Coroutines
