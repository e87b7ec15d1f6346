#include "engine/Engine.h"

#include "platform/Http.h"
#include "platform/Window.h"

namespace qorn {
namespace {

// A window wakes within a frame of the moment it rested for; later than this, the machine stood still.
constexpr int lateWakeFrames = 2;

} // namespace

Engine::Engine(const Platform& platform)
    : platform(platform), screenSize(platform.window.ScreenSize()), preferences(platform.preferenceStorage),
      random(platform.randomSeed), resources(platform.resourceFolder, platform.graphics), world(time),
      startTime(platform.clock.RealTime())
{
}

Engine::~Engine()
{
    world.AnnounceQuit();
    world.DestroyEverything();
    preferences.Flush();
    preferences.Commit();
}

void Engine::Step()
{
    // After a rest, the time in which nothing came due passes in a frame of its own, so that the frame that wakes is as
    // long as any other, and what starts in it goes no further than it would have. A wake that comes long after its
    // moment is a machine that stood still, as one that slept: a playing game would have taken that time in one long
    // frame, and so does a resting one. A rest that let no beat pass, woken a little after its beat, has nothing to
    // catch up on.
    if (const std::optional<double> until = wakes.RestingUntil()) {
        const double frameSeconds = 1.0 / platform.window.targetFrameRate;
        const double now = Now();
        const bool late = now > *until + lateWakeFrames * frameSeconds;
        const double caughtUp = now - frameSeconds;
        if (!late && caughtUp > time.realTime + frameSeconds / 2)
            RunFrame(caughtUp, false);
    }
    RunFrame(Now(), true);
}

double Engine::Now() const
{
    return platform.clock.RealTime() - startTime;
}

void Engine::RunFrame(double now, bool readInput)
{
    struct Framing {
        explicit Framing(bool& inFrame) : inFrame(inFrame) { inFrame = true; }
        ~Framing() { inFrame = false; }
        bool& inFrame;
    } framing(inFrame);
    const std::uint64_t startedTasks = world.tasks.StartedCount();
    const std::uint64_t endedTasks = world.tasks.EndedCount();
    AdvanceTime(now, !readInput);
    const bool deviceChanged = readInput && ReadInput();
    wakes.BeginFrame(time);
    platform.http.Poll();

    scenes.CarryOutLoads(world);
    world.StartNewComponents();
    world.Update(Stage::Intercept);
    world.Update(Stage::TouchSnapshot);
    world.Update(Stage::Controls);
    world.Update(Stage::Game);
    world.tasks.StepDueTasks();
    world.StartNewComponents();
    world.Update(Stage::CameraEvents);
    world.Update(Stage::Batches);

    const Rect changed = compositor.Compose();
    platform.graphics.Present(compositor.List(), changed);

    world.tasks.StepEndOfFrameTasks();
    world.CarryOutDestruction();
    CommitPreferences();

    const TaskRunner::FirstWaits waits = world.tasks.FirstTimedWaits();
    const bool touched =
        !input.touches.empty() || !input.keystrokes.empty() || input.backPressed || input.wheel.has_value();
    const bool busy = world.tasks.StartedCount() != startedTasks || world.tasks.EndedCount() != endedTasks ||
                      platform.http.HasOpenRequests();
    const std::optional<double> until = wakes.EndFrame({.drew = !changed.IsEmpty(),
                                                        .touched = touched,
                                                        .deviceChanged = deviceChanged,
                                                        .busy = busy,
                                                        .gameRate = input.paused ? 0 : time.timeScale,
                                                        .wallNow = WallSeconds(time.wallClock),
                                                        .taskGameDue = waits.gameTime,
                                                        .taskRealDue = waits.realTime});
    platform.window.RestUntil(until ? std::optional(*until + startTime) : std::nullopt);
}

// A game in the background is suspended, as it would be on a phone: its play clocks, time trials and lessons stand
// still, while what follows the wall clock goes on.
void Engine::AdvanceTime(double now, bool catchingUp)
{
    // Summed in double, game time comes to the same moment whether the frames were many or few.
    const double elapsed = now - time.realTime;
    const double played = input.paused ? 0 : elapsed * time.timeScale;
    ++time.frameCount;
    time.unscaledDeltaTime = static_cast<float>(elapsed);
    time.scaledRealDeltaTime = static_cast<float>(elapsed * time.timeScale);
    time.deltaTime = static_cast<float>(played);
    time.exactDeltaTime = played;
    time.exactScaledRealDeltaTime = elapsed * time.timeScale;
    time.realTime = now;
    time.time += played;
    using std::chrono::milliseconds;
    const auto behind = std::chrono::round<milliseconds>(std::chrono::duration<double>(Now() - now));
    LocalTime wall = platform.clock.Now() - behind;
    UtcTime utc = platform.clock.UtcNow() - behind;

    // A clock that was set while the game rested is seen first by the frame that wakes, as a game that went on
    // playing sees it in its next frame: the frame that catches up on the rest keeps to the calendar as it stood.
    constexpr std::chrono::seconds setByHand{1};
    const auto rested = std::chrono::round<milliseconds>(std::chrono::duration<double>(elapsed));
    if (catchingUp && std::chrono::abs(wall - (time.wallClock + rested)) > setByHand) {
        wall = time.wallClock + rested;
        utc = time.utcClock + rested;
    }
    time.wallClock = wall;
    time.utcClock = utc;
}

bool Engine::ReadInput()
{
    const bool wasFocused = input.focused;
    const bool wasPaused = input.paused;
    platform.window.Poll(input);
    bool changed = false;
    if (input.focused != wasFocused) {
        world.AnnounceFocus(input.focused);
        changed = true;
    }
    if (input.paused != wasPaused) {
        world.AnnouncePause(input.paused);
        changed = true;
    }
    if (const PixelSize size = platform.window.ScreenSize(); size != screenSize) {
        screenSize = size;
        world.AnnounceResize();
        changed = true;
    }
    quitting |= input.quitRequested;
    return changed;
}

void Engine::CommitPreferences()
{
    preferences.Commit();
    if (preferences.IsFailing() && !preferences.HasToldWhyNothingIsKept() && !std::exchange(toldOfSaveTrouble, true))
        platform.window.ShowMessage(fmt::format("Your progress cannot be saved: {} may be full or read-only. "
                                                "You can play on, and the game will keep trying.",
                                                platform.dataFolder.string()));
}

} // namespace qorn
