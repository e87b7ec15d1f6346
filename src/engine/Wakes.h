// A game at rest need not be stepped sixty times a second. While a frame runs, whatever moves asks to stay awake;
// whatever counts towards a moment counts on a timer (engine/Timers.h), and the tasks' waits are read as they stand.
// Once the picture has stood still for a moment with no finger down, the engine tells the window that the next frame
// may wait for the first moment due, or for the player.
//
// A counter that is not a timer still counts every second that passes: a frame after a rest is as long as the rest.
// What it would miss is the frame in which it comes due.
#pragma once

#include "engine/FrameTime.h"

#include <limits>
#include <optional>
#include <vector>

namespace qorn {

class Timer;

class Wakes {
public:
    static constexpr double never = std::numeric_limits<double>::infinity();

    Wakes() = default;
    Wakes(const Wakes&) = delete;
    Wakes& operator=(const Wakes&) = delete;
    ~Wakes();

    // Something moves, or goes on in the next frame without showing it first: the game does not rest after this
    // frame.
    void StayAwake() { stayAwake = true; }

    // What the engine knows of a frame that has run.
    struct Frame {
        bool drew = false;          // its picture differs from the last one's
        bool touched = false;       // a finger was down, a key was pressed or the wheel turned
        bool deviceChanged = false; // focus came or went, the game went to or came back from the background, or the
                                    // screen changed shape: what follows moves in the next frame, not in this one
        bool busy = false;          // a task was started or came to its end, or a request is open
        double gameRate = 1;        // seconds of game time to a second from now on: 0 in the background
        double wallNow = 0;         // the wall clock, in seconds, for the timers that count on it
        double taskGameDue = never;
        double taskRealDue = never;
    };

    void BeginFrame(const FrameTime& time);

    // Gives the real time until which the next frame may wait, or nothing when it is wanted at the usual time.
    std::optional<double> EndFrame(const Frame& frame);

    // What the last frame gave.
    std::optional<double> RestingUntil() const { return restingUntil; }

private:
    friend class Timer;

    void Enrol(Timer& timer) { timers.push_back(&timer); }
    void Leave(Timer& timer);

    struct Due {
        double gameTime = never;
        double realTime = never;
    };
    Due FirstTimerDue(double wallNow) const;

    // Frames with nothing new to show, after which a game that was moving is taken to be at rest.
    static constexpr int stillFramesBeforeRest = 6;

    std::vector<Timer*> timers;
    int frameCount = 0;
    double gameNow = 0;
    double realNow = 0;
    bool stayAwake = false;
    int stillFrames = 0;
    bool resting = false;
    bool drewLast = false;
    std::optional<double> restingUntil;
};

} // namespace qorn
