/*
 * Plays drags, flings and catches on a ScrollWindow frame by frame and checks the cell at its
 * corner once it has come to rest.
 */
#include "board/ScrollWindow.h"

#include <gtest/gtest.h>

namespace qorn {
namespace {

// Takes a copy, so one flung window can be settled at several frame rates. Five seconds must be
// enough for it to stop exactly on a cell.
GridCell Settle(ScrollWindow window, float framesPerSecond = 60)
{
    for (float time = 0; time < 5; time += 1 / framesPerSecond) {
        window.Snap();
        window.Glide(1 / framesPerSecond);
    }
    EXPECT_TRUE(window.IsStill());
    EXPECT_EQ(window.Fraction(), Vec2{});
    return window.Corner();
}

// Still frames after the eight moving ones let the finger's speed die away, so that letting go
// starts no glide.
ScrollWindow Flung(GridCell from, Vec2 eachFrame, int framesHeldStill = 0)
{
    ScrollWindow window;
    window.JumpTo(from);
    for (int frame = 0; frame < 8 + framesHeldStill; ++frame)
        window.Drag(frame < 8 ? eachFrame : Vec2{});
    window.Fling();
    return window;
}

TEST(ScrollWindow, LetGoBetweenCellsItDriftsToTheNearer)
{
    // A cell is 51 wide: 0.3 of one to the left brings column 5.3, which goes back to 5, and 0.6
    // up brings row 5.6, which goes on to 6.
    EXPECT_EQ(Settle(Flung({5, 5}, Vec2{-0.3f, 0.6f} * 51 / 8, 8)), (GridCell{5, 6}));
    EXPECT_EQ(Settle(Flung({5, 5}, Vec2{-2.95f, -2.95f} * 51 / 8, 8)), (GridCell{8, 2}));
}

TEST(ScrollWindow, AFlingGlidesOnAsFarAtAnyFrameRate)
{
    // The finger carries it eight cells, and the glide nine or ten more.
    const ScrollWindow window = Flung({100, 100}, {-51, -51});
    for (const float framesPerSecond : {20.0f, 60.0f, 144.0f})
        EXPECT_EQ(Settle(window, framesPerSecond), (GridCell{118, 82}));
}

TEST(ScrollWindow, AFingerCatchesAGlide)
{
    ScrollWindow window = Flung({100, 100}, {-51, 0});
    window.Catch();
    // The drag ends at 108; uncaught, the fling above went on to 118.
    EXPECT_EQ(Settle(window), (GridCell{109, 100}));
}

TEST(ScrollWindow, StopsAtTheGridsEdges)
{
    EXPECT_EQ(Settle(Flung({220, 14}, {-51, -51})), (GridCell{234, 0}));
    // Not settled first: the drag itself must stop at the edge.
    EXPECT_EQ(Flung({1, 233}, {51, 51}).Corner(), (GridCell{0, 234}));
}

} // namespace
} // namespace qorn
