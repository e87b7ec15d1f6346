/*
 * Keeps one sprite, letter and pop timer for each cell of the window. Create must run first, since
 * the other methods follow the sprite pointers it sets. SetLetter swaps a sprite's picture, while
 * Place and Paint turn the timers into size and colour, and AdvancePops runs them down. When the
 * window moves, FollowWindow shifts the timers alone; the letters have to be set again by the
 * caller.
 */
#include "board/TileWindow.h"

#include "board/Palette.h"
#include "shell/Renderers.h"
#include "ui/SpriteExample.h"

#include <fmt/core.h>

namespace qorn {
namespace {

constexpr float pictureScale = 0.45f;
constexpr float letterScale = 0.55f; // in the main puzzle
constexpr float popSeconds = 0.5f;
constexpr float popGrowth = 0.875f;

// The inverse of Index: cells run along a row first, then down to the next.
constexpr GridCell CellOf(int index)
{
    return {index % windowTiles, index / windowTiles};
}

constexpr bool IsInWindow(GridCell cell)
{
    return cell.x >= 0 && cell.x < windowTiles && cell.y >= 0 && cell.y < windowTiles;
}

// Greatest half-way through the pop.
float Swell(float scaletimer)
{
    // A timer of 1 or 0 gives the plain size; 0.5 gives 1 + 0.875 * 2 * 0.5 = 1.875 times it.
    return 1 + popGrowth * 2 * std::min(scaletimer, 1 - scaletimer);
}

Colour Mix(Colour from, Colour to, float share)
{
    return {std::lerp(from.r, to.r, share), std::lerp(from.g, to.g, share), std::lerp(from.b, to.b, share)};
}

SceneObject& LetterLayer()
{
    return *SpriteExample::comp().TrophyAtlasSpriteToClone->Object().Parent();
}

} // namespace

void TileWindow::Create()
{
    const NuiControlRenderer& renderer = Renderers::comp().gridBlendRenderer;
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        pictures[letter - 'A'] = renderer.FrameOf(fmt::format("Letter_{}.png", letter));
    pictures.back() = renderer.FrameOf("Letter_QuestionMark.png");

    SetHidden(true);
    for (int i = 0; i < std::ssize(tiles); ++i) {
        // Row first, then column.
        const std::string name = fmt::format("{},{}", CellOf(i).y, CellOf(i).x);
        tiles[i].textsprite = &SpriteExample::comp().TrophyAtlasSpriteToClone->Clone(name);
    }
}

void TileWindow::SetHidden(bool hidden)
{
    LetterLayer().SetActive(!hidden);
}

void TileWindow::SetLetter(GridCell cell, char letter)
{
    gridTile& tile = tiles[Index(cell)];
    // A tile starts with letter 0, which is not blank, so even a first blank gets through and
    // switches its sprite off.
    if (std::exchange(tile.letter, letter) == letter)
        return;

    KestruneSprite& sprite = *tile.textsprite;
    sprite.Object().SetActive(letter != blank);
    if (letter == blank)
        return;
    // Past this point a letter that is not the locked one must lie in A to Z, as it indexes the
    // pictures directly.
    const Nui::Frame& picture = letter == lockedLetter ? pictures.back() : pictures[letter - 'A'];
    sprite.minUV = picture.minUV;
    sprite.maxUV = picture.maxUV;
    sprite.size = picture.size * pictureScale;
    sprite.Initialise();
}

bool TileWindow::Spells(const Placement& line, std::string_view letters) const
{
    if (line.Length() != std::ssize(letters))
        return false;
    for (int i = 0; i < std::ssize(letters); ++i)
        if (LetterAt(line.At(i)) != letters[i])
            return false;
    return true;
}

void TileWindow::Pop(const Placement& line)
{
    for (int i = 0; i < line.Length(); ++i)
        if (IsInWindow(line.At(i)))
            tiles[Index(line.At(i))].scaletimer = 1;
}

void TileWindow::AdvancePops(float seconds)
{
    // The timer falls from 1 to 0 in half a second and stops there, whatever the length of the
    // last frame.
    for (gridTile& tile : tiles)
        tile.scaletimer = std::max(tile.scaletimer - seconds / popSeconds, 0.0f);
}

void TileWindow::FollowWindow(GridCell moved)
{
    // The timers are read from a copy, because a tile may need the value of one that this loop has
    // already overwritten.
    const auto before = tiles;
    for (int i = 0; i < std::ssize(tiles); ++i) {
        const GridCell source = CellOf(i) + moved;
        // Cells that have just come into the window start at rest.
        tiles[i].scaletimer = IsInWindow(source) ? before[Index(source)].scaletimer : 0;
    }
}

void TileWindow::Place(const LetterLayout& layout)
{
    for (int i = 0; i < std::ssize(tiles); ++i) {
        // Once the board has shrunk, its edge no longer hides the spare row and column.
        const bool exposed = layout.shrink < 1 && std::max(CellOf(i).x, CellOf(i).y) >= layout.side;
        const float scale = exposed ? 0 : letterScale * layout.Scale() * Swell(tiles[i].scaletimer);
        SceneObject& object = tiles[i].textsprite->Object();
        object.localPosition = layout.CentreOf(CellOf(i));
        object.localScale = {scale, scale};
    }
}

// A pop is lit while it grows, and fades as it shrinks.
void TileWindow::Paint(float alpha)
{
    const Palette& palette = CurrentPalette();
    for (gridTile& tile : tiles) {
        // A popping letter is fully lit until its timer falls to 0.5, then fades: at 0.25 it is
        // half lit. Reading the highlight also lowers it.
        const float lit = std::exchange(tile.highlighted, false) ? 1 : std::min(2 * tile.scaletimer, 1.0f);
        const Colour plain = palette.letteringridcol;
        const Colour colour = (lit > 0 ? Mix(plain, palette.letteringridhighlightedcol, lit) : plain).WithAlpha(alpha);
        // The mesh is touched only when the colour has really changed.
        if (std::exchange(tile.textsprite->color, colour) != colour)
            tile.textsprite->UpdateMeshColors();
    }
}

} // namespace qorn
