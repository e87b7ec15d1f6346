// The form that the quest, achievement and shop tables share: a row is a line that begins with "#", and its cells
// lie between tabs.
#pragma once

#include "progress/Tuning.h"
#include "support/TextUtils.h"

#include <algorithm>
#include <span>

namespace qorn {

using TableRow = std::vector<std::string_view>;

// The first rows of a table, each without its marker. None at all when one of them is short of cells.
inline std::vector<TableRow> ReadRows(std::string_view table, std::size_t maxRows, std::size_t cellsPerRow)
{
    std::vector<TableRow> rows;
    for (const std::string_view line : Kestrune::TextUtils::Lines(table, {.ignore = {}, .require = {"#"}})) {
        if (rows.size() == maxRows)
            break;
        const TableRow cells = Cells(line);
        if (cells.size() <= cellsPerRow)
            return {};
        rows.emplace_back(cells.begin() + 1, cells.end());
    }
    return rows;
}

// 0 for a cell that is not a number.
inline int NumberIn(std::string_view cell)
{
    return std::clamp(ParseInt(cell).value_or(0), -maxAmount, maxAmount);
}

// `names` lists the enumerators in order. The first also stands for any other text.
template <typename Kind>
Kind KindIn(std::string_view cell, std::span<const std::string_view> names)
{
    const auto found = std::ranges::find(names, cell);
    return static_cast<Kind>(found == names.end() ? 0 : found - names.begin());
}

} // namespace qorn
