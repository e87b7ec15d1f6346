/*
 * Reads a picture's width and height from fixed places in the first chunk of a PNG, without
 * decoding any pixels.
 */
#include "platform/Png.h"

#include <cstdint>

namespace qorn {

std::optional<PixelSize> PngSize(std::string_view bytes)
{
    constexpr std::size_t chunkNameOffset = 12;
    constexpr std::size_t widthOffset = 16;
    constexpr std::size_t heightOffset = 20;
    if (!bytes.starts_with("\x89PNG") || bytes.size() < heightOffset + 4 || bytes.substr(chunkNameOffset, 4) != "IHDR")
        return std::nullopt;

    const auto bigEndianAt = [bytes](std::size_t offset) {
        // The highest byte comes first: 0, 0, 1, 44 gives 256 + 44 = 300.
        std::uint32_t value = 0;
        for (const unsigned char byte : bytes.substr(offset, 4))
            value = value << 8 | byte;
        return static_cast<int>(value);
    };
    return PixelSize{bigEndianAt(widthOffset), bigEndianAt(heightOffset)};
}

} // namespace qorn
