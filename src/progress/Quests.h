// Small goals, three at a time. When all three of a group are beaten the next group becomes current.
// Quests belong to the main puzzle: in the other modes none advances and every slot counts as beaten.
// The table says what each quest is; how far the player has got is in the player record.
#pragma once

#include "engine/Component.h"
#include "engine/Single.h"
#include "puzzle/QuestType.h"

#include <array>
#include <string>

namespace qorn {

struct QuestData {
    int slot = 0; // these two are for whoever reads the table: a row's place decides its group and slot
    int number = -1;
    QuestType type = QuestType::INVALIDTYPE;
    std::string subtype; // a letter, or "?" for any
    std::string title;   // a message key
    int M1 = 0;          // the target, or the number of a word or section
    int M2 = 0;          // a time limit in seconds
};

class Quests : public Component, public Single<Quests> {
public:
    using questType = QuestType;

    static constexpr int slots = 3;
    static constexpr int groups = 19;
    static constexpr int secondsPerTick = 5;

    Quests() : Component(Stage::Never) {}

    std::array<QuestData, slots * groups> questdata;
    std::string questinfostring;         // of the quest last beaten
    std::string questprogressinfostring; // of the quest last advanced

    // A banner and a sound are wanted.
    Signal<> onProgress;

    // Once for each group, just before the popup of its last quest is queued. The next group is ready by then.
    Signal<int /*group*/> onGroupFinished;

    void setupQuests();

    // False, with nothing changed, unless the text gives every quest all its cells. Further rows are ignored.
    bool Load(std::string_view table);

    // `groups` once every quest is done.
    int findFirstNonCompleteQuestGroup() const;
    bool hasPlayerBeatenQuestInSlot(int slot) const;
    std::string findNameofValidQuestforSlotNum(int slot, bool forcereportcompleted = false,
                                               bool showlastgroup = false) const;

    // Sets a row or column quest's progress to the sections already complete there.
    void checkIfTopBottomOrSideRow(int slot);

    // Replaces, for this run, each current quest that the rest of the puzzle can no longer supply by a stand-in,
    // which goes on from the quest's progress. The record marks the row, since from then on its progress is the
    // stand-in's and can beat only that.
    void ensureCurrentQuestsAreBeatable();

    void DealWithQuestsAfterWordFound();
    void EventHappened(QuestType event);
    void QuestTimeProgressed(); // every secondsPerTick of play

    void SetQuestBeaten(int row);
    void SetQuestProgressed(int row, int value);
    void SetQuestProgressedNoInfo(int row, int value);

private:
    template <typename Visit>
    void ForEachOpenQuest(Visit visit);

    bool KeepOrBeat(int row, bool standInsMarked);
    std::string Describe(int row, bool asComplete) const;
    void CountOne(int row);
    void ApplyWord(int row);
    void ApplyEvent(int row, QuestType event);
    void ApplyCompletedSection(int row);
    void ApplyCoins(int row);
};

} // namespace qorn
