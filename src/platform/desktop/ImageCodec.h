// Picture files. A PNG may be decoded on any thread.
#pragma once

#include "platform/Graphics.h"

namespace qorn {

// Nothing for other formats, or for a picture too large to be a texture.
std::optional<Image> DecodePngOrJpeg(std::string_view bytes);
std::optional<std::string> EncodePng(Image image);

} // namespace qorn
