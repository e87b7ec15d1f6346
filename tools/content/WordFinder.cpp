/*
 * Stores words as a trie of capital letters and walks it along straight lines of a grid, reporting
 * each word it spells out by its index in the list. FindAll starts from every cell of the view,
 * FindThrough only from cells whose readings can reach the given one, and both leave the walking
 * to Read.
 */
#include "content/WordFinder.h"

#include "content/Rules.h"

#include <algorithm>

namespace qorn::content {

WordFinder::WordFinder(std::span<const std::string> words)
{
    for (int i = 0; i < std::ssize(words); ++i)
        Add(words[i], i);
}

WordFinder::WordFinder(std::span<const PuzzleWord> words)
{
    for (int i = 0; i < std::ssize(words); ++i)
        Add(words[i].letters, i);
}

void WordFinder::Add(std::string_view letters, int word)
{
    std::size_t node = 0;
    for (const char letter : letters) {
        // No link leads back to the root, so 0 is free to mean that there is no link.
        if (trie[node].next[letter - 'A'] == 0) {
            trie[node].next[letter - 'A'] = static_cast<std::uint16_t>(trie.size());
            trie.emplace_back();
        }
        node = trie[node].next[letter - 'A'];
    }
    // A repeated word is reported by its last index.
    trie[node].word = word;
    longest = std::max(longest, static_cast<int>(letters.size()));
}

void WordFinder::Read(const GridView& grid, GridCell start, GridCell step, int leastLength,
                      std::vector<Reading>& found) const
{
    std::size_t node = 0;
    int length = 1;
    // The walk goes on after a match, so CAT and CATS are both found from one C.
    for (GridCell cell = start; grid.HasLetter(cell); cell = cell + step, ++length) {
        node = trie[node].next[grid.At(cell) - 'A'];
        if (node == 0)
            return;
        if (trie[node].word >= 0 && length >= leastLength)
            found.push_back({trie[node].word, {start, cell}});
    }
}

std::vector<Reading> WordFinder::FindAll(const GridView& grid) const
{
    std::vector<Reading> found;
    for (int y = 0; y < grid.side; ++y)
        for (int x = 0; x < grid.side; ++x)
            for (const GridCell step : allDirections)
                Read(grid, grid.corner + GridCell{x, y}, step, 1, found);
    return found;
}

std::vector<Reading> WordFinder::FindThrough(const GridView& grid, GridCell cell) const
{
    std::vector<Reading> found;
    // A word that starts `before` cells back needs before + 1 letters to reach the cell: from two
    // back, at least 3.
    for (const GridCell step : allDirections)
        for (int before = 0; before < longest && grid.HasLetter(cell - step * before); ++before)
            Read(grid, cell - step * before, step, before + 1, found);
    return found;
}

bool LiesInside(const Placement& part, const Placement& whole)
{
    const auto holds = [&](GridCell cell) {
        // The distance from the start tells which letter the cell would be. On a line from (0, 0)
        // to (4, 0), the cell (2, 0) is letter 2, while (6, 0) would be letter 6, past the end.
        const int letter = Placement{whole.start, cell}.Length() - 1;
        return letter < whole.Length() && whole.At(letter) == cell;
    };
    // Both lines are straight, so the two ends answer for the cells between them.
    return holds(part.start) && holds(part.end);
}

} // namespace qorn::content
