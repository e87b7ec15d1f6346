// Whatever counts towards a moment counts on one of these, and a resting game wakes for it by itself: when the engine
// decides how long it may rest, it reads every running timer, as it reads the tasks' timed waits.
//
//     Countdown delay;                 // game time, unless told otherwise
//     delay.Start(0.5);                // ... and in a later frame:
//     if (delay.IsDue()) Open();
//
//     Tick second{Timeline::Game, 1};  // fed in every frame in which it counts
//     for (int n = second.Take(Time().exactDeltaTime); n > 0; --n) CountASecond();
//
// A timer belongs to its owner, as a field or a local of a task; it joins the engine as it is made, and leaves as it
// goes. A countdown whose moment has passed no longer wakes the game, so one that nobody stops costs nothing.
#pragma once

#include <optional>

namespace qorn {

class Wakes;

// Seconds summed frame by frame reach the end of a span this close to it. A frame's seconds come as a float, and the
// sixtieths that a playing game adds up and the one long frame after a rest reach it with errors of their own: without
// this, two sums of the same span would end it in different frames resting and playing.
constexpr double gatheringTolerance = 1e-4;

// Game time follows the time scale and stands still in the background. Real time goes on. The wall clock is the
// calendar's, which the player may set: a moment on it keeps its place on the calendar however the clock is moved.
enum class Timeline { Game, Real, Wall };

// Seconds of a clock read to the microsecond. Two sums of the same span, one over many frames and one over few, differ
// by far less than that, so a moment that falls on a frame's beat reads alike however the frames fell.
double ToTheMicrosecond(double seconds);

class Timer {
public:
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    bool IsRunning() const { return due.has_value(); }

    // The engine no longer wakes for it.
    void Stop() { due.reset(); }

    // Seconds of its clock until it falls due, negative once it has; 0 when it is not running.
    double SecondsLeft() const;

protected:
    explicit Timer(Timeline timeline);
    ~Timer();

    // Seconds of its clock, as of this frame.
    double Now() const;
    void FallsDueAt(double moment) { due = moment; }
    bool HasCome() const { return due && ToTheMicrosecond(Now()) >= ToTheMicrosecond(*due); }

    // A timer that is fed in each frame is waited for only after a frame that fed it.
    int fedInFrame = -1;
    bool onlyWhenFed = false;

private:
    friend class Wakes;

    const Timeline timeline;
    std::optional<double> due;
    Wakes* wakes;
};

// Falls due once, at a moment.
class Countdown : public Timer {
public:
    explicit Countdown(Timeline timeline = Timeline::Game) : Timer(timeline) {}

    // Falls due that many seconds from this frame, whatever it was counting before.
    void Start(double seconds);

    // As Start, unless it is already due sooner: of several moments, it waits for the first.
    void Sooner(double seconds);

    // Running, and its moment has come. It stays due until it is started again or stopped; the engine wakes the game
    // for the moment itself, and not again.
    bool IsDue() const { return HasCome(); }
};

// Counts whole periods of the seconds that it is fed. It falls due as the next period is complete, but only for as
// long as it is fed in every frame: one that a frame passed over has stopped counting, and does not wake the game.
class Tick : public Timer {
public:
    Tick(Timeline timeline, float period);

    // Adds a frame's seconds, and gives how many whole periods have gathered since the last call.
    int Take(double seconds);

    // Drops what has gathered: the next period starts now.
    void Restart();

    float Gathered() const { return static_cast<float>(gathered); }

private:
    void FallsDueAtEndOfPeriod();

    const double period;
    double gathered = 0;
};

// The seconds of the frames in which its owner adds them, such as how long a situation has lasted, read against a wait
// with the tolerance above. It tells the engine of no moment: its owner keeps a Countdown to the end of the wait.
class Gathering {
public:
    void Add(double seconds) { gathered += seconds; } // a frame's, as Time().exactDeltaTime
    void Reset(double seconds = 0) { gathered = seconds; }
    double Seconds() const { return gathered; }
    bool Reached(double wait) const { return gathered + gatheringTolerance >= wait; }
    double Left(double wait) const { return Reached(wait) ? 0 : wait - gathered; }

private:
    double gathered = 0;
};

// Measures the time since it was started, at a pace of its own, read to the microsecond. It never falls due: what
// waits for a moment on it tells the engine of that moment with a Countdown.
class Stopwatch {
public:
    explicit Stopwatch(Timeline timeline = Timeline::Game) : timeline(timeline) {}

    // From nought, as of this frame.
    void Start();

    // Runs that many times as fast from this frame on, keeping what it has measured so far.
    void SetPace(double timesAsFast);

    double Seconds() const;
    double Pace() const { return pace; }

private:
    const Timeline timeline;
    double startedAt = 0;
    double measuredBefore = 0;
    double pace = 1;
};

} // namespace qorn
