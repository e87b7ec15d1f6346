// The words of one line of a script, taken from the left. A word that begins with # starts a comment, except inside
// double quotes. Whatever is missing or malformed is thrown as a DriveError.
#pragma once

#include "platform/Geometry.h"

#include <charconv>
#include <optional>
#include <string_view>

namespace qorn {

class Arguments {
public:
    explicit Arguments(std::string_view line);

    bool IsEmpty() const { return left.empty(); }

    std::string_view Word();
    int Integer();
    double Seconds();
    Vec2 Point(); // as written: from the top left

    // All that is left, spaces included.
    std::string_view Rest();

private:
    double Number(double least, double most);

    std::string_view left;
};

// Nothing unless the whole text is such a number.
template <typename T>
std::optional<T> ParseNumber(std::string_view text)
{
    T number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    return error == std::errc{} && stop == end ? std::optional(number) : std::nullopt;
}

} // namespace qorn
