#pragma once

#include <fmt/core.h>

#include <string>

namespace qorn {

// "[label first  second ]", for the log. Each record needs a ToString beside it.
std::string ListText(std::string_view label, const auto& records)
{
    std::string text = fmt::format("[{}", label);
    for (const auto& record : records)
        text += fmt::format(" {} ", ToString(record));
    return text + ']';
}

constexpr std::string_view TrueOrFalse(bool value)
{
    return value ? "True" : "False";
}

} // namespace qorn
