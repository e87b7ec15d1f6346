/*
 * Checks the puzzle parsers by damaging one cell of a shipped table at a time and looking for the
 * expected part of the error text. ErrorIn picks the parser that belongs to the table, so main,
 * kids and quick cases share one list. Separate tests cover the forms a PuzzleWord derives from
 * its source text and the handing over of tables that were parsed in advance.
 */
#include "harness/Tables.h"
#include "puzzle/PuzzleParser.h"

#include <gmock/gmock.h>

namespace qorn {
namespace {

using testing::HasSubstr;

// A name that is neither the main nor the kids table falls through to the quick parser.
std::string ErrorIn(std::string_view table, const std::string& text)
{
    if (table == MainSet::table)
        return ParseMainPuzzle(text).error;
    return table == KidsSet::table ? ParseKidsPuzzles(text).error : ParseQuickPuzzles(text).error;
}

TEST(PuzzleWord, HasAFormForReadingMatchingAndGuessing)
{
    const PuzzleWord word("IcE^CREAm", {});
    EXPECT_EQ(word.text, "ICE CREAM");
    EXPECT_EQ(word.letters, "ICECREAM");
    EXPECT_EQ(word.display, "I- E CREA- ");
    EXPECT_TRUE(word.IsMystery());
    EXPECT_FALSE(PuzzleWord("ICE^CREAM", {}).IsMystery());
}

TEST(PuzzleParser, RefusesAMalformedTableAndNamesTheRow)
{
    // The given cell of a row with this tag is replaced by value, and error need be just a part of
    // the message. Cell 0 is the tag itself, so putting "#" there takes the row out of the count:
    // 247 GRIDLINE rows become 246.
    struct Case {
        std::string_view table;
        std::string tag;
        int cell;
        std::string value;
        std::string error;
    };
    // Several values sit just past a limit. The main grid is 247 letters wide, so x = 252 falls
    // outside 0 to 246, and a kids puzzle is 10 wide, so x = 10 is one too far. The pair
    // -2000000000 and 2000000000 lies 4000000000 apart, more than a 32-bit int can hold.
    const Case cases[] = {
        {MainSet::table, "GRIDLINE", 1, "ABC", "GRIDLINE row 0"},
        {MainSet::table, "GRIDLINE", 1, std::string(MainSet::side, '?'), "GRIDLINE row 0"},
        {MainSet::table, "GRIDLINE", 0, "#", "246 rows are tagged GRIDLINE"},
        {MainSet::table, "WORDDATA", 1, "21", "WORDDATA row 0"},
        {MainSet::table, "WORDDATA", 1, "many", "WORDDATA row 0"},
        {MainSet::table, "WORDDATA", 1, "20", "is missing"},
        {MainSet::table, "WORDDATA", 1, "5", "not 4940"},
        {MainSet::table, "WORDDATA", 3, "^", "too short"},
        {MainSet::table, "WORDDATA", 3, "QQQQ", "QQQQ does not lie at"},
        {MainSet::table, "COORDS", 1, "1,2,3", "not four coordinates"},
        {MainSet::table, "COORDS", 1, "-2000000000,0,2000000000,0", "COORDS row 0"},
        {MainSet::table, "STORYCOORDS", 1, "246,246,252,246", "STORYCOORDS row 0"},
        {MainSet::table, "TENCOORDS", 10, "0,0,1,4", "TENCOORDS row 0"},
        {MainSet::table, "TROPHYDATA", 3, "361", "TROPHYDATA row 0"},
        {MainSet::table, "QUESTREWARDS", 0, "#", "QUESTREWARDS"},
        {MainSet::table, "QUESTREWARDS", 1, "-5", "is not from 0"},
        {MainSet::table, "TOKENCOST", 1, "-1", "TOKENCOST row 0"},
        {MainSet::table, "SECTIONREWARDS", 1, "2147483647", "SECTIONREWARDS row 0"},
        {KidsSet::table, "COORDS", 1, "8,0,10,0", "COORDS row 0"},
        {QuickSet::table, "PUZZLESIZE", 1, "10", "PUZZLESIZE row 0"},
        {QuickSet::table, "PUZZLESIZE", 1, "5", "LETTERGRID row 0"},
        {QuickSet::table, "WORDDATA", 1, "11", "WORDDATA row 0"},
    };
    for (const auto& [table, tag, cell, value, error] : cases)
        EXPECT_THAT(ErrorIn(table, WithCell(ShippedTable(table), tag, cell, value)), HasSubstr(error))
            << tag << ' ' << value;
}

// A download may bring another table than the one read in advance; then the caller must read it itself.
TEST(PuzzleParser, GivesATableReadInAdvanceOnceAndOnlyForItsOwnText)
{
    const std::string kids = ShippedTable(KidsSet::table);
    const std::string quick = ShippedTable(QuickSet::table);
    PuzzleTablesInAdvance early(std::nullopt, kids, quick);

    const std::optional<Parsed<KidsPuzzles>> taken = early.Take<KidsPuzzles>(kids);
    ASSERT_TRUE(taken && taken->table);
    EXPECT_EQ(taken->table->letters, ParseKidsPuzzles(kids).table->letters);
    // The first Take used up the entry, so the same text now yields nothing.
    EXPECT_FALSE(early.Take<KidsPuzzles>(kids));

    // Asking with a different text yields nothing and also discards the entry, which is why the
    // right text fails on the next line. The main table was passed as nullopt, so there is nothing
    // to take for it either.
    EXPECT_FALSE(early.Take<QuickPuzzles>(WithCell(quick, "PUZZLESIZE", 1, "10")));
    EXPECT_FALSE(early.Take<QuickPuzzles>(quick));
    EXPECT_FALSE(early.Take<MainPuzzle>(ShippedTable(MainSet::table)));
}

} // namespace
} // namespace qorn
