#include "platform/desktop/ImageCodec.h"

#include "platform/Png.h"

#include <SDL_image.h>
#include <png.h>

namespace qorn {
namespace {

constexpr int bytesPerPixel = 4;
constexpr int longestSide = 8192;

using Surface = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;
using Stream = std::unique_ptr<SDL_RWops, decltype([](SDL_RWops* stream) { SDL_RWclose(stream); })>;

bool FitsATexture(PixelSize size)
{
    return size.width > 0 && size.width <= longestSide && size.height > 0 && size.height <= longestSide;
}

// Straight from libpng into the image: going by way of a surface would copy the whole atlas at start-up.
std::optional<Image> DecodePng(std::string_view bytes, PixelSize size)
{
    png_image png{.version = PNG_IMAGE_VERSION};
    if (!FitsATexture(size) || !png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()))
        return std::nullopt;
    png.format = PNG_FORMAT_RGBA;
    Image image{size, std::vector<std::uint8_t>(PNG_IMAGE_SIZE(png))};
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr))
        return std::nullopt;
    return image;
}

std::optional<Image> DecodeJpeg(std::string_view bytes)
{
    const Stream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
    Surface surface(stream && IMG_isJPG(stream.get()) ? IMG_LoadJPG_RW(stream.get()) : nullptr);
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
    const auto [width, height] = image.size;
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(image.pixels.data(), width, height, bytesPerPixel * 8,
                                                             width * bytesPerPixel, SDL_PIXELFORMAT_RGBA32));
    constexpr std::size_t roomForHeaders = 4096;
    std::string bytes(image.pixels.size() * 2 + roomForHeaders, '\0');
    const Stream stream(SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())));
    if (!surface || !stream || IMG_SavePNG_RW(surface.get(), stream.get(), 0) != 0)
        return std::nullopt;
    bytes.resize(SDL_RWtell(stream.get()));
    return bytes;
}

} // namespace qorn
