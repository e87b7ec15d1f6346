/*
 * Turns cells into points of the world and back, for the letter window and for the section map.
 * Each layout's two methods undo one another with the same scale and flip, so a change to one
 * needs the same change in the other. The bar poses are built on the letter layout, and so shrink
 * and move with the board.
 */
#include "board/BoardGeometry.h"

namespace qorn {
namespace {

// Rows count downwards and the world's y upwards. The flip is its own inverse, so one factor
// serves both directions.
constexpr Vec2 rowsRunDown{1, -1};

// The cell under a point that is given in cells, on a square that shows `side` of them from `first`.
GridCell NearestCell(Vec2 point, int side, Vec2 first = {})
{
    // Just short of `side`, so that a point on or past the far edge still truncates to the last
    // cell: with a side of 10, 9.999 gives cell 9. If `first` is 0.5, it gives 10, the window's
    // extra cell.
    const float farEdge = static_cast<float>(side) - 0.001f;
    return {static_cast<int>(first.x + std::clamp(point.x, 0.0f, farEdge)),
            static_cast<int>(first.y + std::clamp(point.y, 0.0f, farEdge))};
}

float RotationOf(const Placement& line)
{
    const GridCell step = line.Step();
    if (step.y == 0)
        return 0;
    if (step.x == 0)
        return 90;
    // A step of (1, 1) runs down to the right on the screen, and (-1, -1) is the same line read
    // backwards, so both give 135.
    return step.x == step.y ? 135 : 45;
}

} // namespace

Vec2 LetterLayout::CentreOf(Vec2 cell) const
{
    const float middle = static_cast<float>(side - 1) / 2;
    return centre + (cell - scrolled - Vec2{middle, middle}) * rowsRunDown * (mainCellSize * Scale());
}

GridCell LetterLayout::CellAt(Vec2 point) const
{
    const float half = static_cast<float>(side) / 2;
    return NearestCell((point - centre) * rowsRunDown / (mainCellSize * Scale()) + Vec2{half, half}, side, scrolled);
}

Vec2 MapLayout::CentreOf(GridCell icon) const
{
    const Vec2 fromCorner = (InCells(icon) + Vec2{0.5f, 0.5f}) * (iconStep * Scale());
    return pan + (fromCorner - Vec2{size, size} / 2) * rowsRunDown;
}

GridCell MapLayout::IconAt(Vec2 point) const
{
    const Vec2 fromCorner = (point - pan) * rowsRunDown + Vec2{size, size} / 2;
    return NearestCell(fromCorner / (iconStep * Scale()), side);
}

// A diagonal is not a whole number of cells long, so it takes the nearest picture and stretches it.
BarPose FoundBarPose(const LetterLayout& layout, const Placement& line)
{
    const Vec2 from = InCells(line.start);
    const Vec2 to = InCells(line.end);
    const float reach = Length(to - from);
    // The reach runs between the centres of the end cells, one less than the letters in a straight
    // line. Five letters reach 4 and take picture 4 unstretched; on a diagonal they reach 5.66,
    // take picture 6 and are scaled by 6.66 / 7.
    const int picture = std::min(static_cast<int>(std::lround(reach)), BarPose::pictures - 1);
    return {.centre = layout.CentreOf((from + to) / 2),
            .rotation = RotationOf(line),
            .picture = picture,
            .scale = Vec2{(reach + 1) / static_cast<float>(picture + 1), 1} * layout.Scale()};
}

BarPose SelectionBarPose(const LetterLayout& layout, const Placement& line)
{
    constexpr int doubleSizePictures = 9;
    constexpr float inset = 0.98f;

    BarPose pose = FoundBarPose(layout, line);
    // Pictures 0 to 8 end up at 0.49 of the found bar's scale, longer ones at 0.98.
    pose.scale *= pose.picture < doubleSizePictures ? inset / 2 : inset;
    return pose;
}

} // namespace qorn
