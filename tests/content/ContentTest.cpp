/*
 * Checks the shipped puzzle tables against their sources and against the rules, then checks that
 * the rules catch what they should. Most of the validator tests parse a shipped table, spoil
 * chosen entries and look for the faults that follow; quick puzzles are built by hand instead. As
 * the shipped tables must pass without a fault, what turns up after an edit comes from that edit.
 */
#include "content/Generator.h"
#include "content/Validator.h"
#include "harness/Tables.h"
#include "puzzle/PuzzleParser.h"

#include <fmt/format.h>

#include <gmock/gmock.h>

namespace qorn::content {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

Standards ShippedStandards()
{
    return ReadStandards(SourceFolder(), BuiltResourceFolder() / "Font.fnt");
}

// Each fragment must occur in some fault, in any order, and further faults are let through, since
// one spoiled entry often breaks several rules. Tests that need the exact list use ElementsAre.
void ExpectFaults(const Faults& faults, std::initializer_list<std::string_view> expected)
{
    for (const std::string_view fragment : expected)
        EXPECT_THAT(faults, Contains(HasSubstr(std::string(fragment))));
}

// One word many times over, at the left of a row.
std::vector<PuzzleWord> Repeated(std::string_view written, int count, int row = 0)
{
    // The last column is the length less one: ANT runs from 0 to 2. The cast is needed because
    // braces do not allow an int to narrow to a size.
    return {static_cast<std::size_t>(count),
            PuzzleWord(written, {{0, row}, {static_cast<int>(written.size()) - 1, row}})};
}

TEST(Content, TheTablesAreWhatTheSourcesGive)
{
    // Compared inside EXPECT_TRUE, so a difference prints the path and the command to run, not two
    // whole tables.
    for (const GeneratedFile& file : Generate(SourceFolder()))
        EXPECT_TRUE(ReadFile(SourceFolder() / file.path) == file.text) << file.path << ": run `qorn-content generate`";
}

TEST(Content, TheTablesKeepEveryRule)
{
    EXPECT_THAT(ValidateProject(SourceFolder(), ShippedStandards()), IsEmpty());
}

// Words clash when one of them, read either way, begins or ends the other. RAT backwards is TAR,
// which begins TART and ends GUITAR. TEA lies in the middle of STEAM and touches neither end, so
// that pair is allowed.
TEST(Rules, WordsClashWhenADragAlongOneWouldFindTheOther)
{
    for (const auto& [a, b] : {std::pair{"STAR", "STAR"},
                               {"STAR", "RATS"},
                               {"SUN", "SUNSET"},
                               {"SUNSET", "SET"},
                               {"RAT", "TART"},
                               {"GUITAR", "RAT"}})
        EXPECT_TRUE(Clash(a, b)) << a << ' ' << b;
    EXPECT_FALSE(Clash("TEA", "STEAM"));
}

TEST(Validator, FindsFaultsInTheMainPuzzlesLists)
{
    MainPuzzle puzzle = ParseMainPuzzle(ShippedTable(MainSet::table)).table.value();
    puzzle.sections[0] = {"Wide", Repeated("WHEELBARROW", 14)};
    // A small letter marks a mystery letter. Faults name the word in capitals.
    puzzle.sections[3] = {"Puzzling", Repeated("HiDDEN", 5)};
    puzzle.sections[6] = {"Crowded", Repeated("ANT", 21)};
    puzzle.sections[7] = {"Giant Ants", Repeated("ANT", 1)};
    // With 19 sections to a row, 59 lies right below 40 and 60 below 41, so these 64 words crowd
    // round one corner.
    for (const int section : {40, 41, 59, 60})
        puzzle.sections[section].words = Repeated("BAR", 16);

    // These two meet only in a window that straddles their border.
    puzzle.sections[9].words = {{"STRESSED", {{12, 0}, {12, 7}}}};
    // DESSERTS is STRESSED backwards, and column 0 of this section is next to column 12 of the one
    // before.
    puzzle.sections[10].words = {{"DESSERTS", {{0, 0}, {0, 7}}}};
    // Eleven equal names break two rules at once: there are too many, and each clashes with the
    // others.
    std::ranges::copy(Repeated("ADA", 11), puzzle.names.begin());

    ExpectFaults(Validate(puzzle, ShippedStandards()),
                 {"Wide: labels overlap", "Wide: the preview takes more", "WHEELBARROW is used more than 3",
                  "near Puzzling: too many mystery", "near Crowded: too many words", "too many bars",
                  "STRESSED and DESSERTS clash", "too many names", "ADA and ADA clash",
                  "Giant Ants: the name gives ANT"});
}

TEST(Validator, FindsFaultsInWhatLessonsAndPrizesRelyOn)
{
    MainPuzzle puzzle = ParseMainPuzzle(ShippedTable(MainSet::table)).table.value();
    puzzle.sections[MainSet::firstSection].words = Repeated("PuPPY", 1, 6);
    puzzle.sections[MysteryLesson::section].words = Repeated("TaXI", 1, 1);
    puzzle.sections[0].words.push_back({"TRiFLE", {{0, 0}, {5, 0}}});
    // Counted over the whole grid, in sections of 13 by 13. The diagonal leaves the first section
    // at {13, 12} for the one on its right, then enters the one below that at {14, 13}: three
    // sections, where two are allowed.
    puzzle.secretWords[0] = {"CORNER", {{11, 10}, {16, 15}}};
    puzzle.names[0] = {"PANDA", {{0, 0}, {4, 0}}};
    puzzle.trophies[0] = {.word = "NOWHERE"};
    puzzle.tokenCosts[0] = 99;

    ExpectFaults(Validate(puzzle, ShippedStandards()),
                 {"first section lists a mystery", "no short word", "needs 14 entries", "needs TAXI",
                  "another mystery word", "TRIFLE must stand once", "TRIFLE is kept", "CORNER passes through a third",
                  "PANDA is kept", "NOWHERE is not a word", "not with its set", "the cost is not"});
}

TEST(Validator, FindsABlockedWordAcrossABorderButNotInsideAListedWord)
{
    KidsPuzzles puzzles = ParseKidsPuzzles(ShippedTable(KidsSet::table)).table.value();
    Standards standards = ShippedStandards();
    // Replaces the shipped list with one made-up word, so that no other word can add a fault.
    standards.blocked = WordFinder(std::vector<std::string>{"QXZJ"});
    // Puts QXZJ backwards in columns 8 to 11 of the top row, which is why the fault reads from 11
    // to 8.
    puzzles.letters.replace(8, 4, "JZXQ");
    puzzles.letters.replace(KidsSet::side, 5, "AQXZJ");
    // Lists the word just written in row 1. The blocked letters inside it are then part of a
    // listed word and must not be reported, which leaves one fault.
    puzzles.sections[0].words[0] = {"AQXZJ", {{0, 1}, {4, 1}}};

    const Faults faults = Validate(puzzles, standards);
    EXPECT_THAT(faults, Contains(HasSubstr("blocked word")).Times(1));
    ExpectFaults(faults, {"reads at 11,0,8,0"});
}

// The bottom row holds a word of the shipped list, forwards or reversed: ours, or one of the public lists', where a
// phrase stands as the run of letters that a grid spells.
TEST(Validator, RefusesAGridThatHidesAWordOfTheShippedList)
{
    // A place is the column and row of the first letter, then of the last. In "4,6,0,6" the first
    // column is the larger, so the word reads from right to left.
    for (const auto& [row, place] : {std::pair{"AMENEQQ", "4,6,0,6"},
                                     {"FECALQQ", "0,6,4,6"},
                                     {"QCSAMQQ", "1,6,4,6"},
                                     {"PTHCQQQ", "0,6,3,6"},
                                     {"QORUGQQ", "4,6,1,6"},
                                     {"BALLGAG", "0,6,6,6"},
                                     {"QNATASQ", "5,6,1,6"}}) {
        QuickPuzzles quick;
        quick.Add({"Farm", {{"COW", {{0, 0}, {2, 0}}}, {"HEN", {{0, 1}, {2, 1}}}}}, 7,
                  "COWQQQQ"
                  "HENQQQQ" +
                      std::string(4 * 7, 'Q') + row);
        // Exactly one fault, so the filler and the two listed words must keep every other rule.
        EXPECT_THAT(Validate(quick, ShippedStandards()),
                    testing::ElementsAre(HasSubstr(std::string("blocked word reads at ") + place)))
            << row;
    }
}

// Drink and the like are blocked in a kids puzzle only, and read within one puzzle, not across into the next.
TEST(Validator, HoldsEachKidsPuzzleToTheChildrensList)
{
    KidsPuzzles puzzles = ParseKidsPuzzles(ShippedTable(KidsSet::table)).table.value();
    const Faults shipped = Validate(puzzles, ShippedStandards());
    // Stops here if the table already has faults, as the count below would then say nothing about
    // the edits.
    ASSERT_THAT(shipped, IsEmpty());

    constexpr int row = KidsSet::sectionSide - 1;
    // Reads backwards, from column 3 to column 0 in the first puzzle's bottom row.
    puzzles.letters.replace(row * KidsSet::side, 4, "REEB");
    // Two letters stand in the first puzzle and two in the next. No child sees them as one word,
    // so this must add no fault.
    puzzles.letters.replace(row * KidsSet::side + KidsSet::sectionSide - 2, 4, "WINE");
    const Faults faults = Validate(puzzles, ShippedStandards());
    EXPECT_THAT(faults, Contains(HasSubstr("blocked word")).Times(1));
    ExpectFaults(faults, {fmt::format("{}: a blocked word reads at 3,{},0,{}", puzzles.sections[0].name, row, row)});
}

// Singular and plural count as the same word, and a word inside one of the name's words is given
// away, as DRESS is in Dressed. It does not work the other way round: SEA begins SEAL, but the
// name Sea Creatures does not give SEAL away.
TEST(Rules, ANameGivesAWayAWordOfItsOwnOrItsPluralOrWhatLiesInsideOne)
{
    for (const auto& [name, letters, gives] : {std::tuple{"Football", "BALL", true},
                                               {"Baseball", "BASEBALL", true},
                                               {"Horse Riding", "HORSES", true},
                                               {"Horses", "HORSE", true},
                                               {"Berries", "BERRY", true},
                                               {"Getting Dressed", "DRESS", true},
                                               {"At the Seaside", "SEA", true},
                                               {"A Witch's Kitchen", "WITCHES", true},
                                               {"Sea Creatures", "SEAL", false},
                                               {"Farm Animals", "FARMER", false},
                                               {"Pets", "CAT", false}})
        EXPECT_EQ(GivesAway(name, letters), gives) << name << ' ' << letters;
}

// Three words in common are allowed; a fourth makes a level feel like a replay of the other.
TEST(Validator, RefusesQuickLevelsThatShareFourWords)
{
    const std::vector<PuzzleWord> farm{
        {"COW", {{0, 0}, {2, 0}}}, {"PIG", {{0, 1}, {2, 1}}}, {"HEN", {{0, 2}, {2, 2}}}, {"GOAT", {{0, 3}, {3, 3}}}};
    std::vector<PuzzleWord> yard = farm;
    // Swapping GOAT for DUCK leaves Yard three words in common with each of the other two levels,
    // which is allowed. Only Farm and Barnyard share all four.
    yard.back() = {"DUCK", {{0, 3}, {3, 3}}};

    QuickPuzzles quick;
    quick.Add({"Farm", farm}, 4, "COWQPIGQHENQGOAT");
    quick.Add({"Yard", yard}, 4, "COWQPIGQHENQDUCK");
    quick.Add({"Barnyard", farm}, 4, "COWQPIGQHENQGOAT");
    EXPECT_THAT(Validate(quick, ShippedStandards()),
                testing::ElementsAre(HasSubstr("Farm and Barnyard share 4 words")));
}

TEST(Validator, FindsFaultsInKidsAndQuickPuzzles)
{
    KidsPuzzles kids = ParseKidsPuzzles(ShippedTable(KidsSet::table)).table.value();
    // One entry for several rules: a single word where ten are needed, running from column 4 to 0,
    // with a mystery letter.
    kids.sections[0] = {"Pets", {{"ZeBRA", {{4, 0}, {0, 0}}}}};
    // Differs from the first name only in its capital, and must still count as the same.
    kids.sections[1].name = "pets";
    kids.sections[2].name = "Pets 2";
    kids.sections[3].name = "Rather Too Long a Name";
    // Builds the name from the plural of the puzzle's own first word, so the test holds whatever
    // the shipped table lists there.
    kids.sections[9].name = "Big " + kids.sections[9].words[0].letters + "S";
    // With puzzle 4 itself that makes five puzzles with the same ten words, one more than the four
    // uses allowed.
    for (const int puzzle : {5, 6, 7, 8})
        kids.sections[puzzle].words = kids.sections[4].words;
    ExpectFaults(Validate(kids, ShippedStandards()),
                 {"needs 10 words", "runs backwards", "has mystery letters", "ZEBRA is kept", "name stands twice",
                  "numbered repeat", "too long", "used more than 4 times", "share 10 words",
                  "the name gives " + kids.sections[9].words[0].text + " away"});

    QuickPuzzles quick;
    // The third row, QNEH, spells HEN a second time from column 3 back to 1. GOAT is also in the
    // level's name, and with four letters it is listed ahead of the shorter HEN.
    quick.Add({"Goat Farm", {{"GOAT", {{0, 0}, {3, 0}}}, {"HEN", {{0, 1}, {2, 1}}}}}, 4,
              "GOAT"
              "HENQ"
              "QNEH"
              "QQQQ");
    EXPECT_THAT(Validate(quick, ShippedStandards()),
                testing::ElementsAre(HasSubstr("HEN stands twice"), HasSubstr("gives GOAT away"),
                                     HasSubstr("not shortest first")));
}

} // namespace
} // namespace qorn::content
