// The overlay itself: its queue, its page stack, the banner, and what holds for every kind.
#include "game/PopupTest.h"

#include "popups/OwedRewards.h"
#include "progress/Achievements.h"
#include "puzzle/PlayMode.h"

namespace qorn {
namespace {

using enum popupid;
using testing::_;
using testing::Contains;
using testing::Each;
using testing::HasSubstr;
using testing::Not;
using testing::Pair;

// Visits the kinds one after another in a single running game, so each one must leave the overlay
// idle for the next. That is why failing to leave ends the test, while a fault in what is drawn is
// only recorded.
TEST_F(PopupTest, EveryKindDrawsWithoutAMissingTextAndHasAWayOut)
{
    // These wait for the answer to a request that a visit does not make. The store's tests follow them through.
    const std::array awaitAnswer{PURCHASE_TOKENS_PROCESSING, PURCHASE_COINS_PROCESSING, PURCHASE_SPECIALS_PROCESSING,
                                 PURCHASE_RESTORE_PROCESSING};
    // These hide the overlay while something else is on the screen.
    const std::array stepAside{SHOWING_ADVERT, SHOWING_CHARTBOOST, MORE_GAMES};

    Player().SetPlayerOwnsTrophy(0);
    Player().LastThemedPuzzleCompleted = MainSet::firstSection;
    for (const PopupKind& kind : PopupKind::All()) {
        if (!popup().HasPage(kind.id))
            continue;
        SCOPED_TRACE(kind.name);
        Visit(kind.id);
        EXPECT_THAT(Texts(), Each(Not(HasSubstr("@@@@"))));
        // The kinds that step aside are excused from waiting for input and from showing a title or
        // body text, but the checks for missing texts and for a way out still apply to them.
        if (std::ranges::count(stepAside, kind.id) == 0) {
            EXPECT_EQ(popup().popupStatus, popupstatus::WAITING_FOR_INPUT);
            EXPECT_TRUE(std::ranges::any_of(VisibleTexts(), [](const VisibleText& visible) {
                return visible.id.starts_with("popuptext") || visible.id == "popupTitle";
            }));
        }

        // A page may change its texts some time after it opens, so they are read a second time
        // once it has been left up for a while.
        driver.Wait(9);
        EXPECT_THAT(Texts(), Each(Not(HasSubstr("@@@@"))));
        if (std::ranges::count(awaitAnswer, kind.id) > 0)
            popup().Dismiss(PuzzleClock::Stopped);
        // Touch has to work again after each kind; a popup that closed with input still disabled
        // would leave the player stuck on the board.
        ASSERT_TRUE(LeaveAll());
        EXPECT_TRUE(CustomInput::comp().IsEnabled());
    }
}

// All eleven requests are queued before a frame runs, so whichAchievement is already 10 when the
// first popup opens. Seeing rows 0 to 9 in turn therefore shows that each request kept the row
// that was set when it was queued.
TEST_F(PopupTest, TheQueueShowsTenInOrderAndDropsTheEleventh)
{
    for (int row = 0; row < 11; ++row) {
        Achievements::comp().whichAchievement = row;
        popup().QueueAPopup(ACHIEVEMENT_X_WORDS_FOUND);
    }
    for (int row = 0; row < 10; ++row) {
        ASSERT_TRUE(driver.WaitUntil([] { return FindControl("popupxbutton", 1).has_value(); }, 1));
        EXPECT_EQ(popup().currentAchievement, row);
        Press("popupxbutton");
    }
    // Row 10, the eleventh request, would keep the overlay from being idle here if it had been
    // queued.
    EXPECT_TRUE(popup().IsIdle());
}

// The popup is still absent 0.3 seconds after the request and is up by 0.6. The back key falls in
// between, when controls and clock are already off, and must not swallow the news.
TEST_F(PopupTest, NewsWaitsABeatWithTheGameSwitchedOffAndCannotBeSkippedUnseen)
{
    // Counted before the request so that the end of the test can tell that the same number came
    // back. With a count of zero the check for an empty list would prove nothing.
    const std::size_t gameControls = PressableControls().size();
    ASSERT_GT(gameControls, 0u);
    popup().QueueAPopup(ACHIEVEMENT_X_WORDS_FOUND);
    driver.Wait(0.3);
    driver.Back();
    EXPECT_FALSE(popup().IsShowing());
    EXPECT_TRUE(PressableControls().empty());
    EXPECT_FALSE(Example::comp().updateTimeFlag);

    driver.Wait(0.3);
    EXPECT_TRUE(popup().IsShowing());
    Press("popupxbutton");
    EXPECT_EQ(PressableControls().size(), gameControls);
}

// The page comes from the first request and the help button from the last. With last true,
// PROFILE_MENU asks for no button and PROFILE_STATS for one, and PROFILE_MENU opens with the
// button.
TEST_F(PopupTest, TheLastRequestDecidesOnTheHelpButton)
{
    for (const bool last : {false, true}) {
        popup().QueueAPopup(PROFILE_MENU, !last);
        popup().QueueAPopup(PROFILE_STATS, last);
        driver.Step(5);
        EXPECT_EQ(popup().popupID, PROFILE_MENU);
        EXPECT_EQ(FindControl("popuphelpbutton", 1).has_value(), last);
        ASSERT_TRUE(LeaveAll());
    }
}

// The back key opens the pause menu when nothing is showing, and each tap then goes one page
// deeper. The expected list is that path in reverse.
TEST_F(PopupTest, TheBackKeyRetracesThePagesAndThenCloses)
{
    driver.Back();
    driver.Step(2);
    Tap("progressMess");
    Tap("trophiesMess");
    Press("trophybutton", 4);
    for (const popupid expected : {SHOW_TROPHY, PROFILE_TROPHIES, PROFILE_MENU, MAIN_GAME_PAUSE}) {
        EXPECT_TRUE(popup().IsShowing(expected));
        // The pause menu is the bottom page, with nothing beneath it to go back to.
        EXPECT_EQ(FindControl("popupbackbutton", 1).has_value(), expected != MAIN_GAME_PAUSE);
        driver.Back();
        driver.Step(2);
    }
    EXPECT_FALSE(popup().doingPopup);
}

// Visit puts down the first page and the loop adds 19, which makes 20. The tap on the credits asks
// for one more, and the settings page has to stay on top.
TEST_F(PopupTest, AFullPageStackRefusesAnotherPage)
{
    Visit(MAIN_GAME_PAUSE);
    for (int pages = 1; pages < 20; ++pages)
        ASSERT_TRUE(popup().Push(SETTINGS_MENU));
    driver.Step(2);
    Tap("creditsMess");
    EXPECT_EQ(popup().popupID, SETTINGS_MENU);
    EXPECT_TRUE(LeaveAll());
}

TEST_F(PopupTest, APageLooksTheSameWhateverWasShownBeforeIt)
{
    struct Shown {
        popupid kind;
        PuzzleSet set = PuzzleSet::Main;
        double seconds = 0;     // that it is left up for
        const char* marks = ""; // a text that it leaves on a shared control, if anything does
    };
    // Returns each visible text with its rectangle, so a leftover position or size counts as a
    // difference too. The puzzle set is switched only while the page is shown and read.
    const auto look = [this](const Shown& shown) {
        const PlayMode::Scoped mode(shown.set);
        Visit(shown.kind);
        driver.Wait(shown.seconds);
        std::vector<std::pair<std::string, Rect>> texts;
        for (const VisibleText& visible : VisibleTexts())
            texts.emplace_back(visible.text, visible.pixels);
        return texts;
    };
    const auto shows = [](std::string_view key) { return Contains(Pair(Message(key), _)); };

    // The news of a finished quest group raises the rank on the panel that the list of quests shows too.
    OwedRewards::comp().Earn(OwedRewards::Source::QuestGroup, {1});
    Player().LastThemedPuzzleCompleted = 7; // a kids puzzle
    const struct {
        Shown page;
        std::vector<Shown> before;
    } cases[] = {
        {{SETTINGS_CREDITS}, {{SETTINGS_RECORD_BREAKERS}, {SETTINGS_AUDIO}, {SHOW_TROPHY}}},
        {{QUESTS_MENU}, {{QUEST_BEATEN, PuzzleSet::Main, 7, "newlevelMess"}}},
        {{THEMED_SECTION_BEATEN, PuzzleSet::Kids}, {{PROFILE_STATS, PuzzleSet::Main, 0, "namesfoundMess"}}},
    };
    for (const auto& [page, before] : cases) {
        SCOPED_TRACE(PopupKind::Of(page.kind).name);
        const auto fresh = look(page);
        for (const Shown& other : before) {
            const auto otherLook = look(other);
            // Proves that the other page really did write to the shared control; otherwise the
            // comparison below could pass because nothing had been disturbed.
            if (*other.marks) {
                EXPECT_THAT(otherLook, shows(other.marks));
            }
            EXPECT_EQ(look(page), fresh) << "after " << PopupKind::Of(other.kind).name;
        }
        popup().DismissNow(PuzzleClock::Stopped);
    }
}

// Of the banners 0 to 10 it is 1 that gets lost, while 0 keeps its place at the front. The flag
// for going back to the map must stay set until the last banner is done.
TEST_F(PopupTest, AFullBannerQueueLosesItsSecondOldestAndTheMapWaitsForTheRest)
{
    for (int i = 0; i < 11; ++i)
        popup().banner.Queue(std::to_string(i));
    popup().backToMapModeFlag = true;

    std::vector<std::string> shown;
    // Polled while waiting. A banner stays up for many frames, so a text is noted only when it
    // differs from the last one noted.
    const auto watch = [&shown] {
        for (const VisibleText& visible : VisibleTexts())
            if (visible.id == "questprogresstext1" && (shown.empty() || shown.back() != visible.text))
                shown.push_back(visible.text);
        return !popup().backToMapModeFlag;
    };
    ASSERT_TRUE(driver.WaitUntil(watch, 18));
    EXPECT_THAT(shown, testing::ElementsAre("0", "2", "3", "4", "5", "6", "7", "8", "9", "10"));
    EXPECT_THAT(Texts(), Not(Contains(Message("questprogressMess"))));
}

} // namespace
} // namespace qorn
