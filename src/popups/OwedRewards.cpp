#include "popups/OwedRewards.h"

#include "engine/Engine.h"
#include "progress/PlayerProgress.h"
#include "progress/Quests.h"
#include "puzzle/TextDataCreator.h"

namespace qorn {
namespace {

const char* TotalKey(bool inCoins)
{
    return inCoins ? "OwedCoins" : "OwedTokens";
}

// A reward is earned in the middle of a find, and the rest of that find belongs in the same save.
Task SaveRecordAsFrameEnds()
{
    co_await EndOfFrame();
    Player().SaveProgress();
}

} // namespace

void OwedRewards::Awake()
{
    for (const bool inCoins : {false, true})
        if (const int amount = std::min(Prefs().GetInt(TotalKey(inCoins)), PlayerRecord::maxCount); amount > 0)
            debts.push_back({Source::Section, {amount, inCoins}});

    Listen(Quests::comp().onGroupFinished, [this](int group) {
        const PlayMode::Scoped main(PuzzleSet::Main);
        Earn(Source::QuestGroup, Reward::Decode(TextDataCreator::comp().getQuestReward(group)));
    });
}

void OwedRewards::Earn(Source source, Reward reward)
{
    debts.push_back({source, reward});
    Save();
}

void OwedRewards::EarnForSection(int section)
{
    Earn(Source::Section, Reward::Decode(TextDataCreator::comp().getSectionReward(section)));
}

const Reward* OwedRewards::Next(Source source) const
{
    const auto debt = std::ranges::find(debts, source, &Debt::source);
    return debt == debts.end() ? nullptr : &debt->reward;
}

void OwedRewards::Pay(Source source)
{
    const auto debt = std::ranges::find(debts, source, &Debt::source);
    if (debt == debts.end())
        return;
    const Reward reward = debt->reward;
    debts.erase(debt); // first, since coins can beat a quest and so earn more
    if (reward.inCoins)
        Player().IncreaseCoins(reward.amount);
    else
        Player().GiveTokens(reward.amount);
    Save();
}

void OwedRewards::PayAll()
{
    while (!debts.empty())
        Pay(debts.front().source);
}

// The record is written too, so that the save never holds a deed without its debt, or a debt beside its payment.
void OwedRewards::Save()
{
    for (const bool inCoins : {false, true}) {
        int total = 0;
        for (const Debt& debt : debts)
            total += debt.reward.inCoins == inCoins ? debt.reward.amount : 0;
        Prefs().SetInt(TotalKey(inCoins), total);
    }
    StartTask(SaveRecordAsFrameEnds());
}

} // namespace qorn
