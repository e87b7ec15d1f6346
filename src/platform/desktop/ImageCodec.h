// Picture files, through SDL2_image.
#pragma once

#include "platform/Graphics.h"

namespace qorn {

// Call before the others are used from more than one thread.
void StartImageCodec();

// Nothing for other formats, or for a picture too large to be a texture.
std::optional<Image> DecodePngOrJpeg(std::string_view bytes);
std::optional<std::string> EncodePng(Image image);

} // namespace qorn
