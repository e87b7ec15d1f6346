// Ready-made waits, and a hidden runner for code that has no component of its own.
// Each function only makes a task: nothing happens until it is started or awaited. A wait that is over already
// ends, and calls back, inside the call that starts it.
#pragma once

#include "engine/Component.h"
#include "engine/Scenes.h"

namespace qorn::Toolbox {

// A component that only runs tasks.
class Surrogate : public Component {
public:
    Surrogate() : Component(Stage::Never) {}
};

namespace Coroutines {

using Action = std::function<void()>;
using Condition = std::function<bool()>;
using ProgressAction = std::function<void(float fraction)>;

// The seconds to count for this frame. Where it is left empty, game time is counted.
using DeltaTime = std::function<float()>;

// Made on first use, and kept across scenes.
Surrogate& surrogate();

// These count real time, and do not ask the condition once it is up.
Task WaitForSecondsOrCondition(float seconds, Condition func);
Task WaitForSecondsOrConditionThenDoAction(float seconds, Condition func, Action action);
Task WaitForSecondsUnscaledThenDoAction(float seconds, Action action);

Task WaitForSeconds(float seconds, DeltaTime deltaTime = {});
Task WaitForSecondsThenDoAction(float seconds, Action action, DeltaTime deltaTime = {});
Task WaitForSecondsOrConditionThenDoAction(float seconds, Condition func, Action action, DeltaTime deltaTime);

// The condition is asked only once the time is up.
Task WaitForSecondsAndConditionThenDoAction(float seconds, Condition func, Action action, DeltaTime deltaTime = {});

Task WaitForFramesThenDoAction(unsigned frames, Action action);
Task WaitForConditionThenDoAction(Condition func, Action action);

// Runs the task on `runner`, or on the hidden runner when that is null or destroyed.
// Calls back in the frame after its last step, or at once if its first step is its last.
Task WaitForCoroutineThenDoAction(Component* runner, Task task, Action action);

// Calls back once a frame with a fraction that rises from 0 to 1, and ends in the frame after the last call.
Task RepeatActionForDuration(float duration, ProgressAction repeatingAction, DeltaTime deltaTime = {});
Task RepeatActionForDurationThenDoAction(float duration, ProgressAction repeatingAction, Action finalAction,
                                         DeltaTime deltaTime = {});

Task UnloadUnusedAssets(Action onDone = {});
Task UnloadUnusedAssets(int waitFrames, Action onDone = {});
Task LoadSceneAsyncIfNotLoaded(std::string sceneName, LoadSceneMode mode);

} // namespace Coroutines
} // namespace qorn::Toolbox
