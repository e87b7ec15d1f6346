// What the player has earned, and a treasure chest has yet to hand over. A reward is noted here the moment it is
// earned, and leaves only by being paid, so it is paid exactly once whatever becomes of the popups. What is owed when
// the game quits is paid then; what was owed when it was killed is paid at the next start.
#pragma once

#include "engine/Component.h"
#include "engine/Single.h"

#include <vector>

namespace qorn {

struct Reward {
    // The puzzle tables give both currencies in one number.
    static constexpr Reward Decode(int value)
    {
        constexpr int firstCoinValue = 70; // which stands for 50
        if (value < firstCoinValue)
            return {.amount = value};
        return {.amount = value == firstCoinValue ? 50 : value, .inCoins = true};
    }

    bool operator==(const Reward&) const = default;

    int amount = 0;       // before the coin doubler
    bool inCoins = false; // or else in tokens
};

class OwedRewards : public Component, public Single<OwedRewards> {
public:
    enum class Source { Section, QuestGroup, TokenBonus };

    OwedRewards() : Component(Stage::Never) {}

    void Earn(Source source, Reward reward);
    void EarnForSection(int section);

    // Both take the oldest reward from that source. There may be none.
    const Reward* Next(Source source) const;
    void Pay(Source source);

private:
    struct Debt {
        Source source;
        Reward reward;
    };

    void Awake() override;
    void Start() override { PayAll(); }
    void OnApplicationQuit() override { PayAll(); }

    void PayAll();
    void Save();

    std::vector<Debt> debts;
};

} // namespace qorn
