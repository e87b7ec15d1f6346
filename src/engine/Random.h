// The engine's random numbers. A seed gives the same ones everywhere, which the standard distributions do not promise.
#pragma once

#include <cstdint>

namespace qorn {

class Random {
public:
    explicit Random(std::uint64_t seed) : state(seed) {}

    // From 0 up to, but never, 1.
    float Value() { return static_cast<float>(Next() >> 8) * 0x1p-24f; }

    // From `min` up to, but never, `max`; `min` when there is nothing between them.
    int Range(int min, int max)
    {
        const std::uint64_t span = max > min ? std::int64_t{max} - min : 0;
        return static_cast<int>(min + static_cast<std::int64_t>(Next() * span >> 32));
    }
    float Range(float min, float max) { return min + (max - min) * Value(); }

private:
    // SplitMix64.
    std::uint32_t Next()
    {
        std::uint64_t mixed = state += 0x9E3779B97F4A7C15;
        mixed = (mixed ^ mixed >> 30) * 0xBF58476D1CE4E5B9;
        mixed = (mixed ^ mixed >> 27) * 0x94D049BB133111EB;
        return static_cast<std::uint32_t>((mixed ^ mixed >> 31) >> 32);
    }

    std::uint64_t state;
};

} // namespace qorn
