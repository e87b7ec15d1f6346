// The game's window on a desktop. The mouse is a finger, M a pinch and Esc the back key; the wheel is passed on for a
// list to scroll by, and stands for a pinch where there is none. Real touches pass through. Closing the window, SIGINT
// and SIGTERM all ask the game to quit.
#pragma once

#include "platform/Clock.h"
#include "platform/TouchTracker.h"
#include "platform/Window.h"
#include "platform/desktop/GlWindow.h"

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>

union SDL_Event;
struct SDL_KeyboardEvent;
struct SDL_MouseWheelEvent;
struct SDL_TouchFingerEvent;
struct SDL_WindowEvent;

namespace qorn {

class SdlWindow : public Window {
public:
    // For a developer, F12 stands for three fingers, and what is typed is passed on.
    SdlWindow(const Clock& clock, std::optional<PixelSize> size, bool developer);
    ~SdlWindow() override;

    PixelSize ScreenSize() const override { return screenSize; }
    void Poll(InputFrame& input) override;
    void ShowMessage(std::string_view message) override;
    void SetFullScreenResolution(PixelSize resolution) override;
    void Describe(DeviceFacts& facts) const override;
    void RestUntil(std::optional<double> realTime) override { restingUntil = realTime; }
    void WakeFromAnyThread() override;

    // Keeps the game to its target frame rate, with or without vsync, and to a few frames while it is minimised.
    // A game at rest waits for the player, or for the frame in which something comes due.
    void WaitForNextFrame();

    bool IsMinimised() const { return minimised; }

    // Whether the window has been uncovered or resized since this was last asked.
    bool TakeLostPicture();

    const GlWindow surface;

private:
    void Handle(const SDL_Event& event, InputFrame& input);
    void HandleKey(const SDL_KeyboardEvent& key, InputFrame& input);
    void HandleFinger(const SDL_TouchFingerEvent& finger);
    void HandleWheel(const SDL_MouseWheelEvent& wheel, InputFrame& input);
    void HandleWindow(const SDL_WindowEvent& change, InputFrame& input);
    void TakeSettledSize();
    Vec2 ToScreen(Vec2 fromTopLeft) const;
    void WaitForEventUntil(double realTime);
    static int HearPush(void* pushes, SDL_Event* event);

    // Events pushed from anywhere, for a driver that cannot wait for them.
    struct Pushes {
        std::mutex mutex;
        std::condition_variable arrived;
        bool pending = false;
    };

    const Clock& clock;
    PixelSize screenSize;
    const bool developer;
    const std::uint32_t wakeEvent;
    TouchTracker tracker;
    std::optional<double> resizedAt; // the real time of the latest resize that the game has not taken yet
    std::unique_ptr<Pushes> pushes;
    double nextFrameTime = 0;
    std::optional<double> restingUntil;
    bool minimised = false;
    bool lostPicture = true;
};

// A box with one button. Where there is no display, it does nothing.
void ShowMessageBox(std::string_view message, SDL_Window* parent = nullptr);

} // namespace qorn
