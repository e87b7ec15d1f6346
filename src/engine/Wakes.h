// A game at rest need not be stepped sixty times a second. While a frame runs, whatever counts towards a moment says
// when that moment falls, and whatever moves asks for the next frame; the tasks' waits are read as they stand. Once the
// picture has stood still for a moment with no finger down, the engine tells the window that the next frame may wait
// for the first moment due, or for the player.
//
// A counter that is not named here still counts every second that passes: a frame after a rest is as long as the
// rest. What it would miss is the frame in which it comes due, so anything whose moment can arrive unseen says so.
#pragma once

#include "engine/FrameTime.h"

#include <limits>
#include <optional>

namespace qorn {

class Wakes {
public:
    static constexpr double never = std::numeric_limits<double>::infinity();

    // Something moves, or goes on in the next frame without showing it first.
    void EveryFrame() { everyFrame = true; }

    // Something falls due after so many more seconds of game time, or of real time, counted from this frame.
    void After(double gameSeconds);
    void AfterReal(double seconds);

    // What the engine knows of a frame that has run.
    struct Frame {
        bool drew = false;    // its picture differs from the last one's
        bool touched = false; // a finger was down, a key was pressed or the wheel turned
        bool began = false;   // a task was started, or a request is open
        double gameRate = 1;  // seconds of game time to a second from now on: 0 in the background
        double taskGameDue = never;
        double taskRealDue = never;
    };

    void BeginFrame(const FrameTime& time);

    // Gives the real time until which the next frame may wait, or nothing when it is wanted at the usual time.
    std::optional<double> EndFrame(const Frame& frame);

    // What the last frame gave.
    std::optional<double> RestingUntil() const { return restingUntil; }

private:
    // Frames with nothing new to show, after which a game that was moving is taken to be at rest.
    static constexpr int stillFramesBeforeRest = 6;

    double gameNow = 0;
    double realNow = 0;
    double gameDue = never;
    double realDue = never;
    bool everyFrame = false;
    int stillFrames = 0;
    bool resting = false;
    bool drewLast = false;
    std::optional<double> restingUntil;
};

} // namespace qorn
