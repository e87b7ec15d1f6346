/*
 * Feeds a TouchTracker presses, moves, releases and pinches, and reads back the touches it gives
 * for each frame. Frames writes them as text and moves the fixture's own clock on by a sixtieth of
 * a second a frame; time and touches carry over between calls.
 */
#include "platform/TouchTracker.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace qorn {
namespace {

class TouchTrackerTest : public ::testing::Test {
protected:
    static constexpr auto mouse = TouchTracker::mouse;

    // Such as "B0@10 M1@30 | E0@10": each touch's phase, finger and x, frame by frame.
    std::string Frames(int count)
    {
        // The letter is picked by the phase's number, so "BMSEC" must follow the order of the
        // enum.
        std::string text;
        for (int frame = 0; frame < count; ++frame) {
            tracker.NextFrame(now += 1.0 / 60, touches);
            text += frame > 0 ? "| " : "";
            for (const Touch& touch : touches)
                text +=
                    fmt::format("{}{}@{} ", "BMSEC"[static_cast<int>(touch.phase)], touch.fingerId, touch.position.x);
        }
        return text;
    }

    TouchTracker tracker;
    std::vector<Touch> touches;
    double now = 0;
};

TEST_F(TouchTrackerTest, SpreadsWhatHappensInOneFrameOverSeveral)
{
    tracker.Press(mouse, {10, 0});
    tracker.Release(mouse);
    tracker.Press(mouse, {12, 0});
    tracker.Move(mouse, {50, 0});
    tracker.Release(mouse);
    tracker.Move(mouse, {90, 0});
    EXPECT_EQ(Frames(3), "B0@10 | E0@10 | B0@12 ");
    // The second press came soon after the first and 2 away from it, so it counts as a double tap.
    EXPECT_EQ(touches[0].tapCount, 2);
    EXPECT_EQ(Frames(3), "M0@50 | E0@50 | ");
}

TEST_F(TouchTrackerTest, IgnoresJitterButNotASlowDrag)
{
    tracker.Press(mouse, {10, 0});
    Frames(1);
    // 2 off on each axis is still jitter; 3 is a move, and its delta counts from the 10 last
    // reported, not from 12.
    tracker.Move(mouse, {12, -2});
    EXPECT_EQ(Frames(1), "S0@10 ");
    tracker.Move(mouse, {13, 0});
    EXPECT_EQ(Frames(1), "M0@13 ");
    EXPECT_EQ(touches[0].deltaPosition, Vec2(3, 0));
}

TEST_F(TouchTrackerTest, KeepsFingersApartAndCancelsThoseThatBegan)
{
    tracker.Press(700, {10, 0});
    tracker.Press(800, {20, 0});
    tracker.Release(700);
    EXPECT_EQ(Frames(2), "B0@10 B1@20 | E0@10 S1@20 ");
    // Finger 700 has lifted, so its number 0 goes to the new one.
    tracker.Press(900, {30, 0});
    EXPECT_EQ(Frames(1), "S1@20 B0@30 ");

    tracker.Move(800, {60, 0});
    tracker.Press(mouse, {40, 0});
    // The move to 60 and the mouse's press have not been in a frame yet, and both are dropped.
    tracker.CancelAll();
    tracker.Release(800);
    EXPECT_EQ(Frames(2), "C1@20 C0@30 | ");
}

TEST_F(TouchTrackerTest, PinchesOnceForABurstOfTheWheel)
{
    tracker.Pinch();
    EXPECT_EQ(Frames(1), "B0@-1100 B1@-900 ");
    // A pinch is already running, so this adds no second pair: the two fingers close in by 30 each
    // for two frames, then are cancelled.
    tracker.Pinch();
    EXPECT_EQ(Frames(4), "M0@-1070 M1@-930 | M0@-1040 M1@-960 | C0@-1040 C1@-960 | ");
}

} // namespace
} // namespace qorn
