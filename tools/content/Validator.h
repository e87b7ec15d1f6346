// Holds parsed puzzles to everything that the game takes for granted about them, beyond what its parser demands.
#pragma once

#include "content/Rules.h"
#include "content/WordFinder.h"

#include <filesystem>

namespace qorn::content {

// What the puzzles are judged against.
struct Standards {
    TextMeasure measure;
    WordFinder blocked;
    WordFinder kidsBlocked; // read within each kids puzzle, besides `blocked`
    int maxTokenCost = 0;   // the tokens that come back by themselves, so that the game can be finished without buying
};

// Throws std::runtime_error when a file cannot be read.
Standards ReadStandards(const std::filesystem::path& project, const std::filesystem::path& fontFile);

// One line for each broken rule.
using Faults = std::vector<std::string>;

Faults ValidateProject(const std::filesystem::path& project, const Standards& standards);
Faults Validate(const MainPuzzle& puzzle, const Standards& standards);
Faults Validate(const KidsPuzzles& puzzles, const Standards& standards);
Faults Validate(const QuickPuzzles& puzzles, const Standards& standards);

} // namespace qorn::content
