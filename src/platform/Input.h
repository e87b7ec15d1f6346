// All that the player does reaches the game through one narrow door: an InputFrame, once a frame.
#pragma once

#include "platform/Geometry.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace qorn {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// Positions are screen pixels, counted from the bottom left.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    Vec2 deltaPosition;
    float deltaTime = 0;
    int tapCount = 1;
};

// The mouse wheel, turned in one frame.
struct WheelTurn {
    Vec2 position;     // of the pointer, in screen pixels from the bottom left
    float notches = 0; // positive when the list should move down, showing what is above
};

enum class EditKey { Left, Right, Up, Down, Home, End, Backspace, Delete, Enter, SelectAll };

// A key that edits, or some typed text.
using Keystroke = std::variant<EditKey, std::string>;

struct InputFrame {
    std::vector<Touch> touches;
    std::vector<Keystroke> keystrokes; // for the developer's control panel alone
    std::optional<WheelTurn> wheel;
    bool backPressed = false; // went down in this frame
    bool focused = true;
    bool paused = false; // minimised, or in the background
    bool quitRequested = false;
};

} // namespace qorn
