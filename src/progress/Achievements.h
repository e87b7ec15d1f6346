// The ten long-term achievements. Each is one row of the table, or a run of rows for a group of words that must
// all be found. Which rows are won is in the player record. Counts are those of the mode being played.
#pragma once

#include "engine/Component.h"
#include "engine/Single.h"
#include "progress/PlayerRecord.h"

#include <string_view>

namespace qorn {

enum class AchievementType { INVALIDTYPE, FINDSPECIFICWORDS, FINDXWORDS, COMPLETEXSECTIONS, FINDXSECRET };

struct AchievementData {
    AchievementType type = AchievementType::INVALIDTYPE;
    std::string title; // message keys
    std::string task1; // what to do
    std::string task2; // what was done
    std::string word;
    int num = 0; // the count to reach; for words, the size of the group that begins here
};

class Achievements : public Component, public Single<Achievements> {
public:
    static constexpr int count = 10;
    static constexpr std::array<std::string_view, count> platformIds = {
        "qorn_ach_easystart",      "qorn_ach_upandrunning",  "qorn_ach_tastypudding", "qorn_ach_littlezoo",
        "qorn_ach_makingprogress", "qorn_ach_sectionmaster", "qorn_ach_wordmaster",   "qorn_ach_hiddenextras",
        "qorn_ach_wordexpert",     "qorn_ach_sectionexpert"};

    Achievements() : Component(Stage::Never) {}

    std::array<AchievementData, PlayerRecord::MAXACHIEVEMENTS> achievements; // by row
    int whichAchievement = 0; // the first row of the one whose popup is being queued
    std::array<int, count> achievementPerCent{};

    void setupAchievements();

    // False, with nothing changed, unless ten whole achievements fit the rows. Further rows are ignored.
    bool Load(std::string_view table);

    // Awards whatever is newly met, now that this word (without spaces) has been found.
    void seeIfAchievement(std::string_view word);

    // Works out achievementPerCent afresh.
    const std::array<int, count>& getAchievementPerCent();

    // An index is a place among the ten.
    const AchievementData& At(int index) const { return achievements[extents[index].first]; }
    int IndexOfRow(int row) const;
    bool IsWon(int index) const { return RowsWon(extents[index]) == extents[index].rows; }

private:
    struct Extent {
        int first = 0;
        int rows = 1;
    };

    static int RowsWon(Extent extent);
    bool MarkRows(Extent extent, std::string_view word);

    std::array<Extent, count> extents;
};

} // namespace qorn
