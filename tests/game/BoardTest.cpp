/*
 * Plays the board as a player would, by dragging, tapping, pinching and scrolling, and checks the
 * words found, the rewards, the popups and where the view ends up. Most tests begin with
 * StartFirstSection for a new player, or with StartOnMap for one whose first section is complete,
 * and go into a section with PlaySection. Cells given to DragAlong and TapLetter count from the
 * window's corner, not from the puzzle's. The parameterised tests at the end repeat the touches on
 * screens of many shapes, to show that each lands on what is drawn there.
 */
#include "game/BoardTest.h"

#include "board/Selection.h"
#include "board/SocialPages.h"
#include "drive/Controls.h"
#include "harness/Tables.h"
#include "puzzle/WordListing.h"
#include "support/ConfigHandler.h"

namespace qorn {
namespace {

using ::testing::Contains;
using ::testing::Not;

// Clears the locks of all the main puzzle's sections, so PlaySection needs no tokens. The kids'
// puzzle has locks of its own.
void OpenEverything(PlayerProgress& player)
{
    player.MiniPuzzlesLocked.reset();
}

TEST_F(BoardTest, AWordIsFoundByDraggingOrTappingEitherWayAndOnlyOnce)
{
    StartFirstSection();
    // A copy, because the list belongs to the game and may change as words are found.
    const std::vector<ListedWord> words = List();
    const int coins = Player().Coins;

    // Four ways to find a word: a drag forwards, a drag backwards, two taps from start to end, and
    // two taps from the end that stop one letter short of the start.
    DragAlong(words[0].place);
    DragAlong({words[1].place.end, words[1].place.start});
    TapLetter(words[2].place.start);
    TapLetter(words[2].place.end);
    TapLetter(words.back().place.end);
    TapLetter(words.back().place.At(1)); // a letter short
    for (const ListedWord& word : {words[0], words[1], words[2], words.back()})
        EXPECT_TRUE(word.IsFound()) << word.wordStr();
    // Words are counted here, not taps: four taps found two words.
    EXPECT_EQ(Player().wordsfoundbytapping, 2);
    EXPECT_EQ(Words::comp().numfindablewords, std::ssize(words) - 4);
    EXPECT_EQ(Board().bars.InUse().size(), 4u);
    EXPECT_THAT(sounds, Not(Contains("InCorrect1")));

    // A word found before pays nothing more and sounds like a mistake, so the sum stays at four
    // rewards.
    DragAlong(words[0].place);
    EXPECT_EQ(Player().Coins, coins + 4 * Player().RewardForFindingWord);
    EXPECT_THAT(sounds, Contains("InCorrect1"));
}

TEST_F(BoardTest, TheLastWordOfASectionAnnouncesIt)
{
    // Marks the whole first section as found and then takes back its word 0, so that a single drag
    // completes it.
    StartWith([](PlayerProgress& player) {
        Complete(player, first);
        player.WordsFound.reset(TextDataCreator::comp().GetWordNumInWholePuzzle(first, 0));
    });
    Enter("mainmenubutton");
    DragAlong(TextDataCreator::comp().Word(first, 0).place);
    EXPECT_TRUE(Popup::comp().IsQueued(popupid::THEMED_SECTION_BEATEN) ||
                Popup::comp().IsShowing(popupid::THEMED_SECTION_BEATEN));
}

TEST_F(BoardTest, TrophyAndSecretWordsPayMoreAndAreAnnounced)
{
    StartOnMap(OpenEverything);
    const MainPuzzle& puzzle = TextDataCreator::comp().mainPuzzle();
    // Finds one word of a section by its number in the whole puzzle and expects its popup, as well
    // as the bonus on top of the ordinary reward.
    const auto expectFind = [&](int section, int number, popupid news, int reward) {
        PlaySection(section);
        const auto word = std::ranges::find(List(), number, &ListedWord::wordnumberinPuzzle);
        ASSERT_NE(word, List().end());
        const int coins = Player().Coins;
        DragAlong(word->place);
        EXPECT_TRUE(Popup::comp().IsShowing(news) || Popup::comp().IsQueued(news));
        EXPECT_EQ(Player().Coins, coins + Player().RewardForFindingWord + reward);
        ClosePopups();
        // Goes back out to the map for the next PlaySection. Popups are closed once more
        // afterwards, since reaching the map can bring up one of its own.
        Run("pinch\nwait 1\npinch\nwait 1");
        ClosePopups();
    };

    const TrophyData& trophy = puzzle.trophies.back();
    expectFind(trophy.puzzlenum, *trophy.wordnuminwholepuzzle, popupid::TROPHY_WORD_FOUND,
               Player().RewardForTrophyWord);
    // The trophy came from the back of the list, so its index is the last one.
    EXPECT_TRUE(Player().OwnsTrophy(MainSet::trophies - 1));

    const auto sectionOf = [](GridCell cell) { return MainSet::shape.SectionAt(cell); };
    // Only a secret word that starts and ends in one section can be dragged without scrolling, so
    // the first such word is taken. Secret words are numbered after all the section words: the one
    // at index 3 has the number sectionWords + 3.
    const auto secret = std::ranges::find_if(puzzle.secretWords, [&](const PuzzleWord& word) {
        return sectionOf(word.place.start) == sectionOf(word.place.end);
    });
    ASSERT_NE(secret, puzzle.secretWords.end());
    expectFind(sectionOf(secret->place.start),
               MainSet::sectionWords + static_cast<int>(secret - puzzle.secretWords.begin()),
               popupid::SECRET_WORD_FOUND, Player().RewardForSecretMessageWord);
}

TEST_F(BoardTest, OnceEverySectionIsDoneASecretWordRemindsOfTheRestUntilTheLast)
{
    const auto sectionOf = [](GridCell cell) { return MainSet::shape.SectionAt(cell); };
    std::vector<int> unfound; // two secret words that one section shows whole
    StartOnMap([&](PlayerProgress& player) {
        const MainPuzzle& puzzle = TextDataCreator::comp().mainPuzzle();
        for (int n = 0; n < MainSet::secretWords && unfound.size() < 2; ++n)
            if (const Placement& place = puzzle.secretWords[n].place; sectionOf(place.start) == sectionOf(place.end))
                unfound.push_back(n);
        OpenEverything(player);
        for (int section = 0; section < MainSet::sections; ++section)
            Complete(player, section);
        // set takes the new value as its second argument: true for all secret words but the two in
        // unfound. That leaves exactly two words to find, each within one section.
        for (int n = 0; n < MainSet::secretWords; ++n)
            player.WordsFound.set(MainSet::sectionWords + n, std::ranges::find(unfound, n) == unfound.end());
    });
    // Checked here because the lambda above can only collect what the puzzle offers, and
    // unfound[1] is read below.
    ASSERT_EQ(unfound.size(), 2u);
    const MainPuzzle& puzzle = TextDataCreator::comp().mainPuzzle();
    ClosePopups();
    const auto find = [&](int n) {
        PlaySection(sectionOf(puzzle.secretWords[n].place.start));
        const auto word = std::ranges::find(List(), MainSet::sectionWords + n, &ListedWord::wordnumberinPuzzle);
        std::vector<popupid> due;
        // ASSERT_NE would not compile here, as it returns nothing and this lambda returns a value.
        // The failure is recorded and the empty list handed back.
        if (word == List().end()) {
            ADD_FAILURE() << "secret word " << n << " is not listed";
            return due;
        }
        // The popups are collected in the order of the list below, whatever order they appear in,
        // so ElementsAre can compare them exactly.
        DragAlong(word->place);
        for (const popupid kind : {popupid::SECRET_WORD_FOUND, popupid::ALL_STANDARD_WORDS_FOUND,
                                   popupid::ALL_SECRET_WORDS_FOUND, popupid::EVERYTHING_FOUND})
            if (Popup::comp().IsShowing(kind) || Popup::comp().IsQueued(kind))
                due.push_back(kind);
        ClosePopups();
        Run("pinch\nwait 1\npinch\nwait 1");
        ClosePopups();
        return due;
    };

    // With one secret word still missing, the reminder comes that the standard words are done. The
    // last word brings the news of the secret words in its place, and EVERYTHING_FOUND is due
    // neither time.
    EXPECT_THAT(find(unfound[0]), testing::ElementsAre(popupid::SECRET_WORD_FOUND, popupid::ALL_STANDARD_WORDS_FOUND));
    EXPECT_THAT(find(unfound[1]), testing::ElementsAre(popupid::SECRET_WORD_FOUND, popupid::ALL_SECRET_WORDS_FOUND));
}

// Two listed words of a section that share an end, and a cell for a second tap whose lines to its neighbours offer
// both of them.
struct TwoWordsOneTap {
    int section = 0;
    GridCell first;
    GridCell second;
};

std::optional<TwoWordsOneTap> FindTwoWordsOneTap()
{
    const TextDataCreator& store = TextDataCreator::comp();
    // Plays the two taps on a Selection of its own, so the search leaves the running game alone. A
    // word counts as offered if its exact placement, direction included, is among the candidate
    // lines.
    const auto offers = [](GridCell first, GridCell second, const Placement& word) {
        Selection selection;
        selection.Press(first);
        selection.Lift();
        selection.Press(second);
        const Selection::Candidates lines = selection.PossibleWords();
        return std::find(lines.begin(), lines.end(), word) != lines.end();
    };
    for (int section = 0; section < MainSet::sections; ++section) {
        // The first section is complete before the map is reached, so it has no word left to find.
        if (section == MainSet::firstSection)
            continue;
        // Word n takes the entries 2n, as it is, and 2n + 1, turned round.
        std::vector<Placement> ends; // each word both ways round
        for (int word = 0; word < store.getNumWords(section); ++word) {
            const Placement place = store.Word(section, word).place;
            ends.insert(ends.end(), {place, {place.end, place.start}});
        }
        for (std::size_t a = 0; a < ends.size(); ++a) {
            // Begins at the first entry of the next word, so a word is never paired with its own
            // reverse: a = 0 and a = 1 both give b = 2, and a = 2 gives 4.
            for (std::size_t b = a + 2 - a % 2; b < ends.size(); ++b) {
                if (ends[a].start != ends[b].start)
                    continue;
                // Tries each cell of the section as the second tap and takes the first one that
                // offers both words.
                for (int x = 0; x < MainSet::sectionSide; ++x)
                    for (int y = 0; y < MainSet::sectionSide; ++y)
                        if (offers(ends[a].start, {x, y}, ends[a]) && offers(ends[a].start, {x, y}, ends[b]))
                            return TwoWordsOneTap{section, ends[a].start, {x, y}};
            }
        }
    }
    return std::nullopt;
}

TEST_F(BoardTest, ASecondTapFindsOneWordEvenWhenItsNeighboursOfferTwo)
{
    StartOnMap(OpenEverything);
    // Searched for after the start, when the puzzle is loaded. With no such pair in the puzzle the
    // test fails at once instead of passing without having tried anything.
    const std::optional<TwoWordsOneTap> taps = FindTwoWordsOneTap();
    ASSERT_TRUE(taps);
    PlaySection(taps->section);
    const int found = Player().NumberOfWordsFound;
    TapLetter(taps->first);
    TapLetter(taps->second);
    Run("wait 0.1");
    // Exactly one more: neither both words nor none.
    EXPECT_EQ(Player().NumberOfWordsFound, found + 1);
}

TEST_F(BoardTest, ReachingTheMapOffersAnAdvertUnlessJustExcused)
{
    StartOnMap([](PlayerProgress& player) { Complete(player, first + 1); });
    Board().isInterstitialAvailable = [] { return true; };
    // Set once, before the loop. The first arrival on the map uses the excuse up, so the second
    // must queue the advert.
    Board().suppressChartboostThisTime = true;
    for (const bool offered : {false, true}) {
        PlaySection(first);
        Run("pinch");
        // Waits for the map itself, since the advert is offered on arrival and not when the
        // fingers pinch.
        ASSERT_TRUE(driver.WaitUntil([] { return Board().viewMode == Grid::mapView; }, 1));
        EXPECT_EQ(Popup::comp().IsQueued(popupid::SHOWING_CHARTBOOST), offered);
    }
}

TEST_F(BoardTest, EachHudButtonOpensItsPageWithHelp)
{
    StartFirstSection();
    const std::pair<const char*, popupid> buttons[] = {{"timebox", popupid::TIME_INFO},
                                                       {"progressbox", popupid::PROFILE_MENU},
                                                       {"Tokensbackground", popupid::STORE_TOKENS},
                                                       {"VCbox", popupid::STORE_COINS}};
    for (const auto& [button, page] : buttons) {
        Run(fmt::format("press {}", button));
        // A page may still be waiting its turn, so queued is as good as showing. ClosePopups then
        // clears the way for the next button.
        EXPECT_TRUE(Popup::comp().IsQueued(page) || Popup::comp().IsShowing(page)) << button;
        EXPECT_TRUE(Popup::comp().includehelpbutton) << button;
        ClosePopups();
    }
}

TEST_F(BoardTest, TheResetButtonIsForDevelopersOnlyAndWipesTheSave)
{
    StartOnMap();
    PlaySection(first);
    EXPECT_FALSE(FindControl("resetbutton"));

    // The new table is read while the game runs, so the section is left and entered again before
    // its button is looked for.
    Kestrune::ConfigHandler::Init(WithCell(ShippedTable("config"), "ResetAvailable", 1, "1"));
    Run("back\nwait 0.5\nback\npinch\nwait 1");
    PlaySection(first);
    Run("press resetbutton");
    // All words can be found again at once. The restart then shows that the save was wiped too,
    // and not just the game's memory.
    EXPECT_EQ(Words::comp().numfindablewords, Words::comp().numWords());
    Run("restart\nwait 0.5\nexpect wordsFound 0");
}

TEST_F(BoardTest, ASocialPageOpensOnTheWebWithoutItsApp)
{
    Run("wait 0.5");
    OpenFacebookPage("app://f", "https://web.test/f");
    OpenTwitterPage("app://t", "https://web.test/t");
    // The app addresses must not turn up among the opened ones, and the order is that of the
    // calls.
    EXPECT_THAT(driver.device.openedUrls, testing::ElementsAre("https://web.test/f", "https://web.test/t"));
}

TEST_F(BoardTest, TapsThatFoundNothingCreditNothingLater)
{
    StartOnMap(OpenEverything);
    PlaySection(first + 1);
    // Copied, because the list holds names after the next press.
    const ListedWord word = List().front();

    // While names are listed, the word's two taps miss.
    Run("press wordbox");
    TapLetter(word.place.start);
    TapLetter(word.place.end);
    Run("press wordbox");
    // If either earlier tap were still remembered, this one could complete the word, as a line
    // that stops a letter short is accepted.
    TapLetter(word.place.At(1));
    EXPECT_FALSE(word.IsFound());
}

TEST_F(BoardTest, ALockedSectionShowsNothingAndGivesNothing)
{
    StartOnMap();
    PlaySection(first + 1);
    // Two held scrolls, each left to settle, bring the window 11 columns to the right. Window
    // column 1 is then the section's column 12, still open, and window column 2 is the first of
    // the locked neighbour.
    Scroll({-10, 0}, 31, 0.3);
    Run("wait 1");
    Scroll({-10, 0}, 26, 0.3);
    Run("wait 1");
    ASSERT_EQ(Board().window.Corner(), MainSet::shape.Origin(first + 1) + (GridCell{11, 0}));
    EXPECT_NE(Board().tiles.LetterAt({1, 0}), '?');
    EXPECT_EQ(Board().tiles.LetterAt({2, 0}), '?');

    const int found = Player().NumberOfWordsFound;
    // Without a locked word in the list, the loop below would check nothing.
    ASSERT_TRUE(std::ranges::any_of(List(), &ListedWord::locked));
    // Loops over a copy, because a drag that did find a word could change the list under the loop.
    for (const ListedWord& word : std::vector(List())) {
        if (word.locked) {
            EXPECT_EQ(word.wordStr(), "???");
            DragAlong(word.place);
        }
    }

    // Nor does any one letter stand for a locked word.
    Board().tiles.SetLetter({0, 0}, 'X');
    TapLetter({0, 0});
    EXPECT_EQ(Player().NumberOfWordsFound, found);
}

TEST_F(BoardTest, AHeldFingerScrollsAndTheWindowGlidesToRestOnWholeCells)
{
    StartOnMap(OpenEverything);
    PlaySection(first);
    const GridCell home = Board().window.Corner();

    // Ten moves of 25 make 250 each way, which is five cells of 50. The window goes against the
    // finger in x.
    Scroll({-25, 25}, 10);
    const GridCell lifted = Board().window.Corner();
    EXPECT_EQ(lifted, home + (GridCell{5, 5}));

    // A touch takes the letter that is passing under it, and the mark travels with that letter.
    Run("wait 0.05");
    // Kept as a cell of the whole puzzle, since the window is still gliding. Once it rests, the
    // mark's place in the window plus the new corner must give the same cell.
    const GridCell touched = Board().window.Corner() + GridCell{6, 6};
    TapLetter({6, 6});
    Run("wait 2");
    EXPECT_GT(Board().window.Corner().x, lifted.x);
    EXPECT_EQ(Board().window.Fraction(), Vec2{});
    ASSERT_TRUE(Board().selection.marked());
    EXPECT_EQ(Board().selection.marked()->start + Board().window.Corner(), touched);

    // The window now straddles four sections. The map is 19 sections wide, so first + 19 and first
    // + 20 lie in the next row.
    EXPECT_THAT(Board().validGrids, testing::ElementsAre(first, first + 1, first + 19, first + 20));
    // Each listed word must lie within the window's tiles at the place that the list gives for it.
    for (const ListedWord& word : List())
        EXPECT_TRUE(Board().tiles.Spells(word.place, word.wordStrNoSpaces())) << word.wordStr();
    EXPECT_THAT(sounds, Not(Contains("InCorrect1")));
}

TEST_F(BoardTest, ANewPlayerCanNeitherScrollNorPinch)
{
    StartFirstSection();
    Scroll({-25, 0}, 10);
    Run("pinch\nwait 1");
    EXPECT_EQ(Board().window.Corner(), MainSet::shape.Origin(first));
    EXPECT_EQ(Board().viewMode, Grid::puzzleView);
}

TEST_F(BoardTest, BeforeTheFirstSectionIsCompleteATapOnTheMapJumpsInOnItAndOpensNothing)
{
    StartFirstSection();
    // Called directly, because a pinch does nothing for a new player.
    Board().SetMapMode();
    Run("wait 1");
    // The icon is that of another section, and still the view must end on the first one, with no
    // title box.
    driver.Tap(IconPixel(MainSet::shape.PlaceOf(first + 20)));
    EXPECT_GT(Board().zoom.mapzoomMode, 0.5f); // and glides out again
    Run("wait 1");
    EXPECT_EQ(Board().window.Corner(), MainSet::shape.Origin(first));
    EXPECT_FALSE(Titles::comp().IsBoxShowing());
}

// The first section, or the next whose window shows a name.
int SectionShowingAName()
{
    // The loop steps on once more before it sees that names is filled, hence the - 1: a name in
    // the first window leaves section at firstSection + 1. It relies on some section having a name
    // in its window.
    std::vector<ListedEntry> names;
    int section = MainSet::firstSection;
    for (; names.empty(); ++section)
        ListNames(TextDataCreator::comp().mainPuzzle(), MainSet::shape.Origin(section), names);
    return section - 1;
}

TEST_F(BoardTest, NamesAreHuntedFromTheWordBoxUntilTheMapIsShown)
{
    StartOnMap(OpenEverything);
    PlaySection(SectionShowingAName());
    Run("press wordbox\nwait 0.1");
    ASSERT_FALSE(List().empty());
    // Bars of ordinary words are not shown among the names, so the one bar after the drag belongs
    // to the name just found.
    EXPECT_TRUE(Board().bars.InUse().empty());

    DragAlong(List().front().place);
    EXPECT_EQ(Player().NumberOfNamesFound, 1);
    EXPECT_EQ(Board().bars.InUse().size(), 1u);

    Run("pinch\nwait 1");
    EXPECT_FALSE(Words::comp().nameMode);
}

TEST_F(BoardTest, TheWheelOverTheBoardOpensTheMapAsAPinchDoes)
{
    StartOnMap();
    PlaySection(first);
    ASSERT_FALSE(Board().IsHeadingForMap());
    driver.Wheel(Board().BoardPixels().Centre(), -1);
    Run("wait 1");
    // The wheel is turned over the middle of the board, and the view must be on its way to the
    // map, as after a pinch.
    EXPECT_TRUE(Board().IsHeadingForMap());
}

TEST_F(BoardTest, ASectionIsOpenedForExactlyItsTokens)
{
    const int wanted = first + 2;
    StartOnMap();
    const int cost = TextDataCreator::comp().getTokenCost(wanted);

    // One token short must leave the section locked. With the exact cost it opens and nothing is
    // left over.
    Player().SetTokens(cost - 1);
    PlaySection(wanted);
    EXPECT_TRUE(Popup::comp().IsShowing(popupid::NOT_ENOUGH_TOKENS));
    EXPECT_TRUE(Player().IsThisPuzzleLocked(wanted));
    ClosePopups();

    Player().SetTokens(cost);
    PlaySection(wanted);
    EXPECT_EQ(Player().Tokens, 0);
    EXPECT_EQ(Board().viewMode, Grid::puzzleView);
    DragAlong(List().front().place);
    EXPECT_EQ(Player().GetStatusOfThisPuzzle(wanted), SectionStatus::Some);
}

TEST_F(BoardTest, TheZoomedMapPansAndZoomsOutOnceTheTitleBoxIsClosed)
{
    StartOnMap();
    PickSection(first);
    // Longer than the 5.5 seconds that are enough, further down, to zoom the map out. While the
    // title box is open the map must stay zoomed in.
    Run("wait 6");
    EXPECT_TRUE(Board().zoom.IsZoomedIn());

    // The box lies over the foot of the map, and shields it: here, its picture.
    const Vec2 box = Titles::comp().titleboxContainer->position();
    // A tap that went through the box would pick the icon beneath it and change the current
    // section.
    driver.Tap(Renderers::comp().referenceCamera.WorldToScreen(box + Vec2{-215, 0}));
    EXPECT_EQ(Board().CurrentSection(), first);

    Run("press titleboxxButton\nwait 1");
    const Vec2 before = IconPixel({9, 8});
    driver.Drag(before, before + Vec2{120, -60});
    Run("wait 0.2");
    // The map must follow the finger to within a pixel, which shows that the drag is not scaled by
    // the zoom.
    EXPECT_LT(Length(IconPixel({9, 8}) - before - Vec2{120, -60}), 1);
    EXPECT_FALSE(Titles::comp().IsBoxShowing());

    Run("wait 5.5");
    EXPECT_EQ(Board().zoom.mapzoomMode, 0);
}

class BoardAspectTest : public BoardTest, public ::testing::WithParamInterface<const char*> {
protected:
    // Sets the screen's size before the test starts a game, so the layout is worked out for it.
    void SetUp() override { Run(fmt::format("size {}", GetParam())); }

    // Just inside two opposite corners of each of the board's corner cells.
    void ExpectTouchesToLandOnLetters(int side)
    {
        // 0.45 of a step along the diagonal, just short of the half where the next cell begins. A
        // layout that is off by more than a twentieth of a cell puts one of the two touches on a
        // neighbour.
        const Vec2 reach = (LetterPixel({1, 1}) - LetterPixel({0, 0})) * 0.45f;
        for (const GridCell corner : {GridCell{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
            for (const Vec2 offset : {reach, -reach}) {
                // Turns the corner's zeros and ones into cells: with a side of 13, {1, 0} becomes
                // {12, 0}.
                const GridCell cell = corner * (side - 1);
                driver.Tap(LetterPixel(cell) + offset);
                EXPECT_EQ(Board().selection.marked(), (Placement{cell, cell})) << cell.x << "," << cell.y;
                // A second tap on the same cell takes the mark off, so the next touch is again a
                // first one and not the far end of a word.
                TapLetter(cell);
            }
        }
    }

    void ExpectTouchesToLandOnIcon(GridCell icon, const GridShape& shape)
    {
        for (const float share : {0.45f, -0.45f}) {
            // The icon's pixel is worked out anew for each touch, because the first one can move
            // or zoom the map.
            driver.Tap(IconPixel(icon) + (IconPixel({1, 1}) - IconPixel({0, 0})) * share);
            EXPECT_EQ(shape.PlaceOf(Board().CurrentSection()), icon);
            Run("wait 1");
        }
    }
};

TEST_P(BoardAspectTest, MainPuzzle)
{
    StartOnMap();
    // The first icon is in the map's last column. The pinch after the second takes the map back
    // out, so the third is touched at another zoom.
    for (const GridCell icon : {GridCell{18, 0}, {13, 5}, {12, 6}}) {
        ExpectTouchesToLandOnIcon(icon, MainSet::shape);
        if (icon.x == 13)
            Run("pinch\nwait 1");
    }
    PlaySection(first + 1);
    ExpectTouchesToLandOnLetters(MainSet::sectionSide);
}

// The zoomed map runs off both sides of the screen, or on a landscape one meets them, while the puzzle's edge still
// hides the spare column.
TEST_P(BoardAspectTest, TheZoomedMapFillsTheWidthAndTheBoardHidesItsSpareColumn)
{
    StartOnMap();
    PickSection(first + 1);
    ASSERT_TRUE(Board().zoom.IsZoomedIn());
    const float screenWidth = static_cast<float>(ScreenSize().width);
    const float halfStep = (IconPixel({1, 0}).x - IconPixel({0, 0}).x) / 2;
    EXPECT_EQ(Board().BoardPixels().x, 0);
    EXPECT_EQ(Board().BoardPixels().Max().x, screenWidth);
    // Judged by the icons' outer edges, half a step from their centres: they may lie beyond the
    // screen's sides but not within them.
    EXPECT_LE(IconPixel({0, 0}).x - halfStep, 0);
    EXPECT_GE(IconPixel({MainSet::sectionsAcross - 1, 0}).x + halfStep, screenWidth);

    // Panned as far as it goes, either end of the map meets that side of the screen.
    Run("press titleboxxButton\nwait 0.5");
    const Vec2 middle = Board().BoardPixels().Centre();
    for (const float way : {-1.0f, 1.0f}) {
        // Four drags go further than the map can pan, and the wait lets it settle, so what is
        // measured is the limit and not the length of the drags.
        for (int drag = 0; drag < 4; ++drag)
            driver.Drag(middle, middle + Vec2{way * 300, 0});
        Run("wait 1.5");
        const float end = way < 0 ? IconPixel({MainSet::sectionsAcross - 1, 0}).x + halfStep - screenWidth
                                  : IconPixel({0, 0}).x - halfStep;
        EXPECT_NEAR(end, 0, 2) << (way < 0 ? "right" : "left");
    }

    // Time enough for the map to zoom out by itself, so that PlaySection starts from the whole
    // map.
    Run("wait 6");
    PlaySection(first + 1);
    const float halfCell = (LetterPixel({1, 0}).x - LetterPixel({0, 0}).x) / 2;
    EXPECT_GE(LetterPixel({0, 0}).x - halfCell, Board().BoardPixels().x - 1);
    // Columns count from 0, so sectionSide is the one after the last: the spare column for
    // scrolling. Its left edge must not come into view, with one pixel allowed for rounding.
    EXPECT_GE(LetterPixel({MainSet::sectionSide, 0}).x - halfCell, Board().BoardPixels().Max().x - 1);

    // However narrow the screen, the outer columns keep clear of its sides.
    const float margin = screenWidth / 100;
    // A hundredth of the width, so 10 pixels on a screen 1000 wide.
    EXPECT_GT(LetterPixel({0, 0}).x - halfCell, margin);
    EXPECT_LT(LetterPixel({MainSet::sectionSide - 1, 0}).x + halfCell, screenWidth - margin);
}

// Away from the puzzle nothing cuts the map short but the screen's edges and the HUD, and it is touched where it is
// drawn, down to the foot of the screen.
TEST_P(BoardAspectTest, TheZoomedMapRunsToTheFootOfTheScreenAndIsTouchedThere)
{
    StartOnMap();
    PickSection(first + 1);
    Run("press titleboxxButton\nwait 0.5");
    ASSERT_TRUE(Board().zoom.IsZoomedIn());
    const PixelSize screen = ScreenSize();
    // On the zoomed map the board's area is the whole screen, not the band that it has in the
    // puzzle.
    EXPECT_EQ(Board().BoardPixels(), (Rect{0, 0, static_cast<float>(screen.width), static_cast<float>(screen.height)}));

    // In the section's column, the lowest icon that is whole lies below where the board's band ends.
    const float halfStep = (IconPixel({0, 0}).y - IconPixel({0, 1}).y) / 2;
    GridCell lowest = MainSet::shape.PlaceOf(first + 1);
    // Pixels count upwards from the foot of the screen. The walk goes down the column for as long
    // as the next icon's lower edge is still at 0 or above, and stops at the last row.
    while (lowest.y + 1 < MainSet::sectionsAcross && IconPixel(lowest + GridCell{0, 1}).y - halfStep >= 0)
        lowest.y += 1;
    // Makes sure that the icon lies below the puzzle's band; otherwise the touches would prove
    // nothing about the foot of the screen.
    EXPECT_LT(IconPixel(lowest).y, Renderers::comp().BaseGridRect.y * static_cast<float>(screen.height));
    ExpectTouchesToLandOnIcon(lowest, MainSet::shape);
}

TEST_P(BoardAspectTest, KidsPuzzle)
{
    StartWith([](PlayerProgress& player) {
        // Unlocks the whole kids' puzzle and marks its first ten words as found before the game is
        // entered.
        player.KidsPuzzlesLocked.reset();
        for (int word = 0; word < 10; ++word)
            player.KidsWordsFound.set(word);
    });
    Enter("kidsbutton");
    ExpectTouchesToLandOnIcon({9, 9}, KidsSet::shape);
    // The touches on the icon leave its title box open, and its tick leads into the section.
    Run("press titleboxtickButton\nwait 1");
    ExpectTouchesToLandOnLetters(KidsSet::sectionSide);
}

TEST_P(BoardAspectTest, QuickLevel)
{
    StartWith([](PlayerProgress&) {});
    Enter("goMenuButton");
    Enter("goLevelSelectButtons");
    // The size of a quick level's grid is known only once the level is set up, so it is asked for
    // here.
    ExpectTouchesToLandOnLetters(PlayMode::comp().gomodegridsize);

    // The list is copied, since each find may change it. Finding all its words completes the
    // level, and GoProgress must then be 2.
    for (const ListedWord& word : std::vector(List()))
        DragAlong(word.place);
    EXPECT_EQ(Player().GoProgress, 2);
}

// Each of the five tests runs on all eight sizes, from tall phones to a square and a landscape
// screen. The size doubles as the test's name, which works because GoogleTest allows letters and
// digits there.
INSTANTIATE_TEST_SUITE_P(TouchesLandOnWhatIsDrawn, BoardAspectTest,
                         ::testing::Values("683x1024", "576x1024", "540x1080", "768x1024", "540x1170", "800x1280",
                                           "1000x1000", "1280x800"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
} // namespace qorn
