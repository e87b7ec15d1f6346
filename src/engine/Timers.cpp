#include "engine/Timers.h"

#include "engine/Engine.h"

#include <algorithm>
#include <cmath>

namespace qorn {

Timer::Timer(Timeline timeline) : timeline(timeline), wakes(&Engine::comp().wakes)
{
    wakes->Enrol(*this);
}

Timer::~Timer()
{
    if (wakes)
        wakes->Leave(*this);
}

double Timer::Now() const
{
    switch (timeline) {
    case Timeline::Game: return Time().time;
    case Timeline::Real: return Time().realTime;
    case Timeline::Wall: return WallSeconds(LocalClock());
    }
    return 0;
}

double Timer::SecondsLeft() const
{
    return due ? *due - Now() : 0;
}

void Countdown::Start(double seconds)
{
    FallsDueAt(Now() + seconds);
}

void Countdown::Sooner(double seconds)
{
    if (!IsRunning() || seconds < SecondsLeft())
        Start(seconds);
}

Tick::Tick(Timeline timeline, float period) : Timer(timeline), period(period)
{
    onlyWhenFed = true;
}

int Tick::Take(float seconds)
{
    gathered += seconds;
    const int periods = static_cast<int>(std::floor((gathered + tolerance) / period));
    gathered = std::max(gathered - periods * period, 0.0);
    FallsDueAtEndOfPeriod();
    return periods;
}

void Tick::Restart()
{
    gathered = 0;
    FallsDueAtEndOfPeriod();
}

void Tick::FallsDueAtEndOfPeriod()
{
    fedInFrame = Time().frameCount;
    FallsDueAt(Now() + (period - gathered));
}

} // namespace qorn
