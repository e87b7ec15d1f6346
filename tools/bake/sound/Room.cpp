#include "bake/sound/Room.h"

#include <array>
#include <cmath>

namespace qorn::bake {
namespace {

constexpr double halfLife = 0.17; // seconds
constexpr float brightness = 0.55f;
constexpr float diffusion = 0.6f;

class Delay {
public:
    explicit Delay(std::size_t length) : samples(length) {}

    float Oldest() const { return samples[position]; }

    void Push(float sample)
    {
        samples[position] = sample;
        if (++position == samples.size())
            position = 0;
    }

private:
    Mono samples;
    std::size_t position = 0;
};

// One path across the room, which returns a sound later, softer and duller.
class Echo {
public:
    explicit Echo(std::size_t length)
        : delay(length), gain(static_cast<float>(std::exp2(-(length / (halfLife * sampleRate)))))
    {
    }

    float Receive()
    {
        dulled += brightness * (delay.Oldest() - dulled);
        return gain * dulled;
    }

    void Send(float sample) { delay.Push(sample); }

private:
    Delay delay;
    float gain;
    float dulled = 0;
};

// An all-pass filter: it smears a sound in time and leaves its colour alone.
float Diffuse(Delay& delay, float sample)
{
    const float delayed = delay.Oldest();
    const float fed = sample + diffusion * delayed;
    delay.Push(fed);
    return delayed - diffusion * fed;
}

} // namespace

void Reverberate(Stereo& sound, float level)
{
    // The lengths are prime, so that no two echoes keep falling together.
    std::array diffusers{Delay(163), Delay(379), Delay(607)};
    std::array echoes{Echo(1289), Echo(1601), Echo(1987), Echo(2411), Echo(2851), Echo(3319)};

    for (Frame& frame : sound) {
        float input = level * (frame.left + frame.right) / 2;
        for (Delay& diffuser : diffusers)
            input = Diffuse(diffuser, input);

        std::array<float, echoes.size()> heard;
        float mean = 0;
        for (std::size_t i = 0; i < echoes.size(); ++i) {
            heard[i] = echoes[i].Receive();
            mean += heard[i] / echoes.size();
        }
        // Reflecting about the mean feeds every path into every other without adding energy.
        for (std::size_t i = 0; i < echoes.size(); ++i)
            echoes[i].Send(input + heard[i] - 2 * mean);

        frame.left += (heard[0] - heard[2] + heard[5]) / 2;
        frame.right += (heard[1] - heard[3] + heard[4]) / 2;
    }
}

} // namespace qorn::bake
