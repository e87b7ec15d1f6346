#include "engine/Wakes.h"

#include <algorithm>

namespace qorn {

void Wakes::After(double gameSeconds)
{
    gameDue = std::min(gameDue, gameNow + gameSeconds);
}

void Wakes::AfterReal(double seconds)
{
    realDue = std::min(realDue, realNow + seconds);
}

void Wakes::BeginFrame(const FrameTime& time)
{
    gameNow = time.time;
    realNow = time.realTime;
    gameDue = realDue = never;
    everyFrame = false;
}

std::optional<double> Wakes::EndFrame(const Frame& frame)
{
    const bool wanted = everyFrame || frame.touched || frame.began;
    if (wanted) {
        resting = false;
        stillFrames = 0;
    } else if (frame.drew) {
        // The frame that a rest woke for may show what came due. A picture that moves on in the next frame too is
        // moving, and the rest is over.
        resting &= !drewLast;
        stillFrames = 0;
    } else if (++stillFrames >= stillFramesBeforeRest) {
        resting = true;
    }
    drewLast = frame.drew;

    restingUntil.reset();
    if (resting && !wanted && !frame.drew) {
        const double firstGameDue = std::min(gameDue, frame.taskGameDue);
        const double untilGame = frame.gameRate > 0 ? realNow + (firstGameDue - gameNow) / frame.gameRate : never;
        restingUntil = std::min({untilGame, realDue, frame.taskRealDue});
    }
    return restingUntil;
}

} // namespace qorn
