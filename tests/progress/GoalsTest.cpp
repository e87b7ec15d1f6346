/*
 * Checks how quests and achievements advance, finish and pay out their popups. A test writes
 * quests straight into the quest table, reports words, sections, trophies or play time through
 * Player() and EventHappened(), and then reads the stored progress, the collected popups or the
 * sentence shown to the player. The definition of a quest lives in Quests while its progress lives
 * in the player record, so the two can be set apart from each other. Progress carries on from one
 * report to the next, so the order of the reports matters.
 */
#include "progress/ProgressTest.h"

namespace qorn {
namespace {

using enum QuestType;
using enum ProgressPopup;
// Reaching the target stores this marker in place of the count: three diagonal words of three give
// this value and not 3.
constexpr int beaten = PlayerRecord::questBeaten;

class GoalsTest : public ProgressTest {
protected:
    // A new player who is past the first lesson, with no quests but those that the test sets.
    void Reset()
    {
        // Clearing the record puts the player back in the first section, where quests rest, so the
        // next section has to be opened after it.
        Player().InitialisePlayerProgress();
        Player().OpenMiniPuzzle(MainSet::firstSection + 1);
        quests().questdata.fill({.subtype = "NULL", .title = "extraquestMess", .M1 = 1});
        popups.clear();
    }

    void SetUp() override { Reset(); }

    static Quests& quests() { return Quests::comp(); }
    static int Progress(int row) { return Player().GetHasPlayerBeatenQuests(row); }

    // Replaces the definition alone. The row's progress stays as it was, which lets a test pair
    // old progress with a new target.
    static void Set(int row, QuestType type, int m1, std::string subtype = "NULL", int m2 = 0)
    {
        quests().questdata[row] = {0, 0, type, std::move(subtype), "extraquestMess", m1, m2};
    }

    void Find(std::string_view word, WordDirectionType direction = WordDirectionType::UNKNOWN)
    {
        Player().SetWordFound(nextWord++, direction, word, -1);
    }

    // FindSection() reports the words and nothing more, so the event for the finished section has
    // to follow by hand.
    static void Complete(int section)
    {
        FindSection(section);
        quests().EventHappened(COMPLETETHEMEDSECTION);
    }

    // Reset() leaves this running, so Find() does not repeat a word number within a test; a
    // repeated number would not count as a new word.
    int nextWord = 0;
};

TEST_F(GoalsTest, WordQuestsCountWhatTheyAskFor)
{
    using enum WordDirectionType;
    // The order decides the in-a-row quests: SEAT and TENT make a run of two, SOUP breaks it and
    // SALT starts again at 1. A horizontal run ends at 0 because SALT comes after SOUP.
    const std::pair<std::string_view, WordDirectionType> finds[] = {
        {"SEAT", DIAGONAL}, {"TENT", DIAGONAL}, {"SOUP", HORIZONTAL}, {"SALT", DIAGONAL}};
    // SEAT, SOUP and SALT begin with S, which gives 3, and SOUP alone ends with P. For a word that
    // starts and ends alike, "?" takes any letter, so TENT beats both "?" and "T".
    const struct {
        QuestType type;
        int target;
        std::string subtype;
        int progress;
    } cases[] = {
        {FINDXWORDS, 5, "NULL", 4},
        {FINDXDIAGONAL, 3, "NULL", beaten},
        {FINDXHORIZONTAL, 3, "NULL", 1},
        {FINDXVERTICAL, 3, "NULL", 0},
        {FINDXDIAGONALINAROW, 3, "NULL", 1},
        {FINDXHORIZONTALINAROW, 3, "NULL", 0},
        {FINDWORDBEGINNINGWITH, 5, "S", 3},
        {FINDWORDENDINGWITH, 5, "P", 1},
        {FINDWORDSTARTANDENDWITH, 1, "?", beaten},
        {FINDWORDSTARTANDENDWITH, 1, "T", beaten},
        {FINDWORDSTARTANDENDWITH, 1, "S", 0},
        {USEHINT, 5, "NULL", 0},
    };
    for (const auto& [type, target, subtype, progress] : cases) {
        Reset();
        Set(0, type, target, subtype);
        for (const auto& [word, direction] : finds)
            Find(word, direction);
        EXPECT_EQ(Progress(0), progress) << static_cast<int>(type) << subtype;
    }
}

TEST_F(GoalsTest, ANamedPhraseMatchesWithoutItsSpaces)
{
    const TextDataCreator& puzzles = TextDataCreator::comp();
    int number = 1;
    // Searches the puzzle for an entry with a separator, so the test does not depend on where such
    // a phrase stands.
    while (number < MainSet::sectionWords &&
           puzzles.getWordInWholePuzzle(number).find_first_of(" ^") == std::string::npos)
        ++number;
    ASSERT_LT(number, MainSet::sectionWords);
    std::string letters = puzzles.getWordInWholePuzzle(number);
    // Finds are reported in bare letters, while the puzzle text keeps its separators.
    std::erase_if(letters, [](char c) { return c < 'A' || c > 'Z'; });

    Set(0, FINDTHEWORDXXX, number);
    Find("OTHER");
    EXPECT_EQ(Progress(0), 0);
    Find(letters);
    EXPECT_EQ(Progress(0), beaten);
}

TEST_F(GoalsTest, SectionQuestsLookAtWhichSectionAndHowFast)
{
    // Rows hold 19 sections, so 18 and 37 end the first two rows and count for the right column,
    // while 17 does not.
    Set(0, COMPLETERIGHTCOLUMN, 19);
    // Here the target is a section's number and not a count, so the row stays at 0 until section
    // 37 itself is complete.
    Set(1, COMPLETEXXXPUZZLE, 37);
    Set(2, TIMEDCOMPLETETHEMED, 5, "NULL", 60);
    // Section 17 took exactly the limit of 60 seconds and does not count, which leaves sections 18
    // and 37 for a progress of 2.
    Player().setPuzzleTime(17, 60);
    Complete(17);
    Complete(18);
    EXPECT_EQ(Progress(1), 0);
    Complete(37);
    EXPECT_THAT((std::array{Progress(0), Progress(1), Progress(2)}), ElementsAre(2, beaten, 2));

    // The section is named inside the sentence, as a player would say it.
    quests().questdata[1].title = "questthesectionMess";
    EXPECT_EQ(quests().findNameofValidQuestforSlotNum(1),
              "Complete the " + TextDataCreator::comp().getName(37) + " section");
}

TEST_F(GoalsTest, CoinsTimeAndTrophySetsHaveTheirOwnSteps)
{
    int banners = 0;
    const Connection counting = quests().onProgress.Connect([&] { ++banners; });
    Set(0, EARNXCOINS, 100);
    Set(1, PLAYFORXMOREMINUTES, 80);
    Set(2, COMPLETEATROPHYSET, 1);

    for (const int coins : {12, 3, 3})
        Player().IncreaseCoins(coins);
    // Each tick adds 5, so fifteen make 75, shown as 01:15, and the sixteenth reaches the target
    // of 80. The coins add up to 18, and all these steps together raise a single banner.
    for (int tick = 0; tick < 15; ++tick)
        quests().QuestTimeProgressed();
    EXPECT_EQ(banners, 1);
    EXPECT_EQ(quests().findNameofValidQuestforSlotNum(0), "Find more words (18/100)");
    EXPECT_EQ(quests().findNameofValidQuestforSlotNum(1), "Find more words (01:15 / 01:20)");
    quests().QuestTimeProgressed();
    EXPECT_EQ(quests().questinfostring, "Find more words (01:20 / 01:20)");

    // The check stands before each find, so it sees 0 after trophies 2, 3 and 5. Trophy 4
    // completes a set and takes the quest from 0 to beaten at once, with no progress in between.
    for (const int trophy : {2, 3, 5, 4}) {
        EXPECT_EQ(Progress(2), 0);
        Player().SetPlayerOwnsTrophy(trophy);
        quests().EventHappened(FINDATROPHY);
    }
    EXPECT_EQ(Progress(2), beaten);
}

TEST_F(GoalsTest, QuestsRestOutsideTheMainPuzzleAndDuringTheFirstSection)
{
    Set(0, FINDXWORDS, 5);
    // In these modes a slot answers that it is beaten, although the stored quest has gained
    // nothing.
    for (const PuzzleSet set : {PuzzleSet::Kids, PuzzleSet::Quick}) {
        const PlayMode::Scoped mode(set);
        Player().OpenMiniPuzzle(1);
        Find("WORD");
        EXPECT_TRUE(quests().hasPlayerBeatenQuestInSlot(0));
    }
    Player().InitialisePlayerProgress();
    Find("WORD");
    EXPECT_EQ(Progress(0), 0);
}

TEST_F(GoalsTest, AnImpossibleQuestIsReplacedAndCannotBlockItsGroup)
{
    // This completes section 40 without its event, so row 2 asks for something that can no longer
    // happen. Section 41 is still open, so row 1 must keep its quest.
    FindSection(40);
    Set(0, FINDATROPHY, 70);
    Set(1, COMPLETEXXXPUZZLE, 41);
    Set(2, COMPLETEXXXPUZZLE, 40);
    // The count of 24 passes to the replacement, which asks for 25 words, so one more word beats
    // it.
    Player().SetHasBeatenQuest(0, 24);
    Player().SetHasBeatenQuest(1, 1);
    quests().ensureCurrentQuestsAreBeatable();
    EXPECT_EQ(quests().questdata[1].type, COMPLETEXXXPUZZLE);
    EXPECT_EQ(quests().questdata[2].type, FINDXWORDS);
    EXPECT_FALSE(quests().hasPlayerBeatenQuestInSlot(0)) << "with no word left, it must still be open to a skip";
    Find("WORD");
    EXPECT_EQ(Progress(0), beaten);
}

TEST_F(GoalsTest, AReplacementUnderWayIsMadeAgainAtTheNextStart)
{
    for (int trophy = 0; trophy < MainSet::trophies; ++trophy)
        Player().SetPlayerOwnsTrophy(trophy);
    for (int run = 0; run < 3; ++run) {
        // Stands for the table being read again at a start. The original target of 1 is met from
        // the second run on, yet the words found for the replacement must not beat the quest.
        Set(0, FINDATROPHY, 1);
        quests().ensureCurrentQuestsAreBeatable();
        Find("WORD");
    }
    EXPECT_EQ(Progress(0), 3);
    EXPECT_FALSE(quests().hasPlayerBeatenQuestInSlot(0));
}

TEST_F(GoalsTest, AQuestPastItsTargetIsBeaten)
{
    // As after a newer table lowered the targets below what was done.
    const auto pastTarget = [this] {
        Reset();
        Set(0, FINDXWORDS, 3);
        Set(1, USEHINT, 2);
        Player().SetHasBeatenQuest(0, 5);
        Player().SetHasBeatenQuest(1, 4);
    };
    pastTarget();
    // The count of 5 against a target of 3 reads as beaten before any event has turned it into the
    // marker.
    EXPECT_TRUE(quests().hasPlayerBeatenQuestInSlot(0));
    EXPECT_TRUE(quests().hasPlayerBeatenQuestInSlot(1));
    Find("WORD");
    quests().EventHappened(USEHINT);
    EXPECT_EQ(Progress(0), beaten);
    EXPECT_EQ(Progress(1), beaten);

    pastTarget();
    // The check at the start has to settle such rows by itself, without a further event, and must
    // not replace them. Reset() has cleared the earlier popups, so the two below come from this
    // call.
    quests().ensureCurrentQuestsAreBeatable();
    EXPECT_EQ(quests().questdata[0].type, FINDXWORDS);
    EXPECT_EQ(quests().questdata[1].type, USEHINT);
    EXPECT_EQ(Progress(0), beaten);
    EXPECT_EQ(Progress(1), beaten);
    EXPECT_THAT(popups, ElementsAre(QUEST_BEATEN, QUEST_BEATEN));
}

// Five done towards "find 3 trophies": on a stand-in or on the quest itself, whose target a newer table lowered.
TEST_F(GoalsTest, AQuestIsBeatenByItsOwnProgressAndNeverByItsStandIns)
{
    const struct {
        const char* name;
        bool standIn;
        bool oldSave; // from before stand-ins were marked
        bool trophiesLeft;
        bool beaten;
    } cases[] = {
        {"a stand-in's", true, false, true, false},
        {"a stand-in's, with nothing left", true, false, false, false},
        {"its own", false, false, true, true},
        {"its own, with nothing left", false, false, false, true},
        {"either, in an old save", false, true, true, true},
        {"either, in an old save with nothing left", false, true, false, false},
    };
    // Within this loop "beaten" is the flag of the case and hides the constant of that name.
    for (const auto& [name, standIn, oldSave, trophiesLeft, beaten] : cases) {
        Reset();
        // Leaving three trophies keeps the quest possible, and leaving none forces a replacement.
        // An old save has no mark to go by, so this is what tells the two kinds of progress apart
        // there.
        for (int trophy = 0; trophy < MainSet::trophies - (trophiesLeft ? 3 : 0); ++trophy)
            Player().SetPlayerOwnsTrophy(trophy);
        Set(0, FINDATROPHY, 3);
        Player().SetHasBeatenQuest(0, 5);
        if (standIn)
            Player().SetStandInQuest(0);
        Player().StandInQuestsMarked = !oldSave;
        Player().SetToSaveEverything();
        Relaunch();
        // The relaunch has read the shipped table, so the row must be set again before it is
        // judged.
        Set(0, FINDATROPHY, 3);
        popups.clear();

        quests().ensureCurrentQuestsAreBeatable();
        EXPECT_EQ(Player().IsQuestBeaten(0), beaten) << name;
        EXPECT_EQ(quests().questdata[0].type, beaten ? FINDATROPHY : FINDXWORDS) << name;
        EXPECT_EQ(popups.size(), beaten ? 1u : 0u) << name;
        if (!beaten) {
            EXPECT_EQ(Progress(0), 5) << name;
            // A second start must reach the same verdict, so the mark has to be in the save and
            // the count of 5 must not be taken for the quest's own.
            Relaunch();
            Set(0, FINDATROPHY, 3);
            quests().ensureCurrentQuestsAreBeatable();
            EXPECT_FALSE(Player().IsQuestBeaten(0)) << name << ", at the start after";
        }
    }
}

TEST_F(GoalsTest, EachGroupFinishesOnceAndItsSuccessorIsCountedOnce)
{
    std::vector<int> finished;
    const Connection recording = quests().onGroupFinished.Connect([&](int group) { finished.push_back(group); });
    FindSection(5);
    // With this target the first three rows finish on the last word of section 6, before the
    // section's own event arrives.
    const int words = TextDataCreator::comp().getNumWords(6);
    for (int row = 0; row < 3; ++row)
        Set(row, FINDXWORDS, words);
    Set(3, COMPLETETOPROW, 19);
    Set(4, FINDXWORDS, 5);
    Complete(6);
    EXPECT_THAT(finished, ElementsAre(0));
    EXPECT_THAT(popups, ElementsAre(QUEST_BEATEN, QUEST_BEATEN, QUEST_BEATEN));
    // Sections 5 and 6 both lie in the top row. The new group takes in what is already complete,
    // and the event that follows must not count section 6 again. Row 4 starts at 0, so the word
    // that ended the old group is not passed on.
    EXPECT_EQ(Progress(3), 2);
    EXPECT_EQ(Progress(4), 0);

    // Marks the first group's rows again too; the total below holds only if that group is not
    // announced twice.
    for (int row = 0; row < std::ssize(quests().questdata); ++row)
        quests().SetQuestBeaten(row);
    EXPECT_EQ(std::ssize(finished), Quests::groups);
    EXPECT_EQ(quests().findNameofValidQuestforSlotNum(0), "You have finished every quest!");
}

TEST_F(GoalsTest, AGroupOfWordsIsOneAchievement)
{
    constexpr int zoo = 3;
    Achievements& goals = Achievements::comp();
    // Four of the five animals give 80 per cent: the second ZEBRA adds nothing and LION is not in
    // the group.
    for (const char* word : {"RHINO", "ZEBRA", "ZEBRA", "PANDA", "LEMUR", "LION"})
        goals.seeIfAchievement(word);
    EXPECT_THAT(popups, IsEmpty());
    EXPECT_EQ(goals.getAchievementPerCent()[zoo], 80);
    EXPECT_EQ(Player().getNumberOfAchievements(), 0);

    goals.seeIfAchievement("GIRAFFE");
    EXPECT_EQ(goals.IndexOfRow(goals.whichAchievement), zoo);
    goals.seeIfAchievement("GIRAFFE");
    EXPECT_THAT(popups, ElementsAre(ACHIEVEMENT_SPECIFIC_WORDS_FOUND));
    EXPECT_EQ(Player().getNumberOfAchievements(), 1);
}

TEST_F(GoalsTest, AchievementsMetTogetherAreAwardedInOrderAndOnce)
{
    for (int section = 0; section < 5; ++section)
        FindSection(section);
    // Secret words are numbered after the words of the sections, so these thirty count as secrets.
    for (int word = 0; word < 30; ++word)
        Player().SetWordFound(MainSet::sectionWords + word, WordDirectionType::UNKNOWN, "WORD", -1);
    Achievements::comp().seeIfAchievement("TRIFLE");
    // The same word again meets the same four goals and must add no popup.
    Achievements::comp().seeIfAchievement("TRIFLE");
    EXPECT_THAT(popups, ElementsAre(ACHIEVEMENT_X_WORDS_FOUND, ACHIEVEMENT_X_SECTIONS_FOUND,
                                    ACHIEVEMENT_SPECIFIC_WORD_FOUND, ACHIEVEMENT_X_SECRETS_FOUND));
    EXPECT_EQ(Achievements::comp().getAchievementPerCent()[0], 100);
    EXPECT_EQ(Achievements::comp().achievementPerCent[5], 5);
}

} // namespace
} // namespace qorn
