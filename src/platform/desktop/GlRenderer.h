// Draws a DrawList with the part of OpenGL 3.3 core that ES 3.0 has too. Colours are premultiplied on their way in,
// so that filtering leaves no dark fringe. A renderer, and a texture once drawn, must go before their context does.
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

    // Draws into a framebuffer of its own; nothing where OpenGL cannot make one of that size.
    std::optional<Image> Capture(const DrawList& list, PixelSize size);

private:
    void UploadVertices(const std::vector<Vertex>& vertices);

    unsigned program = 0;
    unsigned vertexArray = 0;
    unsigned vertexBuffer = 0;
    unsigned indexBuffer = 0;
    std::size_t indexedQuads = 0;
    GlTexture white;
};

// What a GlTexture takes, for a picture that is already decoded.
std::future<std::optional<Mipmaps>> ReadyPicture(std::optional<Mipmaps> mipmaps);

} // namespace qorn
