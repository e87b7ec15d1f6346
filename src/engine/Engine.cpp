#include "engine/Engine.h"

#include "platform/Http.h"
#include "platform/Window.h"

namespace qorn {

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
    AdvanceTime();
    ReadInput();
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
}

void Engine::AdvanceTime()
{
    const double now = platform.clock.RealTime() - startTime;
    ++time.frameCount;
    time.unscaledDeltaTime = static_cast<float>(now - time.realTime);
    time.deltaTime = time.unscaledDeltaTime * time.timeScale;
    time.realTime = now;
    time.time += time.deltaTime;
}

void Engine::ReadInput()
{
    const bool wasFocused = input.focused;
    const bool wasPaused = input.paused;
    platform.window.Poll(input);
    if (input.focused != wasFocused)
        world.AnnounceFocus(input.focused);
    if (input.paused != wasPaused)
        world.AnnouncePause(input.paused);
    if (const PixelSize size = platform.window.ScreenSize(); size != screenSize) {
        screenSize = size;
        world.AnnounceResize();
    }
    quitting |= input.quitRequested;
}

void Engine::CommitPreferences()
{
    preferences.Commit();
    if (preferences.IsFailing() && !std::exchange(toldOfSaveTrouble, true))
        platform.window.ShowMessage(fmt::format("Your progress cannot be saved: {} may be full or read-only. "
                                                "You can play on, and the game will keep trying.",
                                                platform.dataFolder.string()));
}

} // namespace qorn
