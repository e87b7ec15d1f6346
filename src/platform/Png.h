#pragma once

#include "platform/Geometry.h"

#include <optional>
#include <string_view>

namespace qorn {

// The size that a PNG file's header gives; nothing when the bytes are not one.
std::optional<PixelSize> PngSize(std::string_view bytes);

} // namespace qorn
