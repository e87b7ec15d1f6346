// The sprites of the letters in the board's window. They are made once; scrolling moves them by less than a cell and
// changes their letters.
#pragma once

#include "board/BoardGeometry.h"
#include "ui/KestruneSprite.h"
#include "ui/Nui.h"

namespace qorn {

class TileWindow {
public:
    static constexpr char blank = ' ';
    static constexpr char lockedLetter = '?';

    void Create();
    void SetHidden(bool hidden);

    void SetLetter(GridCell cell, char letter);
    char LetterAt(GridCell cell) const { return tiles[Index(cell)].letter; }
    const KestruneSprite& SpriteAt(GridCell cell) const { return *tiles[Index(cell)].textsprite; }

    // Whether a straight line's letters, from its start, are those.
    bool Spells(const Placement& line, std::string_view letters) const;

    // The line's letters swell, light up and settle again.
    void Pop(const Placement& line);
    void AdvancePops(float seconds);

    // Pops keep to their letters when the window moves by so many cells.
    void FollowWindow(GridCell moved);

    // Lights a letter for the next Paint only.
    void Highlight(GridCell cell) { tiles[Index(cell)].highlighted = true; }

    void Place(const LetterLayout& layout);
    void Paint(float alpha);

private:
    struct gridTile {
        KestruneSprite* textsprite = nullptr;
        char letter = 0;
        float scaletimer = 0; // what is left of its pop, from 1
        bool highlighted = false;
    };

    static int Index(GridCell cell) { return cell.y * windowTiles + cell.x; }

    std::array<gridTile, windowTiles * windowTiles> tiles;
    std::array<Nui::Frame, 27> pictures; // A to Z, then the question mark
};

} // namespace qorn
