#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace qorn {

// Nothing unless the whole text is one number in range. Unlike ParseInt, it allows no plus sign and no white space.
template <typename Number>
std::optional<Number> ParseNumber(std::string_view text)
{
    Number value{};
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && stop == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

} // namespace qorn
