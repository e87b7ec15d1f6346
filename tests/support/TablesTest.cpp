/*
 * Feeds small handwritten texts to the table code and checks what comes back. Lines are split and
 * decoded, then configuration rows and message columns are looked up by key, and Data offers a
 * table from one source after another until its handler accepts one. The Bundles tests pack texts
 * into one string with checksums and unpack it again. The tables are filled through static calls,
 * so a test sets up its own before reading.
 */
#include "SupportTest.h"
#include "platform/Files.h"
#include "support/Assets.h"
#include "support/ConfigHandler.h"
#include "support/Data.h"
#include "support/TextHandler.h"
#include "support/TextWad.h"

namespace qorn {
namespace {

using namespace Kestrune;
using namespace Toolbox::TextWad;
using Views = std::vector<std::string_view>;
using Tables = SupportTest;
using Bundles = SupportTest;

TEST(Text, LinesEndAtAnyTerminatorAndPassTheFilter)
{
    EXPECT_EQ(TextUtils::Lines(""), Views{});
    EXPECT_EQ(TextUtils::Lines("a\r\nb\n\nc\rd\n"), (Views{"a", "b", "", "c", "d"}));
    EXPECT_EQ(TextUtils::Lines("#a\n//b\nc", {.ignore = {"//", "#"}}), Views{"c"});
    // Being required outweighs being ignored: #a matches both lists and stays, while the other two
    // lack the required start.
    EXPECT_EQ(TextUtils::Lines("#a\n//b\nc", {.ignore = {"#"}, .require = {"#"}}), Views{"#a"});
}

TEST(Text, BrokenUtf8CostsOnlyItsOwnBytes)
{
    EXPECT_EQ(DecodeUtf8("a£€😀"), U"a£€😀");
    // A lead byte without its continuation costs one mark and leaves the z alone. The seven marks
    // are two for the overlong C0 80, three for the surrogate ED A0 80 and two for the cut-off E2
    // 82.
    EXPECT_EQ(DecodeUtf8("\xC3z\xC0\x80\xED\xA0\x80\xE2\x82"), U"\uFFFDz" + std::u32string(7, replacementCharacter));
}

TEST(Text, AListFindsATextByItsWholeNameAlone)
{
    // Each pair shares its hash under the usual string hashes that multiply by 31 or by 33, or differs only in case;
    // the first of each pair comes first, so that a match by hash would hand it out for the second.
    const DataListAsset list{"list",
                             {{"levelAa", "Aa"},
                              {"levelAb", "Ab"},
                              {"Config", "Config"},
                              {"levelBB", "BB"},
                              {"levelBA", "BA"},
                              {"config", "config"}}};
    // By 31, Aa and BB both give 2112 (65 * 31 + 97 and 66 * 31 + 66); by 33, Ab and BA both give
    // 2243.
    for (const TextAsset& wanted : list.textAssets) {
        const TextAsset* found = list.GetTextAsset(wanted.name);
        ASSERT_NE(found, nullptr) << wanted.name;
        EXPECT_EQ(found->text, wanted.text);
    }
    EXPECT_EQ(list.GetTextAsset("levelCC"), nullptr);
}

TEST_F(Tables, ConfigurationReadsOnlyWholeIntegers)
{
    // Blanks around the number and one sign are accepted. Anything else gives 0, and so does
    // 2147483648, one more than an int holds.
    const std::pair<std::string, int> cases[] = {
        {" 42 ", 42},      {"-7", -7}, {"+7", 7}, {"+-7", 0}, {"12ab", 0}, {"3.5", 0}, {"2147483647", 2147483647},
        {"2147483648", 0},
    };
    for (const auto& [cell, value] : cases) {
        ConfigHandler::Init("Key\t" + cell);
        EXPECT_EQ(ConfigInt("kEY"), value) << cell;
        EXPECT_EQ(ConfigString("key"), cell);
    }
}

TEST_F(Tables, ConfigurationSkipsWhatIsNoRowAndIsReplacedWhole)
{
    const TaskHandle waiting = Start(ConfigHandler::WaitUntilReady());
    EXPECT_TRUE(waiting.IsRunning());
    // The empty cell of gap is dropped, so 5 has index 0 and 2.5 index 1. The later GAP row, equal
    // but for case, does not replace the first.
    EXPECT_TRUE(ConfigHandler::Init("//note\t1\nlonely\ngap\t\t5\t2.5\nGAP\t9\n"));
    Step();
    EXPECT_FALSE(waiting.IsRunning());

    EXPECT_FALSE(ConfigHandler::KeyExists("//note"));
    EXPECT_FALSE(ConfigHandler::KeyExists("lonely"));
    EXPECT_EQ(ConfigInt("gap"), 5);
    EXPECT_EQ(ConfigHandler::GetFloat("gap", 1), 2.5f);
    EXPECT_EQ(ConfigString("gap", 2), "");
    EXPECT_EQ(ConfigString("gap", -1), "");

    // A refused text still clears the table that was there before.
    EXPECT_FALSE(ConfigHandler::Init("nonsense"));
    EXPECT_FALSE(ConfigHandler::KeyExists("gap"));
}

TEST_F(Tables, MessagesComeFromTheColumnOfTheLanguage)
{
    // The row before the headings gives its first column even in French. Of the two rows for
    // playMess the first counts, and shortMess, with no French cell, falls back to its first one.
    const std::string table = "earlyMess\tone\tun\n"
                              "langageheadingsMess\tENGLISH\tFRENCH\t2\tGERMAN\n"
                              "playMESS\tPlay\tJouer\nplayMess\tAgain\tEncore\nshortMess\tOK\nother\ta\tb\n";
    TextHandler::SetUpTextFile(table, "FRENCH");
    const std::pair<const char*, const char*> cases[] = {
        {"earlyMess", "one"}, {"langageheadingsMess", "FRENCH"}, {"PlayMess", "Jouer"}, {"shortMess", "OK"},
        {"other", "@@@@"},
    };
    for (const auto& [key, text] : cases)
        EXPECT_EQ(Message(key), text);
    EXPECT_EQ(TextHandler::NumberOfLanguages(), 2);

    TextHandler::SetUpTextFile(table, "GERMAN");
    EXPECT_EQ(Message("playMess"), "Play");
}

// Answers for one name; nullopt for any other lets the lookup go on to the next source.
struct OneDownloadedTable : DownloadedTexts {
    std::optional<std::string> GetText(std::string_view name) const override
    {
        return name == "config" ? std::optional(text) : std::nullopt;
    }
    std::optional<std::string> GetVersion() const override { return "41"; }

    std::string text = "coins\t3";
};

TEST_F(Tables, DownloadsOverrideBuiltInTextsUnlessTheyAreMalformed)
{
    resourceFolder = dataFolder.path;
    WriteFile(resourceFolder / "config.txt", "coins\t1");
    WriteFile(resourceFolder / "version.txt", "2612300000\n");
    RestartWithSupport();
    // The flag returned by Init tells LoadTable whether to keep this source's text or to try the
    // next.
    const auto loadCoins = [] {
        Data::LoadTable("config", [](std::string_view text) { return ConfigHandler::Init(text); });
        return ConfigInt("coins");
    };
    Data& data = Data::comp();
    EXPECT_EQ(loadCoins(), 1);
    EXPECT_FALSE(Data::GetText("absent"));
    EXPECT_EQ(Data::GetVersion(), "2612300000");

    data.dataAsset.android = DataListAsset{"list", {{"Config", "coins\t9"}, {"config", "coins\t2"}}};
    EXPECT_EQ(loadCoins(), 2);

    OneDownloadedTable download;
    data.downloaded = &download;
    EXPECT_EQ(loadCoins(), 3);
    EXPECT_EQ(Data::GetVersion(), "41");

    download.text = "<html>";
    EXPECT_EQ(loadCoins(), 2);
    EXPECT_EQ(TakeErrors().size(), 1u);

    // The download is still attached but passed over too: the version is the file's again, not 41.
    data.useLocalTextFiles = true;
    Data::UnloadDataAsset();
    EXPECT_EQ(loadCoins(), 1);
    EXPECT_EQ(Data::GetVersion(), "2612300000");
}

TEST_F(Bundles, TheChecksumRunsOverUtf16UnitsAndWraps)
{
    // The sum starts at 5 per UTF-16 unit and adds (unit % 7 + 11) times the unit's index plus 7.
    // For abc that is 15 + 7 * 17 + 8 * 11 + 9 * 12 = 330, and 330 * 13 = 4290.
    EXPECT_EQ(DefaultChecksumFunc(""), 0u);
    EXPECT_EQ(DefaultChecksumFunc("abc"), 4290u);
    EXPECT_EQ(DefaultChecksumFunc("😀"), (2 * 5 + 7 * (0xD83D % 7 + 11) + 8 * (0xDE00 % 7 + 11)) * 13u);
    // 330 * 0x80000001 is 330 * 2^31 + 330. As 330 is even, the first part is a multiple of 2^32
    // and drops out.
    EXPECT_EQ(Checksum("abc", 5, 7, 11, 0x80000001), 330u);
}

TEST_F(Bundles, WhatIsWrittenCanBeReadBack)
{
    clock.SetNow(DateTime{2026, 3, 5, 9, 7}.ToLocalTime());
    const auto output = CreateWad(std::vector<TextAsset>{{"b", "abc"}, {"a", "£\n1"}});
    ASSERT_TRUE(output);
    EXPECT_TRUE(output->wad.starts_with("2603050907\n####\n2\n####\nb\n####\nabc\n####\n4290\n####\na\n"));
    EXPECT_EQ(ParseWad(output->wad + "extra"),
              (Contents{{"version", "2603050907"}, {"count", "2"}, {"b", "abc"}, {"a", "£\n1"}}));

    // A separator inside a text would split it, and #### at its end forms one with the line break
    // that follows. The name count is taken by the number of entries.
    const TextAsset unreadable[] = {{"a", ""}, {"", "x"}, {"a", "x\n####\ny"}, {"a", "x\n####"}, {"count", "x"}};
    for (const TextAsset& entry : unreadable)
        EXPECT_FALSE(CreateWad({&entry, 1})) << entry.name << ": " << entry.text;
}

TEST_F(Bundles, ADamagedOneGivesNothingAndOneLineOfLog)
{
    // The checksum 0 is right for an empty text, so that bundle fails for its emptiness. In the
    // last one abd sums to 4407, and this mismatch is logged without being an error.
    const std::pair<const char*, std::size_t> errorsOfBundle[] = {
        {"", 1},
        {"1|many|", 1},
        {"1|2000000000|a|abc|4290|", 1},
        {"1|1|a|abc|-1|", 1},
        {"1|1|a||0|", 1},
        {"1|2|a|abc|4290|a|abc|4290|", 1},
        {"1|1|version|abc|4290|", 1},
        {"1|1|a|abd|4290|", 0},
    };
    for (const auto& [wad, errorCount] : errorsOfBundle) {
        SCOPED_TRACE(wad);
        logLines.clear();
        EXPECT_FALSE(ParseWad(wad, "|"));
        EXPECT_EQ(logLines.size(), 1u);
        EXPECT_EQ(TakeErrors().size(), errorCount);
    }
}

} // namespace
} // namespace qorn
