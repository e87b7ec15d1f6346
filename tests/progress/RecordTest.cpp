/*
 * Checks that the player record keeps, counts and restores progress: words, sections, coins,
 * tokens, clocks and settings. Some tests relaunch and compare what comes back, and others write
 * or read the preference keys directly, because their names and packed values are part of what
 * must stay the same. The clock is moved by hand where tokens depend on it. Sets of puzzles are
 * chosen through PlayMode, and each keeps its own count of found words.
 */
#include "progress/ProgressTest.h"

namespace qorn {
namespace {

using RecordTest = ProgressTest;
constexpr auto across = WordDirectionType::HORIZONTAL;

TEST_F(RecordTest, ProgressOfEveryKindOutlastsQuittingWithoutASave)
{
    FindSection(MainSet::firstSection);
    Player().SetWordFound(4999, across, "END", -1);
    Player().SetNameFound(749, across, "ZOE");
    Player().OpenMiniPuzzle(162);
    Player().SetUsedMysteryReveal(162);
    Player().SetPlayerOwnsTrophy(44);
    Player().SetHasBeatenQuest(1, 2);
    Player().SetAchievementWon(2);
    Player().RevealQuickLetter(9, 9);
    Player().IncPuzzleTime(360);
    Player().musicVolume = 0.25f;
    {
        // The scope ends before the relaunch, so the kids' progress is checked from the main mode.
        const PlayMode::Scoped kids(PuzzleSet::Kids);
        FindSection(0);
    }
    const int coins = Player().Coins;
    // No save is asked for before this, so everything checked below must have been stored as it
    // happened or on quitting.
    Relaunch();

    EXPECT_EQ(Player().Coins, coins);
    EXPECT_TRUE(Player().HasPlayerBeatenMainGameFirstPuzzle());
    EXPECT_EQ(Player().NumberOfWordsFound, TextDataCreator::comp().getNumWords(MainSet::firstSection) + 1);
    EXPECT_EQ(Player().GetNumberOfSecretWordsFound(), 1);
    EXPECT_EQ(Player().LastSecretWordFound, 59);
    EXPECT_EQ(Player().HowManyPuzzlesUnlocked(), 2);
    EXPECT_TRUE(Player().HaveTheyUsedMysteryRevealOnThisPuzzle(162));
    EXPECT_TRUE(Player().OwnsTrophy(44));
    EXPECT_EQ(Player().GetHasPlayerBeatenQuests(1), 2);
    EXPECT_EQ(Player().getNumberOfAchievements(), 1);
    EXPECT_TRUE(Player().IsQuickLetterRevealed(9, 9));
    EXPECT_EQ(Player().getPuzzleTime(360), 1);
    EXPECT_EQ(Player().musicVolume, 0.25f);
    EXPECT_EQ(Player().KidsPuzzleStatus[0], SectionStatus::Complete);

    // Existing saves rely on these forms.
    EXPECT_EQ(Prefs().GetInt("WordsFound166"), 1 << 19);
    // Found flags are packed thirty to a number: name 749 is 24 × 30 + 29, so it is bit 29 of
    // number 24. In the same way word 4999 is bit 19 of number 166.
    EXPECT_EQ(Prefs().GetInt("RealNamesFound24"), 1 << 29);
    // The keys are one above the section, which leaves 0 for the clock of the main puzzle.
    EXPECT_EQ(Prefs().GetInt("PuzzleTimes361"), 1);
    // The volume is stored in thousandths, so 0.25 becomes 250.
    EXPECT_EQ(Prefs().GetInt("MusicVol"), 250);
    EXPECT_FALSE(Prefs().HasKey("KidsWordsFound36"));
}

TEST_F(RecordTest, LosingTheFocusOrBeingMinimisedSavesAndFlushes)
{
    const auto expectSavedOn = [this](bool& flag, bool value) {
        Step(3);
        // Gives the save something new, so the stored time can match only if the following frame
        // wrote it.
        Player().IncMainTime();
        const int flushes = storage.flushes;
        // The flag belongs to the window's next state, which takes effect in the step below.
        flag = value;
        Step();
        EXPECT_EQ(storage.stored["PuzzleTimes0"], PreferenceValue(Player().getMainTime()));
        EXPECT_GT(storage.flushes, flushes);
    };
    expectSavedOn(window.next.focused, false);
    expectSavedOn(window.next.paused, true);
}

TEST_F(RecordTest, ASparseOrDamagedSaveTakesFallbacksAndIsClamped)
{
    Prefs().DeleteAll();
    for (const auto& [key, value] : std::map<std::string, int>{
             {"XPPoints", 0}, {"visualstyle", 9}, {"GoProgress", -4}, {"Coins", -1}, {"TokenTime", -7}, {"AorB", 5}})
        Prefs().SetInt(key, value);
    // These values serve as indices or day counts, so a number far out of range has to be brought
    // back within their limits.
    for (const char* index : {"TodaysDayNum", "LastSecretWordFound", "lastGoPuzzlePlayed"})
        Prefs().SetInt(index, 100000);
    // A value of the wrong type is read as 0 and does not stop the load.
    Prefs().SetString("Tokens", "many");
    Player().LoadProgress();

    EXPECT_EQ(Player().visualstyle, 4);
    EXPECT_EQ(Player().GoProgress, 1);
    EXPECT_EQ(Player().TodaysDayNum, PlayerRecord::streakDays);
    EXPECT_LT(Player().LastSecretWordFound, MainSet::secretWords);
    EXPECT_LT(Player().lastGoPuzzlePlayed, QuickSet::capacity);
    EXPECT_EQ(Player().Coins, 0);
    EXPECT_EQ(Player().Tokens, 0);
    EXPECT_EQ(Player().AorB, 1);
    // A negative time is replaced by a full wait that starts now.
    EXPECT_EQ(Player().TokenTime, LocalNow().SecondOfDay() + Player().TimeToNewToken[0]);
    EXPECT_EQ(Player().oldSave, -1);
    EXPECT_EQ(Player().howmanysectionsbeforeratethisapp, 2);
    // Without a stored count, every section of the main puzzle is open, but just one in kids mode.
    EXPECT_EQ(Player().HowManyPuzzlesUnlocked(), MainSet::sections);
    PlayMode::comp().kidsMode = true;
    EXPECT_EQ(Player().HowManyPuzzlesUnlocked(), 1);
}

TEST_F(RecordTest, TheTimeSaveWritesEveryClockThatRan)
{
    // Sections 499 and -1 lie outside the range. Key 500 must not appear, and -1 must not land in
    // key 0, which belongs to the main clock.
    for (const int section : {3, 200, 499, -1})
        Player().IncPuzzleTime(section);
    // A tick in this mode must leave the main clock alone, so key 0 still reads 0 after the save.
    PlayMode::comp().goMode = true;
    Player().IncMainTime();
    Player().SetMainTimeSave();
    Player().SaveProgress();
    EXPECT_EQ(Prefs().GetInt("PuzzleTimes4"), 1);
    EXPECT_EQ(Prefs().GetInt("PuzzleTimes201"), 1);
    EXPECT_EQ(Prefs().GetInt("PuzzleTimes0"), 0);
    EXPECT_FALSE(Prefs().HasKey("PuzzleTimes500"));
}

TEST_F(RecordTest, TheGroupIsChosenOnceAndPremiumHasNoTokensOrAdverts)
{
    SetClock({2027, 3, 10, 12, 0, 1});
    configOverrides = "Premium\t1\n";
    RelaunchAsNewPlayer();
    // The second launch takes place at another second and must still find group 1 in the save.
    SetClock({2027, 3, 10, 12, 0, 2});
    Relaunch();
    EXPECT_EQ(Player().AorB, 1);
    Player().DecTokenTime();
    EXPECT_EQ(Player().Tokens, 0);
    EXPECT_TRUE(Player().GetNoAdverts());
}

TEST_F(RecordTest, AWordCountsOnceAndOnlyTheMainPuzzlePays)
{
    Player().SetCoinDoubler();
    for (const PuzzleSet set : {PuzzleSet::Main, PuzzleSet::Kids, PuzzleSet::Quick}) {
        const PlayMode::Scoped mode(set);
        const int coins = Player().Coins;
        // The same number counts as new in each set, because the sets keep separate records. A
        // second report and a number beyond the last word both return false.
        EXPECT_TRUE(Player().SetWordFound(0, across, "ONE", 0));
        EXPECT_FALSE(Player().SetWordFound(0, across, "ONE", 0));
        EXPECT_FALSE(Player().SetWordFound(9999, across, "NONE", 0));
        EXPECT_EQ(Player().GetNumberOfWordsFound(), 1);
        // With the doubler a word pays twice the reward, but nothing outside the main puzzle.
        EXPECT_EQ(Player().Coins - coins, set == PuzzleSet::Main ? 2 * Player().RewardForFindingWord : 0);
        EXPECT_EQ(Player().GetStatusOfThisPuzzle(0),
                  set == PuzzleSet::Quick ? SectionStatus::None : SectionStatus::Some);
        EXPECT_EQ(Player().IsThisPuzzleLocked(361), set != PuzzleSet::Quick);
    }
}

TEST_F(RecordTest, OnlyLockedSectionsAreLeftOnceTheStartingOnesAreComplete)
{
    // Section 161 and its four neighbours in rows of 19: one to each side, 161 - 19 = 142 above
    // and 161 + 19 = 180 below.
    for (const int section : {161, 160, 162, 142, 180}) {
        Player().OpenMiniPuzzle(section);
        EXPECT_FALSE(Player().OnlyLockedSectionsAvailable());
        FindSection(section);
        EXPECT_EQ(Player().LastThemedPuzzleCompleted, section);
    }
    EXPECT_TRUE(Player().OnlyLockedSectionsAvailable());
    Player().OpenMiniPuzzle(0);
    FindSection(0);
    // Completing a section beyond the starting ones turns the answer back to false.
    EXPECT_FALSE(Player().OnlyLockedSectionsAvailable());
}

TEST_F(RecordTest, TheWholePuzzleNeedsEveryWordSecretAndName)
{
    for (int section = 0; section < MainSet::sections; ++section)
        FindSection(section);
    EXPECT_TRUE(Player().allStandardWordsFound());
    for (int word = MainSet::sectionWords; word < MainSet::words; ++word)
        Player().SetWordFound(word, across, "WORD", -1);
    // All words and secrets are found here, but the names are still missing.
    EXPECT_FALSE(Player().seeIfWholePuzzleFinished());
    for (int name = 0; name < MainSet::names; ++name)
        Player().SetNameFound(name, across, "NAME");
    EXPECT_TRUE(Player().seeIfWholePuzzleFinished());
}

TEST_F(RecordTest, TokensComeBackAPeriodApartAndFillUpAfterMidnight)
{
    configOverrides = "MaxRegenTokens\t5\nTimeToNewToken1\t600\nTimeToNewToken2\t120\n";
    Relaunch();
    // From 10:00 the first token takes 120 seconds and the later ones 600 each, at 10:12 and
    // 10:22, so 10:21:59 still shows 3. Eight hours stop at the maximum of 5, and a new date fills
    // up at once, even a minute later.
    const struct {
        DateTime spent;
        DateTime seen;
        int tokens;
    } cases[] = {
        {{2027, 3, 10, 10}, {2027, 3, 10, 10, 1, 59}, 1},  {{2027, 3, 10, 10}, {2027, 3, 10, 10, 2}, 2},
        {{2027, 3, 10, 10}, {2027, 3, 10, 10, 21, 59}, 3}, {{2027, 3, 10, 10}, {2027, 3, 10, 18}, 5},
        {{2027, 3, 10, 23, 59}, {2027, 3, 11, 0, 0}, 5},
    };
    for (const auto& [spent, seen, tokens] : cases) {
        // The clock must stand at the time of spending before the tokens are set, since the wait
        // is counted from there.
        SetClock(spent);
        Player().SetTokens(1);
        SetClock(seen);
        Player().DecTokenTime();
        EXPECT_EQ(Player().Tokens, tokens) << seen.hour << ':' << seen.minute;
    }
}

TEST_F(RecordTest, TimesReadAsClocks)
{
    Player().setPuzzleTime(5, 100000);
    // Puzzle times let the hours run past 24: 27 × 3600 + 46 × 60 + 40 = 100000.
    EXPECT_EQ(Player().getTimeString(5), "27:46:40");
    Player().timeTrialSeconds = [] { return 40000; };
    EXPECT_EQ(Player().getTimeString(PlayerProgress::timeTrialClock), "11:06:40");
    EXPECT_EQ(PlayerProgress::makeatimestring(59), "00:00:59");
    // Here whole days are split off: 90061 is 86400 + 3661, and the rest reads as one hour, one
    // minute and one second.
    EXPECT_EQ(PlayerProgress::makeatimestring(90061), "1 day 01:01:01");
    EXPECT_EQ(PlayerProgress::makeatimestring(2 * 86400), "2 days 00:00:00");
    EXPECT_EQ(PlayerProgress::makeasmalltimestring(65), "1:05");
}

} // namespace
} // namespace qorn
