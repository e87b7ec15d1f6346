// The whole game on tables and saves in which every number is an absurd one. It need not be fun, but it must run.
#include "game/PopupTest.h"
#include "harness/Tables.h"
#include "platform/desktop/SqliteStorage.h"
#include "shell/Example.h"
#include "support/ConfigHandler.h"
#include "support/TextWad.h"

namespace qorn {
namespace {

using namespace testing;

// One absurd number, the test's parameter, is planted either in the downloaded tables or in the
// save. PlayAndLookAround then takes the same walk through the game whichever it was, so the
// planting must come first.
class HostileData : public PopupTest, public WithParamInterface<int> {
protected:
    // The base fixture's own preparation is skipped, because these tests plant their data before
    // they begin to play.
    void SetUp() override {}

    // Every cell that is a number becomes the hostile one, except in the rows that `spare` picks.
    static std::string Spoil(std::string_view table, const std::function<bool(std::string_view key)>& spare = {})
    {
        // With -1 as the parameter, a row of `CostPerHint` and a number becomes `CostPerHint` and
        // -1, since a key that is no number stays as it is. `spare` is asked about the first cell
        // only, so it keeps or gives up a whole row.
        std::string spoilt;
        for (const std::string_view row : Split(table, "\n")) {
            const std::vector<std::string_view> cells = Split(row, "\t");
            for (const std::string_view cell : cells) {
                const bool hit = ParseInt(cell) && !(spare && spare(cells.front()));
                spoilt += (hit ? std::to_string(GetParam()) : std::string(cell)) + '\t';
            }
            // The tab after the last cell becomes the line's end. A row without cells has added no
            // tab, and the last character would then belong to the row before, or not exist.
            if (!cells.empty())
                spoilt.back() = '\n';
        }
        return spoilt;
    }

    // The switches keep their values, or the numbers behind them would not be read. So do the token periods, or the
    // whole table would be refused.
    void CacheSpoiltTables(const std::string& firstConfigRows)
    {
        const auto kept = [](std::string_view key) {
            return key.ends_with("Available") || key.ends_with("On") || key.ends_with("Date") || key == "Premium" ||
                   key.starts_with("TimeToNewToken");
        };
        // The extra rows are not spoilt, and they stand in front because the first row with a
        // given key is the one that counts.
        const std::string config = firstConfigRows + Spoil(ShippedTable("config"), kept);
        const std::string shop = Spoil(ShippedTable("QORN_Exchange"));
        const TextAsset tables[] = {{"config", config},
                                    {"config_B", config},
                                    {"QORN_Exchange", shop},
                                    {"QORN_Exchange_B", shop},
                                    {"QORN_Quests", Spoil(ShippedTable("QORN_Quests"))},
                                    {"QORN_Achievements", Spoil(ShippedTable("QORN_Achievements"))}};
        driver.Start();
        WriteFile(driver.DataFolder() / "QornData", Toolbox::TextWad::CreateWad(tables).value().wad);
        driver.Stop();
        // Without the old save the next start is a newcomer's, on the tables just written.
        std::filesystem::remove(driver.DataFolder() / SqliteStorage::fileName);

        Run("wait 1");
        // Shows that the spoilt table was taken. Had it been refused, the game would be running on
        // its built-in numbers and the rest would prove nothing.
        ASSERT_EQ(ConfigInt("CostPerHint"), GetParam());
    }

    void PlayAndLookAround()
    {
        Run("wait 1\ndismiss\npress mainmenubutton\nwait 3\ndismiss");
        // Absurd numbers may keep the game from reaching a puzzle, and then there is nothing to
        // solve.
        if (Example::comp().gameStatus == GameStatus::PLAYING_GAME)
            Run("solve\ndismiss");
        // An empty purse and no tokens put the game in its poorest state. The clock then passes
        // midnight, so the start of a new day is met in that state too.
        Player().SpendCoins(Player().Coins);
        Player().SetTokens(0);
        Run("wait 2\ndismiss\nclock 2027-01-05T23:59:58\nwait 3\ndismiss");

        using enum popupid;
        for (const popupid kind : {QUESTS_MENU, PROFILE_ACHIEVEMENTS, PROFILE_STATS, DAILY_REWARDS, TIME_INFO, USE_HINT,
                                   NOT_ENOUGH_TOKENS, STORE_COINS, STORE_TOKENS, PROMOTE_THE_SALE}) {
            Visit(kind);
            ASSERT_TRUE(LeaveAll()) << PopupKind::Of(kind).name;
        }
        EXPECT_GE(Player().Coins, 0);
        EXPECT_GE(Player().Tokens, 0);
        Run("restart\nwait 1\nexpect status \"START_MENU\"");
        // Falling back on a built-in table, or giving up on something unreadable, is an accepted
        // answer to such data. Any other logged error fails the test.
        EXPECT_THAT(TakeErrors(), Each(AnyOf(HasSubstr("the built-in one is used"), HasSubstr("cannot be read"))));
    }
};

TEST_P(HostileData, InDownloadedTables)
{
    CacheSpoiltTables("");
    PlayAndLookAround();
}

TEST_P(HostileData, InDownloadedTablesDuringASale)
{
    CacheSpoiltTables("SaleOn\t1\nCoinsExtra\t25\n");
    PlayAndLookAround();
}

TEST_P(HostileData, InTheSave)
{
    Run("wait 1");
    // Marks everything for saving, so that the loop below finds as many keys as possible to
    // overwrite.
    Player().SetToSaveEverything();
    driver.Stop();
    std::string save;
    for (const auto& [key, value] : SqliteStorage(driver.DataFolder(), driver.window).Load())
        if (!key.starts_with("WordsFound") && !key.starts_with("MiniPuzzlesLocked")) // leaves something to play
            save += fmt::format("{}\t{}\n", key, GetParam());
    driver.Preload(save);
    PlayAndLookAround();
}

using DownloadedConfig = GameTest;

// Such periods would refill every spent token at once, or wrap the HUD's countdown. A table without them has none.
TEST_F(DownloadedConfig, TokenPeriodsThatCannotBeKeptAreRefusedWithTheWholeTable)
{
    // The built-in table has another price, as the assertion below checks, so reading 77 means
    // that the downloaded table is in use.
    constexpr int marker = 77;
    const auto startWith = [&](std::string_view firstRows) {
        const std::string config = fmt::format("{}CostPerHint\t{}\n{}", firstRows, marker, ShippedTable("config"));
        const TextAsset tables[] = {{"config", config}, {"config_B", config}};
        WriteFile(driver.DataFolder() / "QornData", Toolbox::TextWad::CreateWad(tables).value().wad);
        Run("restart\nwait 1");
    };
    Run("wait 1");
    // A copy, to compare with the player's periods after each restart.
    const std::array builtIn = Player().TimeToNewToken;
    ASSERT_NE(ConfigInt("CostPerHint"), marker);

    for (const std::string_view damaging :
         {"TimeToNewToken2\t301\n", "TimeToNewToken5\t900\n", "TimeToNewToken1\t3600\nTimeToNewToken2\t60\n",
          "TimeToNewToken1\t0\nTimeToNewToken2\t0\nTimeToNewToken3\t-1\nTimeToNewToken4\t0\nTimeToNewToken5\t0\n"}) {
        startWith(damaging);
        // The row with the marker is sound in itself, so its absence shows that one bad period
        // discards the whole table.
        EXPECT_NE(ConfigInt("CostPerHint"), marker) << damaging;
        EXPECT_EQ(Player().TimeToNewToken, builtIn) << damaging;
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("\"config\""))) << damaging;
    }
    startWith("TimeToNewToken1\t3599\nTimeToNewToken4\t3599\n");
    EXPECT_EQ(ConfigInt("CostPerHint"), marker);
    // The keys count from 1 and the array from 0, so `TimeToNewToken1` is element 0.
    EXPECT_EQ(Player().TimeToNewToken[0], 3599);
}

using DownloadedPuzzles = GameTest;

// A download may be cut short. The built-in tables are played instead.
TEST_F(DownloadedPuzzles, TablesCutShortAreRefused)
{
    std::vector<TextAsset> tables;
    for (const std::string_view name : {MainSet::table, KidsSet::table, QuickSet::table}) {
        const std::string whole = ShippedTable(name);
        // Half the length may fall in the middle of a row or a number.
        tables.push_back({std::string(name), whole.substr(0, whole.size() / 2)});
    }
    Run("wait 1");
    WriteFile(driver.DataFolder() / "QornData", Toolbox::TextWad::CreateWad(tables).value().wad);
    Run("restart\nwait 1\npress mainmenubutton\nwait 3.5\ndismiss\nsolve\nwait 1\n"
        "expect popup \"THEMED_SECTION_BEATEN\"");
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr(MainSet::table), HasSubstr(KidsSet::table), HasSubstr(QuickSet::table)));
}

// The two limits are there for arithmetic: adding one to the largest int, or negating the
// smallest, overflows.
INSTANTIATE_TEST_SUITE_P(, HostileData,
                         Values(0, -1, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));

} // namespace
} // namespace qorn
