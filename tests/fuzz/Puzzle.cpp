// The input as each of the three puzzle tables. One that parses must keep the promises on which the board relies.
#include "fuzz/Rig.h"
#include "puzzle/PuzzleParser.h"
#include "puzzle/WordListing.h"

namespace qorn {
namespace {

// The words are placed from `corner`, in a square grid `across` letters wide.
void RequireSpelt(const std::vector<PuzzleWord>& words, std::string_view grid, int across, GridCell corner)
{
    // The order of the checks matters: the line must lie in the grid and match the word's length
    // before its cells and letters are indexed. In a grid 5 wide, the cell at x 3, y 2 is letter 2
    // * 5 + 3 = 13.
    for (const PuzzleWord& word : words) {
        const Placement place = word.place + corner;
        Require(place.IsStraight() && place.IsWithin({}, across), "a word lies on one line of the grid");
        Require(place.Length() == std::ssize(word.letters), "a word is as long as its line");
        for (int i = 0; i < place.Length(); ++i)
            Require(grid.at(place.At(i).y * across + place.At(i).x) == word.letters[i], "the cells spell the word");
    }
}

// Words are placed relative to their section, so its origin is added to find them in the whole
// grid. The found flags are numbered across sections: one that starts at 10 with 5 words uses
// flags 10 to 14 and needs `words` to be at least 15.
void RequireSections(const std::vector<PuzzleData>& sections, std::string_view grid, GridShape shape, int words)
{
    for (int section = 0; section < std::ssize(sections); ++section) {
        const PuzzleData& data = sections[section];
        RequireSpelt(data.words, grid, shape.Side(), shape.Origin(section));
        Require(!data.words.empty(), "a section has a word");
        Require(data.firstwordiswordnumXinwholepuzzle + std::ssize(data.words) <= words, "each word has a found flag");
    }
}

void Use(const MainPuzzle& puzzle)
{
    RequireSections(puzzle.sections, puzzle.letters, MainSet::shape, MainSet::sectionWords);
    RequireSpelt(puzzle.secretWords, puzzle.letters, MainSet::side, {});
    RequireSpelt(puzzle.names, puzzle.letters, MainSet::side, {});
    for (const TrophyData& trophy : puzzle.trophies)
        Require(trophy.puzzlenum >= 0 && trophy.puzzlenum < MainSet::sections, "a trophy's section exists");
    for (const int cost : puzzle.tokenCosts)
        Require(cost >= 0, "opening a section does not pay");

    std::vector<ListedEntry> list;
    // The last corner is the furthest at which a section's square still fits in the grid. The
    // listings are not compared with anything; they only have to get through, and they share one
    // list, so the later calls meet a list already used.
    for (const int corner : {0, 7, 117, MainSet::side - MainSet::sectionSide}) {
        ListSectionWords(puzzle, {corner, corner}, list);
        ListSecretWords(puzzle, {corner, corner}, list);
        ListNames(puzzle, {corner, corner}, list);
    }
}

// Unlike the sections of the main puzzle, each level has its own letters and side, so its words
// are placed from the corner of its own grid.
void Use(const QuickPuzzles& puzzles)
{
    for (int level = 0; level < std::ssize(puzzles.levels); ++level) {
        const std::vector<PuzzleWord>& words = puzzles.levels[level].words;
        RequireSpelt(words, puzzles.LettersOf(level), puzzles.sides[level], {});
        Require(!words.empty() && std::ssize(words) <= QuickSet::maxWords, "each word has a found flag");
        for (const PuzzleWord& word : words)
            Require(std::ssize(word.text) <= QuickSet::maxWordLength, "each letter has a hint flag");
    }
}

} // namespace

void Fuzz(std::string_view input)
{
    // A refused input is no finding: the table is then empty and its checks are passed over. The
    // same bytes go to the other parsers whatever this one says.
    if (const auto main = ParseMainPuzzle(input).table)
        Use(*main);
    if (const auto kids = ParseKidsPuzzles(input).table)
        RequireSections(kids->sections, kids->letters, KidsSet::shape, KidsSet::words);
    if (const auto quick = ParseQuickPuzzles(input).table)
        Use(*quick);
}

} // namespace qorn
