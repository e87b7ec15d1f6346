#include "platform/desktop/SdlWindow.h"
#include "platform/Files.h"
#include "platform/TemporaryFolder.h"
#include "platform/desktop/SdlAudio.h"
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

// A tenth of a second of silence, as a WAV file: mono, 16-bit.
std::string ShortPiece()
{
    constexpr std::uint32_t rate = 44100;
    constexpr std::uint32_t bytes = rate / 10 * 2;
    std::string wav;
    const auto put = [&wav](std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i)
            wav += static_cast<char>((value >> (8 * i)) & 0xff);
    };
    wav += "RIFF";
    put(36 + bytes, 4);
    wav += "WAVEfmt ";
    put(16, 4);
    put(1, 2); // PCM
    put(1, 2);
    put(rate, 4);
    put(rate * 2, 4);
    put(2, 2);
    put(16, 2);
    wav += "data";
    put(bytes, 4);
    return wav + std::string(bytes, '\0');
}

// The sound device opens, and a piece of music ends, on threads of their own: each ends a rest at once, so that the
// game takes it in the next frame rather than at the next moment due.
TEST(SdlWindow, TheSoundDeviceAndTheEndOfAPieceOfMusicEndARest)
{
    setenv("SDL_VIDEODRIVER", "offscreen", true);
    setenv("SDL_AUDIODRIVER", "dummy", true);
    const TemporaryFolder folder;
    WriteFile(folder.path / "piece.wav", ShortPiece());
    const SystemClock clock;
    SdlWindow window(clock, PixelSize{64, 64}, false);
    SdlAudio audio(window);
    audio.PlayMusic({"piece", folder.path / "piece.wav"});
    audio.Open();
    InputFrame input;
    constexpr double farOff = 20;
    const double start = clock.RealTime();
    // Until the device is open the music plays in name only; once it is, the piece is soon over.
    for (audio.Update(); audio.IsMusicPlaying() && clock.RealTime() - start < farOff / 2; audio.Update()) {
        window.Poll(input);
        window.RestUntil(clock.RealTime() + farOff);
        window.WaitForNextFrame();
    }
    EXPECT_FALSE(audio.IsMusicPlaying());
    EXPECT_LT(clock.RealTime() - start, farOff / 2) << "the window rested on";
}

} // namespace
} // namespace qorn
