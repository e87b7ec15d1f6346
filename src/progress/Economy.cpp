// The player record's coins, tokens and play clocks.
#include "engine/Engine.h"
#include "progress/Calendar.h"
#include "progress/PlayerProgress.h"
#include "progress/Quests.h"
#include "puzzle/PlayMode.h"
#include "support/TextHandler.h"

#include <fmt/format.h>

namespace qorn {
namespace {

constexpr float secondsToShowReward = 5;

// With up to this many tokens in hand, the wait for the next has a period of its own.
constexpr int mostTokensWithOwnPeriod = 4;

int Capped(long long value)
{
    return static_cast<int>(std::clamp<long long>(value, -PlayerRecord::maxCount, PlayerRecord::maxCount));
}

// Both operands are widened to long long before they are added, so two counts near the limit stop
// at maxCount instead of overflowing int.
int Sum(long long a, long long b)
{
    return Capped(a + b);
}

bool IsMainSection(int section)
{
    return section >= 0 && section < MainSet::sections;
}

} // namespace

void PlayerProgress::SetCoins(int num)
{
    // A fall in coins shows at once. A rise leaves coinsshowing where it was, at the old balance
    // that IncreaseCoins puts there.
    if (num < Coins)
        coinsshowing = num;
    Store(Coins, num);
    onCoinsChanged();
}

void PlayerProgress::SpendCoins(int num)
{
    TotalCoinsSpent = Sum(TotalCoinsSpent, num);
    // The cast comes before the minus sign, since negating the lowest int would overflow.
    SetCoins(Sum(Coins, -static_cast<long long>(num)));
}

void PlayerProgress::IncreaseCoins(int amountToAdd)
{
    // Taken before SetCoins raises the balance, so the display still holds the old number while
    // the reward is shown. With the doubler, 25 coins make lastCoinsReward 50, and the total won
    // counts all 50.
    coinsshowing = Coins;
    lastCoinsReward = Sum(amountToAdd, CoinDoubler ? amountToAdd : 0);
    lastCoinsRewardshowtime = secondsToShowReward;
    TotalCoinsWon = Sum(TotalCoinsWon, lastCoinsReward);
    SetCoins(Sum(Coins, lastCoinsReward));
    Quests::comp().EventHappened(QuestType::EARNXCOINS);
}

void PlayerProgress::SetTokens(int num)
{
    Store(Tokens, num);
    // Each change that leaves the count below MaxRegenTokens starts the wait afresh from now, even
    // if one was already running. From MaxRegenTokens upwards no wait is started and TokenTime
    // keeps its old value.
    if (Tokens < MaxRegenTokens) {
        CalcNewTokenTime();
        SetMainTimeSave();
    }
    onTokensChanged();
    if (Tokens == 0)
        RemindOfEmptyTokens();
}

void PlayerProgress::GiveTokens(int num)
{
    LastTokenReward = num;
    RewardedTokens = Sum(RewardedTokens, num);
    SetTokens(Sum(Tokens, num));
}

void PlayerProgress::CalcNewTokenTime()
{
    // The due time is a second of the day and is not wrapped at midnight: 1200 seconds from 85800
    // gives 87000. DecTokenTime relies on this to recognise a wait begun the day before. Entry 0
    // serves both an empty hand and more than four tokens.
    TokenTime = LocalNow().SecondOfDay() + TimeToNewToken[Tokens > 0 && Tokens <= mostTokensWithOwnPeriod ? Tokens : 0];
}

// A due time more than a period ahead is left over from yesterday, so the tokens fill up after midnight.
void PlayerProgress::DecTokenTime()
{
    const int now = LocalNow().SecondOfDay();
    const int period = TimeToNewToken[0];
    const int before = Tokens;
    // Each pass moves the due time on by a whole period, not from now, so the part of a wait
    // already served is kept. With a period of 600, a due time of 1000 and the clock at 2300,
    // three tokens arrive and the next is due at 2800. Tokens is raised directly because SetTokens
    // would restart the wait.
    while (Tokens < MaxRegenTokens && (TokenTime <= now || TokenTime - now > period)) {
        ++Tokens;
        TokenTime = Sum(TokenTime, period);
    }
    if (Tokens != before) {
        SetNeedToSave(SAVE_MAINTIME | SAVESETTINGS);
        onTokensChanged();
    }
}

void PlayerProgress::LogCoinsPurchase(int num)
{
    Store(TotalCoinsPurchased, Sum(TotalCoinsPurchased, num));
    Store(DateOfLastCoinsPurchase, Calendar::PackedDate(LocalNow()));
}

void PlayerProgress::LogTokensPurchase(int num)
{
    Store(TotalTokensPurchased, Sum(TotalTokensPurchased, num));
    Store(DateOfLastTokensPurchase, Calendar::PackedDate(LocalNow()));
}

void PlayerProgress::AddtolifetimeIAPvalue(int tier)
{
    Store(lifetimeIAPvalue, Sum(lifetimeIAPvalue, tier));
    lastPurchasedIAPTier = tier;
}

void PlayerProgress::TickClock(int index)
{
    if (!PlayMode::comp().IsMain())
        return;
    // Clock 0 is that of the whole game and section s has clock s + 1. A tick only marks its clock
    // in unsavedTimes; it does not ask for a save as setPuzzleTime does.
    ++PuzzleTimes[index];
    unsavedTimes.set(index);
}

void PlayerProgress::IncMainTime()
{
    TickClock(0);
}

void PlayerProgress::IncPuzzleTime(int puzzleNum)
{
    if (IsMainSection(puzzleNum))
        TickClock(puzzleNum + 1);
}

void PlayerProgress::setPuzzleTime(int puzzleNum, int time)
{
    if (!PlayMode::comp().IsMain() || !IsMainSection(puzzleNum))
        return;
    PuzzleTimes[puzzleNum + 1] = time;
    SetNeedToSave(SAVE_TIMES);
}

int PlayerProgress::getPuzzleTime(int puzzleNum) const
{
    return IsMainSection(puzzleNum) ? PuzzleTimes[puzzleNum + 1] : 0;
}

std::string PlayerProgress::getTimeString(int puzzleNum) const
{
    return Calendar::ClockText(puzzleNum == timeTrialClock ? timeTrialSeconds() : getPuzzleTime(puzzleNum));
}

std::string PlayerProgress::makeatimestring(int totalTime)
{
    const int days = totalTime / Calendar::day;
    const std::string clock = Calendar::ClockText(totalTime % Calendar::day);
    // No space is put between the message and the clock, so the message must bring its own. For
    // 90061 seconds the parts are 1, the text of dayMess and 01:01:01.
    return days > 0 ? fmt::format("{} {}{}", days, Message(days == 1 ? "dayMess" : "daysMess"), clock) : clock;
}

std::string PlayerProgress::makeasmalltimestring(int totalTime)
{
    // Whole hours are dropped, so this suits only times below an hour: 3725 seconds gives 2:05.
    return fmt::format("{}:{:02}", totalTime % Calendar::hour / Calendar::minute, totalTime % Calendar::minute);
}

} // namespace qorn
