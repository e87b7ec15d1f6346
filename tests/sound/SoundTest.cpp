/*
 * Turns scores written as text into stereo sound and measures it: silence, pitch, peak level and
 * the place where a fault is reported. Read takes a score from a string and PerformFile takes one
 * from the score folder, and both go through ReadScore. Peaks are held against 1, the limit for a
 * sample.
 */
#include "bake/sound/Synthesiser.h"
#include "bake/sound/Wave.h"

#include <gmock/gmock.h>

#include <cmath>
#include <fstream>
#include <sstream>

namespace qorn::bake {
namespace {

Score Read(const std::string& text)
{
    std::istringstream stream(text);
    return ReadScore(stream, "tune.score");
}

Stereo PerformFile(const std::string& name)
{
    std::ifstream text(SCORE_FOLDER + name + ".score");
    return Perform(ReadScore(text, name));
}

float Peak(const Stereo& sound)
{
    float peak = 0;
    for (const Frame& frame : sound)
        peak = std::max({peak, std::abs(frame.left), std::abs(frame.right)});
    return peak;
}

// Mixes copies that start gap frames apart. The last one starts at (times - 1) * gap, so the mix
// has gap frames to spare: 100 frames, 3 times, 10 apart, end at 120 of 130.
Stereo Repeated(const Stereo& sound, int times, std::size_t gap)
{
    Stereo mix(sound.size() + times * gap);
    for (int time = 0; time < times; ++time) {
        for (std::size_t i = 0; i < sound.size(); ++i) {
            mix[time * gap + i].left += sound[i].left;
            mix[time * gap + i].right += sound[i].right;
        }
    }
    return mix;
}

TEST(Sound, ANoteSoundsAtItsTimeAndPitch)
{
    const Stereo sound = Perform(Read("tempo 120\nphrase @a Bb4:2\nvoice bass 0.5\nplay -:2 @a |"));
    // At tempo 120 a beat lasts half a second, so the rest of two beats is one second of silence.
    EXPECT_EQ(Peak({sound.begin(), sound.begin() + sampleRate}), 0);

    int cycles = 0;
    // Counts upward crossings of zero over one second, one for each cycle. Bb4 is about 466 Hz.
    for (int i = sampleRate; i < 2 * sampleRate; ++i)
        cycles += sound.at(i).left < 0 && sound.at(i + 1).left >= 0;
    EXPECT_NEAR(cycles, 466, 1);
}

TEST(Sound, AMalformedScoreIsReportedWithItsFileAndLine)
{
    for (const std::string line : {"play H4", "play C4+", "play :1", "play C4:0", "play C4 D4 |", "play @lost",
                                   "phrase @self @self", "voice kazoo 1", "voice harp", "tempo nan", "hum"}) {
        EXPECT_THAT([&] { Read("// A tune.\nvoice harp 0.1\n" + line + "\nplay C4"); },
                    testing::ThrowsMessage<std::runtime_error>(testing::StartsWith("tune.score:3: ")))
            << line;
    }
}

TEST(Sound, ClippingIsRefused)
{
    EXPECT_THROW(EncodeWave(Perform(Read("voice horn 1\nplay C4+E4+G4"))), std::range_error);
}

TEST(Sound, TheTreasureChestDoesNotClipOverTheMusic)
{
    const float music = std::max(Peak(PerformFile("music1")), Peak(PerformFile("music2")));
    float rattle = 0;
    for (const char* name : {"nut_pickup1", "nut_pickup2", "nut_pickup3"})
        rattle = std::max(rattle, Peak(Repeated(PerformFile(name), 3, Samples(0.05))));

    // The fanfares start two frames apart, and how far they reinforce one another hangs on the exact gap.
    const Stereo fanfare = PerformFile("fanfare3");
    // Sweeps from two frames at 75 a second to two at 30. Adding the separate peaks assumes that
    // the loudest moments coincide, so the real mix is no louder.
    for (std::size_t gap = Samples(2.0 / 75); gap <= Samples(2.0 / 30); gap += 13)
        ASSERT_LT(music + rattle + Peak(Repeated(fanfare, 10, gap)), 1) << gap << " samples apart";
}

} // namespace
} // namespace qorn::bake
