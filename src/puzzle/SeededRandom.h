// A multiply-with-carry generator on two 32-bit halves. A seed gives the same draws on every machine.
#pragma once

#include <cstdint>

namespace qorn {

class SeededRandom {
public:
    // A half given as 0 stays as it is.
    void SetSeed(std::uint32_t u, std::uint32_t v)
    {
        w = u != 0 ? u : w;
        z = v != 0 ? v : z;
    }

    void SetSeed(std::uint32_t u) { w = u; }

    std::uint32_t GetUint()
    {
        z = 36969 * (z & 0xFFFF) + (z >> 16);
        w = 18000 * (w & 0xFFFF) + (w >> 16);
        return (z << 16) + w;
    }

    // Strictly between 0 and 1.
    double GetUniform() { return (GetUint() + 1.0) * 2.328306435454494e-10; }

    // From start to end - 1. Rounding to single precision can reach `end`, which callers use as an index.
    int GetIntRandomRange(int start, int end)
    {
        const int drawn = static_cast<int>(static_cast<float>(end - start) * static_cast<float>(GetUniform()) +
                                           static_cast<float>(start));
        return drawn == end && end > start ? end - 1 : drawn;
    }

private:
    std::uint32_t w = 0;
    std::uint32_t z = 0;
};

} // namespace qorn
