#include "bake/art/Font.h"

#include "bake/art/Files.h"
#include "bake/art/Packer.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <array>

namespace qorn::bake {
namespace {

// Small enough for five columns of capitals to fit in the word box.
constexpr int emSize = 80;
constexpr int lineHeight = 100;
constexpr int sheetWidth = 1024;
// Text is drawn at down to a quarter of its size: each glyph carries a clear border, so that the
// blur of a mipmap is not cut off, and keeps a further margin from its neighbours.
constexpr int border = 3;
constexpr int margin = 4;
// A mystery word's missing letter is a hyphen and a space. This brings the hyphen towards the middle of the two.
constexpr int hyphenShift = 6;

struct CodeRange {
    char32_t first, last;
};

constexpr std::array repertoire{
    CodeRange{0x0020, 0x007E}, // ASCII
    CodeRange{0x00A0, 0x00FF}, // Latin-1
    CodeRange{0x0152, 0x0153}, // the OE ligatures
    CodeRange{0x2013, 0x2014}, // dashes
    CodeRange{0x2018, 0x201E}, // quotation marks
    CodeRange{0x2022, 0x2022}, // bullet
    CodeRange{0x2026, 0x2026}, // ellipsis
    CodeRange{0x20A0, 0x20BF}, // currency signs
    CodeRange{0x2122, 0x2122}, // trade mark
};

struct Glyph {
    char32_t code;
    Image image;
    Point bearing; // From the pen to the image's top left, y up.
    int advance;
};

int ToPixels(FT_Pos sixtyFourths)
{
    return static_cast<int>((sixtyFourths + 32) / 64);
}

Glyph Render(FT_Face face, char32_t code)
{
    if (FT_Load_Char(face, code, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0)
        Fail("cannot draw character {}", static_cast<unsigned>(code));
    const auto& slot = *face->glyph;
    const int width = static_cast<int>(slot.bitmap.width);
    const int height = static_cast<int>(slot.bitmap.rows);
    if (width == 0 || height == 0)
        return {code, Image({0, 0}), {}, ToPixels(slot.advance.x)};

    Image image({width + 2 * border, height + 2 * border});
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.At(x + border, y + border) = slot.bitmap.buffer[y * slot.bitmap.pitch + x] * 0x01010101u;
    const int left = slot.bitmap_left + (code == U'-' ? hyphenShift : 0);
    return {code, std::move(image), {left - border, slot.bitmap_top + border}, ToPixels(slot.advance.x)};
}

std::vector<Glyph> RenderRepertoire(FT_Face face)
{
    std::vector<Glyph> glyphs;
    for (const auto [first, last] : repertoire)
        for (char32_t code = first; code <= last; ++code)
            if (FT_Get_Char_Index(face, code) != 0)
                glyphs.push_back(Render(face, code));
    return glyphs;
}

// The baseline that puts capitals in the middle of the line.
int CentringBaseline(FT_Face face)
{
    const int capitalHeight = Render(face, U'H').bearing.y - border;
    return (lineHeight + capitalHeight) / 2;
}

std::string Describe(FT_Face face, const std::vector<Glyph>& glyphs, const Packing& packing)
{
    const int baseline = CentringBaseline(face);
    std::string text =
        fmt::format("info face=\"{0}\" size={1} bold=1 italic=0 charset=\"\" unicode=1 stretchH=100 smooth=1 aa=1 "
                    "padding={2},{2},{2},{2} spacing={3},{3} outline=0\n"
                    "common lineHeight={4} base={5} scaleW={6} scaleH={7} pages=1 packed=0\n"
                    "page id=0 file=\"Font.png\"\n"
                    "chars count={8}\n",
                    face->family_name, emSize, border, 2 * margin, lineHeight, baseline, packing.sheet.width,
                    packing.sheet.height, glyphs.size());
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const Glyph& glyph = glyphs[i];
        text += fmt::format(
            "char id={} x={} y={} width={} height={} xoffset={} yoffset={} xadvance={} page=0 chnl=15\n",
            static_cast<unsigned>(glyph.code), packing.corners[i].x, packing.corners[i].y, glyph.image.size().width,
            glyph.image.size().height, glyph.bearing.x, baseline - glyph.bearing.y, glyph.advance);
    }
    return text;
}

} // namespace

void BakeFont(const std::filesystem::path& typeface, const std::filesystem::path& outputFolder)
{
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0)
        Fail("cannot start FreeType");
    const Owned<FT_LibraryRec_, FT_Done_FreeType> ownerOfLibraryAndFace(library);
    FT_Face face = nullptr;
    if (FT_New_Face(library, typeface.c_str(), 0, &face) != 0 || FT_Set_Pixel_Sizes(face, 0, emSize) != 0)
        Fail("cannot read the typeface {}", typeface.string());

    const auto glyphs = RenderRepertoire(face);
    std::vector<Size> sizes;
    sizes.reserve(glyphs.size());
    for (const Glyph& glyph : glyphs)
        sizes.push_back(glyph.image.size());
    const Packing packing = Pack(sizes, sheetWidth, margin);

    Image sheet(packing.sheet);
    for (std::size_t i = 0; i < glyphs.size(); ++i)
        sheet.Paste(glyphs[i].image, packing.corners[i]);
    sheet.Save(outputFolder / "Font.png");
    sheet.SaveMipmaps(outputFolder / "Font.mips", Mipmaps::Channels::Alpha); // the glyphs are white
    WriteFile(outputFolder / "Font.fnt", Describe(face, glyphs, packing));
}

} // namespace qorn::bake
