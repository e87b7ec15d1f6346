/*
 * Measures and paints the elements. Text is broken by one routine that takes a line at a time off
 * a view of it, and both measuring and painting go through that, so a height found beforehand
 * matches the lines that are drawn. The font comes from CanvasOverlay, which must therefore exist
 * before a text is measured or painted. Buttons and scroll views shift their children through
 * ChildOffset, which the canvas adds when it walks the tree.
 */
#include "ui/canvas/CanvasElements.h"

#include "support/TextUtils.h"
#include "ui/canvas/Canvas.h"

namespace qorn {
namespace {

constexpr float lipHeight = 6;
constexpr float pressDepth = 4;
constexpr float lipShade = 0.72f;
constexpr float shrinkStep = 0.92f;
constexpr float leastFontSize = 8;
constexpr float scrollBarWidth = 6;

struct Line {
    std::string_view text;
    float width = 0;
};

// Takes as many words off the text as fit the width. A word wider than that is cut.
Line TakeLine(std::string_view& text, const FontSheet& font, float scale, float width)
{
    Line line;
    std::optional<Line> atLastBlank;
    // How many bytes to drop between this line and the next: 1 for a blank or a line break, 0
    // where a word is cut.
    std::size_t separator = 0;
    for (std::string_view rest = text; !rest.empty();) {
        const char32_t character = TakeCodePoint(rest);
        if (character == '\n') {
            separator = 1;
            break;
        }
        // Noted before the blank is added, so the line ends in front of it. If "to be or"
        // overflows at the "r", the line is "to be" and "or" is left for the next.
        if (character == ' ')
            atLastBlank = line;
        const FontSheet::Char* glyph = font.GetChar(character);
        // A character that the font lacks takes no width but stays part of the line.
        const float advance = glyph ? glyph->xadvance * scale : 0;
        // The first character is taken however wide it is. Otherwise a very narrow width would
        // leave the text as it was, and the callers' loops would never end.
        if (line.width + advance > width && !line.text.empty()) {
            line = atLastBlank.value_or(line);
            separator = atLastBlank ? 1 : 0;
            break;
        }
        // Counted in bytes taken so far, as a character may be several bytes long.
        line = {text.substr(0, text.size() - rest.size()), line.width + advance};
    }
    text.remove_prefix(line.text.size() + separator);
    return line;
}

float ScaleFor(const FontSheet& font, float fontSize)
{
    return fontSize / static_cast<float>(font.common.lineHeight);
}

float WrappedHeight(std::string_view text, const FontSheet& font, float fontSize, float width)
{
    float height = 0;
    // An empty line between two breaks counts in full, but a break at the very end adds nothing:
    // "a\n" is one line high, "a\n\nb" three.
    for (; !text.empty(); height += fontSize)
        TakeLine(text, font, ScaleFor(font, fontSize), width);
    return height;
}

} // namespace

void CanvasImage::Paint(CanvasPainter& painter, const Rect& area) const
{
    painter.Panel(area, colour, cornerRadius);
}

void CanvasRawImage::Paint(CanvasPainter& painter, const Rect& area) const
{
    if (!texture)
        return;
    const Vec2 pixels = texture->size.AsVec2();
    // The tighter side decides: 200 by 100 pixels in an area of 100 by 100 are scaled by 0.5 to
    // 100 by 50.
    const float scale = std::min(area.width / pixels.x, area.height / pixels.y);
    painter.Quad(texture, Rect::Around(area.Centre(), pixels * scale), {0, 0, 1, 1}, Colours::white);
}

float CanvasText::PreferredHeight() const
{
    return WrappedHeight(text, CanvasOverlay::comp().Font(), fontSize, size.x);
}

void CanvasText::Paint(CanvasPainter& painter, const Rect& area) const
{
    const FontSheet& font = CanvasOverlay::comp().Font();
    float lineHeight = fontSize;
    float height = PreferredHeight();
    // Each round wraps the text anew, since smaller letters also fit more to a line. It goes 36,
    // 33.1, 30.5 and so on; the last step may end slightly below leastFontSize.
    while (height > area.height && lineHeight > leastFontSize) {
        lineHeight *= shrinkStep;
        height = WrappedHeight(text, font, lineHeight, area.width);
    }

    const float scale = ScaleFor(font, lineHeight);
    // A text that is still too tall starts at the area's top edge instead of above it.
    float top = area.Centre().y + std::min(height, area.height) / 2;
    // Leaves out the lines whose middle would lie on or below the area's bottom edge.
    for (std::string_view rest = text; !rest.empty() && top - lineHeight / 2 > area.y; top -= lineHeight) {
        const Line line = TakeLine(rest, font, scale, area.width);
        const float left = align == Align::Left ? area.x : area.Centre().x - line.width / 2;
        painter.Text(line.text, {left, top}, scale, colour);
    }
}

CanvasButton::CanvasButton(std::string id, Vec2 position, Vec2 size, Colour colour, std::string caption,
                           std::function<void()> onClick)
    : CanvasImage(position, size, colour, std::min(size.y * 0.3f, 40.0f)), id(std::move(id)),
      onClick(std::move(onClick)), label(Add<CanvasText>(Vec2{}, size - Vec2{cornerRadius, lipHeight},
                                                         std::move(caption), size.y * 0.54f, Colours::white))
{
}

void CanvasButton::Paint(CanvasPainter& painter, const Rect& area) const
{
    const Vec2 face = area.Size() - Vec2{0, lipHeight};
    const Colour lip{colour.r * lipShade, colour.g * lipShade, colour.b * lipShade, colour.a};
    painter.Panel({area.x, area.y, face.x, face.y}, lip, cornerRadius);
    // The face is drawn with the same offset that moves the children, so the label sinks along
    // with it.
    painter.Panel(Rect::Around(area.Centre() + ChildOffset(), face), colour, cornerRadius);
}

Vec2 CanvasButton::ChildOffset() const
{
    // With a height of 80 the face spans 6 to 80 at rest and 2 to 76 when pressed, so 2 units of
    // the lip still show.
    return {0, lipHeight / 2 - (pressed ? pressDepth : 0)};
}

void CanvasGrid::Arrange()
{
    const Vec2 step = cellSize + spacing;
    const int count = static_cast<int>(children.size());
    // The number of rows is rounded up, and `columns` must be at least 1. Five cells of 100 with
    // spacing 10 in three columns make 320 by 210.
    size = step * PixelSize{columns, (count + columns - 1) / columns}.AsVec2() - spacing;
    // The centre of the top left cell, here (-110, 55). The fifth child, in column 1 of row 1,
    // then lands at (0, -55). Hidden children keep their cells too.
    const Vec2 first = (size - cellSize) / 2 * Vec2{-1, 1};
    for (int i = 0; i < count; ++i)
        children[i]->position = first + step * PixelSize{i % columns, -(i / columns)}.AsVec2();
}

void CanvasScrollView::Paint(CanvasPainter& painter, const Rect& area) const
{
    // Past this point the content is taller than the window, so the division below is sound.
    if (Range() <= 0)
        return;
    const float share = area.height / contentHeight;
    const float length = area.height * share;
    // A window of 200 on content of 800 has a share of 0.25 and a bar 50 long. Scrolled by its
    // full 600, the bar moves down 150 and ends at the bottom.
    const Rect bar{area.Max().x - scrollBarWidth, area.Max().y - scrolled * share - length, scrollBarWidth, length};
    painter.Panel(bar, CanvasColours::ink.WithAlpha(0.4f), scrollBarWidth / 2);
}

} // namespace qorn
