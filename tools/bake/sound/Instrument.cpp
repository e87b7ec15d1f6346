/*
 * Builds a note by adding up fading sine waves and, for some instruments, noise tuned to the
 * pitch. Play walks through the sound in short blocks, sets the frequency for each, and lets every
 * source add itself to the samples. The sources keep their state from block to block, so a wave
 * runs on without a jump when the pitch changes. The envelope comes last, over the finished sum.
 */
#include "bake/sound/Instrument.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <random>
#include <span>

namespace qorn::bake {
namespace {

// Times are in seconds, and a partial's ratio multiplies the note's frequency. Ratios a little off
// a whole number, such as 3.01, keep the partials from lining up exactly.
constexpr Instrument instruments[] = {
    {"bass", 0.015, 0.25, {{{1, 0.7, 0.9}, {2, 0.3, 0.5}, {3, 0.1, 0.25}}}},
    {"bell", 0.003, 0.45, {{{1, 0.75, 0.13}, {2, 0.17, 0.09}, {3.01, 0.06, 0.05}, {5.4, 0.03, 0.02}}}},
    {"bubble", 0.005, 0.05, {{{1, 0.9, 0.06}, {2, 0.1, 0.03}}}},
    {"flute", 0.07, 0.22, {{{1, 0.8, 2.5}, {2, 0.14, 2}, {3, 0.06, 1.2}}}, 0.035},
    {"harp", 0.006, 0.9, {{{1, 0.65, 0.42}, {2, 0.24, 0.24}, {3, 0.09, 0.14}, {4, 0.04, 0.07}}}},
    {"horn", 0.025, 0.16, {{{1, 0.55, 0.7}, {2, 0.3, 0.5}, {3, 0.15, 0.35}, {4, 0.06, 0.25}}}},
    {"keys", 0.005, 0.6, {{{1, 0.72, 0.65}, {2, 0.2, 0.35}, {4, 0.07, 0.12}, {7.02, 0.015, 0.04}}}},
    {"marimba", 0.003, 0.15, {{{1, 0.85, 0.055}, {3.98, 0.14, 0.016}, {9.2, 0.02, 0.006}}}},
    {"pad", 0.7, 0.9, {{{0.999, 0.55, 6}, {1.002, 0.2, 6}, {2.003, 0.17, 4}, {2.996, 0.06, 3}}}},
    {"wind", 0.14, 0.18, {}, 1},
    {"wood", 0.0015, 0.025, {{{1, 0.75, 0.008}, {2.3, 0.2, 0.005}, {3.7, 0.07, 0.003}}}},
};

// Frequencies are worked out once a block, which is too often for a slide to be heard as steps.
constexpr std::size_t blockSize = 32;
constexpr double nyquist = sampleRate / 2.0;

double RadiansPerSample(double hertz)
{
    // The same as 2 * pi * hertz / sampleRate; at the Nyquist frequency it is half a turn.
    return std::numbers::pi * hertz / nyquist;
}

// A sine wave as a point that spirals inwards: one multiplication a sample.
class Oscillator {
public:
    // The decay is applied once a sample, so after `halfLife * sampleRate` samples the level has
    // halved. The point starts on the real axis, where its imaginary part is 0, so the wave begins
    // in silence.
    explicit Oscillator(const Partial& partial)
        : ratio(partial.ratio), decay(std::exp2(-1 / (partial.halfLife * sampleRate))), point(partial.level)
    {
    }

    void AddTo(std::span<float> block, double hertz)
    {
        // A partial this high would fold back and sound as a wrong, lower pitch.
        if (hertz * ratio >= nyquist)
            return;
        const auto turn = std::polar(decay, RadiansPerSample(hertz * ratio));
        for (float& sample : block) {
            sample += static_cast<float>(point.imag());
            point *= turn;
        }
    }

private:
    double ratio;
    double decay;
    std::complex<double> point;
};

// White noise through a two-pole resonator, as loud at one pitch as at another.
class Breath {
public:
    void AddTo(std::span<float> block, double hertz, double level)
    {
        const double angle = RadiansPerSample(hertz);
        // Below 1 for any positive pitch, which keeps the feedback from growing. The width follows
        // the pitch, so the band covers a similar musical interval at any height.
        const double radius = std::exp(-angle * relativeWidth);
        const double feedback = 2 * radius * std::cos(angle);
        // A narrower resonance rings louder, and these factors make up for it.
        const double gain = level * std::sqrt(1 - radius) * std::abs(std::sin(angle));
        for (float& sample : block) {
            const double noise = 2.0 * static_cast<double>(random()) / std::minstd_rand::max() - 1;
            const double next = gain * noise + feedback * last - radius * radius * beforeLast;
            beforeLast = last;
            last = next;
            sample += static_cast<float>(next);
        }
    }

private:
    static constexpr double relativeWidth = 0.15;

    // Starts from the default seed, so the same note gives the same noise each time.
    std::minstd_rand random;
    double last = 0;
    double beforeLast = 0;
};

void ApplyEnvelope(Mono& sound, const Instrument& instrument)
{
    const double attack = instrument.attack * sampleRate;
    const double release = instrument.release * sampleRate;
    // The first factor grows from the start and the second shrinks towards the end, reaching
    // Ease(0) on the last sample. `size() - 1 - i` cannot wrap, as i stays below the size.
    for (std::size_t i = 0; i < sound.size(); ++i)
        sound[i] *= static_cast<float>(Ease(i / attack) * Ease((sound.size() - 1 - i) / release));
}

} // namespace

const Instrument* FindInstrument(std::string_view name)
{
    const auto found = std::ranges::find(instruments, name, &Instrument::name);
    // Points into the constant table, so it stays valid; null means an unknown name.
    return found == std::end(instruments) ? nullptr : found;
}

Mono Play(const Instrument& instrument, Pitch pitch, double seconds)
{
    std::vector<Oscillator> oscillators;
    for (const Partial& partial : instrument.partials)
        if (partial.level > 0)
            oscillators.emplace_back(partial);
    Breath breath;

    // The release is added to the note's length, so the fade does not shorten it.
    Mono sound(Samples(seconds + instrument.release));
    for (std::size_t start = 0; start < sound.size(); start += blockSize) {
        // The last block may be short: 100 samples make three of 32 and one of 4.
        const auto block = std::span(sound).subspan(start, std::min(blockSize, sound.size() - start));
        // Slides by ratio, as the ear hears pitch: from 200 to 800, an eased value of 0.5 gives
        // 400, not 500. `from` must not be zero.
        const double hertz = pitch.from * std::pow(pitch.to / pitch.from, Ease(start / (seconds * sampleRate)));
        for (Oscillator& oscillator : oscillators)
            oscillator.AddTo(block, hertz);
        if (instrument.breath > 0)
            breath.AddTo(block, hertz, instrument.breath);
    }
    ApplyEnvelope(sound, instrument);
    return sound;
}

} // namespace qorn::bake
