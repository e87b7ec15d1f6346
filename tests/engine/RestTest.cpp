#include "harness/EngineTest.h"

namespace qorn {
namespace {

// Keeps the length of each frame, and can be told to move or to count towards a moment.
class Clockwork : public Component {
public:
    std::vector<float> frames;
    bool moving = false;
    std::optional<float> dueIn;

private:
    void Update() override
    {
        frames.push_back(Time().deltaTime);
        if (moving)
            Wake().StayAwake();
        if (dueIn)
            due.Start(*dueIn);
    }

    Countdown due;
};

class Rest : public EngineTest {
protected:
    Rest() : clockwork(Spawn<Clockwork>("clockwork")) {}

    // Long enough for anything that was moving to settle.
    void Settle() { Step(10); }

    std::optional<double> RestsFor() const
    {
        return window.restingUntil ? std::optional(*window.restingUntil - clock.RealTime()) : std::nullopt;
    }

    Clockwork& clockwork;
};

TEST_F(Rest, AStillGameRestsUntilThePlayerOrTheFirstMomentDue)
{
    Settle();
    EXPECT_EQ(RestsFor(), Wakes::never) << "nothing is due";

    clockwork.dueIn = 2.5f;
    Step();
    ASSERT_TRUE(RestsFor());
    EXPECT_NEAR(*RestsFor(), 2.5, 1e-6);

    bool done = false;
    Spawn<Runner>("runner").StartTask([](bool& flag) -> Task {
        co_await RealSeconds(2);
        flag = true;
    }(done));
    Step();
    Settle();
    ASSERT_TRUE(RestsFor());
    EXPECT_NEAR(*RestsFor(), 2 - 11 * frameSeconds, 1e-6) << "a task's wait is due sooner";

    clockwork.dueIn = 0.5f;
    window.next.paused = true;
    Settle();
    EXPECT_NEAR(*RestsFor(), 2 - 21 * frameSeconds, 1e-6) << "in the background game time stands still";
    window.next.paused = false;

    // What moves, and a finger on the screen, want the next frame.
    clockwork.moving = true;
    Step();
    EXPECT_FALSE(RestsFor());
    clockwork.moving = false;
    Settle();
    window.next.touches = {{.phase = TouchPhase::Stationary}};
    Step();
    EXPECT_FALSE(RestsFor());
}

// The time in which nothing came due passes in a frame of its own, so that the frame that wakes is as long as any.
TEST_F(Rest, TheFrameThatEndsARestIsAsLongAsAnyOther)
{
    Settle();
    clockwork.frames.clear();
    const double before = Time().time;
    Step(1, 3);
    ASSERT_EQ(clockwork.frames.size(), 2u);
    EXPECT_NEAR(clockwork.frames[0], 3 - frameSeconds, 1e-5);
    EXPECT_NEAR(clockwork.frames[1], frameSeconds, 1e-5);
    EXPECT_NEAR(Time().time - before, 3, 1e-9);

    // A moment between two beats wakes the game on the second, and the frame that wakes is still as long as any.
    clockwork.dueIn = static_cast<float>(1 + frameSeconds / 2);
    Settle();
    clockwork.frames.clear();
    Step(1, 1 + frameSeconds);
    ASSERT_EQ(clockwork.frames.size(), 2u);
    EXPECT_NEAR(clockwork.frames[1], frameSeconds, 1e-5);

    // A window wakes a little after its beat. A rest that let no beat pass has nothing to catch up on, and a playing
    // game would have had no frame of next to nothing.
    constexpr double wokeLate = 0.0004;
    clockwork.dueIn = static_cast<float>(frameSeconds);
    Settle();
    clockwork.frames.clear();
    Step(1, frameSeconds + wokeLate);
    ASSERT_EQ(clockwork.frames.size(), 1u);
    EXPECT_NEAR(clockwork.frames[0], frameSeconds + wokeLate, 1e-5);
    clockwork.dueIn = static_cast<float>(2 * frameSeconds);
    Settle();
    clockwork.frames.clear();
    Step(1, 2 * frameSeconds + wokeLate);
    ASSERT_EQ(clockwork.frames.size(), 2u) << "one beat passed";
    EXPECT_NEAR(clockwork.frames[1], frameSeconds, 1e-5);

    // A wake that comes long after the moment it rested for is a machine that stood still, and a game that had gone
    // on playing would have taken that time in one long frame.
    clockwork.dueIn = 1.0f;
    Settle();
    clockwork.frames.clear();
    Step(1, 3);
    EXPECT_EQ(clockwork.frames.size(), 1u);
    clockwork.dueIn.reset();

    // A game that is moving is not resting, and takes a long frame as it comes.
    clockwork.moving = true;
    Settle();
    clockwork.frames.clear();
    Step(1, 3);
    EXPECT_EQ(clockwork.frames.size(), 1u);
}

// Holds one timer of each kind, and feeds the tick while asked to.
class Timekeeper : public Component {
public:
    Countdown game;
    Countdown real{Timeline::Real};
    Countdown wall{Timeline::Wall};
    Tick second{Timeline::Game, 1};
    bool feeding = false;
    int seconds = 0;

private:
    void Update() override
    {
        if (feeding)
            seconds += second.Take(Time().exactDeltaTime);
    }
};

TEST_F(Rest, EachTimerIsWaitedForOnItsOwnClock)
{
    Timekeeper& keeper = Spawn<Timekeeper>("keeper");
    Settle();
    const auto restsAfterStarting = [&](Countdown& timer, double seconds) {
        timer.Start(seconds);
        Step();
        return RestsFor();
    };
    EXPECT_NEAR(*restsAfterStarting(keeper.game, 2), 2 - frameSeconds, 1e-6);
    keeper.game.Stop();
    EXPECT_NEAR(*restsAfterStarting(keeper.real, 1.5), 1.5 - frameSeconds, 1e-6);
    keeper.real.Stop();

    // A moment of the calendar stays where it is on the calendar when the clock is set.
    EXPECT_NEAR(*restsAfterStarting(keeper.wall, 3), 3 - frameSeconds, 1e-3); // the calendar counts milliseconds
    clock.SetNow(clock.Now() + std::chrono::seconds(2));
    Step();
    EXPECT_NEAR(*RestsFor(), 1 - 2 * frameSeconds, 1e-3);

    // Once its moment has been seen it is due, and no longer wakes the game.
    Step(1, 1);
    EXPECT_TRUE(keeper.wall.IsDue());
    Step();
    EXPECT_EQ(RestsFor(), Wakes::never);
    keeper.wall.Stop();

    // Going to the background is drawn at once; after that, only game time stands still.
    keeper.game.Start(1);
    keeper.real.Start(4);
    window.next.paused = true;
    Step();
    EXPECT_FALSE(RestsFor());
    Settle();
    ASSERT_TRUE(RestsFor());
    EXPECT_NEAR(*RestsFor(), 4 - 11 * frameSeconds, 1e-6);
    window.next.paused = false;
    keeper.game.Stop();
    keeper.real.Stop();
}

TEST_F(Rest, ATickWakesTheGameOnlyWhileItIsFed)
{
    Timekeeper& keeper = Spawn<Timekeeper>("keeper");
    keeper.feeding = true;
    Settle();
    ASSERT_TRUE(RestsFor());
    EXPECT_NEAR(*RestsFor(), 1 - 10 * frameSeconds, 1e-5);

    Step(1, *RestsFor());
    EXPECT_EQ(keeper.seconds, 1) << "the period is complete in the frame that the rest woke for";
    Step(1, 2.5);
    EXPECT_EQ(keeper.seconds, 3) << "a long rest counts every period that it holds";
    EXPECT_NEAR(keeper.second.Gathered(), 0.5, 1e-5);

    keeper.feeding = false;
    Step();
    EXPECT_EQ(RestsFor(), Wakes::never);
}

// A span that ends on a frame's beat is measured alike, and its moment comes in the same frame, whether the frames up
// to it were many or few.
TEST_F(Rest, AMomentOnTheBeatComesAlikeHoweverTheFramesFell)
{
    Timekeeper& keeper = Spawn<Timekeeper>("keeper");
    Stopwatch watch;
    Settle();
    for (const int frames : {20, 30, 42, 153}) {
        SCOPED_TRACE(frames);
        const double span = frames * frameSeconds;
        const auto measure = [&](int steps, double secondsEach) {
            watch.Start();
            keeper.game.Start(span);
            Step(steps, secondsEach);
            EXPECT_TRUE(keeper.game.IsDue());
            return watch.Seconds();
        };
        const double stepped = measure(frames, frameSeconds);
        EXPECT_EQ(measure(1, span), stepped) << "resting";
        EXPECT_EQ(stepped, ToTheMicrosecond(span));
        Settle();
    }
}

// Fed a playing game's frames for two hours, a tick still falls on the beat of the second, as one fed a single long
// frame does: frames rounded to floats would have drifted past its tolerance.
TEST_F(Rest, ATickFedForHoursKeepsToTheBeat)
{
    Timekeeper& keeper = Spawn<Timekeeper>("keeper");
    keeper.feeding = true;
    Step();
    keeper.second.Restart();
    keeper.seconds = 0;
    constexpr int hours = 2;
    Step(hours * 3600 * 60);
    EXPECT_EQ(keeper.seconds, hours * 3600);
    EXPECT_LT(keeper.second.Gathered(), 1e-6);
}

} // namespace
} // namespace qorn
