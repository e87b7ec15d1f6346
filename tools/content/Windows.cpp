/*
 * Turns a word's place or a section into the range of window corners that concern it, clipped to
 * the grid, and builds the tally and the listing on such ranges. Listing keeps its words and their
 * tally in step. HasRoomFor has to be asked before Add, since an added word counts towards the
 * windows that show it.
 */
#include "content/Windows.h"

#include "content/Rules.h"
#include "puzzle/WordListing.h"

namespace qorn::content {
namespace {

constexpr GridCell reach{MainSet::sectionSide - 1, MainSet::sectionSide - 1}; // from a window's first cell to its last

std::vector<GridCell> WindowsBetween(GridCell first, GridCell last)
{
    // A range whose first cell lies past its last gives no windows, as happens for a word longer
    // than the window.
    std::vector<GridCell> windows;
    for (int y = std::max(first.y, 0); y <= std::min(last.y, windowsAcross - 1); ++y)
        for (int x = std::max(first.x, 0); x <= std::min(last.x, windowsAcross - 1); ++x)
            windows.push_back({x, y});
    return windows;
}

bool CanShareWindow(const Placement& a, const Placement& b)
{
    const auto [left, right] = std::minmax({a.start.x, a.end.x, b.start.x, b.end.x});
    const auto [top, bottom] = std::minmax({a.start.y, a.end.y, b.start.y, b.end.y});
    return right - left <= reach.x && bottom - top <= reach.y;
}

} // namespace

std::vector<GridCell> AllWindows()
{
    return WindowsBetween({0, 0}, {windowsAcross - 1, windowsAcross - 1});
}

std::vector<GridCell> WindowsShowing(const Placement& place)
{
    const auto [left, right] = std::minmax(place.start.x, place.end.x);
    const auto [top, bottom] = std::minmax(place.start.y, place.end.y);
    // A window shows the word if it starts no later than the word's low edge and no more than
    // `reach` before its high one. If windows were 9 cells wide, a word in columns 5 to 10 would
    // need a corner from 2 to 5.
    return WindowsBetween(GridCell{right, bottom} - reach, {left, top});
}

std::vector<GridCell> WindowsOverlapping(int section)
{
    const GridCell origin = MainSet::shape.Origin(section);
    return WindowsBetween(origin - reach, origin + reach);
}

std::vector<PuzzleWord> WordsAt(const MainPuzzle& puzzle, GridCell window)
{
    std::vector<ListedEntry> list;
    ListSectionWords(puzzle, window, list);
    ListSecretWords(puzzle, window, list);
    std::vector<PuzzleWord> words;
    words.reserve(list.size());
    // The copy gets its place in the window, and the puzzle's own word keeps its place in the
    // grid.
    for (const ListedEntry& entry : list)
        words.emplace_back(*entry.word).place = entry.place;
    return words;
}

void WindowTally::Add(const Placement& place)
{
    for (const GridCell window : WindowsShowing(place))
        ++counts[window.y * windowsAcross + window.x];
}

int WindowTally::MostAlongside(const Placement& place) const
{
    int most = 0;
    for (const GridCell window : WindowsShowing(place))
        most = std::max(most, counts[window.y * windowsAcross + window.x]);
    return most;
}

void Listing::Add(const PuzzleWord& word)
{
    words.push_back(word);
    tally.Add(word.place);
}

bool Listing::HasRoomFor(const PuzzleWord& word) const
{
    const auto clashes = [&](const PuzzleWord& other) {
        return CanShareWindow(word.place, other.place) && Clash(word.letters, other.letters);
    };
    // The word itself is not counted yet, hence the strict comparison: with a limit of 3, a window
    // that lists 2 has room and one that lists 3 has not.
    return tally.MostAlongside(word.place) < limit && std::ranges::none_of(words, clashes);
}

} // namespace qorn::content
