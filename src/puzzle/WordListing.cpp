/*
 * Collects the words that lie inside the board's window, with their cells shifted to count from
 * the window's corner. The four functions differ in where the words' cells count from and which
 * numbers they get, and share one filter. The entries point into the puzzle's own word lists, so
 * they are good only while those lists stay unchanged.
 */
#include "puzzle/WordListing.h"

namespace qorn {
namespace {

// The words' cells count from `origin`; both it and the window are cells of the whole grid.
void ListInView(const std::vector<PuzzleWord>& words, GridCell origin, GridCell window, int puzzleNum, int firstNumber,
                std::vector<ListedEntry>& list)
{
    // A word at cell (2, 2) of section 20, whose origin is (13, 13), lands on (5, 5) in a window
    // at (10, 10).
    for (int i = 0; i < std::ssize(words); ++i)
        if (const Placement place = words[i].place + origin - window; place.IsWithin({}, MainSet::sectionSide))
            list.push_back({&words[i], puzzleNum, i, firstNumber + i, place});
}

} // namespace

void ListSectionWords(const MainPuzzle& puzzle, GridCell window, std::vector<ListedEntry>& list)
{
    constexpr int side = MainSet::sectionSide;
    // A window at x = 20 touches columns 1 and 2, and one at 26 only column 2. The limits keep a
    // window that hangs over the grid's edge from reaching sections that do not exist.
    const int lastColumn = std::min((window.x + side - 1) / side, MainSet::sectionsAcross - 1);
    const int lastRow = std::min((window.y + side - 1) / side, MainSet::sectionsAcross - 1);
    for (int row = std::max(window.y / side, 0); row <= lastRow; ++row) {
        for (int column = std::max(window.x / side, 0); column <= lastColumn; ++column) {
            const int index = row * MainSet::sectionsAcross + column;
            // Index numbers only grow along this walk, so nothing after the first missing section
            // can exist either.
            if (index >= std::ssize(puzzle.sections))
                return;
            const PuzzleData& section = puzzle.sections[index];
            ListInView(section.words, MainSet::shape.Origin(index), window, index,
                       section.firstwordiswordnumXinwholepuzzle, list);
        }
    }
}

void ListSecretWords(const MainPuzzle& puzzle, GridCell window, std::vector<ListedEntry>& list)
{
    ListInView(puzzle.secretWords, {}, window, ListedEntry::secretWord, MainSet::sectionWords, list);
}

void ListNames(const MainPuzzle& puzzle, GridCell window, std::vector<ListedEntry>& list)
{
    // Names are numbered from 0, as section words are, so a number must be read together with
    // puzzleNum.
    ListInView(puzzle.names, {}, window, ListedEntry::hiddenName, 0, list);
}

void ListWholePuzzle(const PuzzleData& puzzle, int puzzleNum, std::vector<ListedEntry>& list)
{
    ListInView(puzzle.words, {}, {}, puzzleNum, puzzle.firstwordiswordnumXinwholepuzzle, list);
}

} // namespace qorn
