/*
 * Measures time on game, real or wall clocks. Countdown and Tick turn a length of time into a due
 * moment, and are enrolled with the engine's wakes while they live; Stopwatch only reads its clock
 * when asked.
 */
#include "engine/Timers.h"

#include "engine/Engine.h"

#include <algorithm>
#include <cmath>

namespace qorn {
namespace {

double Reading(Timeline timeline)
{
    switch (timeline) {
    case Timeline::Game: return Time().time;
    case Timeline::Real: return Time().realTime;
    case Timeline::Wall: return WallSeconds(LocalClock());
    }
    return 0;
}

} // namespace

double ToTheMicrosecond(double seconds)
{
    constexpr double perSecond = 1e6;
    return std::round(seconds * perSecond) / perSecond;
}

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
    return Reading(timeline);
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
    // With 5 seconds left, Sooner(3) restarts the countdown at 3 and Sooner(8) changes nothing.
    if (!IsRunning() || seconds < SecondsLeft())
        Start(seconds);
}

Tick::Tick(Timeline timeline, float period) : Timer(timeline), period(period)
{
    onlyWhenFed = true;
}

int Tick::Take(double seconds)
{
    gathered += seconds;
    // With a period of 0.5 and 0.2 gathered, Take(0.9) makes 1.1: two periods, and 0.1 is kept.
    // The tolerance can count a period slightly early, which leaves a remainder below zero, hence
    // the max.
    const int periods = static_cast<int>(std::floor((gathered + gatheringTolerance) / period));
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

void Stopwatch::Start()
{
    startedAt = Reading(timeline);
    measuredBefore = 0;
}

void Stopwatch::SetPace(double timesAsFast)
{
    if (timesAsFast == pace)
        return;
    // Banks the time run at the old pace: 10 seconds at pace 1 and then 4 at pace 2 read as 18.
    measuredBefore += pace * (Reading(timeline) - startedAt);
    startedAt = Reading(timeline);
    pace = timesAsFast;
}

double Stopwatch::Seconds() const
{
    return ToTheMicrosecond(measuredBefore + pace * (Reading(timeline) - startedAt));
}

} // namespace qorn
