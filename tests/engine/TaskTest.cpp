/*
 * Starts coroutines on a Runner and steps the engine to see in which frame they go on. The small
 * tasks at the top report through references to the test's own variables, which therefore have to
 * outlive them.
 */
#include "harness/EngineTest.h"

namespace qorn {
namespace {

using Tasks = EngineTest;

Task Count(int& steps)
{
    for (;;) {
        ++steps;
        co_await NextFrame();
    }
}

// The wait is taken by value because the coroutine outlives the caller's temporary.
Task SetAfter(Wait wait, bool& flag)
{
    co_await wait;
    flag = true;
}

Task FailNextFrame()
{
    co_await NextFrame();
    throw std::runtime_error("lost");
}

TEST_F(Tasks, StepAtOnceGoOnWhileDisabledAndDieWithTheirOwner)
{
    int steps = 0;
    Runner& runner = Spawn<Runner>("runner");
    const TaskHandle task = runner.StartTask(Count(steps));
    EXPECT_EQ(steps, 1);

    runner.SetEnabled(false);
    Step(2);
    EXPECT_EQ(steps, 3);

    runner.Destroy();
    Step(3);
    // Destroy leaves the task one last step in the frame that follows, so three frames add one to
    // the count, not three.
    EXPECT_EQ(steps, 4);
    EXPECT_FALSE(task.IsRunning());
}

TEST_F(Tasks, OnlyGameTimeFollowsTheTimeScale)
{
    bool game = false;
    bool real = false;
    Runner& runner = Spawn<Runner>("runner");
    runner.StartTask(SetAfter(Seconds(1), game));
    runner.StartTask(SetAfter(RealSeconds(1), real));
    Time().timeScale = 0.5f;

    Step(4, 0.25);
    EXPECT_TRUE(real);
    Step(3, 0.25);
    // Seven frames of 0.25 s at half speed make 0.875 s of game time; the eighth makes it 1.
    EXPECT_FALSE(game);
    Step(1, 0.25);
    EXPECT_TRUE(game);
}

TEST_F(Tasks, AnInnerTaskHandsBackItsEndAndItsError)
{
    bool inner = false;
    std::vector<int> frames;
    const auto outer = [](bool& inner, std::vector<int>& frames) -> Task {
        co_await Until([] { return true; });
        frames.push_back(Time().frameCount);
        co_await SetAfter(EndOfFrame(), inner);
        frames.push_back(Time().frameCount);
        co_await FailNextFrame();
        frames.push_back(-1);
    };
    const TaskHandle task = Spawn<Runner>("runner").StartTask(outer(inner, frames));

    Step(3);
    EXPECT_TRUE(inner);
    // A condition that already holds costs no frame, hence the 0.
    EXPECT_EQ(frames, (std::vector{0, 1}));
    EXPECT_FALSE(task.IsRunning());
    EXPECT_EQ(TakeErrors(), (std::vector<std::string>{"runner: lost"}));
}

} // namespace
} // namespace qorn
