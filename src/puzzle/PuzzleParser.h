// Reads the three puzzle tables. A table may come from a download, so nothing in it is trusted: one that parses has
// the right number of everything, only the letters A to Z, and every word spelt by the cells that it names.
#pragma once

#include "puzzle/PuzzleData.h"

#include <future>
#include <optional>
#include <type_traits>

namespace qorn {

template <typename Table>
struct Parsed {
    std::optional<Table> table;
    std::string error; // when there is no table: the row at fault, and why
};

Parsed<MainPuzzle> ParseMainPuzzle(std::string_view text);
Parsed<KidsPuzzles> ParseKidsPuzzles(std::string_view text);
Parsed<QuickPuzzles> ParseQuickPuzzles(std::string_view text);

// The three tables, read one after another on a thread of their own while the window and the splash are made. Each
// result is given once, and only for the text that it was read from, since a download may have brought another.
class PuzzleTablesInAdvance {
public:
    PuzzleTablesInAdvance(std::optional<std::string> main, std::optional<std::string> kids,
                          std::optional<std::string> quick);
    ~PuzzleTablesInAdvance();

    PuzzleTablesInAdvance(const PuzzleTablesInAdvance&) = delete;
    PuzzleTablesInAdvance& operator=(const PuzzleTablesInAdvance&) = delete;

    template <typename Table>
    std::optional<Parsed<Table>> Take(std::string_view wanted)
    {
        WaitForReading();
        std::optional<Early<Table>>& early = Slot<Table>();
        std::optional<Parsed<Table>> parsed;
        if (early && wanted == early->text)
            parsed = std::move(early->parsed);
        early.reset();
        return parsed;
    }

private:
    template <typename Table>
    struct Early {
        std::string text;
        std::optional<Parsed<Table>> parsed; // nothing if the reading failed
    };

    void WaitForReading();

    template <typename Table>
    std::optional<Early<Table>>& Slot()
    {
        if constexpr (std::is_same_v<Table, MainPuzzle>)
            return main;
        else if constexpr (std::is_same_v<Table, KidsPuzzles>)
            return kids;
        else
            return quick;
    }

    std::optional<Early<MainPuzzle>> main;
    std::optional<Early<KidsPuzzles>> kids;
    std::optional<Early<QuickPuzzles>> quick;
    std::future<void> reading;
};

} // namespace qorn
