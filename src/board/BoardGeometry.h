// Where things lie on the board, in the grid camera's world. Drawing and hit-testing both ask these two layouts, so a
// touch picks whatever is drawn under it.
#pragma once

#include "platform/Geometry.h"
#include "puzzle/PuzzleData.h"

namespace qorn {

// The window holds one row and column more than it shows, to fill the gap while it is between cells.
inline constexpr int windowTiles = MainSet::sectionSide + 1;
inline constexpr float mainCellSize = 51;
inline constexpr float boardSize = mainCellSize * MainSet::sectionSide;

// A place or distance in cells. Like rows, y counts downwards.
constexpr Vec2 InCells(GridCell cell)
{
    return {static_cast<float>(cell.x), static_cast<float>(cell.y)};
}

// The window's letters, which fill the board however many there are.
struct LetterLayout {
    int side = MainSet::sectionSide;
    Vec2 scrolled; // the fractions of a cell by which the window lies beyond its top left one

    // On the way to the map the board shrinks and moves off.
    float shrink = 1;
    Vec2 centre;

    // Against the main puzzle's at rest.
    float Scale() const { return shrink * MainSet::sectionSide / static_cast<float>(side); }

    Vec2 CentreOf(Vec2 cell) const;
    Vec2 CentreOf(GridCell cell) const { return CentreOf(InCells(cell)); }

    // Beyond the board's edge, the nearest cell in view.
    GridCell CellAt(Vec2 point) const;
};

// The map's icons, one to a section. Their cells are columns and rows of sections.
struct MapLayout {
    static constexpr float iconStep = 34.7f;
    static constexpr float size = iconStep * MainSet::sectionsAcross;
    static constexpr float growth = 1.5f; // when fully zoomed in

    int side = MainSet::sectionsAcross;
    float zoom = 0; // 0 to 1
    Vec2 pan;       // of the map's top left corner

    float Scale() const { return 1 + growth * zoom; }
    Vec2 CentreOf(GridCell icon) const;

    // Beyond the map's edge, the nearest icon.
    GridCell IconAt(Vec2 point) const;
};

// How one of a bar's thirteen pictures is laid over a line of letters.
struct BarPose {
    static constexpr int pictures = 13;

    Vec2 centre;
    float rotation = 0;
    int picture = 0; // picture n is n + 1 cells long
    Vec2 scale;
};

BarPose FoundBarPose(const LetterLayout& layout, const Placement& line);
BarPose SelectionBarPose(const LetterLayout& layout, const Placement& line);

} // namespace qorn
