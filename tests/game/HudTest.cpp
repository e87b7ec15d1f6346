// The counters and the power-ups.
#include "drive/Controls.h"
#include "drive/Play.h"
#include "game/BoardTest.h"
#include "shell/Example.h"
#include "shell/hud/Info.h"
#include "shell/lessons/Tutorials.h"
#include "support/ConfigHandler.h"
#include "support/Data.h"
#include "ui/Inspection.h"

namespace qorn {
namespace {

// Hints in the first section are free, so tests about prices go through StartSecondSection. Hint
// measures the change in the running total of coins spent, which makes 0 the answer both for a
// free hint and for one that was refused.
class HudTest : public BoardTest {
protected:
    static constexpr int second = Lesson::secondSection;

    static Info& Hud() { return Info::comp(); }
    static auto WordsLeft() { return std::ranges::count_if(List(), &ListedWord::IsFindable); }

    // Where hints cost coins, and start without asking.
    void StartSecondSection()
    {
        // StartOnMap does not open this section itself, and it has to be open before it can be
        // played.
        StartOnMap([](PlayerProgress& player) { player.MiniPuzzlesLocked.reset(second); });
        PlaySection(second);
        ClosePopups();
        // Contrary to how the name reads, true means that the question is not asked again.
        Player().ShowHintPopup = true;
    }

    // The coins spent on it.
    int Hint()
    {
        const int before = Player().TotalCoinsSpent;
        Run("press hintButton\nwait 0.6");
        return Player().TotalCoinsSpent - before;
    }
};

TEST_F(HudTest, CountersReadPlainly)
{
    StartFirstSection();
    // The share is out of 5000 words: 3 / 5000 is 0.06% and 4999 / 5000 is 99.98%. Zeros at the
    // end are dropped, so half reads 50%.
    for (const auto& [words, text] : {std::pair{0, "0%"}, {3, "0.06%"}, {2500, "50%"}, {4999, "99.98%"}}) {
        Player().NumberOfWordsFound = words;
        Hud().UpDateProgressText();
        EXPECT_EQ(Hud().progressText->text(), text);
    }

    EXPECT_EQ(Hud().tokensText->text(), "5");
    Player().SetTokens(3);
    // Five tokens show no countdown. With three in hand the fourth is on its way, and its period
    // is element 3.
    const std::string countdown = "3 (" + PlayerProgress::makeasmalltimestring(Player().TimeToNewToken[3]) + ")";
    EXPECT_EQ(Hud().tokensText->text(), countdown);

    const int coins = Player().Coins;
    Player().IncreaseCoins(50);
    EXPECT_EQ(Hud().tokensText->text(), countdown) << "coins leave the countdown alone";
    // The counter climbs one coin a frame, so ten frames show 10 of the 50.
    driver.Step(10);
    EXPECT_EQ(Hud().vcText->text(), std::to_string(coins + 10));
    // The gap is now 40 + 150 = 190 coins, which is closed in a single frame instead.
    Player().IncreaseCoins(150);
    driver.Step();
    EXPECT_EQ(Hud().vcText->text(), std::to_string(coins + 200)) << "too many to count";

    Player().IncreaseCoins(20);
    Player().coinsshowing = Player().Coins;
    driver.Step();
    EXPECT_EQ(Hud().vcText->text(), std::to_string(coins + 220)) << "a daily reward skips the count";
}

// Late in the game every counter is at its longest, and a long clock reaches under the reveal button.
TEST_F(HudTest, LongCountersStayApartAndLevel)
{
    constexpr float gap = 16;
    // Gives the left and right edges. A text anchored at the left starts at its x; any other is
    // taken as centred, so x = 100 and a width of 40 give 80 and 120.
    const auto edges = [](const NuiText* text) {
        const float x = text->localPositionX();
        const float width = text->Width();
        return text->horizontalAnchor() == Nui::HorizontalAnchor::Left ? std::pair{x, x + width}
                                                                       : std::pair{x - width / 2, x + width / 2};
    };
    // Takes y as the top of a text 100 units high before scaling, so at a scale of 0.5 the middle
    // lies 25 below it.
    const auto middle = [](const NuiText* text) { return text->localPositionY() - text->scale().y * 50; };

    StartFirstSection();
    // Setting both keeps the counter from counting up and overwriting the long number with a
    // shorter one.
    Player().Coins = Player().coinsshowing = 1'234'567;
    const NuiButton& hint = *Hud().hintButton;
    for (const std::string clock : {"02:38:05", "12 days 23:59:59"}) {
        Hud().tokensText->SetText("3 (14:59)");
        Hud().progressText->SetText("750/750");
        Hud().timeText->SetText(clock);
        driver.Step();

        const std::array counters{Hud().vcText, Hud().tokensText, Hud().progressText, Hud().timeText};
        for (std::size_t i = 1; i < counters.size(); ++i) {
            EXPECT_LE(edges(counters[i - 1]).second + gap, edges(counters[i]).first) << counters[i]->text();
            EXPECT_NEAR(middle(counters[i]), middle(counters[0]), 0.5f) << counters[i]->text();
        }
        // The button's x is its centre, so half its scaled width is taken off to get its left
        // edge.
        EXPECT_LE(edges(Hud().timeText).second, hint.localPositionX() - hint.size().x * hint.scale().x / 2) << clock;
    }
}

TEST_F(HudTest, HintAsksOnceThenCostsCoinsExceptInTheFirstSection)
{
    StartFirstSection();
    Run("press hintButton\nwait 0.5\nexpect popup \"USE_HINT\"\nexpect wordsFound 0");
    Run("press popupbutton#2\nwait 1");
    EXPECT_TRUE(List().front().IsFound());
    // No popup is answered this time: the second word arrives because the question was settled by
    // the first hint.
    Hint();
    Run("expect wordsFound 2");
    EXPECT_EQ(Player().TotalCoinsSpent, 0);

    StartSecondSection();
    const auto left = WordsLeft();
    EXPECT_EQ(Hint(), Player().costperhint);
    EXPECT_EQ(WordsLeft(), left - 1);

    ClosePopups();
    // One coin short of the price, so the hint must give nothing and take nothing.
    Player().SetCoins(Player().costperhint - 1);
    EXPECT_EQ(Hint(), 0);
    Run("expect popup \"NOT_ENOUGH_COINS\"");
    EXPECT_EQ(WordsLeft(), left - 1);
}

TEST_F(HudTest, HintWithNothingToGiveIsFree)
{
    StartSecondSection();
    // No wait stands between the two commands, so the board leaves for the map while the hint is
    // still starting.
    Run("press hintButton\npinch\nwait 1");
    ASSERT_TRUE(Board().IsHeadingForMap());

    PlaySection(first);
    for (int i = 0; i < std::ssize(List()); ++i)
        Board().GiveWord(i); // any secret word
    ClosePopups();
    // Called directly, so the hint is tried whether or not its button can be pressed on a finished
    // section.
    Hud().InitiateHint();
    Run("wait 1");
    EXPECT_EQ(Player().TotalCoinsSpent, 0);
    EXPECT_FALSE(Hud().IsPowerUpRunning());
}

TEST_F(HudTest, PremiumHintCostsHalfAMinute)
{
    StartSecondSection();
    Player().Premium = true;
    const int before = Player().getPuzzleTime(second);
    Hud().InitiateHint();
    Run("wait 0.6");
    // Premium pays in puzzle time, 30 seconds a hint. The tolerance of one covers the time that
    // passes during the wait.
    EXPECT_NEAR(Player().getPuzzleTime(second) - before, 30, 1);
    EXPECT_EQ(Player().TotalCoinsSpent, 0);
}

TEST_F(HudTest, HintedNameWinsNoTrophy)
{

    StartOnMap([](PlayerProgress& player) { player.MiniPuzzlesLocked.reset(); });
    const TextDataCreator& store = TextDataCreator::comp();
    int name = 0;
    // A negative answer means no trophy. The search has no end of its own, so the table must hold
    // at least one trophy name.
    while (store.IsWordATrophyWord(name) < 0)
        ++name;
    const Placement place = store.mainPuzzle().names.at(name).place;
    // Every other name counts as found, which leaves this one as the only name a hint can give.
    Player().RealNamesFound.set().reset(name);
    Player().ShowHintPopup = true;

    PlaySection(first + 1);
    constexpr int lastCorner = MainSet::side - MainSet::sectionSide;
    // Taking the smaller coordinates works for a name in any direction: from (9, 4) to (3, 4) the
    // corner is (3, 4). The cap keeps the window from running off the far edges.
    Board().MoveWindowTo(
        {std::min({place.start.x, place.end.x, lastCorner}), std::min({place.start.y, place.end.y, lastCorner})});
    ClosePopups();
    Run("press wordbox");
    EXPECT_EQ(Hint(), Player().costperhint);
    EXPECT_TRUE(Player().hasNameBeenFound(name));
    EXPECT_EQ(Player().GetNumberOfTrophiesOwned(), 0);
    EXPECT_THAT(Hud().progressText->text(), testing::EndsWith("/750"));
}

// Its list, which is sorted by length, is not in the order of the table.
struct UnsortedQuickLevel : DownloadedTexts {
    std::optional<std::string> GetVersion() const override { return "1"; }
    std::optional<std::string> GetText(std::string_view) const override
    {
        std::string table = fmt::format("NUMBEROFPUZZLES\t{}\n", QuickSet::levels);
        // The 16 letters make the rows NHEN, CPIG, GOAT and GDWT. Coordinates are x,y pairs, so
        // 0,2,3,2 is the whole third row and 1,0,3,0 is HEN in the first. The caret stands for the
        // space in GO AT, and HEN, the shorter, comes first in the list.
        for (int level = 0; level < QuickSet::levels; ++level)
            table += "PUZZLESIZE\t4\nLETTERGRID\tNHENCPIGGOATGDWT\n"
                     "WORDDATA\t2\tFarm\tGO^AT\tHEN\nCOORDS\t0,2,3,2\t1,0,3,0\n";
        return table;
    }
};

TEST_F(HudTest, QuickHintsSpellOutTheListInItsOrder)
{
    StartWith([](PlayerProgress&) {});
    const UnsortedQuickLevel level;
    const DownloadedTexts* usual = std::exchange(Data::comp().downloaded, &level);
    TextDataCreator::comp().setupGoData();
    // Put back as soon as the tables are read, since `level` is a local and must not be left
    // behind in the shared object.
    Data::comp().downloaded = usual;

    Run("press goMenuButton\nwait 3");
    Enter("goLevelSelectButtons");
    Player().ShowGoHintPopup = true;
    // Each hint uncovers one letter, going on to the next word when one is full. Seven letters
    // take seven hints, and the last completes the level.
    for (const char* list :
         {"H**,** **", "HE*,** **", "HEN,** **", "HEN,G* **", "HEN,GO **", "HEN,GO A*", "HEN,GO AT"}) {
        Run("expect quickLevel 1");
        EXPECT_EQ(Hint(), Player().costpergohint);
        EXPECT_EQ(List().at(0).displaywordStr + "," + List().at(1).displaywordStr, list);
    }
    Run("expect wordsFound 2\nexpect quickLevel 2\nexpect popup \"THEMED_SECTION_BEATEN\"");
}

TEST_F(HudTest, DoublerIsAdvertisedAtEachThreshold)
{
    StartSecondSection();
    const int firstAt = ConfigInt("CoinsToUseBeforeFirstDoublerAdvert");
    const int nextAt = firstAt + ConfigInt("CoinsToUseBeforeNextDoublerAdvert");
    for (const auto& [spent, shown] : {std::pair{firstAt, 0}, {firstAt + 1, 1}, {nextAt, 1}, {nextAt + 1, 2}}) {
        // Set one hint short, so that the hint itself brings the total to `spent`. Reaching a
        // threshold shows nothing; one coin more brings the advert.
        Player().TotalCoinsSpent = spent - Player().costperhint;
        Hint();
        EXPECT_EQ(Player().NumTimesShownDoublerAdvert, shown) << spent;
        ClosePopups();
    }
}

TEST_F(HudTest, RevealIsOfferedOnlyWhereThereAreMysteryWords)
{
    StartFirstSection();
    EXPECT_FALSE(FindControl("goldengridButton"));

    StartSecondSection();
    Run("press goldengridButton\nwait 0.5\nexpect popup \"REVEAL_MYSTERY_WORDS\"");
    EXPECT_EQ(Hud().goldengridcost, WordsLeft());
    Run("press popupbutton#2\ndismiss");
    EXPECT_EQ(Player().TotalCoinsSpent, Player().costpermysteryreveal);
    EXPECT_THAT(VisibleTexts(), testing::Contains(testing::Field(&VisibleText::text, "TAXI")));
    EXPECT_FALSE(FindControl("goldengridButton")) << "it is not sold twice";
}

TEST_F(HudTest, GoldenGridFindsEverythingInViewWhileTheControlsAreOff)
{
    StartFirstSection();
    FindWord(driver, List()[1].word->text);
    Hud().InitiateGoldenGrid();
    // This hint must be ignored while the golden grid runs: the two words found are the one above
    // and the grid's first.
    Hud().InitiateHint();
    Run("wait 0.5\nexpect wordsFound 2");
    EXPECT_FALSE(FindControl("gridtouch"));
    EXPECT_FALSE(FindControl("pauseButton"));

    // The first `back` opens the pause menu, where three seconds add no word, and the second
    // closes it.
    Run("back\nwait 3\nexpect wordsFound 2\nback\nwait 0.1");
    EXPECT_FALSE(FindControl("gridtouch")) << "it goes on after the pause menu";
    // Popups that come up on the way are closed each round, and the limit ends the loop if the
    // grid never finishes.
    for (int i = 0; i < 20 && Hud().IsGoldenGridRunning(); ++i) {
        Run("wait 1");
        ClosePopups();
    }
    EXPECT_FALSE(Hud().IsPowerUpRunning());
    EXPECT_TRUE(Player().IsSectionComplete(first));
    EXPECT_TRUE(FindControl("gridtouch"));
    EXPECT_TRUE(FindControl("pauseButton"));
}

TEST_F(HudTest, HintInATimeTrialCountsForTheTrialAlone)
{
    StartOnMap();
    PickSection(first);
    Run("press titleboxxButton");
    Example::comp().TTStatus = TimeTrial::Requested;
    Run("wait 1");
    Player().ShowHintPopup = true;
    const int won = Player().TotalCoinsWon;
    EXPECT_EQ(Hint(), Player().costperhint);
    // The section is already complete in the player's record, yet the trial counts from nothing
    // and shows one word.
    EXPECT_EQ(Hud().progressText->text(), fmt::format("1/{}", List().size()));
    EXPECT_EQ(Player().TotalCoinsWon, won);
}

} // namespace
} // namespace qorn
