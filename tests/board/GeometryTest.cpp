/*
 * Checks the sums that turn grid cells into points on the board and back, for the letters, the
 * bars laid over words and the zooming map. The layout tests go round in a circle: CentreOf gives
 * a point, and CellAt or IconAt must lead back to the same cell. The map tests drive a MapZoom by
 * hand with Advance and CountDown, then build a MapLayout from its zoom and pan to see what is in
 * view.
 */
#include "board/BoardGeometry.h"
#include "board/MapZoom.h"
#include "harness/EngineTest.h"

#include <gtest/gtest.h>

namespace qorn {
namespace {

constexpr Vec2 corners[] = {{-1, -1}, {-1, 1}, {1, -1}, {1, 1}};
// Centred on the origin, with y pointing up, while rows count downwards from the top.
constexpr Rect board = Rect::Around({}, {boardSize, boardSize});

TEST(LetterLayout, EveryPointOfACellPicksIt)
{
    for (const LetterLayout layout :
         {LetterLayout{}, {.side = 10}, {.side = 4}, {.side = 9}, {.scrolled{0.7f, 0.3f}}}) {
        // Just under half a cell: at 0.5 the point would lie on the border between two cells, and
        // either could be picked.
        const float reach = 0.49f * boardSize / static_cast<float>(layout.side);
        for (int i = 0; i < windowTiles * windowTiles; ++i) {
            const GridCell cell{i % windowTiles, i / windowTiles};
            for (const Vec2 corner : corners) {
                // Tiles of a scrolled layout, or of one with few letters, can reach past the
                // board. CellAt answers for points out there with a cell in view, so they are left
                // out here.
                if (const Vec2 point = layout.CentreOf(cell) + corner * reach; board.Contains(point)) {
                    ASSERT_EQ(layout.CellAt(point), cell) << "side " << layout.side << ", tile " << i;
                }
            }
        }
    }
}

TEST(LetterLayout, BeyondTheEdgePicksTheNearestCellInView)
{
    EXPECT_EQ(LetterLayout{}.CellAt({-900, 900}), (GridCell{0, 0}));
    EXPECT_EQ(LetterLayout{}.CellAt({900, -900}), (GridCell{12, 12}));
    // With five cells to a side the columns end at 4, and y = 0 falls in the middle row, 2.
    EXPECT_EQ(LetterLayout{.side = 5}.CellAt({900, 0}), (GridCell{4, 2}));
    // Scrolled by half a cell, the window shows part of one more column, so the nearest cell at
    // the right is 13 and not 12.
    EXPECT_EQ((LetterLayout{.scrolled{0.5f, 0}}.CellAt({900, -900})), (GridCell{13, 12}));
}

TEST(BarPose, LiesAlongItsLetters)
{
    // The picture is the line's length in cells, rounded and at most 12. From {2, 3} to {6, 7} is
    // 4 * 1.414 = 5.66, so picture 6; from corner to corner is about 17, so 12. A line drawn
    // backwards gets the same pose.
    const struct {
        Placement line;
        float rotation;
        int picture;
    } cases[] = {
        {{{2, 3}, {6, 3}}, 0, 4},   {{{5, 12}, {5, 0}}, 90, 12}, {{{2, 3}, {6, 7}}, 135, 6},
        {{{6, 7}, {2, 3}}, 135, 6}, {{{0, 2}, {2, 0}}, 45, 3},   {{{0, 0}, {12, 12}}, 135, 12},
    };
    for (const auto& [line, rotation, picture] : cases) {
        const LetterLayout layout{.scrolled{0.25f, 0.5f}};
        const Vec2 from = layout.CentreOf(line.start);
        const Vec2 to = layout.CentreOf(line.end);
        const auto expectOver = [&](const BarPose& pose, float pictureCell) {
            EXPECT_EQ(pose.picture, picture);
            EXPECT_EQ(pose.rotation, rotation);
            EXPECT_NEAR(Length(pose.centre - (from + to) / 2), 0, 0.01f);
            // A picture spans one cell more than its number, since the bar covers both end
            // letters. Where the number stops at 12, the scale has to make up the rest.
            const float length = pose.scale.x * pictureCell * static_cast<float>(picture + 1);
            EXPECT_NEAR(length, Length(to - from) + mainCellSize, 0.021f * length + 1);
        };
        expectOver(FoundBarPose(layout, line), 51);
        // Selection pictures below 9 are drawn with cells of 102, twice the size of the others, so
        // their scale is half as large.
        expectOver(SelectionBarPose(layout, line), picture < 9 ? 102 : 51);
    }
}

// The zoom waits on the engine's timers.
using MapZooming = EngineTest;

TEST_F(MapZooming, ZoomingInKeepsTheIconInViewAndUnderTheFinger)
{
    for (const GridCell focus : {GridCell{0, 0}, {9, 8}, {18, 0}, {18, 18}}) {
        MapZoom zoom;
        zoom.ZoomIn();
        // Every step on the way is checked, not just the end: the icon must not slip from under
        // the finger in the middle of the zoom.
        while (!zoom.IsZoomedIn()) {
            zoom.Advance(0.05f, focus);
            const MapLayout layout{.zoom = zoom.mapzoomMode, .pan = zoom.pan};
            for (const Vec2 corner : corners) {
                const Vec2 point = layout.CentreOf(focus) + corner * (0.49f * MapLayout::iconStep * layout.Scale());
                EXPECT_TRUE(board.Contains(point));
                EXPECT_EQ(layout.IconAt(point), focus);
            }
        }
    }
}

TEST_F(MapZooming, PansNoFurtherThanTheMapsEdgeAndZoomsOutWhenLeftAlone)
{
    MapZoom zoom;
    zoom.ZoomIn();
    zoom.Advance(1, {9, 9});
    zoom.CountDown(4);
    // Pushes the map left and down far beyond its limit, so its top right corner must be what
    // stays in view.
    zoom.PanBy({-5000, -5000});
    zoom.CountDown(4);
    zoom.Advance(4, {9, 9});
    const MapLayout layout{.zoom = zoom.mapzoomMode, .pan = zoom.pan};
    EXPECT_TRUE(board.Contains(layout.CentreOf({18, 0})));
    // Fails too if the map has already zoomed out, as column 10 would then be in view.
    EXPECT_FALSE(board.Contains(layout.CentreOf({10, 0})));

    zoom.CountDown(1.1f);
    zoom.Advance(1, {9, 9});
    EXPECT_EQ(zoom.mapzoomMode, 0);
    EXPECT_EQ(zoom.pan, Vec2{});
}

TEST_F(MapZooming, OnAScreenWiderThanTheZoomedMapItStaysInTheMiddle)
{
    constexpr float zoomedWidth = MapLayout::size * (1 + MapLayout::growth);
    MapZoom zoom;
    // The screen is twice as wide as the zoomed map, so there is nothing to pan to, and the first
    // and last columns must stay equally far from x = 0.
    zoom.SetShownWidth(2 * zoomedWidth);
    zoom.ZoomIn();
    zoom.Advance(1, {0, 0});
    for (const float way : {-5000.0f, 5000.0f}) {
        zoom.PanBy({way, 0});
        zoom.Advance(10, {0, 0});
        const MapLayout layout{.zoom = zoom.mapzoomMode, .pan = zoom.pan};
        const float left = layout.CentreOf({0, 0}).x;
        const float right = layout.CentreOf({MainSet::sectionsAcross - 1, 0}).x;
        EXPECT_NEAR(left + right, 0, 0.01f) << way;
    }
}

} // namespace
} // namespace qorn
