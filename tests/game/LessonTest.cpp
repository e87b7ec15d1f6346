// When lessons come, what they show and what they hold still. tests/scenarios has a new player's whole first run.
#include "drive/Controls.h"
#include "drive/Play.h"
#include "game/BoardTest.h"
#include "shell/Example.h"
#include "shell/hud/Info.h"
#include "shell/lessons/Tutorials.h"
#include "support/TextHandler.h"
#include "ui/Inspection.h"

namespace qorn {
namespace {

using enum tutorialid;

// The helpers put one lesson on screen at a time, so that no other lesson can come in between and
// upset a measured wait or an expected text.
class LessonTest : public BoardTest {
protected:
    static Tutorials& Lessons() { return Tutorials::comp(); }

    // Retires each lesson but the wanted one, so only that one can still come of its own accord.
    // With NONE as the wanted one, every real lesson is retired.
    static void AllowOnly(tutorialid wanted)
    {
        // Hints go back on here because the reminder test turns them off before it restarts the
        // game.
        Player().hintson = true;
        for (std::size_t id = 0; id < Lesson::count; ++id)
            if (tutorialid(id) != wanted)
                Lessons().Retire(tutorialid(id));
    }

    void Show(tutorialid lesson)
    {
        // Even the lesson to be shown is retired first. Retiring only keeps a lesson from coming
        // by itself, and one that is queued by hand still shows.
        AllowOnly(NONE);
        Lessons().QueueATutorial(lesson);
        Run("wait 0.6");
    }

    double SecondsUntil(tutorialid lesson)
    {
        // The predicate counts its own calls. Starting from -1 makes the first call count as frame
        // 0, so a lesson that is already on screen gives a wait of 0 seconds.
        int frames = -1;
        const auto begun = [&] {
            ++frames;
            return Lessons().doingTutorial && Lessons().tutorialID == lesson;
        };
        // The limit of 700 has to stay above the longest wait that is measured, 602.5 seconds for
        // BUY_COINS. If it runs out, the test is marked as failed but goes on with the frames
        // counted so far.
        EXPECT_TRUE(driver.WaitUntil(begun, 700));
        return static_cast<double>(frames) / Driver::framesPerSecond;
    }
};

TEST_F(LessonTest, EachHasATextThatFitsItsBox)
{
    StartFirstSection();
    for (std::size_t id = 1; id < Lesson::count; ++id) {
        const Lesson& lesson = Lesson::Of(tutorialid(id));
        Show(lesson.id);
        const std::vector<VisibleText> texts = VisibleTexts();
        // The search gives the end of the list when no such text is on screen, so the ASSERT has
        // to come before the text is read.
        const auto text = std::ranges::find(texts, "tutorialtext1", &VisibleText::id);
        ASSERT_NE(text, texts.end()) << lesson.name;
        EXPECT_THAT(text->text, testing::HasSubstr(" ")) << lesson.name;
        EXPECT_LE(text->pixels.height, 245) << lesson.name;
        Lessons().HideLesson();
    }
}

TEST_F(LessonTest, RemindersComeAfterTheirWaitAndThenLessOften)
{
    struct Case {
        tutorialid lesson;
        double firstWait, secondWait;
    };
    // Each wait is given twice, from the start of play and from the dismissal of the first
    // showing. HINTS_AND_GOLDEN_GRID waits four times as long the second time, BUY_COINS 600
    // seconds longer.
    for (const Case& rule :
         {Case{FIND_ALL_WORDS_IN_LIST, 0.5, 3.5}, {HINTS_AND_GOLDEN_GRID, 100, 400}, {BUY_COINS, 2.5, 602.5}}) {
        SCOPED_TRACE(Lesson::Of(rule.lesson).name);
        Run("wait 0.5");
        // With hints off across the restart, no lesson can begin before AllowOnly has chosen the
        // one to measure.
        Player().hintson = false;
        Run("restart\nwait 3");
        AllowOnly(rule.lesson);
        Player().SetCoins(0);
        Run("wait 5\npress mainmenubutton");
        // The first wait runs from the moment play begins, not from the button press, so the way
        // in from the menu is not counted.
        driver.WaitUntil([] { return Example::comp().gameStatus == GameStatus::PLAYING_GAME; }, 5);
        EXPECT_NEAR(SecondsUntil(rule.lesson), rule.firstWait, 0.3);
        Dismiss(driver);
        EXPECT_NEAR(SecondsUntil(rule.lesson), rule.secondWait, 0.3);
    }
}

TEST_F(LessonTest, DemonstrationMarksARealWordButFindsNothing)
{
    StartFirstSection();
    // One word serves both lessons: the demonstration finds nothing, so the first unfound word is
    // still the same on the second turn.
    const Placement word = Tutorials::FindAnUnfoundWord().value();
    for (const tutorialid lesson : {TOUCH_FIRST_THEN_LAST, TOUCH_FIRST_THEN_DRAG}) {
        Show(lesson);
        Run("wait 2");
        ASSERT_TRUE(Board().selection.marked());
        EXPECT_EQ(Board().selection.marked()->start, word.start);
        EXPECT_EQ(Board().selection.marked()->end, word.end);
        Dismiss(driver);
        EXPECT_FALSE(Board().selection.marked());
        Run("expect wordsFound 0");
    }
}

// The lesson and the list take the hidden letters from the same place, and the hand shows the word that is quoted.
TEST_F(LessonTest, MysteryLessonHidesTheLettersThatTheListHides)
{
    StartOnMap([](PlayerProgress& player) { player.MiniPuzzlesLocked.reset(Lesson::secondSection); });
    PlaySection(Lesson::secondSection);
    Show(MYSTERY_TAXI_REVEAL);
    Run("wait 2");

    // The example is the list entry that lies where the hand has marked the board. The mark is
    // optional and is tested before it is read.
    const auto example = std::ranges::find_if(List(), [](const ListedWord& entry) {
        return Board().selection.marked() && entry.place == *Board().selection.marked();
    });
    ASSERT_NE(example, List().end());
    ASSERT_TRUE(example->displaydiffflag);
    const std::vector<VisibleText> texts = VisibleTexts();
    EXPECT_THAT(texts, testing::Contains(testing::Field(&VisibleText::text, example->displaywordStr)));
    const auto lesson = std::ranges::find(texts, "tutorialtext1", &VisibleText::id);
    ASSERT_NE(lesson, texts.end());
    // The lesson quotes the word twice, first as the list shows it, followed by a question mark,
    // then in full with an exclamation mark.
    EXPECT_THAT(lesson->text, testing::HasSubstr(" " + example->displaywordStr + "? "));
    EXPECT_THAT(lesson->text, testing::HasSubstr(" " + example->wordStr() + "!"));
}

TEST_F(LessonTest, ClockAndControlsStayOffAcrossThePauseMenu)
{
    StartFirstSection();
    Show(PAUSE_BUTTON);
    const int time = Player().getMainTime();
    // The first back opens the pause menu, which hides the lesson. The second closes it and the
    // lesson returns, with the clock still at the time noted before.
    Run("back\nwait 1");
    EXPECT_FALSE(Lessons().IsShowing());
    Run("back\nwait 3");
    EXPECT_TRUE(Lessons().IsShowing());
    EXPECT_TRUE(Info::comp().flashPause);
    EXPECT_FALSE(FindControl("gridtouch"));
    EXPECT_EQ(Player().getMainTime(), time);

    Run("press tutorialxbutton\nwait 2");
    EXPECT_FALSE(Info::comp().flashPause);
    EXPECT_TRUE(FindControl("gridtouch"));
    EXPECT_GT(Player().getMainTime(), time);
}

TEST_F(LessonTest, WithHintsOffTheWayOnIsStillOpenedAndTaught)
{
    StartWith([](PlayerProgress& player) {
        Complete(player, first);
        for (int word = MainSet::sectionWords; word < MainSet::words; ++word)
            player.WordsFound.set(word);
    });
    Enter("mainmenubutton");
    // Hints are off, so 30 seconds on the map bring no lesson, yet the new sections are opened all
    // the same.
    Run("wait 30\nexpect lesson null");
    EXPECT_EQ(Player().HowManyPuzzlesUnlocked(), 5);

    PlaySection(first);
    EXPECT_NEAR(SecondsUntil(TWO_FINGER_SCROLL), 4, 0.3);
    Run("wait 1\npress tutorialxbutton\nwait 1\nexpect lesson \"PINCH_FOR_MAP\"");
    Run("wheel 340 500 1\nwait 0.1\nexpect lesson null\nwait 30\nexpect lesson null");
    EXPECT_FALSE(Example::comp().updateTimeFlag) << "on the map";
}

TEST_F(LessonTest, UnlockingIsTaughtUntilASectionIsBought)
{
    StartOnMap([](PlayerProgress& player) {
        // These four sections, one and nineteen places away on either side of the first, are both
        // opened and completed, so what remains to play must be bought.
        for (const int section : {first - 1, first + 1, first - 19, first + 19}) {
            player.MiniPuzzlesLocked.reset(section);
            Complete(player, section);
        }
    });
    AllowOnly(ONLY_LOCKED_SECTIONS1);
    SecondsUntil(ONLY_LOCKED_SECTIONS1);
    // The second lesson follows the first although AllowOnly has retired it, so it comes from
    // closing the first and not from a wait of its own.
    Run("wait 1\npress tutorialxbutton\nwait 1\nexpect lesson \"ONLY_LOCKED_SECTIONS2\"\ndismiss");
    EXPECT_NEAR(SecondsUntil(ONLY_LOCKED_SECTIONS1), 20, 0.3);
    Dismiss(driver);
    // This section is not among those opened above. The 30 seconds that follow are longer than the
    // 20 after which the lesson would have come again.
    PlaySection(first + 2);
    Run("pinch\nwait 30\nexpect lesson null");
}

TEST_F(LessonTest, RewardsFlyAsAStreamOfAtMostTwenty)
{
    StartFirstSection();
    // Of 21 coins asked for, 20 fly and the last is dropped. Two have landed after 0.7 seconds and
    // all of them after 2.
    for (int coin = 0; coin < 21; ++coin)
        Lessons().GenerateACoin(0, 0, 0);
    EXPECT_EQ(Lessons().rewards.InFlight(), 20);
    Run("wait 0.7");
    EXPECT_EQ(Lessons().rewards.InFlight(), 18);
    Run("wait 1.3");
    EXPECT_EQ(Lessons().rewards.InFlight(), 0);

    // For a premium player only one of the two kinds of reward, told apart by the last argument,
    // still flies.
    Player().Premium = true;
    Lessons().GenerateACoin(0, 0, 0);
    Lessons().GenerateACoin(0, 0, 1);
    EXPECT_EQ(Lessons().rewards.InFlight(), 1);
}

} // namespace
} // namespace qorn
