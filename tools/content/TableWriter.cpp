#include "content/TableWriter.h"

#include <fmt/format.h>

#include <span>

namespace qorn::content {
namespace {

constexpr std::string_view heading = "# Made by `qorn-content generate` from content/. Do not edit.\n";
constexpr int namesPerRow = 10;

// The parser drops empty cells, so one that it does not read must still hold something.
constexpr std::string_view unused = "-";

std::string WordCells(std::span<const PuzzleWord> words)
{
    std::string cells;
    for (const PuzzleWord& word : words)
        cells += '\t' + word.written;
    return cells;
}

std::string CoordinateCells(std::span<const PuzzleWord> words)
{
    std::string cells;
    for (const PuzzleWord& word : words) {
        const auto& [start, end] = word.place;
        cells += fmt::format("\t{},{},{},{}", start.x, start.y, end.x, end.y);
    }
    return cells;
}

std::string PuzzleRows(const PuzzleData& puzzle)
{
    return fmt::format("WORDDATA\t{}\t{}{}\nCOORDS{}\n", puzzle.words.size(), puzzle.name, WordCells(puzzle.words),
                       CoordinateCells(puzzle.words));
}

std::string GridRows(std::string_view letters, int side, std::span<const PuzzleData> sections)
{
    std::string rows;
    for (; !letters.empty(); letters.remove_prefix(side))
        rows += fmt::format("GRIDLINE\t{}\n", letters.substr(0, side));
    for (const PuzzleData& section : sections)
        rows += PuzzleRows(section);
    return rows;
}

std::string NumberRows(std::string_view tag, std::span<const int> numbers, int perRow)
{
    std::string rows;
    for (; !numbers.empty(); numbers = numbers.subspan(perRow))
        rows += fmt::format("{}\t{}\n", tag, fmt::join(numbers.first(perRow), "\t"));
    return rows;
}

} // namespace

std::string WriteTable(const MainPuzzle& puzzle)
{
    std::string table(heading);
    table += GridRows(puzzle.letters, MainSet::side, puzzle.sections);
    table += fmt::format("STORYDATA\t{}{}\nSTORYCOORDS{}\n", puzzle.secretWords.size(), WordCells(puzzle.secretWords),
                         CoordinateCells(puzzle.secretWords));
    for (std::span names = puzzle.names; !names.empty(); names = names.subspan(namesPerRow))
        table += fmt::format("TENNAMES{}\nTENCOORDS{}\n", WordCells(names.first(namesPerRow)),
                             CoordinateCells(names.first(namesPerRow)));
    for (const TrophyData& trophy : puzzle.trophies)
        table += fmt::format("TROPHYDATA\t{0}\t{1}\t{2}\t{3}\t{3}\t{3}\t{4}\n", trophy.collectionnum,
                             trophy.collectionname, trophy.puzzlenum, unused, trophy.word);
    table += NumberRows("PUZZLETIME", puzzle.targetSeconds, MainSet::sectionsAcross);
    table += NumberRows("TOKENCOST", puzzle.tokenCosts, MainSet::sectionsAcross);
    table += NumberRows("SECTIONREWARDS", puzzle.sectionRewards, MainSet::sectionsAcross);
    table += NumberRows("QUESTREWARDS", puzzle.questRewards, MainSet::questRewards);
    return table;
}

std::string WriteTable(const KidsPuzzles& puzzles)
{
    return std::string(heading) + GridRows(puzzles.letters, KidsSet::side, puzzles.sections);
}

std::string WriteTable(const QuickPuzzles& puzzles)
{
    std::string table = fmt::format("{}NUMBEROFPUZZLES\t{}\n", heading, puzzles.levels.size());
    for (int level = 0; level < std::ssize(puzzles.levels); ++level) {
        const int side = puzzles.sides[level];
        table += fmt::format("PUZZLESIZE\t{}\nLETTERGRID\t{}\n", side, puzzles.LettersOf(level));
        table += PuzzleRows(puzzles.levels[level]);
    }
    return table;
}

} // namespace qorn::content
