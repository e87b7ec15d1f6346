#include "shell/frontend/FadeBars.h"

#include "shell/Renderers.h"
#include "ui/Under.h"

#include <fmt/core.h>

namespace qorn {
namespace {

constexpr float lowestY = -787.2f;
constexpr float spacing = 82 * 1.2f;
constexpr Vec2 barScale{2, 2.52f};

// On the timer's scale, a bar takes 1 to come in from the side to the middle.
constexpr float timerSpeed = 2;
constexpr float coveredAt = 1.25f;
constexpr float endsAt = 4;
constexpr float lagPerPair = 0.08f;
constexpr float travel = 1000;

} // namespace

void FadeBars::Create(NuiRoot& root)
{
    for (int i = 0; NuiPicture * &bar : fadeoblong) {
        bar = Under(root, NuiPicture::Create(fmt::format("fadeoblong{}", i), Renderers::comp().fadeOblongRenderer,
                                             {0, lowestY + spacing * i}, "WordFoundBar12_A.png", 20.0f - i));
        bar->SetScale(barScale);
        bar->SetHidden(true);
        ++i;
    }
}

void FadeBars::SetColour(Colour colour)
{
    tint = colour.WithAlpha(1);
}

void FadeBars::Sweep(std::function<void()> whenCovered)
{
    timer = 0;
    action = std::move(whenCovered);
}

void FadeBars::Animate(float dt)
{
    if (!timer)
        return;
    *timer += timerSpeed * dt;
    if (*timer > coveredAt && action)
        std::exchange(action, nullptr)();

    if (*timer > endsAt) {
        timer.reset();
        for (NuiPicture* bar : fadeoblong)
            bar->SetHidden(true);
        return;
    }

    // The top pair leads. Of each pair, the lower comes from the left. They are long enough, and go far enough, that
    // every bar reaches both sides of the screen when the mode changes, those of the last pair too.
    const float lastPairIn = coveredAt - lagPerPair * static_cast<float>(fadeoblong.size() / 2 - 1);
    const float reachAtChange = fadeoblong.front()->size().x * barScale.x / 2 - travel * (1 - lastPairIn);
    const float widen = Renderers::comp().ScaleToSpan({2 * reachAtChange, 1}).x; // only their width counts
    for (std::size_t i = 0; i < fadeoblong.size(); ++i) {
        const std::size_t pairsAbove = (fadeoblong.size() - 1 - i) / 2;
        const float fromLeft = widen * travel * (std::max(*timer - lagPerPair * pairsAbove, 0.0f) - 1);
        fadeoblong[i]->SetLocalPositionX(i % 2 == 0 ? fromLeft : -fromLeft);
        fadeoblong[i]->SetScale(barScale * Vec2{widen, 1});
        fadeoblong[i]->SetColour(tint);
        fadeoblong[i]->SetHidden(false);
    }
}

} // namespace qorn
