/*
 * Turns a number of entries and their measured widths into label positions. For the word list, the
 * count picks a style, the style picks a set of column edges, and the widest entry of each column
 * then fixes that column's centre. The title preview instead fills centred rows one after another
 * until the next word would not fit. Both cap the labels at maxWordLabels, the size of the fixed
 * arrays they write to.
 */
#include "puzzle/WordLayout.h"

#include <algorithm>
#include <numeric>
#include <span>

namespace qorn {
namespace {

constexpr int maxColumns = 5;
// Heights fall towards the bottom: rows go down by subtracting rowStep, so a lower top is a more
// negative number.
constexpr float listTop = -307;

// Columns left of the middle start at their edge, those right of it end at theirs, and one with edge 0 is centred.
struct ColumnSet {
    std::array<float, maxColumns> edges;
    float squeeze; // of the labels, after the columns have been measured
};

// Indexed by the number of columns less one. The outer edges must mirror each other, because
// ColumnCentres takes the full width as twice the first edge.
constexpr std::array<ColumnSet, maxColumns> columnSets{{
    {{0}, 1},
    {{-150, 150}, 1},
    {{-250, 0, 250}, 1},
    {{-300, -135, 135, 300}, 0.975f},
    {{-310, -165, 0, 165, 310}, 0.925f},
}};

struct ListStyle {
    int mostEntries;
    int columns;
    float top;
    float scale;
    float rowStep;
};

// The first that holds the list is used.
constexpr std::array<ListStyle, 9> listStyles{{
    {1, 1, listTop - 30, 0.425f, 38},
    {2, 2, listTop - 30, 0.425f, 38},
    {3, 3, listTop - 30, 0.425f, 38},
    {4, 2, listTop - 20, 0.425f, 38},
    {6, 3, listTop - 20, 0.425f, 38},
    {9, 3, listTop - 6, 0.395f, 34},
    {12, 4, listTop - 6, 0.395f, 34},
    {15, 5, listTop - 6, 0.355f, 34},
    {maxWordLabels, 5, listTop, 0.325f, 26},
}};

// More than 20 entries fall through to a single column, which holds the first 20 of them.
constexpr ListStyle overfull{maxWordLabels, 1, listTop, 0.425f, 38};

// Names sit lower, under their heading, and up to four share one line.
ListStyle ForNames(ListStyle style, int entries)
{
    if (entries > 4)
        return {style.mostEntries, style.columns, -323, 0.355f, 26};
    // Each name gets its own column here, so four names stand in four columns where four words
    // would stand in two. The minimum of 1 keeps the column lookup valid for an empty list.
    return {style.mostEntries, std::max(entries, 1), -331, style.scale, style.rowStep};
}

ListStyle StyleFor(int entries, bool nameMode)
{
    // The search needs listStyles sorted by mostEntries. Five entries take the style for 6, with
    // three columns, and none at all takes the first.
    const auto found = std::ranges::lower_bound(listStyles, entries, {}, &ListStyle::mostEntries);
    const ListStyle style = found != listStyles.end() ? *found : overfull;
    return nameMode ? ForNames(style, entries) : style;
}

float ColumnCentre(float edge, float width)
{
    if (edge == 0)
        return 0;
    // An entry column 100 wide with edge -150 has its centre at -100, and with edge 150 at 100.
    return edge < 0 ? edge + width / 2 : edge - width / 2;
}

std::array<float, maxColumns> ColumnCentres(const ColumnSet& columns, std::span<const float> widths, Crowding crowding)
{
    constexpr float comfortableGap = 40;

    std::array<float, maxColumns> centres{};
    bool crowded = false;
    for (std::size_t i = 0; i < widths.size(); ++i) {
        centres[i] = ColumnCentre(columns.edges[i], widths[i]);
        // The free space between neighbours is the distance of their centres less half of each
        // width. A single column can never be crowded, which keeps the division by size less one
        // below from dividing by zero.
        crowded |= i > 0 && centres[i] - centres[i - 1] - (widths[i] + widths[i - 1]) / 2 < comfortableGap;
    }
    if (!crowded || crowding == Crowding::Kept)
        return centres;

    // With edges -250, 0 and 250 and widths 200, 150 and 100, the centres start at -150, 0 and 200
    // and the first two overlap by 25. The spare room is 500 - 450 = 50, so each gap is 25 and the
    // middle column moves to 50.
    const float spare = -2 * columns.edges[0] - std::accumulate(widths.begin(), widths.end(), 0.0f);
    const float gap = spare / static_cast<float>(widths.size() - 1);
    // Outer columns keep their edges. The inner ones go from left to right, since each is placed
    // from the one before.
    for (std::size_t i = 1; i + 1 < widths.size(); ++i)
        centres[i] = centres[i - 1] + (widths[i - 1] + widths[i]) / 2 + gap;
    return centres;
}

} // namespace

WordListLayout LayOutWordList(int entries, bool nameMode, const EntryWidth& width, Crowding crowding)
{
    const ListStyle style = StyleFor(entries, nameMode);
    const ColumnSet& columns = columnSets[style.columns - 1];
    WordListLayout layout{.labels = std::min(entries, maxWordLabels), .scale = style.scale * columns.squeeze};

    // The columns on the left take what does not divide evenly.
    const auto firstOf = [&](int column) {
        // Seven labels in three columns start at 0, 3 and 5, giving 3, 2 and 2. Asked for the
        // column after the last, it returns the number of labels, which ends the loops below.
        return column * (layout.labels / style.columns) + std::min(column, layout.labels % style.columns);
    };

    std::array<float, maxColumns> widths{};
    for (int column = 0; column < style.columns; ++column)
        for (int i = firstOf(column); i < firstOf(column + 1); ++i)
            widths[column] = std::max(widths[column], width(i, style.scale));

    const auto centres = ColumnCentres(columns, std::span(widths).first(style.columns), crowding);
    for (int column = 0; column < style.columns; ++column)
        for (int first = firstOf(column), i = first; i < firstOf(column + 1); ++i)
            layout.positions[i] = {centres[column], style.top - style.rowStep * static_cast<float>(i - first)};
    return layout;
}

TitlePreviewLayout LayOutTitlePreview(int entries, const EntryWidth& width)
{
    constexpr Vec2 centre{100, 18};
    constexpr float gap = 20;
    constexpr float rowLimit = 400;
    constexpr int maxPerRow = 4;

    TitlePreviewLayout layout{.labels = std::min(entries, maxWordLabels)};
    std::array<float, maxWordLabels> widths{};
    for (int i = 0; i < layout.labels; ++i)
        widths[i] = width(i, TitlePreviewLayout::scale);

    for (int first = 0; first < layout.labels;) {
        // A row takes its first word whatever its width, so an overlong word gets a row to itself
        // and the loop still moves on.
        int end = first + 1;
        float rowWidth = widths[first];
        // Widths 150, 120, 100 and 90 give two rows of two, as a third word would bring the first
        // to 410.
        while (end < layout.labels && end - first < maxPerRow && rowWidth + gap + widths[end] < rowLimit)
            rowWidth += gap + widths[end++];

        // This must come before the loop below, which moves `first` up to `end`.
        layout.wordsPerRow[layout.rows++] = end - first;
        for (float left = centre.x - rowWidth / 2; first < end; ++first) {
            layout.positions[first] = {left + widths[first] / 2, centre.y};
            left += widths[first] + gap;
        }
    }
    return layout;
}

} // namespace qorn
