// A picture in memory that cairo can draw on, and the few things that the bakers do with one.
#pragma once

#include "platform/Mipmaps.h"

#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace qorn::bake {

template <auto Release>
struct Releaser {
    void operator()(auto* object) const { Release(object); }
};

// Owns an object of a C library, and releases it with `Release`.
template <typename T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;

struct Size {
    int width = 0;
    int height = 0;
};

struct Point {
    int x = 0;
    int y = 0;
};

using Pen = Owned<cairo_t, cairo_destroy>;

// Premultiplied ARGB pixels, transparent at first.
class Image {
public:
    explicit Image(Size size);

    Size size() const { return extent; }
    std::uint32_t& At(int x, int y) { return pixels[y * extent.width + x]; }
    std::uint32_t At(int x, int y) const { return pixels[y * extent.width + x]; }

    Pen NewPen();

    // Copies `source` to `corner` and repeats its outermost pixels for `extrusion` more on every
    // side, so that filtering at the edge of a frame finds the frame's own colour.
    void Paste(const Image& source, Point corner, int extrusion = 0);

    // A PNG has straight alpha.
    std::string EncodePng() const;
    void Save(const std::filesystem::path& file) const;

    // The form that the game hands to the graphics device as it stands, with LEVELS levels, the full size first.
    void SaveMipmaps(const std::filesystem::path& file, Mipmaps::Channels channels = Mipmaps::Channels::Rgba,
                     int levels = Mipmaps::mostLevels) const;

private:
    Size extent;
    Owned<cairo_surface_t, cairo_surface_destroy> surface;
    std::uint32_t* pixels;
};

} // namespace qorn::bake
