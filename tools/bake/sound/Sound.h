// Sound in memory. Full scale is -1 to 1.
#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

namespace qorn::bake {

constexpr int sampleRate = 44100;

struct Frame {
    float left = 0;
    float right = 0;
};

using Mono = std::vector<float>;
using Stereo = std::vector<Frame>;

inline std::size_t Samples(double seconds)
{
    return static_cast<std::size_t>(std::lround(seconds * sampleRate));
}

// Eases from 0 to 1 as `progress` does, and stays there. Every edge of a sound takes this curve, so none clicks.
constexpr double Ease(double progress)
{
    return progress >= 1 ? 1 : progress * progress * (3 - 2 * progress);
}

} // namespace qorn::bake
