// An SDL window with a current OpenGL 3.3 core context.
#pragma once

#include "platform/Graphics.h"

#include <memory>
#include <optional>

struct SDL_Window;

namespace qorn {

class GlWindow {
public:
    enum class Kind { OnScreen, OffScreen };

    // Without a size it is 2:3 and as tall as the desktop allows. Where there is no display or no OpenGL, throws
    // std::runtime_error with a sentence for the player.
    GlWindow(Kind kind, std::optional<PixelSize> size);

    SDL_Window* Handle() const { return window.get(); }
    PixelSize Size() const;
    PixelSize DrawableSize() const;
    void SetIcon(Image icon) const;
    void SwapBuffers() const; // shows what has been drawn

    // How many frames ago the picture now in the window's back buffer was drawn: 1 where a swap leaves it as it was,
    // as in a buffer that is never shown; nothing where the driver cannot say. Asked before drawing a frame.
    std::optional<int> BackBufferAge() const;

private:
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
};

// The largest rectangle of the screen's shape that fits in the middle of the window, in whole pixels.
Rect Letterbox(PixelSize screen, PixelSize window);

} // namespace qorn
