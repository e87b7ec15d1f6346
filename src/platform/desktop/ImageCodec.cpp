/*
 * Turns PNG and JPEG bytes into RGBA images, and images into PNG bytes. PngSize picks the way:
 * with a size the bytes go to libpng, otherwise to the JPEG functions of a library loaded on
 * demand. Failure comes back as an empty optional, so callers must check.
 */
#include "platform/desktop/ImageCodec.h"

#include "platform/Log.h"
#include "platform/Png.h"
#include "platform/desktop/SharedLibrary.h"

#include <SDL_image.h>
#include <png.h>

#include <memory>

namespace qorn {
namespace {

constexpr int longestSide = 8192;

using Surface = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;
using Stream = std::unique_ptr<SDL_RWops, decltype([](SDL_RWops* stream) { SDL_RWclose(stream); })>;

// Only for JPEG, which no built-in picture is.
struct ImageLibrary {
    SharedLibrary library{"libSDL2_image-2.0.so.0"};
    QORN_FIND(library, IMG_isJPG);
    QORN_FIND(library, IMG_LoadJPG_RW);
};

// Loaded with the first picture that is not a PNG. Null, and logged once, where it cannot be.
const ImageLibrary* Codecs()
{
    // A static is set up once even if several threads arrive together, and a failed load is kept
    // as null, not tried again.
    static const std::unique_ptr<const ImageLibrary> codecs = []() -> std::unique_ptr<const ImageLibrary> {
        try {
            return std::make_unique<const ImageLibrary>();
        } catch (const std::runtime_error& error) {
            LogWarning("No JPEG picture can be read: {}", error.what());
            return nullptr;
        }
    }();
    return codecs.get();
}

bool FitsATexture(PixelSize size)
{
    return size.width > 0 && size.width <= longestSide && size.height > 0 && size.height <= longestSide;
}

// Straight from libpng into the image: going by way of a surface would copy the whole atlas at start-up.
std::optional<Image> DecodePng(std::string_view bytes, PixelSize size)
{
    png_image png{.version = PNG_IMAGE_VERSION};
    // The size is checked first, so no picture over the limit is begun; at 8192 x 8192 the pixels
    // take 256 MiB.
    if (!FitsATexture(size) || !png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()))
        return std::nullopt;
    // Set between the two reads: it makes libpng convert whatever the file holds to RGBA, and
    // PNG_IMAGE_SIZE counts four bytes a pixel from it.
    png.format = PNG_FORMAT_RGBA;
    Image image{size, std::vector<std::uint8_t>(PNG_IMAGE_SIZE(png))};
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr))
        return std::nullopt;
    return image;
}

std::optional<Image> DecodeJpeg(std::string_view bytes)
{
    const ImageLibrary* codecs = Codecs();
    if (!codecs)
        return std::nullopt;
    const Stream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
    // The test puts the stream back where it was, so loading starts at the first byte. Loading
    // does not close the stream; its owner does.
    Surface surface(stream && codecs->IMG_isJPG(stream.get()) ? codecs->IMG_LoadJPG_RW(stream.get()) : nullptr);
    // The converted copy is made before reset frees the old surface. If that fails, the surface
    // becomes null and is caught below.
    if (surface)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface || !FitsATexture({surface->w, surface->h}))
        return std::nullopt;

    // Rows of four-byte pixels need no padding.
    const auto* pixels = static_cast<const std::uint8_t*>(surface->pixels);
    return Image{{surface->w, surface->h}, {pixels, pixels + std::ptrdiff_t{surface->pitch} * surface->h}};
}

} // namespace

std::optional<Image> DecodePngOrJpeg(std::string_view bytes)
{
    const std::optional<PixelSize> size = PngSize(bytes);
    return size ? DecodePng(bytes, *size) : DecodeJpeg(bytes);
}

std::optional<std::string> EncodePng(Image image)
{
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(image.size.width),
                  .height = static_cast<png_uint_32>(image.size.height),
                  .format = PNG_FORMAT_RGBA};
    png_alloc_size_t length = 0;
    // With no buffer given, this only works out the length; the second call does the writing.
    if (!png_image_write_get_memory_size(png, length, 0, image.pixels.data(), 0, nullptr))
        return std::nullopt;
    std::string bytes(length, '\0');
    if (!png_image_write_to_memory(&png, bytes.data(), &length, 0, image.pixels.data(), 0, nullptr))
        return std::nullopt;
    // The write sets the length to the bytes it really used.
    bytes.resize(length);
    return bytes;
}

} // namespace qorn
