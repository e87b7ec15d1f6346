/*
 * Runs an engine on device parts that the fixture owns, and moves time only by stepping frames. A
 * log listener collects messages throughout, and errors that were not taken fail the test when the
 * fixture is destroyed.
 */
#include "harness/EngineTest.h"

namespace qorn {

EngineTest::EngineTest()
    : listener([this](LogLevel level, std::string_view message) {
          logLines.emplace_back(message);
          if (level == LogLevel::Error)
              errors.emplace_back(message);
      })
{
    Restart();
}

EngineTest::~EngineTest()
{
    // Goes first, so that errors logged during the shutdown are counted too.
    engine.reset();
    for (const std::string& error : errors)
        ADD_FAILURE() << "Logged: " << error;
}

void EngineTest::Restart()
{
    // Without this, the new engine would be built while the old one still used the same parts.
    engine.reset();
    engine = std::make_unique<Engine>(
        Platform{clock, window, graphics, audio, http, device, storage, dataFolder.path, resourceFolder});
}

void EngineTest::Step(int frames, double secondsEach)
{
    for (int i = 0; i < frames; ++i) {
        clock.Advance(secondsEach);
        engine->Step();
    }
}

void EngineTest::StepSeconds(double seconds)
{
    // Rounds up to whole frames: 0.02 seconds is 1.2 frames, so 2 are run.
    Step(static_cast<int>(std::ceil(seconds / frameSeconds)));
}

void EngineTest::StepTouch(TouchPhase phase, Vec2 position)
{
    const Vec2 moved = phase == TouchPhase::Began ? Vec2{} : position - lastTouch;
    lastTouch = position;
    window.next.touches = {{.phase = phase, .position = position, .deltaPosition = moved, .deltaTime = frameSeconds}};
    Step();
}

void EngineTest::Tap(Vec2 position)
{
    StepTouch(TouchPhase::Began, position);
    StepTouch(TouchPhase::Ended, position);
    Step();
}

std::vector<std::string> EngineTest::TakeErrors()
{
    return std::exchange(errors, {});
}

bool EngineTest::WasLogged(std::string_view fragment) const
{
    return std::ranges::any_of(logLines,
                               [fragment](const std::string& line) { return line.find(fragment) != line.npos; });
}

} // namespace qorn
