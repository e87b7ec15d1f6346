#include "content/Economy.h"

#include <algorithm>

namespace qorn::content {
namespace {

// By distance from the start. The dearest must not pass the number of tokens that come back by themselves.
constexpr std::array tokenCosts{1, 1, 1, 2, 2, 2, 3, 3, 4, 4, 5};

// As the tables write a reward: up to 69 is tokens, 70 is 50 coins, and more is coins.
constexpr int fiftyCoins = 70;
constexpr std::array coinRewards{fiftyCoins, fiftyCoins, fiftyCoins, 75, 80, 90, 100, 110, 120, 135, 150};

int SecondsToFind(const PuzzleWord& word)
{
    const GridCell step = word.place.Step();
    const bool backwards = step.x < 0 || (step.x == 0 && step.y < 0);
    const bool diagonal = word.place.Axis() == WordAxis::DIAGONAL;
    const bool tiny = word.place.Length() <= 4; // short words are the hardest to spot
    return 7 + (backwards ? 4 : 0) + (diagonal ? 4 : 0) + (tiny ? 2 : 0) + (word.IsMystery() ? 10 : 0);
}

int TargetSeconds(const PuzzleData& section)
{
    constexpr int roundTo = 5;
    int seconds = 0;
    for (const PuzzleWord& word : section.words)
        seconds += SecondsToFind(word);
    return (seconds + roundTo - 1) / roundTo * roundTo;
}

// One section in three, along diagonals of the map, pays back its cost and a token more.
int SectionReward(int section)
{
    const int distance = DistanceFromStart(section);
    const bool paysTokens = (section % MainSet::sectionsAcross + section / MainSet::sectionsAcross) % 3 == 0;
    return paysTokens ? tokenCosts[distance] + 1 : coinRewards[distance];
}

// Coins and tokens take turns.
int QuestReward(int group)
{
    return group % 2 == 0 ? 100 + 25 * group : 3 + group / 2;
}

} // namespace

int DistanceFromStart(int section)
{
    const Placement line{MainSet::shape.Origin(MainSet::firstSection), MainSet::shape.Origin(section)};
    return (line.Length() - 1) / MainSet::sectionSide;
}

void SetTimesCostsAndRewards(MainPuzzle& puzzle)
{
    for (int section = 0; section < MainSet::sections; ++section) {
        puzzle.targetSeconds[section] = TargetSeconds(puzzle.sections[section]);
        puzzle.tokenCosts[section] = tokenCosts[DistanceFromStart(section)];
        puzzle.sectionRewards[section] = SectionReward(section);
    }
    for (int group = 0; group < MainSet::questRewards; ++group)
        puzzle.questRewards[group] = QuestReward(group);
}

} // namespace qorn::content
