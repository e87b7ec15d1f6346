// The engine: one scene, stepped a frame at a time on the device that a Platform describes.
// Engine::Step is the frame, top to bottom. When the engine goes, nothing of the game is left behind.
#pragma once

#include "engine/Compositor.h"
#include "engine/FrameTime.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Scenes.h"
#include "engine/Single.h"
#include "engine/Timers.h"
#include "engine/Wakes.h"
#include "engine/World.h"
#include "platform/Clock.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"

namespace qorn {

class Engine : public Single<Engine> {
public:
    explicit Engine(const Platform& platform);

    // Tells every component that the game is quitting, destroys them all and flushes the preferences.
    ~Engine();

    void Step();

    // The calendar: as of the frame's own moment while a frame runs, and as it stands now between frames.
    LocalTime LocalClock() const { return inFrame ? time.wallClock : platform.clock.Now(); }
    UtcTime UtcClock() const { return inFrame ? time.utcClock : platform.clock.UtcNow(); }

    // Whoever calls Step stops once the frame is over.
    void Quit() { quitting = true; }
    bool IsQuitting() const { return quitting; }

    const Platform platform;
    PixelSize screenSize; // the window's, as of this frame's input
    FrameTime time;
    InputFrame input;
    Preferences preferences;
    Random random;
    Resources resources;
    Compositor compositor;
    Scenes scenes;
    World world;
    Wakes wakes;

private:
    void RunFrame(double now, bool readInput);
    void AdvanceTime(double now, bool catchingUp);
    bool ReadInput(); // whether the device changed
    void CommitPreferences();
    double Now() const;

    const double startTime;
    bool inFrame = false;
    bool quitting = false;
    bool toldOfSaveTrouble = false;
};

// Short forms of what is asked for most.

inline const Platform& Host()
{
    return Engine::comp().platform;
}

inline FrameTime& Time()
{
    return Engine::comp().time;
}

inline Wakes& Wake()
{
    return Engine::comp().wakes;
}

inline Preferences& Prefs()
{
    return Engine::comp().preferences;
}

inline PixelSize ScreenSize()
{
    return Engine::comp().screenSize;
}

// The calendar as of this frame's moment. Whatever a frame decides from the date or the time of day reads it here, so
// that a frame is wholly on one side of midnight, and one run late to catch up on a rest reads the time it stands for.
inline LocalTime LocalClock()
{
    return Engine::comp().LocalClock();
}

inline UtcTime UtcClock()
{
    return Engine::comp().UtcClock();
}

inline DateTime LocalNow()
{
    return DateTime::From(LocalClock());
}

// A moment of the wall clock, in seconds: what a timer on the wall clock counts.
inline double WallSeconds(LocalTime time)
{
    return std::chrono::duration<double>(time.time_since_epoch()).count();
}

// Real seconds until the wall clock's second has turned so many more times: when a count read from it next changes.
inline double WallSecondsUntil(int turns)
{
    return turns - LocalNow().millisecond / 1000.0;
}

} // namespace qorn
