// Sixteen bars that sweep across the screen from both sides, and hide a change of mode as they pass each other.
#pragma once

#include "ui/Controls.h"

namespace qorn {

class FadeBars {
public:
    void Create(NuiRoot& root);
    void SetColour(Colour colour); // always opaque

    // `whenCovered` runs once, when the old screen can no longer be seen.
    void Sweep(std::function<void()> whenCovered);
    bool IsSweeping() const { return timer.has_value(); }
    void Animate(float dt);
    const std::array<NuiPicture*, 16>& Bars() const { return fadeoblong; }

private:
    std::array<NuiPicture*, 16> fadeoblong{};
    Colour tint;
    std::optional<float> timer;
    std::function<void()> action;
};

} // namespace qorn
