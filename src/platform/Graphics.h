// Drawing. The engine describes a whole frame as a DrawList of textured quads, and the device draws it.
#pragma once

#include "platform/Geometry.h"
#include "platform/Mipmaps.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qorn {

// RGBA with straight alpha, top row first.
struct Image {
    PixelSize size;
    std::vector<std::uint8_t> pixels;
};

// Linear filtering comes with mipmaps, point filtering without.
enum class TextureFilter { Linear, Point };

// Texture coordinates run from (0, 0) at the picture's bottom left to (1, 1) at its top right.
class Texture {
public:
    explicit Texture(PixelSize size) : size(size) {}
    virtual ~Texture() = default;

    const PixelSize size;

    // Unlike the address, never used again by a later texture.
    const std::uint64_t serial = nextSerial++;

private:
    static inline std::uint64_t nextSerial = 1;
};

// Straight alpha; the device premultiplies.
struct Colour32 {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr Colour32() = default;
    constexpr Colour32(const Colour& c) : r(Byte(c.r)), g(Byte(c.g)), b(Byte(c.b)), a(Byte(c.a)) {}
    constexpr bool operator==(const Colour32&) const = default;

private:
    static constexpr std::uint8_t Byte(float channel)
    {
        return channel > 0 ? static_cast<std::uint8_t>(std::min(channel * 255.999f, 255.0f)) : 0;
    }
};

struct Vertex {
    Vec2 position;
    Vec2 uv;
    Colour32 colour;

    constexpr bool operator==(const Vertex&) const = default;
};

// A run of quads. Each is four vertices in order round its edge, drawn as triangles 0-1-2 and 0-2-3.
struct DrawCall {
    const Texture* texture = nullptr; // plain white when there is none
    std::uint64_t textureSerial = 0;
    Rect clip; // in fractions of the screen, from the bottom left
    std::uint32_t firstVertex = 0;
    std::uint32_t vertexCount = 0;

    constexpr bool operator==(const DrawCall&) const = default;
};

// Vertex positions run from -1 at the screen's left and bottom to 1 at its right and top.
struct DrawList {
    Colour background = Colours::black;
    std::vector<Vertex> vertices;
    std::vector<DrawCall> calls;

    bool operator==(const DrawList&) const = default;
};

// A rectangle, in fractions of the screen from the bottom left, outside which the two lists give the same picture;
// empty when they give the same picture everywhere. It holds the quads of both that lie between the longest run that
// they begin with alike and the longest that they end with alike, so a text changed in the middle of a list costs no
// more than that text.
Rect ChangedArea(const DrawList& before, const DrawList& after);

// The smallest rectangle that covers both, where one without area covers nothing.
Rect Cover(const Rect& one, const Rect& other);

class DeviceFacts;

class Graphics {
public:
    virtual ~Graphics() = default;

    // Reads PNG or JPEG; nothing when the bytes are neither.
    virtual std::optional<Image> DecodeImage(std::string_view bytes) = 0;
    virtual std::shared_ptr<Texture> CreateTexture(Image image, TextureFilter filter) = 0;
    virtual std::shared_ptr<Texture> AdoptTexture(Mipmaps mipmaps) = 0;

    // Both steps in one, which lets a device put off the decoding. Null when the bytes are no picture.
    virtual std::shared_ptr<Texture> LoadTexture(std::string bytes, TextureFilter filter) // NOLINT: a device keeps them
    {
        std::optional<Image> image = DecodeImage(bytes);
        return image ? CreateTexture(std::move(*image), filter) : nullptr;
    }

    // Called every frame. `changed` is the ChangedArea from the last list to this one: outside it, the device need
    // draw nothing unless it has lost the picture.
    virtual void Present(const DrawList& list, const Rect& changed) = 0;

    // Draws the list off screen and gives the picture as the bytes of a PNG file; nothing where it cannot.
    virtual std::optional<std::string> Screenshot(const DrawList& list) = 0;

    virtual void Describe(DeviceFacts&) {}
};

} // namespace qorn
