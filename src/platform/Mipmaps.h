// A picture as a graphics device wants it: premultiplied RGBA, top row first, followed by ever smaller copies; or,
// for a picture that is white all over, its alpha alone, a quarter of the size. The atlas and the font are baked in
// this form, because decoding them would take longer than all the rest of the start-up.
#pragma once

#include "platform/Geometry.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace qorn {

struct Image;

class Mipmaps {
public:
    // Smaller copies would mix neighbours in an atlas.
    static constexpr int mostLevels = 4;

    enum class Channels { Rgba = 4, Alpha = 1 };

    struct Level {
        PixelSize size;
        const std::uint8_t* pixels;
    };

    // Nothing when the image's pixels do not match its size, or, for Alpha, when a pixel that shows is not white.
    static std::optional<Mipmaps> From(const Image& image, int levels = mostLevels, Channels channels = Channels::Rgba);

    // Maps a file that holds Bytes(). Nothing when it cannot be read or holds anything else.
    static std::optional<Mipmaps> Open(const std::filesystem::path& file);

    PixelSize Size() const { return levels.front().size; }
    Channels Kind() const { return channels; }
    const std::vector<Level>& Levels() const { return levels; }
    std::string_view Bytes() const { return bytes; }

private:
    // The header is the start of the bytes, handed over apart so that it can come from a copy.
    static std::optional<Mipmaps> Parse(std::string_view header, std::string_view bytes,
                                        std::shared_ptr<const void> memory);

    std::vector<Level> levels;
    Channels channels = Channels::Rgba;
    std::string_view bytes;
    std::shared_ptr<const void> memory;
};

} // namespace qorn
