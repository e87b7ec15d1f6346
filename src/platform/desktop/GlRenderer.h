// Draws a DrawList with the part of OpenGL 3.3 core that ES 3.0 has too. Colours are premultiplied on their way in,
// so that filtering leaves no dark fringe. A renderer, and a texture once drawn, must go before their context does.
// A frame in which only the clock moved costs a few hundred pixels, not the whole screen: where the driver says what a
// swap leaves in the window's buffer, only what has changed since is drawn there; elsewhere the picture is kept in a
// texture of its own, which is copied to the window whole.
#pragma once

#include "platform/Graphics.h"

#include <array>
#include <future>

namespace qorn {

// Asks for its picture, and touches OpenGL, only when it is first drawn.
class GlTexture : public Texture {
public:
    GlTexture(PixelSize size, std::future<std::optional<Mipmaps>> picture, TextureFilter filter)
        : Texture(size), picture(std::move(picture)), filter(filter)
    {
    }
    ~GlTexture() override;

    void Bind() const;

private:
    void Upload() const;

    mutable std::future<std::optional<Mipmaps>> picture;
    mutable unsigned name = 0;
    const TextureFilter filter;
};

class GlRenderer {
public:
    GlRenderer();
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // Into that rectangle of the bound framebuffer, in pixels; the rest is left black. All textures are GlTextures.
    void Draw(const DrawList& list, const Rect& viewport);

    // The window's framebuffer, which is bound: its size, the rectangle of it for the picture, and how many frames ago
    // what it holds was drawn, where that is known.
    struct WindowBuffer {
        PixelSize size;
        Rect viewport;
        std::optional<int> age;
    };

    // The same, but drawing again only the part that `changed` names, in fractions of the screen, and what the
    // window's buffer has missed. A new size draws it all.
    void DrawChanges(const DrawList& list, const Rect& changed, const WindowBuffer& window);

    // Draws into a framebuffer of its own; nothing where OpenGL cannot make one of that size.
    std::optional<Image> Capture(const DrawList& list, PixelSize size);

private:
    // A framebuffer with a picture of its own.
    struct Canvas {
        explicit Canvas(PixelSize size);
        ~Canvas();
        Canvas(const Canvas&) = delete;
        Canvas& operator=(const Canvas&) = delete;

        bool IsComplete() const;

        const PixelSize size;
        unsigned framebuffer = 0;
        unsigned colours = 0;
    };

    // Draws only inside `area`, in pixels of a framebuffer of that size that is already bound.
    void DrawInside(const DrawList& list, const Rect& viewport, const Rect& area);
    void DrawMissed(const DrawList& list, const Rect& changed, PixelSize size, int age);
    void DrawThroughCanvas(const DrawList& list, const Rect& changed, PixelSize size, const WindowBuffer& window);
    void CopyCanvas(const Rect& viewport);
    void UploadVertices(const std::vector<Vertex>& vertices);

    unsigned program = 0;
    unsigned vertexArray = 0;
    unsigned vertexBuffer = 0;
    unsigned indexBuffer = 0;
    std::size_t indexedQuads = 0;
    GlTexture white;
    std::optional<Canvas> canvas;

    // The pixels that changed in the frames drawn straight into the window, the last first.
    static constexpr std::size_t rememberedFrames = 4;
    std::array<Rect, rememberedFrames> recentChanges;
    PixelSize drawnSize; // of the last frame drawn straight into the window, else none
};

// What a GlTexture takes, for a picture that is already decoded.
std::future<std::optional<Mipmaps>> ReadyPicture(std::optional<Mipmaps> mipmaps);

} // namespace qorn
