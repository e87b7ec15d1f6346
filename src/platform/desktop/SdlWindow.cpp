#include "platform/desktop/SdlWindow.h"

#include "platform/Log.h"
#include "platform/Pacing.h"

#include <SDL.h>

#include <cmath>
#include <thread>
#include <utility>

namespace qorn {
namespace {

constexpr double minimisedFrameSeconds = 0.2;

// A dragged window edge sends a new size in every frame. The game is laid out again once the size has stood still this
// long, not in each of those frames.
constexpr double resizeSettleSeconds = 0.3;

constexpr std::pair<SDL_Keycode, EditKey> editKeys[] = {
    {SDLK_LEFT, EditKey::Left},           {SDLK_RIGHT, EditKey::Right},   {SDLK_UP, EditKey::Up},
    {SDLK_DOWN, EditKey::Down},           {SDLK_HOME, EditKey::Home},     {SDLK_END, EditKey::End},
    {SDLK_BACKSPACE, EditKey::Backspace}, {SDLK_DELETE, EditKey::Delete}, {SDLK_RETURN, EditKey::Enter},
};

std::optional<Keystroke> ToKeystroke(const SDL_Keysym& key)
{
    if ((key.mod & KMOD_CTRL) && key.sym == SDLK_a)
        return EditKey::SelectAll;
    if ((key.mod & KMOD_CTRL) && key.sym == SDLK_v)
        return std::string(std::unique_ptr<char, void (*)(void*)>(SDL_GetClipboardText(), SDL_free).get());
    for (const auto& [code, editKey] : editKeys)
        if (code == key.sym)
            return editKey;
    return std::nullopt;
}

} // namespace

SdlWindow::SdlWindow(const Clock& clock, std::optional<PixelSize> size, bool developer)
    : surface(GlWindow::Kind::OnScreen, size), clock(clock), screenSize(size.value_or(surface.Size())),
      developer(developer), wakeEvent(SDL_RegisterEvents(1))
{
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (!developer)
        SDL_StopTextInput();
    SDL_GL_SetSwapInterval(1);
    if (const std::string_view driver = SDL_GetCurrentVideoDriver(); driver == "offscreen" || driver == "dummy") {
        pushes = std::make_unique<Pushes>();
        SDL_AddEventWatch(HearPush, pushes.get());
    }
}

int SdlWindow::HearPush(void* pushes, SDL_Event* event)
{
    if (event->type == SDL_POLLSENTINEL) // SDL's own mark at the end of each poll
        return 0;
    auto& heard = *static_cast<Pushes*>(pushes);
    {
        const std::lock_guard lock(heard.mutex);
        heard.pending = true;
    }
    heard.arrived.notify_one();
    return 0;
}

SdlWindow::~SdlWindow()
{
    if (pushes)
        SDL_DelEventWatch(HearPush, pushes.get());
}

// SDL queues events from any thread, and a window that waits for events wakes at one. A queue too full to take it has
// events enough to wake the window already.
void SdlWindow::WakeFromAnyThread()
{
    SDL_Event wake{};
    wake.type = wakeEvent;
    SDL_PushEvent(&wake);
}

void SdlWindow::Poll(InputFrame& input)
{
    input.backPressed = false;
    input.keystrokes.clear();
    input.wheel.reset();
    for (SDL_Event event; SDL_PollEvent(&event);)
        Handle(event, input);
    TakeSettledSize();
    input.paused = minimised;
    tracker.NextFrame(clock.RealTime(), input.touches);
}

void SdlWindow::ShowMessage(std::string_view message)
{
    LogWarning("{}", message);
    ShowMessageBox(message, surface.Handle());
    tracker.CancelAll();
}

void SdlWindow::SetFullScreenResolution(PixelSize resolution)
{
    const SDL_DisplayMode wanted{.w = resolution.width, .h = resolution.height};
    if (SDL_SetWindowDisplayMode(surface.Handle(), &wanted) != 0 ||
        SDL_SetWindowFullscreen(surface.Handle(), SDL_WINDOW_FULLSCREEN) != 0)
        LogWarning("The screen cannot show {}x{}: {}", resolution.width, resolution.height, SDL_GetError());
}

void SdlWindow::WaitForNextFrame()
{
    const double now = clock.RealTime();
    const double frameSeconds = 1.0 / targetFrameRate;
    const double oneFrameLate = now - frameSeconds; // more than that is never caught up
    nextFrameTime = std::max(nextFrameTime + (minimised ? minimisedFrameSeconds : frameSeconds), oneFrameLate);
    std::optional<double> until = restingUntil;
    if (until && resizedAt) // a size that settles while the game rests is taken on time
        until = std::min(*until, *resizedAt + resizeSettleSeconds);
    if (const double beats = BeatsToRest(nextFrameTime, until, frameSeconds); beats > 0) {
        // Unless the player or a wake comes first; never sooner than a frame.
        const double due = nextFrameTime + beats * frameSeconds;
        std::this_thread::sleep_for(std::chrono::duration<double>(nextFrameTime - now));
        WaitForEventUntil(due);
        nextFrameTime = std::min(clock.RealTime(), due);
        return;
    }
    std::this_thread::sleep_for(std::chrono::duration<double>(nextFrameTime - now));
}

// A driver with no window system has nothing to wait on, and SDL would look for events every millisecond: there the
// only events are those pushed, which the watch hears. Elsewhere SDL waits on the window system. SDL turns a signal to
// quit into an event only when it looks for events, so the wait without one is cut into slices, with a look between.
void SdlWindow::WaitForEventUntil(double realTime)
{
    constexpr double longestWaitSeconds = 3600;
    if (!pushes) {
        const int ms = static_cast<int>(std::ceil(std::min(realTime - clock.RealTime(), longestWaitSeconds) * 1000));
        if (ms > 0)
            SDL_WaitEventTimeout(nullptr, ms);
        return;
    }
    constexpr double sliceSeconds = 0.5;
    for (double left = realTime - clock.RealTime(); left > 0; left = realTime - clock.RealTime()) {
        {
            std::unique_lock lock(pushes->mutex);
            const auto slice = std::chrono::duration<double>(std::min(left, sliceSeconds));
            if (pushes->arrived.wait_for(lock, slice, [this] { return std::exchange(pushes->pending, false); }))
                return;
        }
        SDL_PumpEvents(); // unlocked, since the watch takes the lock to hear what this brings
    }
}

bool SdlWindow::TakeLostPicture()
{
    return std::exchange(lostPicture, false);
}

void SdlWindow::Handle(const SDL_Event& event, InputFrame& input)
{
    const auto at = [this](const auto& mouse) { return ToScreen(PixelSize{mouse.x, mouse.y}.AsVec2()); };
    switch (event.type) {
    case SDL_QUIT: input.quitRequested = true; break;
    case SDL_WINDOWEVENT: HandleWindow(event.window, input); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: HandleKey(event.key, input); break;
    case SDL_TEXTINPUT: input.keystrokes.emplace_back(event.text.text); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: HandleFinger(event.tfinger); break;
    case SDL_MOUSEWHEEL: HandleWheel(event.wheel, input); break;
    case SDL_MOUSEMOTION: tracker.Move(TouchTracker::mouse, at(event.motion)); break;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            tracker.Press(TouchTracker::mouse, at(event.button));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            tracker.Release(TouchTracker::mouse);
        break;
    default: break;
    }
}

void SdlWindow::HandleKey(const SDL_KeyboardEvent& key, InputFrame& input)
{
    const bool down = key.state == SDL_PRESSED;
    if (std::optional<Keystroke> stroke = developer && down ? ToKeystroke(key.keysym) : std::nullopt)
        input.keystrokes.push_back(std::move(*stroke));
    if (key.repeat)
        return;
    switch (key.keysym.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: input.backPressed |= down; break;
    case SDLK_m:
        if (down)
            tracker.Pinch();
        break;
    case SDLK_F12:
        if (developer && down)
            tracker.PressThreeFingers();
        else if (developer)
            tracker.ReleaseThreeFingers();
        break;
    default: break;
    }
}

// The system has already turned the wheel round for a player who has it scroll the other way.
void SdlWindow::HandleWheel(const SDL_MouseWheelEvent& wheel, InputFrame& input)
{
    if (wheel.preciseY == 0)
        return;
    const Vec2 position = ToScreen(PixelSize{wheel.mouseX, wheel.mouseY}.AsVec2());
    input.wheel = {position, wheel.preciseY + (input.wheel ? input.wheel->notches : 0)};
}

void SdlWindow::HandleFinger(const SDL_TouchFingerEvent& finger)
{
    // A touch pad's fingers are not on the screen; it moves the mouse instead.
    if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT)
        return;
    const Vec2 position = ToScreen(Vec2{finger.x, finger.y} * surface.Size().AsVec2());
    if (finger.type == SDL_FINGERDOWN)
        tracker.Press(finger.fingerId, position);
    tracker.Move(finger.fingerId, position);
    if (finger.type == SDL_FINGERUP)
        tracker.Release(finger.fingerId);
}

void SdlWindow::HandleWindow(const SDL_WindowEvent& change, InputFrame& input)
{
    switch (change.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: input.focused = true; break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        input.focused = false;
        tracker.CancelAll();
        break;
    case SDL_WINDOWEVENT_HIDDEN:
    case SDL_WINDOWEVENT_MINIMIZED:
        minimised = true;
        tracker.CancelAll();
        break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: minimised = false; [[fallthrough]];
    case SDL_WINDOWEVENT_EXPOSED: lostPicture = true; break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        resizedAt = clock.RealTime();
        lostPicture = true;
        break;
    default: break;
    }
}

// Until then the game is shown letterboxed at its old size, and the mouse is read in that size's pixels.
void SdlWindow::TakeSettledSize()
{
    if (!resizedAt || clock.RealTime() - *resizedAt < resizeSettleSeconds)
        return;
    resizedAt.reset();
    const PixelSize size = surface.Size();
    if (size == screenSize || size.width <= 0 || size.height <= 0)
        return;
    screenSize = size;
    tracker.CancelAll(); // a finger's points so far were in the old size's pixels
    lostPicture = true;
}

Vec2 SdlWindow::ToScreen(Vec2 fromTopLeft) const
{
    const PixelSize size = surface.Size();
    const Rect box = Letterbox(screenSize, size);
    const Vec2 fromBottomLeft{fromTopLeft.x, size.AsVec2().y - fromTopLeft.y};
    return (fromBottomLeft - box.Min()) * (screenSize.AsVec2() / box.Size());
}

void ShowMessageBox(std::string_view message, SDL_Window* parent)
{
    // Asked to show nothing, SDL would still look for a display of its own.
    if (const char* driver = SDL_GetHint(SDL_HINT_VIDEODRIVER);
        driver && (driver == std::string_view("offscreen") || driver == std::string_view("dummy")))
        return;
    // The box does not wrap its text, so each sentence gets a line.
    std::string lines(message);
    for (std::size_t stop = lines.find(". "); stop != lines.npos; stop = lines.find(". ", stop))
        lines[stop + 1] = '\n';
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, "Qorn", lines.c_str(), parent);
}

} // namespace qorn
