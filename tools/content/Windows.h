// The positions of the board's window over the main puzzle, each named by its top left cell, and what they list.
#pragma once

#include "puzzle/PuzzleData.h"

namespace qorn::content {

inline constexpr int windowsAcross = MainSet::side - MainSet::sectionSide + 1;

std::vector<GridCell> AllWindows();
std::vector<GridCell> WindowsShowing(const Placement& place);
std::vector<GridCell> WindowsOverlapping(int section);

// The section words and secret words that are listed there, placed in cells of the window.
std::vector<PuzzleWord> WordsAt(const MainPuzzle& puzzle, GridCell window);

// Counts, for every position, the words that lie wholly inside the window.
class WindowTally {
public:
    void Add(const Placement& place);
    int MostAlongside(const Placement& place) const;

private:
    std::vector<int> counts = std::vector<int>(windowsAcross * windowsAcross);
};

// The entries of one kind of list, placed in the whole grid.
class Listing {
public:
    explicit Listing(int limit) : limit(limit) {}

    void Add(const PuzzleWord& word);

    // No window would pass the limit, or list the word with one that clashes.
    bool HasRoomFor(const PuzzleWord& word) const;

private:
    int limit;
    std::vector<PuzzleWord> words;
    WindowTally tally;
};

} // namespace qorn::content
