#include "engine/Wakes.h"

#include "engine/Timers.h"

#include <algorithm>

namespace qorn {

Wakes::~Wakes()
{
    for (Timer* timer : timers)
        timer->wakes = nullptr;
}

void Wakes::Leave(Timer& timer)
{
    std::erase(timers, &timer);
}

void Wakes::BeginFrame(const FrameTime& time)
{
    frameCount = time.frameCount;
    gameNow = time.time;
    realNow = time.realTime;
    stayAwake = false;
}

std::optional<double> Wakes::EndFrame(const Frame& frame)
{
    const bool wanted = stayAwake || frame.touched || frame.deviceChanged || frame.busy;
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
        const Due timersDue = FirstTimerDue(frame.wallNow);
        const double firstGameDue = std::min(timersDue.gameTime, frame.taskGameDue);
        const double untilGame = frame.gameRate > 0 ? realNow + (firstGameDue - gameNow) / frame.gameRate : never;
        restingUntil = std::min({untilGame, timersDue.realTime, frame.taskRealDue});
    }
    return restingUntil;
}

Wakes::Due Wakes::FirstTimerDue(double wallNow) const
{
    Due first;
    // A moment that has passed was an earlier frame's to see: waking for it again would keep the game from resting.
    const auto comesAfter = [](double& first, double moment, double now) {
        if (ToTheMicrosecond(moment) >= ToTheMicrosecond(now))
            first = std::min(first, moment);
    };
    for (const Timer* timer : timers) {
        if (!timer->due || (timer->onlyWhenFed && timer->fedInFrame != frameCount))
            continue;
        const double due = *timer->due;
        switch (timer->timeline) {
        case Timeline::Game: comesAfter(first.gameTime, due, gameNow); break;
        case Timeline::Real: comesAfter(first.realTime, due, realNow); break;
        case Timeline::Wall: comesAfter(first.realTime, realNow + (due - wallNow), realNow); break;
        }
    }
    return first;
}

} // namespace qorn
