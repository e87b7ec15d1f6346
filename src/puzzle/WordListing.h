// Which words belong to a position of the board's window: those that lie wholly inside it. The word list shows them,
// and the puzzle validator proves that every position gives a list that can be played.
#pragma once

#include "puzzle/PuzzleData.h"

#include <algorithm>
#include <functional>

namespace qorn {

struct ListedEntry {
    static constexpr int secretWord = -1;
    static constexpr int hiddenName = -2;

    const PuzzleWord* word = nullptr;
    int puzzleNum = 0;          // its section, or one of the two values above
    int wordOrder = 0;          // its index in its section, in the message or among the names
    int wordnumberinPuzzle = 0; // the number of its found flag
    Placement place;            // in cells of the window
};

// `window` is the top left cell in the main grid. Each of these appends to `list`.
void ListSectionWords(const MainPuzzle& puzzle, GridCell window, std::vector<ListedEntry>& list);
void ListSecretWords(const MainPuzzle& puzzle, GridCell window, std::vector<ListedEntry>& list);
void ListNames(const MainPuzzle& puzzle, GridCell window, std::vector<ListedEntry>& list);

// A kids puzzle or quick level, which is always in view whole.
void ListWholePuzzle(const PuzzleData& puzzle, int puzzleNum, std::vector<ListedEntry>& list);

// The list's order: shortest shown text first, and otherwise as collected. `shownText` gives an entry's text.
template <typename Entry, typename ShownText>
void SortForDisplay(std::vector<Entry>& list, ShownText shownText)
{
    std::ranges::stable_sort(list, {}, [&](const Entry& entry) { return std::invoke(shownText, entry).size(); });
}

} // namespace qorn
