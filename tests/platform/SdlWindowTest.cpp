#include "platform/desktop/SdlWindow.h"
#include "platform/desktop/SystemClock.h"

#include <gtest/gtest.h>

#include <csignal>
#include <thread>

namespace qorn {
namespace {

using namespace std::chrono_literals;

// With no window system there is nothing to wake a resting window but what is pushed to it; a signal to quit must
// still end the rest, however far off the next moment due is.
TEST(SdlWindow, SigtermEndsARestWithNoWindowSystem)
{
    setenv("SDL_VIDEODRIVER", "offscreen", true);
    setenv("SDL_AUDIODRIVER", "dummy", true);
    const SystemClock clock;
    SdlWindow window(clock, PixelSize{64, 64}, false);
    InputFrame input;
    window.Poll(input);
    constexpr double farOff = 20;
    const double start = clock.RealTime();
    const std::jthread signal([] {
        std::this_thread::sleep_for(100ms); // well into the rest
        kill(getpid(), SIGTERM);
    });
    while (!input.quitRequested && clock.RealTime() - start < farOff / 2) {
        window.RestUntil(start + farOff);
        window.WaitForNextFrame();
        window.Poll(input);
    }
    EXPECT_TRUE(input.quitRequested) << "the window rested on after SIGTERM";
}

} // namespace
} // namespace qorn
