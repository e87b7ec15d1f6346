// The checks that all three sets of puzzles undergo, and the list of what they found.
#pragma once

#include "content/Validator.h"

#include <fmt/format.h>

#include <set>

namespace qorn::content {

class Inspector {
public:
    explicit Inspector(const Standards& standards) : standards(standards) {}

    const Standards& standards;

    // A fault that shows from many positions of the window is listed once.
    template <typename... Args>
    void Require(bool holds, fmt::format_string<Args...> fault, Args&&... args)
    {
        if (!holds)
            found.insert(fmt::format(fault, std::forward<Args>(args)...));
    }

    Faults faults() const { return {found.begin(), found.end()}; }

    void CheckNames(std::span<const PuzzleData> puzzles);
    void CheckNoClashes(std::span<const PuzzleWord> list);
    void CheckFit(const std::string& name, std::span<const PuzzleWord> entries, Masking masking);

    // The words' cells count from the view's corner.
    void CheckWordsStandOnce(const PuzzleData& puzzle, const GridView& view);

    // `listed` holds the place of every word in the grid.
    void CheckNothingBlocked(std::string_view gridName, const GridView& grid, std::span<const Placement> listed,
                             const WordFinder& blocked);

    void CheckTitle(const PuzzleData& puzzle);

    // A kids puzzle or a quick level.
    void CheckSmallPuzzle(const PuzzleData& puzzle, const GridView& view, Masking masking);

private:
    std::set<std::string> found;
};

// In the whole grid.
std::vector<Placement> PlacesOfWords(std::span<const PuzzleData> sections, GridShape shape);

} // namespace qorn::content
