/*
 * Builds and reads one block of bytes: a header, then the levels from largest to smallest with no
 * gaps between them. `From` fills such a block in memory and `Open` maps one from a file, and both
 * end in `Parse`, which checks the header and works out where each level starts. The resulting
 * level pointers lead into the block itself, so each `Mipmaps` shares ownership of the memory
 * through `memory`.
 */
#include "platform/Mipmaps.h"

#include "platform/Graphics.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <array>
#include <cstring>

namespace qorn {
namespace {

using Channels = Mipmaps::Channels;

constexpr std::size_t rgbaBytes = 4;
constexpr int longestSide = 16384;
constexpr std::uint8_t opaque = 255;

// In the byte order of the machine that built the game.
struct Header {
    static constexpr std::uint32_t expectedMark = 0x5350494D;

    std::uint32_t mark = expectedMark;
    PixelSize size;
    int levels = 0;
    Channels channels = Channels::Rgba;

    bool IsSound() const
    {
        // Positive sides and the cap on length bound the sums that follow: the largest level is 4
        // * 16384 * 16384 bytes, or 1 GiB.
        return mark == expectedMark && levels > 0 && levels <= Mipmaps::mostLevels &&
               (channels == Channels::Rgba || channels == Channels::Alpha) && std::min(size.width, size.height) > 0 &&
               std::max(size.width, size.height) <= longestSide;
    }

    std::size_t BytesIn(PixelSize level) const
    {
        return static_cast<std::size_t>(channels) * level.width * level.height;
    }
};

std::vector<PixelSize> LevelSizes(const Header& header)
{
    std::vector sizes{header.size};
    // Halving stops at a single pixel, so there may be fewer levels than the header asks for: 4x1
    // with four levels gives 4x1, 2x1 and 1x1. A side already at one stays there.
    while (std::ssize(sizes) < header.levels && sizes.back() != PixelSize{1, 1})
        sizes.push_back({std::max(sizes.back().width / 2, 1), std::max(sizes.back().height / 2, 1)});
    return sizes;
}

std::size_t TotalBytes(const Header& header)
{
    std::size_t total = sizeof header;
    for (const PixelSize size : LevelSizes(header))
        total += header.BytesIn(size);
    return total;
}

void Premultiply(const Image& image, std::uint8_t* to)
{
    for (std::size_t i = 0; i < image.pixels.size(); i += rgbaBytes) {
        const unsigned alpha = to[i + 3] = image.pixels[i + 3];
        // Adding 127 rounds to the nearest: 200 at alpha 128 gives (25600 + 127) / 255 = 100.
        for (std::size_t channel = 0; channel < 3; ++channel)
            to[i + channel] = static_cast<std::uint8_t>((image.pixels[i + channel] * alpha + 127) / 255);
    }
}

// Premultiplied, a white pixel has all four channels equal to its alpha, so that one stands for them all.
bool TakeAlpha(const Image& image, std::uint8_t* to)
{
    for (std::size_t i = 0; i < image.pixels.size(); i += rgbaBytes) {
        const std::uint8_t* pixel = &image.pixels[i];
        // The colour of a fully transparent pixel does not matter, since premultiplying would turn
        // it to zero.
        if (pixel[3] != 0 && (pixel[0] != opaque || pixel[1] != opaque || pixel[2] != opaque))
            return false;
        *to++ = pixel[3];
    }
    return true;
}

// A software driver takes many times longer over this.
void Halve(const std::uint8_t* pixels, PixelSize size, std::uint8_t* to, PixelSize half, std::size_t bytesPerPixel)
{
    const std::size_t row = size.width * bytesPerPixel;
    // A side of one pixel has no neighbour, so the step is zero and the same pixel counts twice,
    // which keeps the reads inside the level.
    const std::size_t right = size.width > 1 ? bytesPerPixel : 0;
    const std::size_t down = size.height > 1 ? row : 0;
    for (int y = 0; y < half.height; ++y) {
        // Each target pixel averages a block of two by two. With an odd side above one, the last
        // row or column is left out: a width of 5 becomes 2 and uses columns 0 to 3.
        const std::uint8_t* from = pixels + row * 2 * y;
        for (int x = 0; x < half.width; ++x, from += 2 * bytesPerPixel)
            for (std::size_t i = 0; i < bytesPerPixel; ++i)
                *to++ = (from[i] + from[i + right] + from[i + down] + from[i + down + right] + 2) / 4;
    }
}

} // namespace

std::optional<Mipmaps> Mipmaps::From(const Image& image, int levels, Channels channels)
{
    const Header header{.size = image.size, .levels = levels, .channels = channels};
    if (!header.IsSound() || image.pixels.size() != rgbaBytes * image.size.width * image.size.height)
        return std::nullopt;

    // Sized for all levels at once, so the pointers into it stay good while the levels are filled
    // in.
    const auto memory = std::make_shared<std::string>(TotalBytes(header), '\0');
    std::memcpy(memory->data(), &header, sizeof header);
    auto* level = reinterpret_cast<std::uint8_t*>(memory->data()) + sizeof header;
    if (channels == Channels::Rgba)
        Premultiply(image, level);
    else if (!TakeAlpha(image, level))
        return std::nullopt;
    const std::vector<PixelSize> sizes = LevelSizes(header);
    for (std::size_t i = 1; i < sizes.size(); ++i) {
        // The next level begins where this one ends, the same layout that `Parse` walks.
        std::uint8_t* next = level + header.BytesIn(sizes[i - 1]);
        Halve(level, sizes[i - 1], next, sizes[i], static_cast<std::size_t>(channels));
        level = next;
    }
    // The views point into the shared string, which the third argument keeps alive after this
    // function returns.
    return Parse(*memory, *memory, memory);
}

std::optional<Mipmaps> Mipmaps::Open(const std::filesystem::path& file)
{
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return std::nullopt;
    // Read apart from the mapping, so that no page of the pictures is touched before they are drawn: the first touch
    // may bring in far more than a page.
    std::array<char, sizeof(Header)> header{};
    const auto length = static_cast<std::size_t>(lseek(descriptor, 0, SEEK_END));
    // A file shorter than a header fails here, so the mapping is never asked for with a length of
    // zero, which mmap refuses.
    const bool headerRead = pread(descriptor, header.data(), header.size(), 0) == std::ssize(header);
    void* address = headerRead ? mmap(nullptr, length, PROT_READ, MAP_PRIVATE, descriptor, 0) : MAP_FAILED;
    // The mapping stays valid without the descriptor.
    close(descriptor);
    if (address == MAP_FAILED)
        return std::nullopt;
    // The deleter unmaps the file when the last owner lets go, and also when `Parse` turns the
    // bytes down.
    return Parse({header.data(), header.size()}, {static_cast<const char*>(address), length},
                 std::shared_ptr<void>(address, [length](void* mapped) { munmap(mapped, length); }));
}

std::optional<Mipmaps> Mipmaps::Parse(std::string_view head, std::string_view bytes, std::shared_ptr<const void> memory)
{
    Header header;
    if (head.size() < sizeof header)
        return std::nullopt;
    std::memcpy(&header, head.data(), sizeof header);
    // The length must match exactly, neither short nor long, so that no level reaches past the end
    // of the bytes.
    if (!header.IsSound() || bytes.size() != TotalBytes(header))
        return std::nullopt;

    Mipmaps mipmaps;
    mipmaps.channels = header.channels;
    mipmaps.bytes = bytes;
    mipmaps.memory = std::move(memory);
    const auto* pixels = reinterpret_cast<const std::uint8_t*>(bytes.data()) + sizeof header;
    for (const PixelSize size : LevelSizes(header)) {
        mipmaps.levels.push_back({size, pixels});
        pixels += header.BytesIn(size);
    }
    return mipmaps;
}

} // namespace qorn
