#include "platform/desktop/GlWindow.h"

#include <SDL.h>
#include <dlfcn.h>
#include <fmt/core.h>

#include <cstdlib>
#include <stdexcept>
#include <system_error>
#include <thread>

namespace qorn {
namespace {

constexpr int roomForTitleBar = 64;
constexpr int leastHeight = 300;

[[noreturn]] void FailWithoutOpenGl()
{
    throw std::runtime_error(fmt::format("Qorn needs OpenGL 3.3, which is not available here ({}).", SDL_GetError()));
}

// With no display to be found, SDL falls back on a driver that shows nothing. That will do only if it was asked for.
bool FellBackOnNoDisplay()
{
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

// Mesa's software renderer draws on threads of its own, and where none can be made it waits for them for ever, in the
// first frame. It is then told to draw on the calling thread.
void DrawOnThisThreadIfNoOtherCanBeMade()
{
    try {
        std::thread([] {}).join();
    } catch (const std::system_error&) {
        setenv("LP_NUM_THREADS", "0", false);
    }
}

// The video system and the GL driver stay loaded until the process ends. Unloading a driver orphans what its globals
// point to, which a leak checker then reports, and the next window would have to load it again.
void StartVideo(GlWindow::Kind kind)
{
    if (SDL_WasInit(SDL_INIT_VIDEO))
        return;
    if (kind == GlWindow::Kind::OffScreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    DrawOnThisThreadIfNoOtherCanBeMade();
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || FellBackOnNoDisplay())
        throw std::runtime_error("Qorn needs a display to open its window on, and found none.");

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    if (SDL_GL_LoadLibrary(nullptr) != 0)
        FailWithoutOpenGl();
}

// The few EGL calls that tell what a swap leaves in a surface, found in the EGL library that SDL has loaded, if any.
class Egl {
public:
    Egl()
    {
        if (void* library = dlopen("libEGL.so.1", RTLD_LAZY | RTLD_NOLOAD)) {
            Find(library, "eglGetCurrentContext", getCurrentContext);
            Find(library, "eglGetCurrentDisplay", getCurrentDisplay);
            Find(library, "eglGetCurrentSurface", getCurrentSurface);
            Find(library, "eglQuerySurface", querySurface);
            Find(library, "eglQueryString", queryString);
            dlclose(library); // SDL still holds it
        }
    }

    std::optional<int> BackBufferAge() const
    {
        if (!getCurrentContext || !getCurrentDisplay || !getCurrentSurface || !querySurface || !queryString ||
            !getCurrentContext())
            return std::nullopt; // the context is not EGL's
        void* const display = getCurrentDisplay();
        void* const surface = getCurrentSurface(draw);
        // Only a pixel buffer answers this, and a swap leaves a pixel buffer as it is.
        int largest = -1;
        if (querySurface(display, surface, largestPixelBuffer, &largest) && largest != -1)
            return 1;
        const char* const extensions = queryString(display, extensionsName);
        int age = 0;
        if (extensions && std::string_view(extensions).find("EGL_EXT_buffer_age") != std::string_view::npos &&
            querySurface(display, surface, bufferAge, &age) && age > 0)
            return age;
        return std::nullopt;
    }

private:
    static constexpr int extensionsName = 0x3055;
    static constexpr int largestPixelBuffer = 0x3058;
    static constexpr int draw = 0x3059;
    static constexpr int bufferAge = 0x313D;

    template <typename Function>
    static void Find(void* library, const char* name, Function*& function)
    {
        function = reinterpret_cast<Function*>(dlsym(library, name));
    }

    void* (*getCurrentContext)() = nullptr;
    void* (*getCurrentDisplay)() = nullptr;
    void* (*getCurrentSurface)(int) = nullptr;
    unsigned (*querySurface)(void*, void*, int, int*) = nullptr;
    const char* (*queryString)(void*, int) = nullptr;
};

// Looked up while the window is made: later, a library that another thread is loading would hold up the lookup.
const Egl& FoundEgl()
{
    static const Egl egl;
    return egl;
}

PixelSize TallestSize()
{
    SDL_Rect desktop{};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const int third = std::max(std::min(desktop.h - roomForTitleBar, desktop.w * 3 / 2), leastHeight) / 3;
    return {third * 2, third * 3};
}

} // namespace

GlWindow::GlWindow(Kind kind, std::optional<PixelSize> size)
    : window(nullptr, SDL_DestroyWindow), context(nullptr, SDL_GL_DeleteContext)
{
    StartVideo(kind);
    const auto [width, height] = size ? *size : TallestSize();
    const Uint32 flags = kind == Kind::OnScreen ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN;
    window.reset(SDL_CreateWindow("Qorn", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                  SDL_WINDOW_OPENGL | flags));
    if (window)
        context.reset(SDL_GL_CreateContext(window.get()));
    if (!context)
        FailWithoutOpenGl();
    FoundEgl();
}

PixelSize GlWindow::Size() const
{
    PixelSize size;
    SDL_GetWindowSize(window.get(), &size.width, &size.height);
    return size;
}

PixelSize GlWindow::DrawableSize() const
{
    PixelSize size;
    SDL_GL_GetDrawableSize(window.get(), &size.width, &size.height);
    return size;
}

void GlWindow::SetIcon(Image icon) const
{
    const auto [width, height] = icon.size;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(Handle(), surface);
    SDL_FreeSurface(surface);
}

void GlWindow::SwapBuffers() const
{
    SDL_GL_SwapWindow(window.get());
}

std::optional<int> GlWindow::BackBufferAge() const
{
    return FoundEgl().BackBufferAge();
}

Rect Letterbox(PixelSize screen, PixelSize window)
{
    const Vec2 room = window.AsVec2();
    const Vec2 ratios = room / screen.AsVec2();
    const Vec2 fitted = screen.AsVec2() * std::min(ratios.x, ratios.y);
    const Vec2 size{std::max(std::round(fitted.x), 1.0f), std::max(std::round(fitted.y), 1.0f)};
    return {std::floor((room.x - size.x) / 2), std::floor((room.y - size.y) / 2), size.x, size.y};
}

} // namespace qorn
