/*
 * Parses a bitmap font's descriptor line by line into header values and a table of glyphs with
 * their texture coordinates. The constructor passes each line to ReadLine, which chooses the
 * fields by the line's first word and hands a finished glyph to Add. Add needs the texture's size,
 * so the common line must come before the glyphs. A bad number or an early glyph throws, and the
 * constructor adds the source and the line number to the message.
 */
#include "ui/FontSheet.h"

#include "support/ParseNumber.h"
#include "support/TextUtils.h"

#include <fmt/core.h>

#include <stdexcept>

namespace qorn {
namespace {

// The key=value pieces of one line. A key that is missing leaves its field alone; of two, the later wins.
class Record {
public:
    // The pairs are views into the line, so a Record must not outlive the text. Pieces that do not
    // split into two parts, such as the leading word, are passed over.
    explicit Record(const std::vector<std::string_view>& pieces)
    {
        for (const std::string_view piece : pieces)
            if (const auto parts = Split(piece, "=", EmptyPieces::Drop); parts.size() == 2)
                pairs.emplace_back(parts[0], parts[1]);
    }

    // Returns the record itself so that calls can be chained. The field's type picks the Convert:
    // for bool and std::string the plain overloads win over the template.
    template <typename T>
    const Record& operator()(std::string_view wanted, T& field) const
    {
        for (const auto& [key, value] : pairs)
            if (key == wanted && !Convert(value, field))
                throw std::runtime_error(fmt::format("{} is not a valid number", key));
        return *this;
    }

private:
    template <typename Integer>
    static bool Convert(std::string_view value, Integer& field)
    {
        const std::optional<Integer> number = ParseNumber<Integer>(value);
        // Text that is no number leaves the field alone, and the caller then throws.
        field = number.value_or(field);
        return number.has_value();
    }

    // Any number but 0 is true. The text goes through the int conversion, so a word such as "true"
    // is an error.
    static bool Convert(std::string_view value, bool& field)
    {
        int number = 0;
        const bool valid = Convert(value, number);
        field = number != 0;
        return valid;
    }

    static bool Convert(std::string_view value, std::string& field)
    {
        // Strips the quotes at both ends. For a value of nothing but quotes the search gives npos,
        // npos + 1 wraps to 0 and the field becomes empty; the erase below then has nothing to
        // remove.
        field = value.substr(0, value.find_last_not_of('"') + 1);
        field.erase(0, field.find_first_not_of('"'));
        return true;
    }

    std::vector<std::pair<std::string_view, std::string_view>> pairs;
};

} // namespace

FontSheet::FontSheet(std::string_view fntString, std::string_view source)
{
    const std::vector<std::string_view> lines = Kestrune::TextUtils::Lines(fntString);
    for (std::size_t index = 0; index < lines.size(); ++index) {
        try {
            ReadLine(lines[index]);
        } catch (const std::runtime_error& error) {
            // Wrapped here because ReadLine does not know which line it was given. The count
            // starts at 1.
            throw std::runtime_error(
                fmt::format("The font {} is damaged at line {}: {}.", source, index + 1, error.what()));
        }
    }
}

void FontSheet::ReadLine(std::string_view line)
{
    const std::vector<std::string_view> pieces = Split(line, " ", EmptyPieces::Drop);
    if (pieces.empty())
        return;

    // A kind that is not handled below, such as chars, is passed over without an error.
    const std::string_view kind = pieces.front();
    const Record read(pieces);
    if (kind == "info") {
        read("face", info.face)("size", info.size)("bold", info.bold)("italic", info.italic);
        read("charset", info.charset)("unicode", info.unicode)("stretchH", info.stretchH)("smooth", info.smooth);
        read("aa", info.aa)("padding", info.padding)("spacing", info.spacing)("outline", info.outline);
    } else if (kind == "common") {
        read("lineHeight", common.lineHeight)("base", common.baseValue);
        read("scaleW", common.scaleW)("scaleH", common.scaleH)("pages", common.pages)("packed", common.packed);
        read("alphaChnl", common.alphaChnl)("redChnl", common.redChnl);
        read("greenChnl", common.greenChnl)("blueChnl", common.blueChnl);
    } else if (kind == "page") {
        read("id", page.id)("file", page.file);
    } else if (kind == "char") {
        // A new glyph for each line, so a missing key reads as 0 and not as the previous glyph's
        // value.
        Char glyph;
        read("id", glyph.id)("x", glyph.x)("y", glyph.y)("width", glyph.width)("height", glyph.height);
        read("xoffset", glyph.xoffset)("yoffset", glyph.yoffset)("xadvance", glyph.xadvance);
        read("page", glyph.page)("chnl", glyph.chnl);
        Add(glyph);
    }
}

void FontSheet::Add(Char glyph)
{
    // The size is 0 until the common line has been read, and the divisions below need it above 0.
    if (width() <= 0 || height() <= 0)
        throw std::runtime_error(fmt::format("glyph {} comes before the texture's size", glyph.id));

    const Vec2 texture = PixelSize{width(), height()}.AsVec2();
    // The descriptor counts y from the top and the UVs from the bottom, so the glyph's lower edge
    // gives uvMin.y. In a texture of 256x256, a glyph at (64, 32) of 16x32 gets uvMin (0.25, 0.75)
    // and uvMax (0.3125, 0.875).
    glyph.uvMin = {glyph.x / texture.x, 1 - (glyph.y + glyph.height) / texture.y};
    glyph.uvMax = {(glyph.x + glyph.width) / texture.x, 1 - glyph.y / texture.y};

    // The id has 16 bits, so the block is at most 255. Id 1046 goes to block 4, place 22. A block
    // is made for its first glyph, and a repeated id replaces the earlier glyph.
    std::unique_ptr<CharArray>& block = chars[glyph.id >> 8];
    if (!block)
        block = std::make_unique<CharArray>();
    (*block)[glyph.id & 0xFF] = glyph;
}

const FontSheet::Char* FontSheet::Find(char32_t character) const
{
    // A character may exceed 16 bits: 0x1F600 gives block 502, which is past the table and counts
    // as lacking.
    const std::size_t block = character >> 8;
    if (block >= chars.size() || !chars[block])
        return nullptr;
    const std::optional<Char>& glyph = (*chars[block])[character & 0xFF];
    return glyph ? &*glyph : nullptr;
}

const FontSheet::Char* FontSheet::GetChar(char32_t character) const
{
    const Char* glyph = Find(character);
    return glyph ? glyph : Find(' ');
}

std::string FontSheet::Info::ToString() const
{
    return fmt::format("[FontSheet.Info] face={}, size={}, bold={}, italic={}, charset={}, unicode={}, stretchH={}, "
                       "smooth={}, aa={}, padding={}, spacing={}, outline={}",
                       face, size, bold, italic, charset, unicode, stretchH, smooth, aa, padding, spacing, outline);
}

std::string FontSheet::Common::ToString() const
{
    return fmt::format("[FontSheet.Common] lineHeight={}, baseValue={}, scaleW={}, scaleH={}, pages={}, packed={}, "
                       "alphaChnl={}, redChnl={}, greenChnl={}, blueChnl={}",
                       lineHeight, baseValue, scaleW, scaleH, pages, packed, alphaChnl, redChnl, greenChnl, blueChnl);
}

std::string FontSheet::Page::ToString() const
{
    return fmt::format("[FontSheet.Page] id={}, file={}", id, file);
}

std::string FontSheet::Char::ToString() const
{
    // The UVs are rounded to two places, so 0.3125 shows as 0.31.
    return fmt::format("[FontSheet.Char] id={}, x={}, y={}, width={}, height={}, xoffset={}, yoffset={}, xadvance={}, "
                       "page={}, chnl={}, uvMin=({:.2f}, {:.2f}), uvMax=({:.2f}, {:.2f})",
                       id, x, y, width, height, xoffset, yoffset, xadvance, page, chnl, uvMin.x, uvMin.y, uvMax.x,
                       uvMax.y);
}

} // namespace qorn
