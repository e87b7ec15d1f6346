// Graphics on OpenGL, in two kinds: one for the game's window, one for screenshots where there is no display.
#pragma once

#include "platform/desktop/GlRenderer.h"
#include "platform/desktop/SdlWindow.h"

namespace qorn {

class GlGraphics : public Graphics {
public:
    std::optional<Image> DecodeImage(std::string_view bytes) override;
    std::shared_ptr<Texture> CreateTexture(Image image, TextureFilter filter) override;
    std::shared_ptr<Texture> AdoptTexture(Mipmaps mipmaps) override;
    std::shared_ptr<Texture> LoadTexture(std::string bytes, TextureFilter filter) override;
    std::optional<std::string> Screenshot(const DrawList& list) override;
    void Describe(DeviceFacts& facts) override;

protected:
    // `decoding` says whether a PNG is decoded at once on another thread, or when it is first drawn. Without a
    // thread to be had, it is decoded when it is first drawn.
    GlGraphics(const Window& screen, std::launch decoding);

    virtual GlRenderer& Renderer() = 0;

private:
    const Window& screen;
    const std::launch decoding;
};

// Draws a frame only when the window does not show it already.
class WindowGraphics : public GlGraphics {
public:
    explicit WindowGraphics(SdlWindow& window) : GlGraphics(window, std::launch::async), window(window) {}

    void Present(const DrawList& list, const Rect& changed) override;

private:
    GlRenderer& Renderer() override { return renderer; }

    SdlWindow& window;
    GlRenderer renderer;
    Rect unshown; // what changed while the window could not show it
    bool lostPicture = false;
};

// Starts no OpenGL and decodes no built-in picture until a screenshot is asked for.
class OffscreenGraphics : public GlGraphics {
public:
    explicit OffscreenGraphics(const Window& screen) : GlGraphics(screen, std::launch::deferred) {}

    void Present(const DrawList&, const Rect&) override {}

private:
    GlRenderer& Renderer() override;

    std::optional<GlWindow> surface;
    std::optional<GlRenderer> renderer;
};

} // namespace qorn
