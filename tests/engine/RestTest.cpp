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
            Wake().EveryFrame();
        if (dueIn)
            Wake().After(*dueIn);
    }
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

    // A game that is moving is not resting, and takes a long frame as it comes.
    clockwork.moving = true;
    Settle();
    clockwork.frames.clear();
    Step(1, 3);
    EXPECT_EQ(clockwork.frames.size(), 1u);
}

} // namespace
} // namespace qorn
