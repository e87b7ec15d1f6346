// The shipped tables agree with one another, with the messages and with the puzzle.
#include "progress/ProgressTest.h"
#include "support/ConfigHandler.h"
#include "support/TextHandler.h"

#include <set>

namespace qorn {
namespace {

using TablesTest = ProgressTest;

// GetToken answers with a null pointer when a key has no message, and the key is streamed so that
// a failure inside a loop names the missing one.
void ExpectMessage(const std::string& key)
{
    EXPECT_NE(Kestrune::TextHandler::GetToken(key), nullptr) << key;
}

TEST_F(TablesTest, EveryQuestCanBeBeatenAndNamesWhatItMeans)
{
    const TextDataCreator& puzzles = TextDataCreator::comp();
    std::set<QuestType> kinds;
    for (const QuestData& quest : Quests::comp().questdata) {
        SCOPED_TRACE(quest.number);
        kinds.insert(quest.type);
        ExpectMessage(quest.title);
        EXPECT_NE(quest.type, QuestType::INVALIDTYPE);
        EXPECT_GT(quest.M1, 0);
        EXPECT_TRUE(puzzles.checkValidQuest(quest.type, quest.M1, quest.subtype));
        // A quest of this type points at one word by its number in the whole puzzle, so the text
        // in subtype has to be that very word; a reordered puzzle table would otherwise ask for
        // one word and show another.
        if (quest.type == QuestType::FINDTHEWORDXXX) {
            EXPECT_EQ(puzzles.getWordInWholePuzzle(quest.M1), quest.subtype);
        }
    }
    // The set drops repeats, so this compares the number of distinct types in use with the numeric
    // value of EARNXCOINS. A type that no quest uses leaves the set one short.
    EXPECT_EQ(kinds.size(), static_cast<std::size_t>(QuestType::EARNXCOINS));
}

TEST_F(TablesTest, EveryAchievementCanBeWon)
{
    for (int index = 0; index < Achievements::count; ++index)
        for (const auto text : {&AchievementData::title, &AchievementData::task1, &AchievementData::task2})
            ExpectMessage(Achievements::comp().At(index).*text);
    // Numbers from sectionWords up to words lie outside the sections, so FindSection in the loop
    // below is not relied on for them; they are marked found here first.
    for (int word = MainSet::sectionWords; word < MainSet::words; ++word)
        Player().SetWordFound(word, WordDirectionType::UNKNOWN, "WORD", -1);
    // Each section is found before its words are offered to seeIfAchievement, so an achievement
    // that depends on found words sees the finished section.
    for (int section = 0; section < MainSet::sections; ++section) {
        FindSection(section);
        for (const PuzzleWord& word : TextDataCreator::comp().Puzzle(section).words)
            Achievements::comp().seeIfAchievement(word.letters);
    }
    EXPECT_EQ(Player().getNumberOfAchievements(), Achievements::count);
}

TEST_F(TablesTest, BothGroupsHaveAFullShopAndCanFinishWithoutIt)
{
    // One set of config keys per group. They are compared after the loop, and just the keys: the
    // two groups may differ in values, but neither may lack a setting the other has.
    std::set<std::string> keys[2];
    for (const int group : {0, 1}) {
        // Set before setupExchange, so that the shop is built with this group in place.
        Player().AorB = group;
        Exchange& shop = Exchange::comp();
        shop.setupExchange();
        EXPECT_EQ(shop.HowMany(Exchange::Buy_Coins), 4);
        EXPECT_EQ(shop.HowMany(Exchange::Buy_Tokens), 4);
        EXPECT_EQ(shop.Pack(Exchange::Buy_Special, 2).itemID, "qorn.iap.special.kidspuzzle");
        for (const ExchangeData& pack : shop.exchangedata) {
            ExpectMessage(pack.name);
            ExpectMessage(pack.name2);
        }

        const std::string config = Table(group == 0 ? "config" : "config_B");
        // The key is the text before the first tab. On a line without a tab, find gives npos and
        // the whole line becomes the key.
        for (const std::string_view line : Kestrune::TextUtils::Lines(config, {.ignore = {"//"}}))
            keys[group].emplace(line.substr(0, line.find('\t')));
        Kestrune::ConfigHandler::Init(config);
        const Tuning tuning = Tuning::FromConfig();
        // The free refill has to reach the dearest token cost, or a player who buys nothing could
        // wait forever and still not afford it.
        EXPECT_GE(tuning.MaxRegenTokens, std::ranges::max(TextDataCreator::comp().mainPuzzle().tokenCosts));

        // A longer wait than the first would be taken for yesterday's, and an hour does not fit the countdown.
        EXPECT_EQ(std::ranges::max(tuning.TimeToNewToken), tuning.TimeToNewToken[0]);
        EXPECT_LT(tuning.TimeToNewToken[0], 3600);
    }
    EXPECT_EQ(keys[0], keys[1]);
}

TEST_F(TablesTest, ADamagedTableIsRefusedAndChangesNothing)
{
    // Cuts from the last tab on, so the final row loses its last cell while the rows before it
    // stay intact.
    const auto cutShort = [](const std::string& table) { return table.substr(0, table.rfind('\t')); };
    std::string overrun;
    // Each row ends in 2000000000, which fits a 32-bit int, though the sum of two such values does
    // not.
    for (int row = 0; row < 30; ++row)
        overrun += "#\tFINDSPECIFICWORDS\ta\tb\tc\td\t2000000000\n";

    for (const std::string& table : {std::string(), std::string("#\n"), overrun, cutShort(Table("QORN_Quests"))})
        EXPECT_FALSE(Quests::comp().Load(table));
    for (const std::string& table : {std::string(), overrun, cutShort(Table("QORN_Achievements"))})
        EXPECT_FALSE(Achievements::comp().Load(table));
    for (const std::string& table : {std::string(), overrun, cutShort(Table("QORN_Exchange"))})
        EXPECT_FALSE(Exchange::comp().Load(table));

    // The shipped contents must still stand after the refusals. A loader that emptied its table
    // before checking the new text would fail here.
    EXPECT_EQ(Quests::comp().questdata.back().number, 56);
    EXPECT_EQ(Achievements::comp().At(9).num, MainSet::sections);
    EXPECT_EQ(Exchange::comp().HowManyItems(), 11);
}

} // namespace
} // namespace qorn
