// The surface that the game is played on: its size and what the player does on it.
#pragma once

#include "platform/Input.h"

#include <optional>
#include <string_view>

namespace qorn {

class DeviceFacts;

class Window {
public:
    virtual ~Window() = default;

    // The screen as the game sees it. A window that is being resized shows the game letterboxed at its old size, and
    // takes the new size once it has settled; the game then lays itself out again.
    virtual PixelSize ScreenSize() const = 0;

    // Brings `input`, which holds the previous frame, up to date.
    virtual void Poll(InputFrame& input) = 0;

    // Until this moment of the clock's RealTime nothing is due, so the next frame may wait for it or for the player;
    // nothing means that the next frame is wanted at the usual time. A device that keeps its own pace may ignore it.
    virtual void RestUntil(std::optional<double> /*realTime*/) {}

    // Ends a rest at once, so that the next frame comes at the usual time. Safe from any thread: work that ends on
    // another one, such as a piece of music, calls it, rather than wait for some frame to look.
    virtual void WakeFromAnyThread() = 0;

    // Tells the player something that must not wait for the game's own screens, such as trouble with the save.
    virtual void ShowMessage(std::string_view message) = 0;

    // For the developer's control panel. The game takes the new size as it would a resized window's.
    virtual void SetFullScreenResolution(PixelSize resolution) = 0;
    virtual void Describe(DeviceFacts&) const {}

    int targetFrameRate = 60;
};

} // namespace qorn
