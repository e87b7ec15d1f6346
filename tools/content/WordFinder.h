// Finds the words of a list in a grid of letters, in all eight directions.
#pragma once

#include "puzzle/PuzzleData.h"

#include <span>

namespace qorn::content {

// A square part of a grid whose letters run row by row. Cells count from the corner of the whole grid.
struct GridView {
    std::string_view letters;
    int gridSide;
    GridCell corner{};
    int side = gridSide;

    bool Contains(GridCell cell) const
    {
        return cell.x >= corner.x && cell.y >= corner.y && cell.x < corner.x + side && cell.y < corner.y + side;
    }

    // Nothing but A to Z counts as a letter.
    bool HasLetter(GridCell cell) const { return Contains(cell) && At(cell) >= 'A' && At(cell) <= 'Z'; }
    char At(GridCell cell) const { return letters[cell.y * gridSide + cell.x]; }
};

struct Reading {
    int word; // its index in the list
    Placement place;
};

class WordFinder {
public:
    WordFinder() = default;
    explicit WordFinder(std::span<const std::string> words);
    explicit WordFinder(std::span<const PuzzleWord> words);

    std::vector<Reading> FindAll(const GridView& grid) const;
    std::vector<Reading> FindThrough(const GridView& grid, GridCell cell) const;

private:
    struct Node {
        std::array<std::uint16_t, 26> next{}; // 0 for none
        int word = -1;
    };

    void Add(std::string_view letters, int word);
    void Read(const GridView& grid, GridCell start, GridCell step, int leastLength, std::vector<Reading>& found) const;

    std::vector<Node> trie{1};
    int longest = 0;
};

// Whether every cell of `part` is one of `whole`.
bool LiesInside(const Placement& part, const Placement& whole);

} // namespace qorn::content
