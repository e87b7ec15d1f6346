// Lays rectangles out on one sheet of a given width, as low as it can.
#pragma once

#include "bake/art/Image.h"

#include <span>
#include <vector>

namespace qorn::bake {

struct Packing {
    Size sheet;
    std::vector<Point> corners; // In the order of the sizes given.
};

// Every rectangle gets `margin` free pixels of its own on each side, and none is rotated. Places are multiples of
// `alignment`: of 4 for a sheet with mipmaps, so that the first smaller levels of a frame line up with its pixels.
Packing Pack(std::span<const Size> sizes, int sheetWidth, int margin, int alignment = 4);

} // namespace qorn::bake
