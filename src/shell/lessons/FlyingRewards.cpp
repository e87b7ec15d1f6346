/*
 * Flies sprites from a fixed pool along an arc to the coin or token counter. Launch fills a free
 * slot, Step moves the slots in use and frees them on arrival, and Create must come first because
 * both use its sprites.
 */
#include "shell/lessons/FlyingRewards.h"

#include "board/Grid.h"
#include "progress/PlayerProgress.h"
#include "puzzle/PlayMode.h"
#include "shell/Renderers.h"

#include <fmt/core.h>

namespace qorn {
namespace {

constexpr float flightSeconds = 0.6f;
constexpr float secondsApart = 1.0f / 15; // so that a burst flies as a stream
constexpr float arcHeight = 150;

} // namespace

void FlyingRewards::Create(NuiRoot& root)
{
    for (int slot = 0; coinSprite & coin : coins) {
        coin.sprite =
            &NuiMultiPicture::Create(fmt::format("coinsprite{}", slot++), Renderers::comp().popupBlendRenderer, {},
                                     {"Icon_Coin_B.png", "Icon_Token_B.png"}, 4);
        coin.sprite->SetParent(root);
        coin.sprite->SetHidden(true);
    }
}

void FlyingRewards::Launch(Vec2 from, Kind kind)
{
    // The first free slot also sets the delay: slot 0 leaves at once, slot 3 after 0.2 seconds.
    const auto coin = std::ranges::find(coins, false, &coinSprite::inUse);
    if (coin == coins.end() || PlayMode::comp().kidsMode || (kind == Kind::Coin && Player().Premium))
        return;
    *coin = {true, kind, from, -secondsApart * static_cast<float>(coin - coins.begin()), coin->sprite};
    // The kind's number picks the picture, so Kind and the list in Create must keep the same
    // order.
    coin->sprite->SetTextureIndex(static_cast<int>(kind));
}

void FlyingRewards::Step(float dt)
{
    const HudButtons& bar = Grid::comp();
    for (coinSprite& coin : coins) {
        if (!coin.inUse)
            continue;
        // Read afresh in each step, so a coin still arrives if the bar moves.
        const Vec2 counter = (coin.kind == Kind::Coin ? bar.VCbackground : bar.Tokensbackground)->localPosition();
        // Goes from 0 to 1. At 0.3 seconds it is 0.5, half way, where the lift is at its full 150.
        const float flown = coin.timer / flightSeconds;
        const Vec2 lift{0, arcHeight * std::sin(Radians(180 * flown))};
        coin.sprite->SetLocalPosition(coin.from + (counter - coin.from) * flown + lift);

        coin.timer += dt;
        coin.inUse = coin.timer <= flightSeconds;
        coin.sprite->SetHidden(flown < 0 || !coin.inUse);
    }
}

int FlyingRewards::InFlight() const
{
    return static_cast<int>(std::ranges::count(coins, true, &coinSprite::inUse));
}

} // namespace qorn
