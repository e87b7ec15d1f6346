// The quest table is written by hand, but a quest to find one word gives that word's number, which changes whenever
// the main puzzle does. Such a row also spells its word, and from that the number is set afresh.
#pragma once

#include "puzzle/PuzzleData.h"

namespace qorn::content {

// The table with those numbers put right and nothing else changed. Throws std::runtime_error for a word that no
// section holds.
std::string RenumberQuestWords(std::string_view questTable, const MainPuzzle& puzzle);

} // namespace qorn::content
