// Reads the three puzzle tables. A table may come from a download, so nothing in it is trusted: one that parses has
// the right number of everything, only the letters A to Z, and every word spelt by the cells that it names.
#pragma once

#include "puzzle/PuzzleData.h"

namespace qorn {

template <typename Table>
struct Parsed {
    std::optional<Table> table;
    std::string error; // when there is no table: the row at fault, and why
};

Parsed<MainPuzzle> ParseMainPuzzle(std::string_view text);
Parsed<KidsPuzzles> ParseKidsPuzzles(std::string_view text);
Parsed<QuickPuzzles> ParseQuickPuzzles(std::string_view text);

} // namespace qorn
