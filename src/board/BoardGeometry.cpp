#include "board/BoardGeometry.h"

namespace qorn {
namespace {

constexpr float diagonalStretch = 1.414f;
constexpr Vec2 rowsRunDown{1, -1};

// The cell under a point that is given in cells, on a square that shows `side` of them from `first`.
GridCell NearestCell(Vec2 point, int side, Vec2 first = {})
{
    const float farEdge = static_cast<float>(side) - 0.001f;
    return {static_cast<int>(first.x + std::clamp(point.x, 0.0f, farEdge)),
            static_cast<int>(first.y + std::clamp(point.y, 0.0f, farEdge))};
}

bool IsDiagonal(const Placement& line)
{
    return line.start.x != line.end.x && line.start.y != line.end.y;
}

float RotationOf(const Placement& line)
{
    const GridCell step = line.Step();
    if (step.y == 0)
        return 0;
    if (step.x == 0)
        return 90;
    return step.x == step.y ? 135 : 45;
}

// The picture with as many cells as the line has letters, which fits unless the line is diagonal.
BarPose PlainPose(const LetterLayout& layout, const Placement& line)
{
    return {.centre = layout.CentreOf((InCells(line.start) + InCells(line.end)) / 2),
            .rotation = RotationOf(line),
            .picture = std::min(line.Length(), BarPose::pictures) - 1,
            .scale{layout.Scale(), layout.Scale()}};
}

// Takes the picture nearest to a length, in cells beyond the first, and stretches it to that.
void Stretch(BarPose& pose, float length)
{
    pose.picture = std::min(static_cast<int>(length + 0.5f), BarPose::pictures - 1);
    pose.scale.x *= length / static_cast<float>(pose.picture);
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

BarPose FoundBarPose(const LetterLayout& layout, const Placement& line)
{
    BarPose pose = PlainPose(layout, line);
    if (IsDiagonal(line))
        Stretch(pose, static_cast<float>(line.Length() - 1) * diagonalStretch);
    return pose;
}

BarPose SelectionBarPose(const LetterLayout& layout, const Placement& line)
{
    constexpr int doubleSizePictures = 9;
    constexpr float inset = 0.98f;
    constexpr float diagonalInset = 0.955f;

    BarPose pose = PlainPose(layout, line);
    if (IsDiagonal(line)) {
        Stretch(pose, static_cast<float>(line.Length()) * diagonalStretch - 1);
        pose.scale *= diagonalInset;
    }
    pose.scale *= pose.picture < doubleSizePictures ? inset / 2 : inset;
    return pose;
}

} // namespace qorn
