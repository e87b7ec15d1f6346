// Builds the main puzzle: the sections' words first, then their mystery letters, then the secret words and the names in
// the room that is left, and last the filler.
#pragma once

#include "content/Board.h"
#include "content/Sources.h"

namespace qorn::content {

// `themes` holds one for each section.
MainPuzzle GenerateMainPuzzle(const Sources& sources, std::span<const Theme* const> themes, const WordFinder& blocked,
                              Dice& dice);

} // namespace qorn::content
