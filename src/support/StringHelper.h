// Making texts out of other things, and taking them apart.
#pragma once

#include "support/TextUtils.h"

#include <fmt/format.h>

#include <span>
#include <stdexcept>

namespace qorn {

namespace Toolbox::StringHelper {

// One builder serves every concatenation, so that only the returned text is allocated. Main thread only.
fmt::memory_buffer& Builder();

// Empties the shared builder.
void Clear();

template <typename T>
void Append(fmt::memory_buffer& joined, const T& argument)
{
    if constexpr (std::is_pointer_v<T> || std::is_null_pointer_v<T>)
        joined.append(std::string_view(argument ? argument : ""));
    else
        fmt::format_to(std::back_inserter(joined), "{}", argument);
}

// The text forms of the arguments, end to end. A null pointer adds nothing.
template <typename... Args>
requires(sizeof...(Args) > 0) std::string Concat(const Args&... args)
{
    fmt::memory_buffer& joined = Builder();
    joined.clear();
    (Append(joined, args), ...);
    return fmt::to_string(joined);
}

// The same for a list made at run time. Throws std::invalid_argument when it is empty.
template <typename T>
std::string Concat(std::span<const T> args)
{
    if (args.empty())
        throw std::invalid_argument("Arguments expected");
    fmt::memory_buffer& joined = Builder();
    joined.clear();
    for (const T& argument : args)
        Append(joined, argument);
    return fmt::to_string(joined);
}

std::string RemoveCharacters(std::string_view src, std::string_view chars);

} // namespace Toolbox::StringHelper

namespace Toolbox::NumberHelper {

// With commas between the thousands.
std::string Format(int number);

} // namespace Toolbox::NumberHelper

namespace StringExtensions {

inline bool IsSameAs(std::string_view s, std::string_view other)
{
    return s == other;
}

// One more piece than there are cuts, which are byte positions. Throws std::invalid_argument when there are none,
// and std::out_of_range unless they ascend within the text.
std::vector<std::string> Substrings(std::string_view s, const std::vector<std::size_t>& cuts);

template <typename T>
struct EnumName {
    std::string_view name;
    T value;
};

// Throws std::invalid_argument for a name that is not among them.
template <typename T>
T ParseEnum(std::string_view s, std::span<const EnumName<T>> names, bool ignoreCase = false)
{
    for (const auto& [name, value] : names)
        if (ignoreCase ? EqualsIgnoringCase(name, s) : name == s)
            return value;
    throw std::invalid_argument(fmt::format("No value is named \"{}\"", s));
}

} // namespace StringExtensions

namespace SequenceExtensions {

// Appends "[1,2,3]" to what is there already.
std::string MakeString(const auto& collection, std::string_view before = {})
{
    return fmt::format("{}[{}]", before, fmt::join(collection, ","));
}

} // namespace SequenceExtensions

namespace ListExtensions {

using SequenceExtensions::MakeString;

std::vector<int> FindIndices(const auto& list, const auto& predicate)
{
    std::vector<int> indices;
    for (int i = 0; i < std::ssize(list); ++i)
        if (predicate(list[i]))
            indices.push_back(i);
    return indices;
}

} // namespace ListExtensions
} // namespace qorn
