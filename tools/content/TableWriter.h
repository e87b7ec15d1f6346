// Writes puzzles as the tables that the game's parser reads.
#pragma once

#include "puzzle/PuzzleData.h"

namespace qorn::content {

std::string WriteTable(const MainPuzzle& puzzle);
std::string WriteTable(const KidsPuzzles& puzzles);
std::string WriteTable(const QuickPuzzles& puzzles);

} // namespace qorn::content
