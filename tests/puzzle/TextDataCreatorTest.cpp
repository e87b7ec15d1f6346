/*
 * Exercises the puzzle store with the shipped tables in main, kids and quick mode. The fixture
 * spawns the mode and the store, points the store at a fake player and loads the three tables;
 * tests then change the player's progress, the current mode or a downloaded table and ask again.
 * Expected numbers come from the layout: 361 main sections in rows of 19, each 13 letters wide,
 * and 100 kids puzzles in rows of 10. The last test covers the seeded random generator on its own.
 */
#include "puzzle/TextDataCreator.h"

#include "harness/Tables.h"
#include "support/Data.h"
#include "support/SupportTest.h"
#include "support/TextHandler.h"

#include <set>

namespace qorn {
namespace {

// Progress is held as exceptions: with the sets empty, each word is found, each section complete
// and each trophy owned. Tests edit the sets between calls, and the store sees the change through
// its pointer.
struct FakePlayer : PlayerFacts {
    bool IsPremium() const override { return premium; }
    bool IsMainWordFound(int word) const override { return !unfoundWords.contains(word); }
    bool IsMainSectionComplete(int section) const override { return !openSections.contains(section); }
    bool OwnsTrophy(int trophy) const override { return !missingTrophies.contains(trophy); }
    // Exactly one quick letter counts as hinted, the first of word 1.
    bool IsQuickLetterRevealed(int word, int position) const override { return word == 1 && position == 0; }

    // This player has done everything but these.
    std::set<int> unfoundWords;
    std::set<int> openSections;
    std::set<int> missingTrophies;
    bool premium = false;
};

// Returns the same text whatever table is asked for, so it suits just the reload of the main
// table.
struct DownloadedMainTable : DownloadedTexts {
    std::optional<std::string> GetText(std::string_view) const override { return text; }
    std::optional<std::string> GetVersion() const override { return "1"; }

    std::string text;
};

class TextDataCreatorTest : public SupportTest {
protected:
    TextDataCreatorTest()
    {
        store.player = &player;
        store.setupText();
        store.setupKidsText();
        store.setupGoData();
    }

    // Replaces one cell of the shipped main table and reloads the store from the result. The
    // download is a local object, so the global pointer to it must be cleared before this method
    // returns or it would dangle.
    void DownloadWithCell(const std::string& tag, int cell, std::string_view value)
    {
        DownloadedMainTable download;
        download.text = WithCell(ShippedTable(MainSet::table), tag, cell, value);
        Data::comp().downloaded = &download;
        store.setupText();
        Data::comp().downloaded = nullptr;
    }

    // The whole-puzzle number of the first section word that passes the test.
    int FirstWord(auto test) const
    {
        // Adds the word's index within its section to the number of that section's first word.
        // Gives -1 when no section word passes, which a caller must not take for a word number.
        for (const PuzzleData& section : store.mainPuzzle().sections)
            if (const auto word = std::ranges::find_if(section.words, test); word != section.words.end())
                return section.firstwordiswordnumXinwholepuzzle + static_cast<int>(word - section.words.begin());
        return -1;
    }

    FakePlayer player;
    PlayMode& mode = Spawn<PlayMode>("mode");
    TextDataCreator& store = Spawn<TextDataCreator>("store");
};

TEST_F(TextDataCreatorTest, LettersCoordinatesAndWordsAgreeInEveryMode)
{
    // Letters lie in one long string, so a letter's index is the puzzle's first letter plus y
    // times stride plus x. Each word has four coordinates, x and y of its start and then of its
    // end, hence 4 * word and 4 * word + 2. Comparing both ends catches a wrong stride or swapped
    // coordinates. The word count is returned so that the caller can tell the loop really ran.
    const auto expectSpelt = [&](int puzzle, int firstLetter, int stride) {
        const auto letterAt = [&](int coord) {
            return store.getLetter(firstLetter + store.getCoords(puzzle, coord + 1) * stride +
                                   store.getCoords(puzzle, coord));
        };
        for (int word = 0; word < store.getNumWords(puzzle); ++word) {
            EXPECT_EQ(letterAt(4 * word), store.getWordNoSpaces(puzzle, word).front());
            EXPECT_EQ(letterAt(4 * word + 2), store.getWordNoSpaces(puzzle, word).back());
        }
        return store.getNumWords(puzzle);
    };
    // Section 160 is 8 * 19 + 8, so it lies in row 8 and column 8, and its first letter is at x =
    // y = 8 * 13 = 104, index 25792.
    EXPECT_EQ(expectSpelt(160, 8 * 13 * 247 + 8 * 13, 247), 14);
    {
        // Scoped changes the mode until the end of the block. The quick one is nested inside the
        // kids one and is destroyed first, so the mode is back to main at the check after the
        // block.
        const PlayMode::Scoped kids(PuzzleSet::Kids);
        EXPECT_EQ(expectSpelt(99, 90 * 100 + 90, 100), 10);
        const PlayMode::Scoped quick(PuzzleSet::Quick);
        // Quick puzzles take up 81 letters each in the string, whatever their own size, while the
        // stride inside one is that puzzle's size.
        EXPECT_GT(expectSpelt(30, 30 * 81, store.GetGoPuzzleSize(30)), 0);
    }
    EXPECT_TRUE(mode.IsMain());
}

TEST_F(TextDataCreatorTest, NumbersWordsThroughTheWholeSet)
{
    // Sections count from 0 to 360 and section words from 0 to 4939, so 4940 is the first number
    // past the end and gives "ERROR".
    const int last = store.getNumWords(360) - 1;
    EXPECT_EQ(store.GetWordNumInWholePuzzle(360, last), 4939);
    EXPECT_EQ(store.getWordInWholePuzzle(4939), store.getWord(360, last));
    EXPECT_EQ(store.getWordInWholePuzzle(4940), "ERROR");

    mode.kidsMode = true;
    // Kids puzzles hold ten words each: 99 * 10 + 9 = 999. Puzzle 100 does not exist and gives 0,
    // which is also the number of a real word.
    EXPECT_EQ(store.GetWordNumInWholePuzzle(99, 9), 999);
    EXPECT_EQ(store.GetWordNumInWholePuzzle(100, 9), 0);
}

TEST_F(TextDataCreatorTest, OtherModesHaveNoSecretsPricesOrTargets)
{
    EXPECT_EQ(store.getStoryWord(0), "WELCOME");
    EXPECT_GT(store.getTokenCost(0), 1);
    player.premium = true;
    EXPECT_EQ(store.getTokenCost(0), 1);
    player.premium = false;

    for (const PuzzleSet set : {PuzzleSet::Kids, PuzzleSet::Quick}) {
        const PlayMode::Scoped scoped(set);
        // Joining the four results lets one comparison show that each is empty. The index -1 also
        // tests that a name out of range gives an empty text here.
        EXPECT_EQ(store.getStoryWord(0) + store.getNameWordNoSpaces(0) + store.getTrophyWord(0) + store.getName(-1),
                  "");
        EXPECT_NE(store.getNameWord(0), "");
        EXPECT_EQ(store.getTTTime(0), 600);
        EXPECT_EQ(store.getTokenCost(0), 1);
        // The kids letters fill a 100 by 100 square, 10000 in all, so index 81000 lies past their
        // end and 'A' is the fallback.
        EXPECT_EQ(store.getLetter(81000), 'A');
    }
}

TEST_F(TextDataCreatorTest, QuickWordsShowOnlyHintedLetters)
{
    Kestrune::TextHandler::AddToken("comingsoonMess", "Soon");
    mode.goMode = true;
    // The fake player has a hint for the first letter of word 1, so a five-letter word shows that
    // letter and four stars.
    const std::string& word = store.getWord(0, 1);
    EXPECT_EQ(store.getDisplayWord(0, 1), word.front() + std::string(word.size() - 1, '*'));
    EXPECT_TRUE(store.displaydifflag);
    EXPECT_EQ(store.getName(500), "Soon");
}

TEST_F(TextDataCreatorTest, ATrophyIsWonByItsOwnWordAndOnlyOnce)
{
    const int word = store.mainPuzzle().trophies[0].wordnuminwholepuzzle.value();
    EXPECT_EQ(store.getWordInWholePuzzle(word), store.getTrophyWordToPrint(0));
    // The fake player owns each trophy by default, so even the right word gives -1. Once trophy 0
    // is missing, the same word gives its index, 0.
    EXPECT_EQ(store.IsWordATrophyWord(word), -1);
    player.missingTrophies = {0};
    EXPECT_EQ(store.IsWordATrophyWord(word), 0);

    // The trophy now names a word that is in no puzzle, so it has no word number. Trophy 0 is
    // still missing from the player, so -1 can't come from ownership. Word 0 is tried too, because
    // a missing number must not be read as 0.
    DownloadWithCell("TROPHYDATA", 7, "NOWHERE");
    EXPECT_EQ(store.IsWordATrophyWord(word), -1);
    EXPECT_EQ(store.IsWordATrophyWord(0), -1);
}

TEST_F(TextDataCreatorTest, ABadDownloadIsLoggedAndTheBuiltInTableUsed)
{
    // Kept so that the last comparison can tell a fall back to the built-in table from merely
    // keeping the previous download, whose cost is 77.
    const int builtInCost = store.getTokenCost(0);
    DownloadWithCell("TOKENCOST", 1, "77");
    EXPECT_EQ(store.getTokenCost(0), 77);

    DownloadWithCell("COORDS", 1, "0,0,99,0");
    EXPECT_EQ(store.getTokenCost(0), builtInCost);
    EXPECT_TRUE(WasLogged("COORDS row 0"));
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(TextDataCreatorTest, AQuestIsValidWhileEnoughIsLeft)
{
    const auto isDiagonalFromTToT = [](const PuzzleWord& word) {
        return word.letters.front() == 'T' && word.letters.back() == 'T' && word.place.Axis() == WordAxis::DIAGONAL;
    };
    const int word = FirstWord(isDiagonalFromTToT);
    // A single word is left, diagonal and running from T to T, so its axis and its first and last
    // letters decide the word cases below.
    player.unfoundWords = {word};
    // With 19 sections to a row, 37 is row 1, column 18 and 343 is row 18, column 1. The bottom
    // row and the right column therefore still have something open, while the top row and the left
    // column are finished.
    player.openSections = {37, 343};
    // Three trophies are missing, so asking for three passes and for four fails. They belong to
    // two sets, so two sets can still be completed but not three.
    player.missingTrophies = {3, 5, 44};

    // What required means depends on the type: an amount for most, a word number for
    // FINDTHEWORDXXX and a section number for COMPLETEXXXPUZZLE. The letter "?" accepts the T to T
    // word without naming a letter.
    struct Case {
        QuestType type;
        int required;
        std::string_view letter;
        bool valid;
    };
    using enum QuestType;
    const Case cases[] = {
        {FINDXDIAGONAL, 1, "", true},
        {FINDXDIAGONALINAROW, 2, "", false},
        {FINDXHORIZONTAL, 1, "", false},
        {FINDXVERTICALINAROW, 1, "", false},
        {FINDWORDBEGINNINGWITH, 1, "T", true},
        {FINDWORDENDINGWITH, 1, "S", false},
        {FINDWORDSTARTANDENDWITH, 1, "?", true},
        {FINDWORDSTARTANDENDWITH, 1, "T", true},
        {FINDWORDSTARTANDENDWITH, 1, "S", false},
        {FINDTHEWORDXXX, word, "", true},
        {FINDTHEWORDXXX, word + 1, "", false},
        {FINDSECRETMESSAGEWORD, 1, "", false},
        {COMPLETETHEMEDSECTION, 2, "", true},
        {USEGOLDENFRAME, 3, "", false},
        {COMPLETEXXXPUZZLE, 37, "", true},
        {COMPLETEXXXPUZZLE, 38, "", false},
        {COMPLETETOPROW, 19, "", false},
        {COMPLETEBOTTOMROW, 19, "", true},
        {COMPLETELEFTCOLUMN, 19, "", false},
        {COMPLETERIGHTCOLUMN, 19, "", true},
        {FINDATROPHY, 3, "", true},
        {FINDATROPHY, 4, "", false},
        {COMPLETEATROPHYSET, 2, "", true},
        {COMPLETEATROPHYSET, 3, "", false},
        {EARNXCOINS, 9999, "", true},
    };
    for (const auto& [type, required, letter, valid] : cases)
        EXPECT_EQ(store.checkValidQuest(type, required, letter), valid)
            << static_cast<int>(type) << ' ' << required << letter;

    // Number 4940 is the first after the section words. As nothing else is unfound, the quest can
    // be valid just because words outside the sections count as well.
    player.unfoundWords = {MainSet::sectionWords};
    EXPECT_TRUE(store.checkValidQuest(FINDWORDBEGINNINGWITH, 1, "W"));
}

TEST(SeededRandom, GivesTheSameDrawsEverywhere)
{
    SeededRandom random;
    random.SetSeed(123, 456);
    // The copy carries the same state, so both objects draw the same number and the two calls show
    // one draw in two forms: 992594032 / 2^32 is about 0.2311, and 100 + 0.2311 * 1000 is 331
    // after dropping the fraction.
    SeededRandom twin = random;
    EXPECT_EQ(random.GetUint(), 992594032u);
    EXPECT_EQ(twin.GetIntRandomRange(100, 1100), 331);

    // These halves draw the largest value there is, whose uniform value rounds to 1 in single precision; the range
    // is an index, so it still ends below `end`.
    random.SetSeed(0xFFFF0000, 0xFFFF0000);
    twin = random;
    // An assertion, since the range check below proves nothing unless this draw really is the
    // largest.
    ASSERT_EQ(random.GetUint(), 0xFFFFFFFFu);
    EXPECT_EQ(twin.GetIntRandomRange(0, 3), 2);
}

} // namespace
} // namespace qorn
