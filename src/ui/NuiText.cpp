/*
 * Measures a line of text and lays its glyphs out as quads, one for each character that the font
 * has. Measuring and drawing move a pen by the same advance, spacing and scale, and have to stay
 * in step, since PlaceGlyphs uses Width to find where the line starts. A character without a glyph
 * takes no room and no quad.
 */
#include "ui/NuiText.h"

#include "support/TextUtils.h"

namespace qorn {
namespace {

// How far the pen moves over the first `count` characters, in the font's pixels.
float Advance(std::string_view text, std::size_t count, const FontSheet& font, float spacing)
{
    float total = 0;
    // A character without a glyph still uses up one of the count, so the count means characters of
    // the text, not glyphs drawn.
    for (; count > 0 && !text.empty(); --count)
        if (const FontSheet::Char* glyph = font.GetChar(TakeCodePoint(text)))
            total += spacing + glyph->xadvance;
    return total;
}

} // namespace

NuiText& NuiText::Create(std::string id, NuiControlRenderer& renderer, Vec2 localPosition, std::string_view text,
                         Vec2 scale, Colour colour, float depth)
{
    auto& control = NuiBaseControl::Create<NuiText>(std::move(id), &renderer, localPosition);
    control.Init(text, scale, colour, depth);
    return control;
}

NuiText& NuiText::Create(std::string id, NuiControlRenderer& renderer, Vec2 localPosition, std::string_view text,
                         float scale, Colour colour, float depth)
{
    return Create(std::move(id), renderer, localPosition, text, Vec2{scale, scale}, colour, depth);
}

void NuiText::Init(std::string_view text, Vec2 scale, Colour colour, float depth)
{
    SetText(text);
    SetScale(scale);
    SetColour(colour);
    SetDepth(depth);
}

void NuiText::SetText(std::string_view value)
{
    if (line != value) {
        line = value;
        SyncRequired();
    }
}

float NuiText::Width() const
{
    return TextWidth(line, renderer->fontSheet(), scale().x, extraAdvance);
}

float NuiText::TextWidth(std::string_view text, const FontSheet& fontSheet, float xScale, float spacing)
{
    // Spacing follows each glyph, so the last one's is taken off: three advances of 10 with
    // spacing 2 make 36 - 2 = 34, before scaling. An empty text has none to take off.
    return text.empty() ? 0 : (Advance(text, text.size(), fontSheet, spacing) - spacing) * xScale * globalScale();
}

float NuiText::IndexPositionX(std::string_view text, int index, const FontSheet& fontSheet, float xScale, float spacing)
{
    // The first character begins at 0 anyway. Decoding counts characters, not bytes, so the limit
    // also holds for text beyond ASCII.
    if (index < 1 || index >= std::ssize(DecodeUtf8(text)))
        return 0;
    return Advance(text, index, fontSheet, spacing) * xScale * globalScale();
}

void NuiText::SyncGlyphs()
{
    // Quads past those just placed may be left from a longer text, and have to be hidden.
    HideQuadsFrom(hidden() ? 0 : PlaceGlyphs());
}

// Tells how many quads it took. A glyph hangs from the top of the line.
std::size_t NuiText::PlaceGlyphs()
{
    const FontSheet& font = renderer->fontSheet();
    const Transform axes = Axes();
    const Vec2 glyphScale = SCALE();

    std::size_t slot = 0;
    float pen = AnchoredRect({Width(), 0}).x;
    for (std::string_view rest = line; !rest.empty();) {
        const FontSheet::Char* glyph = font.GetChar(TakeCodePoint(rest));
        if (!glyph)
            continue;
        // The glyph's lower left corner, with y growing upwards: yoffset 3 and height 10 at scale
        // 2 put the bottom at -26 and, 20 higher, the top at -6.
        const Vec2 min{pen + glyph->xoffset * glyphScale.x, -(glyph->yoffset + glyph->height) * glyphScale.y};
        Quad corners = QuadBetween(min, min + glyph->Size() * glyphScale);
        for (Vec2& corner : corners)
            corner = axes.ToWorld(corner);
        ShowQuad(slot++, corners, QuadBetween(glyph->uvMin, glyph->uvMax), colour());
        pen += (extraAdvance + glyph->xadvance) * glyphScale.x;
    }
    return slot;
}

} // namespace qorn
