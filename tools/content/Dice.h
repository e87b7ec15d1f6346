// The generator's chance. Integers only, and no standard distribution or shuffle, since those differ between libraries.
#pragma once

#include "puzzle/SeededRandom.h"

#include <numeric>
#include <utility>
#include <vector>

namespace qorn::content {

class Dice {
public:
    explicit Dice(std::uint32_t seed) { random.SetSeed(seed, ~seed); }

    int Below(int limit) { return static_cast<int>(std::uint64_t{random.GetUint()} * limit >> 32); }

    // The numbers below `count`, in any order.
    std::vector<int> Shuffled(int count)
    {
        std::vector<int> numbers(count);
        std::iota(numbers.begin(), numbers.end(), 0);
        for (int i = count - 1; i > 0; --i)
            std::swap(numbers[i], numbers[Below(i + 1)]);
        return numbers;
    }

private:
    SeededRandom random;
};

} // namespace qorn::content
