#include "platform/desktop/ImageCodec.h"

#include "platform/Png.h"

#include <SDL_image.h>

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

Surface Load(std::string_view bytes)
{
    const Stream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
    if (!stream)
        return nullptr;
    if (const std::optional<PixelSize> size = PngSize(bytes))
        return Surface(FitsATexture(*size) ? IMG_LoadPNG_RW(stream.get()) : nullptr);
    return Surface(IMG_isJPG(stream.get()) ? IMG_LoadJPG_RW(stream.get()) : nullptr);
}

} // namespace

void StartImageCodec()
{
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

std::optional<Image> DecodePngOrJpeg(std::string_view bytes)
{
    Surface surface = Load(bytes);
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface || !FitsATexture({surface->w, surface->h}))
        return std::nullopt;

    // Rows of four-byte pixels need no padding.
    const auto* pixels = static_cast<const std::uint8_t*>(surface->pixels);
    return Image{{surface->w, surface->h}, {pixels, pixels + std::ptrdiff_t{surface->pitch} * surface->h}};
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
