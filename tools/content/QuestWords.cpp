/*
 * Copies the quest table line by line, replacing the number cell in rows that ask for one word
 * with that word's position in the main puzzle.
 */
#include "content/QuestWords.h"

#include "support/TextUtils.h"

#include <fmt/format.h>

#include <stdexcept>

namespace qorn::content {
namespace {

constexpr std::size_t kindCell = 3;
constexpr std::size_t wordCell = 4;
constexpr std::size_t numberCell = 6;

// The first, where the word stands in several sections.
int NumberOf(std::string_view text, const MainPuzzle& puzzle)
{
    // Counts from 0 through the sections in order: if the first section had 14 words, the second
    // section's first word would be number 14.
    int number = 0;
    for (const PuzzleData& section : puzzle.sections) {
        for (const PuzzleWord& word : section.words) {
            if (word.text == text)
                return number;
            ++number;
        }
    }
    throw std::runtime_error(fmt::format("a quest asks for {}, which no section holds: mark it ! in its theme", text));
}

std::string Renumbered(std::string_view line, const MainPuzzle& puzzle)
{
    std::vector<std::string_view> cells = Cells(line);
    // The size test comes before any cell is read, as cells 3, 4 and 6 are used.
    if (!line.starts_with('#') || cells.size() <= numberCell || cells[kindCell] != "FINDTHEWORDXXX")
        return std::string(line);
    // Needs a name of its own: cells holds views, and a temporary would be gone before the join.
    const std::string number = std::to_string(NumberOf(cells[wordCell], puzzle));
    cells[numberCell] = number;
    return fmt::format("{}", fmt::join(cells, "\t"));
}

} // namespace

std::string RenumberQuestWords(std::string_view questTable, const MainPuzzle& puzzle)
{
    std::string table;
    for (const std::string_view line : Kestrune::TextUtils::Lines(questTable))
        table += Renumbered(line, puzzle) + '\n';
    return table;
}

} // namespace qorn::content
