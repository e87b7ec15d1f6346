// Coins and tokens that fly in an arc from where they were won to their counters. They are only for show: whoever
// launches one has paid it already.
#pragma once

#include "ui/Controls.h"

namespace qorn {

class FlyingRewards {
public:
    enum class Kind { Coin, Token };

    static constexpr int capacity = 20;

    void Create(NuiRoot& root);

    // Nothing flies when all are in the air, in the kids puzzles, or to a premium player's coins.
    void Launch(Vec2 from, Kind kind);
    void Step(float dt);
    int InFlight() const;

private:
    struct coinSprite {
        bool inUse = false;
        Kind kind = Kind::Coin;
        Vec2 from;
        float timer = 0; // seconds flown; below 0 while it waits its turn
        NuiMultiPicture* sprite = nullptr;
    };

    std::array<coinSprite, capacity> coins;
};

} // namespace qorn
