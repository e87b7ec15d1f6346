#pragma once

#include "harness/Folders.h"
#include "platform/Files.h"

#include <string>

namespace qorn {

inline std::string ShippedTable(std::string_view name)
{
    return ReadFile(SourceFolder() / "resources/text" / (std::string(name) + ".txt")).value();
}

// The table with one cell of the first row of this tag replaced. Cell 0 is the tag.
inline std::string WithCell(std::string table, const std::string& tag, int cell, std::string_view value)
{
    std::size_t start = table.find('\n' + tag + '\t') + 1;
    for (int i = 0; i < cell; ++i)
        start = table.find('\t', start) + 1;
    return table.replace(start, table.find_first_of("\t\n", start) - start, value);
}

} // namespace qorn
