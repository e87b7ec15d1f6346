#include "board/ScrollWindow.h"

#include "board/BoardGeometry.h"

#include <numeric>

namespace qorn {
namespace {

constexpr float lastPosition = MainSet::side - MainSet::sectionSide;

// A glide runs in fixed steps, so that it goes as far at any frame rate.
constexpr float stepsPerSecond = 600;
constexpr float friction = 0.995f;
constexpr float speedPerUnit = 0.1f; // for each unit that the finger moves in a frame
constexpr float caughtSpeed = 0.5f;
constexpr float snapSpeed = 0.1f;

// It never goes slower than a crawl, and stops once that has carried it just past a whole cell.
constexpr float crawlSpeed = 0.45f;
constexpr float justPast = 0.1f;

float FractionOf(float position)
{
    return position - std::floor(position);
}

} // namespace

Vec2 ScrollWindow::Fraction() const
{
    return {FractionOf(gridX.position), FractionOf(gridY.position)};
}

void ScrollWindow::JumpTo(GridCell corner)
{
    gridX = {.position = InCells(corner).x};
    gridY = {.position = InCells(corner).y};
}

void ScrollWindow::Stop()
{
    gridX.speed = gridY.speed = 0;
}

void ScrollWindow::Catch()
{
    for (Axis* axis : {&gridX, &gridY}) {
        axis->speed = std::clamp(axis->speed, -caughtSpeed, caughtSpeed);
        axis->recent = {};
    }
}

// The letters go with the finger, so the window goes against it.
void ScrollWindow::Drag(Vec2 moved)
{
    gridX.Drag(-moved.x);
    gridY.Drag(moved.y);
}

void ScrollWindow::Fling()
{
    gridX.Fling();
    gridY.Fling();
}

void ScrollWindow::Snap()
{
    gridX.Snap();
    gridY.Snap();
}

void ScrollWindow::Glide(float seconds)
{
    for (int steps = static_cast<int>(seconds * stepsPerSecond); steps > 0 && !IsStill(); --steps) {
        gridX.Step();
        gridY.Step();
    }
}

void ScrollWindow::Axis::Drag(float units)
{
    position = std::clamp(position + units / mainCellSize, 0.0f, lastPosition);
    speed = 0;
    std::shift_right(recent.begin(), recent.end(), 1);
    recent.front() = units * speedPerUnit;
}

void ScrollWindow::Axis::Fling()
{
    speed = std::reduce(recent.begin(), recent.end()) / static_cast<float>(recent.size());
}

void ScrollWindow::Axis::Snap()
{
    if (const float fraction = FractionOf(position); speed == 0 && fraction > 0)
        speed = fraction < 0.5f ? -snapSpeed : snapSpeed;
}

void ScrollWindow::Axis::Step()
{
    position += speed / 100;
    speed *= friction;

    if (speed != 0 && std::abs(speed) < crawlSpeed) {
        speed = std::copysign(crawlSpeed, speed);
        if (speed > 0 ? FractionOf(position) < justPast : FractionOf(position) > 1 - justPast) {
            position = std::round(position);
            speed = 0;
        }
    }
    if (position < 0 || position >= lastPosition) {
        position = std::clamp(position, 0.0f, lastPosition);
        speed = 0;
    }
}

} // namespace qorn
