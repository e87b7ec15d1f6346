/*
 * Tests how the words in a window of the big puzzle are gathered and how labels are placed on the
 * screen. The listing test builds a small puzzle by hand, lists section and secret words into one
 * vector and then sorts it. The layout tests pass a function for label widths, so expected
 * positions follow from plain arithmetic and need no font.
 */
#include "puzzle/WordLayout.h"
#include "puzzle/WordListing.h"

#include <gmock/gmock.h>

namespace qorn {
namespace {

using testing::ElementsAre;

// A label is 100 wide at full scale whatever its index, so 42.5 at scale 0.425.
float Width100(int, float scale)
{
    return 100 * scale;
}

TEST(WordListing, ListsWhatLiesWhollyInTheWindowSectionBySection)
{
    // The window starts at (5, 7) and is 13 letters on a side, so it covers x 5 to 17 and y 7 to
    // 19. Section words use coordinates within their section: section 1 starts at x = 13, section
    // 19 at y = 13 and section 20 at both. CUT starts at x = 4, OVER ends at x = 18 and OUT at y =
    // 20, each one letter outside.
    MainPuzzle puzzle;
    puzzle.sections.resize(MainSet::sections);
    puzzle.sections[0].words = {{"CUT", {{4, 8}, {6, 8}}}, {"FIRST", {{12, 12}, {8, 8}}}};
    puzzle.sections[1].words = {{"RIGHT", {{0, 7}, {4, 7}}}, {"OVER", {{2, 8}, {5, 8}}}};
    puzzle.sections[19].words = {{"BELOW", {{5, 0}, {5, 4}}}};
    puzzle.sections[20] = {.words = {{"OUT", {{0, 5}, {0, 7}}}, {"END", {{4, 6}, {2, 6}}}},
                           .firstwordiswordnumXinwholepuzzle = 70};
    // Secret words already have coordinates in the whole puzzle, so no section offset is added.
    puzzle.secretWords = {{"FAR", {{40, 7}, {42, 7}}}, {"HUSH", {{11, 9}, {14, 9}}}};

    std::vector<ListedEntry> list;
    ListSectionWords(puzzle, {5, 7}, list);
    ListSecretWords(puzzle, {5, 7}, list);
    SortForDisplay(list, [](const ListedEntry& entry) { return entry.word->display; });

    std::vector<std::string> texts;
    texts.reserve(list.size());
    for (const ListedEntry& entry : list)
        texts.push_back(entry.word->text);
    // Shorter words come first. FIRST, RIGHT and BELOW are equally long and keep the order in
    // which they were listed.
    ASSERT_THAT(texts, ElementsAre("END", "HUSH", "FIRST", "RIGHT", "BELOW"));
    // END runs from (17, 19) to (15, 19) in the whole puzzle; taking off the window's corner gives
    // (12, 12) to (10, 12). Its number is 70 + 1.
    EXPECT_EQ(list[0].place, (Placement{{12, 12}, {10, 12}}));
    EXPECT_EQ(list[0].wordnumberinPuzzle, 71);
    EXPECT_EQ(list[1].wordnumberinPuzzle, 4941);
    EXPECT_EQ(list[1].puzzleNum, ListedEntry::secretWord);
}

TEST(WordLayout, ChoosesColumnsAndScaleByTheNumberOfWords)
{
    struct Case {
        int entries;
        bool nameMode;
        std::vector<int> columns;
        float scale;
        Vec2 last;
    };
    // The x of a last label includes half its width before the 0.975 or 0.925 reduction: 42.5 / 2
    // = 21.25 at scale 0.425. Twenty entries fill five columns; with 21 the layout turns to a
    // single column that holds 20 labels and leaves the last entry out.
    const Case cases[] = {
        {1, false, {1}, 0.425f, {0, -337}},
        {4, false, {2, 2}, 0.425f, {150 - 21.25f, -365}},
        {4, true, {1, 1, 1, 1}, 0.425f * 0.975f, {300 - 21.25f, -331}},
        {7, false, {3, 2, 2}, 0.395f, {250 - 19.75f, -347}},
        {10, true, {3, 3, 2, 2}, 0.355f * 0.975f, {300 - 17.75f, -349}},
        {13, false, {3, 3, 3, 2, 2}, 0.355f * 0.925f, {310 - 17.75f, -347}},
        {20, false, {4, 4, 4, 4, 4}, 0.325f * 0.925f, {310 - 16.25f, -385}},
        {21, false, {20}, 0.425f, {0, -307 - 19 * 38}},
    };
    for (const auto& [entries, nameMode, columns, scale, last] : cases) {
        SCOPED_TRACE(entries);
        const WordListLayout layout = LayOutWordList(entries, nameMode, Width100);
        std::vector<int> heights;
        for (int i = 0; i < layout.labels; ++i) {
            // Labels in one column share the same x, so a change of x starts a new column.
            if (i == 0 || layout.positions[i].x != layout.positions[i - 1].x)
                heights.push_back(0);
            ++heights.back();
        }
        EXPECT_EQ(heights, columns);
        EXPECT_FLOAT_EQ(layout.scale, scale);
        EXPECT_FLOAT_EQ(layout.positions[layout.labels - 1].x, last.x);
        EXPECT_FLOAT_EQ(layout.positions[layout.labels - 1].y, last.y);
    }
}

TEST(WordLayout, CrowdedColumnsShareTheSpareRoom)
{
    // Fifteen words make five columns of three, so i / 3 is the column. The widths add up to 520,
    // and four gaps of 25 bring that to 620, twice the outer edge of 310. Positions are centres,
    // which is why half of both widths comes off the distance.
    const std::array<float, 5> widths{60, 80, 120, 130, 130};
    const WordListLayout layout = LayOutWordList(
        15, false, [&](int i, float) { return widths[i / 3]; }, Crowding::Eased);
    for (int column = 1; column < 5; ++column) {
        const float apart = layout.positions[3 * column].x - layout.positions[3 * column - 1].x;
        EXPECT_FLOAT_EQ(apart - (widths[column] + widths[column - 1]) / 2, 25);
    }
}

TEST(WordLayout, PacksThePreviewIntoCentredRows)
{
    // The first row stops at four words though it is narrow. Next, 100 and 200 with a gap of 20
    // make 320 and fit, but two of 190 would need 400 and get a row each. Rows are centred on x =
    // 100, so the 320 wide one runs from -60 to 260, with centres at -10 and 160.
    const std::array<float, 8> widths{10, 10, 10, 10, 100, 200, 190, 190};
    const TitlePreviewLayout layout = LayOutTitlePreview(8, [&](int i, float) { return widths[i]; });
    EXPECT_THAT(std::vector(layout.wordsPerRow.begin(), layout.wordsPerRow.begin() + layout.rows),
                ElementsAre(4, 2, 1, 1));
    EXPECT_FLOAT_EQ(layout.positions[4].x, -10);
    EXPECT_FLOAT_EQ(layout.positions[5].x, 160);
    EXPECT_FLOAT_EQ(layout.positions[7].x, 100);
}

} // namespace
} // namespace qorn
