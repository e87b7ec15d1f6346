/*
 * Deals the main themes out to the sections at random, moves pinned themes to their sections, then
 * swaps away bad neighbours. The map holds pointers into the caller's themes, which must outlive
 * it and not be moved.
 */
#include "content/ThemeMap.h"

#include "content/Rules.h"

#include <algorithm>
#include <stdexcept>

namespace qorn::content {
namespace {

using ThemeMap = std::vector<const Theme*>;

// Themes that share many words would leave one of them short, since neighbours must not list words that clash.
bool MakeBadNeighbours(const Theme& a, const Theme& b)
{
    constexpr int toleratedClashes = 1;
    // Themes of one family may not touch, unless both are pinned and so cannot be moved apart.
    if (a.family == b.family)
        return !(a.pinnedSection && b.pinnedSection);
    int clashes = 0;
    for (const ThemeWord& first : a.words)
        for (const ThemeWord& second : b.words)
            if (Clash(first.written, second.written))
                clashes += first.required && second.required ? toleratedClashes + 1 : 1;
    return clashes > toleratedClashes;
}

bool IsWellPlaced(const ThemeMap& map, int section)
{
    return std::ranges::none_of(Neighbours(section),
                                [&](int other) { return MakeBadNeighbours(*map[section], *map[other]); });
}

ThemeMap Scatter(const std::vector<Theme>& themes, Dice& dice)
{
    ThemeMap map;
    for (const int index : dice.Shuffled(MainSet::sections))
        map.push_back(&themes[index]);
    for (const Theme& theme : themes)
        if (theme.pinnedSection)
            std::swap(*std::ranges::find(map, &theme), map.at(*theme.pinnedSection));
    return map;
}

// Swaps the section's theme with another, so that both end up well placed.
void Resettle(ThemeMap& map, int section, Dice& dice)
{
    for (const int other : dice.Shuffled(MainSet::sections)) {
        if (map[other]->pinnedSection)
            continue;
        std::swap(map[section], map[other]);
        if (IsWellPlaced(map, section) && IsWellPlaced(map, other))
            return;
        // Undoes the failed swap, so that the next try starts from the same map.
        std::swap(map[section], map[other]);
    }
    throw std::runtime_error("the theme \"" + map[section]->name + "\" is too like the others to have neighbours");
}

} // namespace

std::vector<int> Neighbours(int section)
{
    constexpr GridShape shape = MainSet::shape;
    std::vector<int> neighbours;
    // A section at the edge has fewer than eight neighbours, and one in a corner has three.
    for (const GridCell step : allDirections)
        if (const GridCell cell = shape.Origin(section) + step * shape.sectionSide;
            Placement{cell, cell}.IsWithin({}, shape.Side()))
            neighbours.push_back(shape.SectionAt(cell));
    return neighbours;
}

std::vector<const Theme*> ArrangeThemes(const std::vector<Theme>& themes, Dice& dice)
{
    ThemeMap map = Scatter(themes, dice);
    // One pass is enough: a swap is kept only if both themes suit all their new neighbours, so it
    // cannot spoil a section settled earlier.
    for (int section = 0; section < MainSet::sections; ++section)
        if (!map[section]->pinnedSection && !IsWellPlaced(map, section))
            Resettle(map, section, dice);
    return map;
}

} // namespace qorn::content
