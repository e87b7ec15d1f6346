/*
 * Keeps a picture in a cairo surface and reaches the same memory in two ways: cairo draws through
 * a pen, while pasting and the mipmaps use the pixel pointer. Both kinds of save build their bytes
 * in memory and pass them to WriteFile.
 */
#include "bake/art/Image.h"

#include "bake/art/Files.h"
#include "platform/Graphics.h"

#include <algorithm>
#include <span>

namespace qorn::bake {

Image::Image(Size size)
    : extent(size), surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.width, size.height)),
      pixels(reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface.get())))
{
    // On failure cairo returns a surface in an error state, not null, so the status has to be
    // asked for.
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
        Fail("cannot make a picture of {} x {}", size.width, size.height);
}

Pen Image::NewPen()
{
    // Cairo must be told of pixels written through At or Paste before it draws on them.
    cairo_surface_mark_dirty(surface.get());
    return Pen(cairo_create(surface.get()));
}

void Image::Paste(const Image& source, Point corner, int extrusion)
{
    const auto [width, height] = source.size();
    // With an extrusion of 1, column -1 repeats column 0. The target needs that much room around
    // the frame.
    for (int y = -extrusion; y < height + extrusion; ++y)
        for (int x = -extrusion; x < width + extrusion; ++x)
            At(corner.x + x, corner.y + y) = source.At(std::clamp(x, 0, width - 1), std::clamp(y, 0, height - 1));
}

std::string Image::EncodePng() const
{
    std::string png;
    const auto append = [](void* to, const unsigned char* bytes, unsigned count) {
        static_cast<std::string*>(to)->append(reinterpret_cast<const char*>(bytes), count);
        return CAIRO_STATUS_SUCCESS;
    };
    if (const auto status = cairo_surface_write_to_png_stream(surface.get(), append, &png);
        status != CAIRO_STATUS_SUCCESS)
        Fail("cannot encode a picture: {}", cairo_status_to_string(status));
    return png;
}

void Image::Save(const std::filesystem::path& file) const
{
    WriteFile(file, EncodePng());
}

void Image::SaveMipmaps(const std::filesystem::path& file, Mipmaps::Channels channels, int levels) const
{
    qorn::Image straight{{extent.width, extent.height}};
    for (const std::uint32_t pixel : std::span(pixels, extent.width * extent.height)) {
        const unsigned alpha = pixel >> 24;
        // Undoes the premultiplication, rounding to nearest: 64 at alpha 128 becomes (64 * 255 +
        // 64) / 128 = 128. A clear pixel would divide by zero.
        for (const int shift : {16, 8, 0})
            straight.pixels.push_back(alpha == 0 ? 0 : ((pixel >> shift & 0xFF) * 255 + alpha / 2) / alpha);
        straight.pixels.push_back(alpha);
    }
    WriteFile(file, Mipmaps::From(straight, levels, channels).value().Bytes());
}

} // namespace qorn::bake
