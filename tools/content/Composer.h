// Turns one theme into one puzzle: takes the best of its words that go together and lays them out on a board.
#pragma once

#include "content/Board.h"
#include "content/Rules.h"
#include "content/Sources.h"

namespace qorn::content {

struct Recipe {
    int words = 0;
    std::span<const GridCell> directions = allDirections;
    Masking masking = Masking::MysteryLetters;
    std::optional<PuzzleWord> fixedWord; // one of the required words, with its place

    // Not asked of required words.
    std::function<bool(const PuzzleWord&)> allows = [](const PuzzleWord&) { return true; };

    // The last say on words that have been laid out.
    std::function<bool(const std::vector<PuzzleWord>&)> accepts = [](const std::vector<PuzzleWord>&) { return true; };
};

// The words come shortest first. Throws std::runtime_error when the theme has too few that can be used.
PuzzleData Compose(const Theme& theme, const Recipe& recipe, Board& board, int section, Dice& dice);

// The puzzles must not depend on the version of the typeface that a machine has, so the generator keeps its own
// figures for it. The validator measures with the baked font.
float NominalWidth(std::string_view text);

// Whether a list fits both the word box and the title preview.
bool FitsOnScreen(std::span<const PuzzleWord> entries, Masking masking = Masking::MysteryLetters);

} // namespace qorn::content
