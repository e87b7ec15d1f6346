/*
 * Draws an emoji with Pango onto a cairo picture, encodes that as a PNG and wraps it in base64 as
 * a data address. It all happens in memory, so an SVG can carry the picture without a file beside
 * it.
 */
#include "bake/art/Pictogram.h"

#include "bake/Fail.h"
#include "bake/art/Image.h"

#include <pango/pangocairo.h>

namespace qorn::bake {
namespace {

// At this size the typeface's bitmaps, 136 x 128, are used as they are.
constexpr const char* typeface = "Noto Color Emoji 109px";
constexpr int side = 136;

Image PaintEmoji(const std::string& emoji)
{
    Image image({side, side});
    const Pen pen = image.NewPen();
    const Owned<PangoLayout, g_object_unref> layout(pango_cairo_create_layout(pen.get()));
    const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_from_string(typeface));
    pango_layout_set_font_description(layout.get(), font.get());
    pango_layout_set_text(layout.get(), emoji.c_str(), -1);

    Size size;
    pango_layout_get_pixel_size(layout.get(), &size.width, &size.height);
    // Two glyphs side by side would measure about 272 instead of 136. This only warns, and
    // whatever Pango laid out is still drawn.
    if (pango_layout_get_unknown_glyphs_count(layout.get()) > 0 || std::abs(size.width - side) > 2)
        fmt::print(stderr, "warning: {} is not one pictogram of {}\n", emoji, typeface);
    // Centres the layout: one 128 high starts 4 rows down, and one 160 high starts 12 rows above
    // the square and is clipped.
    const Point corner{(side - size.width) / 2, (side - size.height) / 2};
    cairo_move_to(pen.get(), corner.x, corner.y);
    pango_cairo_show_layout(pen.get(), layout.get());
    return image;
}

} // namespace

std::string PictogramAddress(const std::string& emoji)
{
    const std::string png = PaintEmoji(emoji).EncodePng();
    const Owned<gchar, g_free> base64(g_base64_encode(reinterpret_cast<const guchar*>(png.data()), png.size()));
    return fmt::format("data:image/png;base64,{}", base64.get());
}

} // namespace qorn::bake
