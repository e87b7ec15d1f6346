// The fixture for anything that needs the engine: a headless device whose parts the test can reach, and an
// engine running on it. A test fails if it leaves an error in the log that it has not taken.
#pragma once

#include "engine/Engine.h"
#include "harness/Folders.h"
#include "platform/headless/Headless.h"

#include <gtest/gtest.h>

namespace qorn {

// A component without behaviour, to run a test's tasks on.
class Runner : public Component {};

class EngineTest : public ::testing::Test {
protected:
    static constexpr double frameSeconds = 1.0 / 60;

    EngineTest();
    ~EngineTest() override;

    // Quits and starts an empty engine on the same preferences and data folder. Needed after a change to
    // `window.size` or `resourceFolder`.
    void Restart();

    void Step(int frames = 1, double secondsEach = frameSeconds);
    void StepSeconds(double seconds);

    // One frame in which the only finger is at this point, in pixels from the bottom left.
    void StepTouch(TouchPhase phase, Vec2 position);
    void Tap(Vec2 position);

    // The errors logged since the last call.
    std::vector<std::string> TakeErrors();
    bool WasLogged(std::string_view fragment) const;

    ManualClock clock;
    ManualWindow window;
    NullGraphics graphics;
    SilentAudio audio{window};
    ManualHttp http;
    FixedDevice device;
    MemoryPreferenceStorage storage;
    TemporaryFolder dataFolder;
    std::filesystem::path resourceFolder = BuiltResourceFolder();
    std::vector<std::string> logLines;
    std::unique_ptr<Engine> engine;

private:
    std::vector<std::string> errors;
    LogListener listener;
    Vec2 lastTouch;
};

} // namespace qorn
