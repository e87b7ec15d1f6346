#pragma once

#include <algorithm>

namespace qorn {

// Moves by at most `step`, and lands on the aim exactly.
constexpr float Approach(float value, float aim, float step)
{
    return value < aim ? std::min(value + step, aim) : std::max(value - step, aim);
}

} // namespace qorn
