// Draws a DrawList with the part of OpenGL 3.3 core that ES 3.0 has too. Colours are premultiplied on their way in,
// so that filtering leaves no dark fringe. A renderer, and a texture once drawn, must go before their context does.
// For the window it keeps the picture in a texture of its own, since a window's buffer after a swap holds nothing
// that can be trusted: a frame in which only the clock moved then costs a few hundred pixels, not the whole screen.
#pragma once

#include "platform/Graphics.h"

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

    // The same, but through a copy of the picture that it keeps, in which it draws again only the part that
    // `changed` names, in fractions of the screen. A new size draws it all.
    void DrawChanges(const DrawList& list, const Rect& changed, const Rect& viewport);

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
    void CopyCanvas(const Rect& viewport);
    void UploadVertices(const std::vector<Vertex>& vertices);

    unsigned program = 0;
    unsigned vertexArray = 0;
    unsigned vertexBuffer = 0;
    unsigned indexBuffer = 0;
    std::size_t indexedQuads = 0;
    GlTexture white;
    std::optional<Canvas> canvas;
};

// What a GlTexture takes, for a picture that is already decoded.
std::future<std::optional<Mipmaps>> ReadyPicture(std::optional<Mipmaps> mipmaps);

} // namespace qorn
