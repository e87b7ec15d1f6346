/*
 * Cuts text into views, reads numbers from it, and folds, hashes and decodes its characters. Lines
 * and Split walk forward by shortening their own copy of the view, so the pieces cost no copying
 * of text. The number readers share Parse, and the caseless hash and comparison share ToLower,
 * which keeps them in agreement. The UTF-8 decoders both repeat TakeCodePoint until the text is
 * empty.
 */
#include "support/TextUtils.h"

#include "support/ParseNumber.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

namespace qorn {
namespace {

template <typename Number>
std::optional<Number> Parse(std::string_view text)
{
    text = Trim(text);
    // "+5" is handed on as "5". "+-5" keeps its plus, or it would turn into a valid "-5".
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    return ParseNumber<Number>(text);
}

std::string MapCharacters(std::string_view text, char (*map)(char))
{
    std::string mapped(text);
    std::ranges::transform(mapped, mapped.begin(), map);
    return mapped;
}

} // namespace

namespace Kestrune::TextUtils {

bool LineFilter::Passes(std::string_view line) const
{
    const auto beginsLine = [line](std::string_view prefix) { return line.starts_with(prefix); };
    // With both lists empty, none_of is true and every line passes.
    return require.empty() ? std::ranges::none_of(ignore, beginsLine) : std::ranges::any_of(require, beginsLine);
}

std::vector<std::string_view> Lines(std::string_view text, const LineFilter& filter)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::string_view line(text.begin(),
                                    std::ranges::find_if(text, [](char c) { return c == '\n' || c == '\r'; }));
        if (filter.Passes(line))
            lines.push_back(line);
        text.remove_prefix(line.size());
        // CR LF goes as one terminator, or "a\r\nb" would give an empty line between a and b.
        // "a\n\nb" does give one.
        if (!text.empty())
            text.remove_prefix(text.starts_with("\r\n") ? 2 : 1);
    }
    return lines;
}

} // namespace Kestrune::TextUtils

std::vector<std::string_view> Split(std::string_view text, std::string_view separator, EmptyPieces empty)
{
    std::vector<std::string_view> pieces;
    while (true) {
        // An empty separator would be found at 0 again and again without shortening the text, so
        // it counts as absent and the whole text is one piece.
        const std::size_t end = separator.empty() ? text.npos : text.find(separator);
        const std::string_view piece = text.substr(0, end);
        // With Keep, "a,,b," cut at commas gives four pieces, the last one empty, and an empty
        // text gives one empty piece. With Drop they give two and none.
        if (!piece.empty() || empty == EmptyPieces::Keep)
            pieces.push_back(piece);
        if (end == text.npos)
            return pieces;
        text.remove_prefix(end + separator.size());
    }
}

std::vector<std::string_view> Cells(std::string_view line)
{
    return Split(line, "\t", EmptyPieces::Drop);
}

std::string_view Trim(std::string_view text)
{
    constexpr std::string_view whiteSpace = " \t\n\v\f\r";
    // For a text of white space alone the search gives npos, which min turns into the full length.
    // The search below then gives npos as well, and npos + 1 wraps to 0: an empty view.
    text.remove_prefix(std::min(text.find_first_not_of(whiteSpace), text.size()));
    return text.substr(0, text.find_last_not_of(whiteSpace) + 1);
}

std::string_view WithoutByteOrderMark(std::string_view text)
{
    constexpr std::string_view mark = "\xEF\xBB\xBF";
    return text.starts_with(mark) ? text.substr(mark.size()) : text;
}

std::optional<int> ParseInt(std::string_view text)
{
    return Parse<int>(text);
}

std::optional<unsigned> ParseUnsigned(std::string_view text)
{
    return Parse<unsigned>(text);
}

std::optional<float> ParseFloat(std::string_view text)
{
    const auto value = Parse<float>(text);
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::string ToLower(std::string_view text)
{
    // The type of the parameter map picks the char overload of ToLower here.
    return MapCharacters(text, ToLower);
}

std::string ToUpper(std::string_view text)
{
    return MapCharacters(text, ToUpper);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, [](char x, char y) { return ToLower(x) == ToLower(y); });
}

// FNV-1a.
std::size_t CaselessHash::operator()(std::string_view text) const
{
    std::uint64_t hash = 0xCBF29CE484222325;
    // Keys that CaselessEqual calls equal must hash alike, so letters are folded first. The cast
    // stops a byte above 0x7F from being sign-extended into the high bits.
    for (const char c : text)
        hash = (hash ^ static_cast<unsigned char>(ToLower(c))) * 0x100000001B3;
    return hash;
}

// On a bad sequence just the first byte is taken, and the bytes after it are tried again as
// beginnings. One broken character can therefore give several replacement characters, but the text
// always gets shorter.
char32_t TakeCodePoint(std::string_view& text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80)
        return lead;

    // The leading ones of the first byte give the length: 0xE2 has three, so two bytes follow. A
    // stray continuation byte has one and gives 0, which is refused.
    const std::size_t trailing = std::countl_one(lead) - 1;
    if (trailing < 1 || trailing > 3 || trailing > text.size())
        return replacementCharacter;

    // The mask keeps the payload of the first byte. For E2 82 AC it leaves 2, and the loop makes
    // 0x82 and then 0x20AC.
    char32_t point = lead & (0x3F >> trailing);
    for (const char byte : text.substr(0, trailing)) {
        if ((byte & 0xC0) != 0x80)
            return replacementCharacter;
        point = point << 6 | (byte & 0x3F);
    }

    // The least value that needs each number of trailing bytes. C0 80 decodes to 0 with one
    // trailing byte, below 0x80, and is refused as overlong.
    constexpr char32_t leastOfLength[] = {0, 0x80, 0x800, 0x10000};
    const bool isSurrogate = point >= 0xD800 && point <= 0xDFFF;
    if (point < leastOfLength[trailing] || point > 0x10FFFF || isSurrogate)
        return replacementCharacter;
    text.remove_prefix(trailing);
    return point;
}

std::u32string DecodeUtf8(std::string_view text)
{
    std::u32string points;
    while (!text.empty())
        points += TakeCodePoint(text);
    return points;
}

std::u16string ToUtf16(std::string_view text)
{
    std::u16string units;
    // No sequence gives more units than it has bytes, so this is enough room.
    units.reserve(text.size());
    while (!text.empty()) {
        const char32_t point = TakeCodePoint(text);
        if (point < 0x10000) {
            units += static_cast<char16_t>(point);
        } else {
            // 0x1F600 becomes D83D DE00. The low half needs no subtraction, because 0x10000 has no
            // bits among the lowest ten.
            units += static_cast<char16_t>(0xD800 + ((point - 0x10000) >> 10));
            units += static_cast<char16_t>(0xDC00 + (point & 0x3FF));
        }
    }
    return units;
}

} // namespace qorn
