// Random play from each stage of the game. The monkey itself checks the balances and the way back to the start menu.
#include "game/BoardTest.h"
#include "harness/Tables.h"
#include "platform/Files.h"
#include "progress/Quests.h"
#include "support/TextWad.h"

namespace qorn {
namespace {

// Each stage below takes this many random steps, so raising it lengthens all six runs.
constexpr int steps = 2000;

struct Stage {
    const char* name;
    int percentPlayed;
    bool adverts;
};

// GoogleTest finds this by its name and signature. It also gives each test its suffix, so stage
// names must be unique and made of letters, digits and underscores.
void PrintTo(const Stage& stage, std::ostream* out)
{
    *out << stage.name;
}

class SavedGame : public BoardTest {
protected:
    // As a data store would: by a cached bundle. Of two rows with one key, the first counts.
    void SwitchAdvertsOn()
    {
        // These rows go in front of the shipped table and so win over its rows with the same keys.
        constexpr const char* rows = "IronSourceBannersOn\t1\nIronSourceInterstitialOn\t1\nChartBoostOnBootup\t1\n"
                                     "TapjoyOn\t1\nUnlockableOn\t1\nSaleOn\t1\n";
        const std::string_view separator = Toolbox::TextWad::DefaultSeparator;
        std::string bundle = fmt::format("1{0}2{0}", separator);
        for (const char* name : {"config", "config_B"}) {
            const std::string table = rows + ShippedTable(name);
            // Each table is written as its name, its text and its checksum. The checksum is taken
            // after the rows have been added, or it would not match the text.
            bundle +=
                fmt::format("{1}{0}{2}{0}{3}{0}", separator, name, table, Toolbox::TextWad::DefaultChecksumFunc(table));
        }
        WriteFile(driver.DataFolder() / "QornData", bundle);
        UseSettings(R"({"privacy": {"standInCountry": "DE"}})");
    }

    // From the top of the map down. The quests are left to the caller.
    static void Play(PlayerProgress& player, int percent)
    {
        // Sets the first part of the flags, rounded down: 50 percent of 15 gives 7. Multiplying
        // before dividing matters, since percent / 100 alone would be 0 for anything below 100.
        const auto setShare = [percent](auto& flags, int count, int from = 0) {
            for (int i = 0; i < count * percent / 100; ++i)
                flags.set(from + i);
        };
        for (int section = 0; section < MainSet::sections * percent / 100; ++section) {
            Complete(player, section);
            player.MiniPuzzlesLocked.reset(section);
            player.PuzzleTimes[section + 1] = 4 * section; // on both sides of the target times
        }
        setShare(player.WordsFound, MainSet::secretWords, MainSet::sectionWords);
        setShare(player.RealNamesFound, MainSet::names);
        setShare(player.DoesPlayerOwnTrophies, MainSet::trophies);
        setShare(player.KidsWordsFound, KidsSet::words);
        player.KidsPuzzlesLocked.reset();
        // Progress counts from 1, so a full share ends one past the last level.
        player.GoProgress = 1 + QuickSet::levels * percent / 100;
        player.hintson = true;
    }
};

class Monkey : public SavedGame, public ::testing::WithParamInterface<Stage> {};

TEST_P(Monkey, CannotBreakTheGame)
{
    const Stage stage = GetParam();
    if (stage.adverts)
        SwitchAdvertsOn();
    else
        UseSettings(R"({"ads": {"disabled": true}, "offerwall": {"disabled": true}})");

    // A new player gets no prepared progress at all, so the game makes its own first save.
    if (stage.percentPlayed > 0)
        StartWith([&](PlayerProgress& player) {
            Play(player, stage.percentPlayed);
            std::fill_n(player.HasPlayerBeatenQuests.begin(),
                        Quests::slots * Quests::groups * stage.percentPlayed / 100, PlayerRecord::questBeaten);
        });
    Run("wait 3");
    // Makes sure that the prepared tables were really read, as otherwise the stages with adverts
    // would play the same game as those without.
    ASSERT_EQ(Player().IronSourceInterstitialOn > 0, stage.adverts);

    // The sum is different for each stage, 0, 1, 50, 51, 100 and 101, so no two stages send the
    // same command.
    Run(fmt::format("monkey {} {}", steps, stage.percentPlayed + stage.adverts));
    EXPECT_THAT(TakeErrors(), ::testing::IsEmpty());
}

constexpr Stage stages[] = {
    {"New", 0, false},         {"NewWithAdverts", 0, true},
    {"HalfPlayed", 50, false}, {"HalfPlayedWithAdverts", 50, true},
    {"Finished", 100, false},  {"FinishedWithAdverts", 100, true},
};

INSTANTIATE_TEST_SUITE_P(, Monkey, ::testing::ValuesIn(stages), ::testing::PrintToStringParamName());

TEST_F(SavedGame, QuestsThatOutlastThePuzzleCanStillBeSkipped)
{
    StartWith([](PlayerProgress& player) {
        Play(player, 100);
        // All groups of quests but the last are beaten, and the coins pay for skipping exactly the
        // slots of that last one.
        std::fill_n(player.HasPlayerBeatenQuests.begin(), Quests::slots * (Quests::groups - 1),
                    PlayerRecord::questBeaten);
        player.Coins = Quests::slots * player.CostPerQuest;
    });
    Run("complete main\nexpect quests 57");
}

} // namespace
} // namespace qorn
