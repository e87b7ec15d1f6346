#pragma once

#include "platform/Clock.h"

namespace qorn {

// The clocks as they stood when the frame began. All are in seconds since the engine started.
struct FrameTime {
    int frameCount = 0;
    double time = 0; // game time: follows the time scale, and stands still while the game is in the background
    double realTime = 0;
    LocalTime wallClock{}; // the calendar as of realTime: behind the clock's in a frame that catches up on a rest
    UtcTime utcClock{};
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float scaledRealDeltaTime = 0; // real time at the time scale: as deltaTime, but going on in the background
    float timeScale = 1;           // may be set; counts from the next frame

    // Two of the deltas as the doubles they were rounded from, for what sums frames into whole periods: a sixtieth of
    // a second rounded to a float is long by a billionth, which over an hour of frames moves a tick by a fifth of a
    // millisecond, and one long frame after a rest does not.
    double exactDeltaTime = 0;
    double exactScaledRealDeltaTime = 0;
};

} // namespace qorn
