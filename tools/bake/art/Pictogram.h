// librsvg paints emoji in black, so Pango paints them and the SVG gets them as embedded pictures.
#pragma once

#include <string>

namespace qorn::bake {

// The emoji in colour on a clear square, as the `href` of an SVG `<image>`.
std::string PictogramAddress(const std::string& emoji);

} // namespace qorn::bake
