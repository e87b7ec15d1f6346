// The game's window on a desktop. The mouse is a finger, M a pinch and Esc the back key; the wheel is passed on for a
// list to scroll by, and stands for a pinch where there is none. Real touches pass through. Closing the window, SIGINT
// and SIGTERM all ask the game to quit.
#pragma once

#include "platform/Clock.h"
#include "platform/TouchTracker.h"
#include "platform/Window.h"
#include "platform/desktop/GlWindow.h"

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

    PixelSize ScreenSize() const override { return screenSize; }
    void Poll(InputFrame& input) override;
    void ShowMessage(std::string_view message) override;
    void SetFullScreenResolution(PixelSize resolution) override;
    void Describe(DeviceFacts& facts) const override;

    // Keeps the game to its target frame rate, with or without vsync, and to a few frames while it is minimised.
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

    const Clock& clock;
    PixelSize screenSize;
    const bool developer;
    TouchTracker tracker;
    std::optional<double> resizedAt; // the real time of the latest resize that the game has not taken yet
    double nextFrameTime = 0;
    bool minimised = false;
    bool lostPicture = true;
};

// A box with one button. Where there is no display, it does nothing.
void ShowMessageBox(std::string_view message, SDL_Window* parent = nullptr);

} // namespace qorn
