// The position of the board's window over the grid. It follows a finger, glides on when let go, slows down, and always
// comes to rest on whole cells.
#pragma once

#include "platform/Geometry.h"
#include "puzzle/PuzzleSets.h"

#include <array>

namespace qorn {

class ScrollWindow {
public:
    // The top left cell, and how far beyond it the window lies.
    GridCell Corner() const { return {static_cast<int>(gridX.position), static_cast<int>(gridY.position)}; }
    Vec2 Fraction() const;

    bool IsStill() const { return gridX.speed == 0 && gridY.speed == 0; }

    void JumpTo(GridCell corner);
    void Stop();

    // A finger comes down: a glide goes on, slowly.
    void Catch();

    // Once a frame while a finger has hold of the window, with its movement in board units.
    void Drag(Vec2 moved);

    // The finger lifts: the window takes its recent speed.
    void Fling();

    // Sets a window that has stopped between cells drifting to the nearer one.
    void Snap();
    void Glide(float seconds);

private:
    struct Axis {
        void Drag(float units);
        void Fling();
        void Snap();
        void Step();

        float position = 0;            // cells
        float speed = 0;               // hundredths of a cell a step
        std::array<float, 8> recent{}; // the finger's speeds, newest first
    };

    Axis gridX;
    Axis gridY;
};

} // namespace qorn
