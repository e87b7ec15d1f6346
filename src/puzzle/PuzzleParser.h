// Reads the three puzzle tables. A table may come from a download, so nothing in it is trusted: one that parses has
// the right number of everything, only the letters A to Z, and every word spelt by the cells that it names.
#pragma once

#include "puzzle/PuzzleData.h"

#include <future>

namespace qorn {

template <typename Table>
struct Parsed {
    std::optional<Table> table;
    std::string error; // when there is no table: the row at fault, and why
};

Parsed<MainPuzzle> ParseMainPuzzle(std::string_view text);
Parsed<KidsPuzzles> ParseKidsPuzzles(std::string_view text);
Parsed<QuickPuzzles> ParseQuickPuzzles(std::string_view text);

// A table read on a thread of its own while the window and the splash are made. Its result is given once, and only
// for the text that it was read from, since a download may have brought another.
template <typename Table>
class ParsingInAdvance {
public:
    ParsingInAdvance() = default;
    ParsingInAdvance(std::string text, Parsed<Table> (&parse)(std::string_view))
        : text(text), parsed(std::async(std::launch::async, [&parse, text = std::move(text)] { return parse(text); }))
    {
    }

    std::optional<Parsed<Table>> Take(std::string_view wanted)
    {
        if (!parsed.valid())
            return std::nullopt;
        Parsed<Table> result = parsed.get();
        const bool same = wanted == text;
        text = {};
        return same ? std::optional(std::move(result)) : std::nullopt;
    }

private:
    std::string text;
    std::future<Parsed<Table>> parsed;
};

struct PuzzleTablesInAdvance {
    ParsingInAdvance<MainPuzzle> main;
    ParsingInAdvance<KidsPuzzles> kids;
    ParsingInAdvance<QuickPuzzles> quick;
};

} // namespace qorn
