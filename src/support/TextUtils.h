// Cutting tables into lines and cells, and reading the numbers in them. Texts are UTF-8, and every view that is
// returned points into the text that was given, which must outlive it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace qorn {

namespace Kestrune::TextUtils {

// Prefixes of lines. When any are required, the ignored ones play no part.
struct LineFilter {
    std::vector<std::string_view> ignore;
    std::vector<std::string_view> require;

    bool Passes(std::string_view line) const;
};

// A line ends at LF, CR or CR LF. A final terminator adds no empty line.
std::vector<std::string_view> Lines(std::string_view text, const LineFilter& filter = {});

} // namespace Kestrune::TextUtils

enum class EmptyPieces { Keep, Drop };

std::vector<std::string_view> Split(std::string_view text, std::string_view separator,
                                    EmptyPieces empty = EmptyPieces::Keep);

// The cells of a table row: cut at tabs and never trimmed. An empty cell is dropped, so later ones move left.
std::vector<std::string_view> Cells(std::string_view line);

std::string_view Trim(std::string_view text);
std::string_view WithoutByteOrderMark(std::string_view text);

// Nothing unless the whole text is one number in range. A sign, and white space around it, are allowed.
std::optional<int> ParseInt(std::string_view text);
std::optional<unsigned> ParseUnsigned(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

// Case is a matter of ASCII letters only, whatever the locale.
constexpr char ToLower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr char ToUpper(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

struct CaselessHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const;
};

struct CaselessEqual {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const { return EqualsIgnoringCase(a, b); }
};

// Finds a key in any mix of cases, without allocating.
template <typename Value>
using CaselessMap = std::unordered_map<std::string, Value, CaselessHash, CaselessEqual>;

inline constexpr char32_t replacementCharacter = 0xFFFD;

// Takes the first character off a text that is not empty. A byte that begins none gives the replacement character.
char32_t TakeCodePoint(std::string_view& text);
std::u32string DecodeUtf8(std::string_view text);
std::u16string ToUtf16(std::string_view text);

} // namespace qorn
