/*
 * Plays the whole game through its start menu, map, quick column, time trials, popups, sound and
 * rating dialogs, and checks the state its components end in. Scripts press buttons and wait out
 * the animations, while some steps set progress or call a component directly to reach a situation
 * sooner. The Shell fixture begins at a settled start menu with a new player, and its helpers
 * build the longer routes from there. Progress set on the player outlives a restart through the
 * save, which is how tests move on to a later state. ShellShapeTest repeats the layout checks at
 * several window sizes.
 */
#include "board/Grid.h"
#include "board/Titles.h"
#include "board/Words.h"
#include "drive/Controls.h"
#include "game/GameTest.h"
#include "popups/Popup.h"
#include "progress/PlayerProgress.h"
#include "puzzle/TextDataCreator.h"
#include "shell/AndroidQuit.h"
#include "shell/FrontEnd.h"
#include "shell/Music.h"
#include "shell/RateThisApp.h"
#include "shell/Renderers.h"
#include "shell/Sfx.h"
#include "shell/boot/Splash.h"
#include "standins/RatingStandIns.h"
#include "support/AndroidUtils.h"
#include "support/NativeMessageHandler.h"
#include "support/TextHandler.h"
#include "ui/Inspection.h"

#include <gmock/gmock.h>

namespace qorn {
namespace {

using enum GameStatus;

class Shell : public GameTest {
protected:
    // A new player on the start menu, whom no lesson will interrupt.
    void SetUp() override
    {
        // The game must be up before Player() is used, and the hints must be off before the longer
        // wait, in which a lesson could begin.
        Run("wait 0.5");
        Player().Sethintson(false);
        Settle();
    }

    // Waits out the start-up of the outside services, during which touches may be ignored.
    void Settle() { Run("wait 3"); }

    // Marks the words as found in the player's progress instead of dragging over them. The restart
    // then brings up the start menu as a player with that progress sees it.
    void BeatFirstSection()
    {
        const TextDataCreator& puzzles = TextDataCreator::comp();
        for (int word = 0; word < puzzles.getNumWords(first); ++word)
            Player().SetWordFound(puzzles.GetWordNumInWholePuzzle(first, word), WordDirectionType::UNKNOWN, "", first);
        Run("restart");
        Settle();
    }

    // The wait outlasts the sweep between the menu and a mode, so the new status can be checked
    // straight afterwards.
    void Enter(std::string_view button) { Run(fmt::format("press {}\nwait 2.5", button)); }

    // Meant for use during play, with no popup up: the back key opens the pause menu, and the
    // return is then called directly instead of through its button.
    void LeaveForStartMenu()
    {
        Run("back\nwait 0.5");
        Popup::comp().ReturnToStartMenu();
        Run("wait 0.5");
    }

    // Ends with the trial running in the first section, which must have been beaten before. Popups
    // that greet the player on the map are closed first, and the game takes up the request during
    // the last wait.
    void StartTimeTrial()
    {
        BeatFirstSection();
        Enter("mainmenubutton");
        ClosePopups();
        Game().TTStatus = TimeTrial::Requested;
        Run("wait 1");
    }

    // Cells are turned into pixels at the moment of the drag, so the grid must already show the
    // word where it will stay.
    void DragAcross(const ListedWord& word)
    {
        driver.Drag(Grid::comp().PixelOfCell(word.place.start), Grid::comp().PixelOfCell(word.place.end));
    }

    static Example& Game() { return Example::comp(); }
    // A popup may have to wait its turn, so a queued one counts as much as one on the screen.
    static bool PopupIsDue(popupid kind) { return Popup::comp().IsQueued(kind) || Popup::comp().IsShowing(kind); }

    static constexpr int first = MainSet::firstSection;
};

using Sound = GameTest;

TEST_F(Sound, TheDeviceIsOpenedOnceTheFirstScreenIsUp)
{
    EXPECT_TRUE(driver.WaitUntil(
        [this] {
            // The condition is tried again and again while the game starts, so the check inside it
            // covers the whole time the splash is up, not just its end.
            const bool shown = Example::instance() && !Splash::instance();
            EXPECT_TRUE(shown || driver.audio.opens == 0) << "while the splash is up";
            return shown;
        },
        5));
    Run("wait 1");
    EXPECT_EQ(driver.audio.opens, 1);
}

TEST_F(Shell, ANewPlayerGoesStraightIntoTheFirstSectionAndALaterOneToTheMap)
{
    EXPECT_FALSE(FindControl("kidsbutton"));
    // No wait follows the press, so the next check sees the menu while the chosen mode is still on
    // its way.
    Run("press mainmenubutton");
    EXPECT_FALSE(FindControl("goMenuButton")) << "one choice at a time";
    Run("wait 2.5");
    EXPECT_EQ(Game().gameStatus, PLAYING_GAME);
    EXPECT_EQ(Grid::comp().CurrentSection(), first);

    BeatFirstSection();
    EXPECT_TRUE(FindControl("kidsbutton"));
    EXPECT_FALSE(FindControl("likethistrythesebutton")) << "there is no catalogue";
    Enter("mainmenubutton");
    EXPECT_EQ(Game().gameStatus, MAP_SELECTION);
}

TEST_F(Shell, TheKidsButtonOpensTheStoreUntilThePuzzlesAreBought)
{
    BeatFirstSection();
    Enter("kidsbutton");
    EXPECT_TRUE(Popup::comp().IsShowing(popupid::STORE_SPECIALS));
    EXPECT_EQ(Game().gameStatus, START_MENU);

    // Opening one kids puzzle in the progress stands for the purchase; after the restart the same
    // button leads to play instead of the store.
    Player().OpenMiniPuzzle(3);
    Run("restart");
    Settle();
    Enter("kidsbutton");
    EXPECT_EQ(Game().gameStatus, PLAYING_GAME);
    EXPECT_EQ(PlayMode::comp().Current(), PuzzleSet::Kids);

    LeaveForStartMenu();
    EXPECT_EQ(Game().gameStatus, START_MENU);
    // Leaving must also put the play mode back to the main set, or the next press would not lead
    // to the map.
    EXPECT_TRUE(PlayMode::comp().IsMain());
    Enter("mainmenubutton");
    EXPECT_EQ(Game().gameStatus, MAP_SELECTION);
}

TEST_F(Shell, TheColumnStartsOnlyALevelThatHasBeenReachedAndNotByADrag)
{
    Player().SetGoProgress(40);
    Run("press goMenuButton\nwait 5");

    // The newest level is in the middle, and later ones are below it.
    const Vec2 middle = driver.window.size.AsVec2() / 2;
    // Screen y grows upwards here, so this point is below the middle, on a level not yet reached.
    driver.Tap(middle - Vec2{0, 100});
    // These 15 pixels lie on the newest level, which may be played, so only the fact that it is a
    // drag keeps it from starting.
    driver.Drag(middle - Vec2{0, 10}, middle + Vec2{0, 5});
    Run("wait 2.5");
    EXPECT_EQ(Game().gameStatus, START_MENU);

    // Closing and reopening the column centres it again, whatever the drag did to it.
    Run("press goLevelbackButton\nwait 0.5\npress goMenuButton\nwait 5");
    driver.Tap(middle + Vec2{0, 100});
    Run("wait 2.5");
    EXPECT_EQ(Game().gameStatus, PLAYING_GAME);
    EXPECT_EQ(PlayMode::comp().Current(), PuzzleSet::Quick);
    // Sections count from 0 and levels from 1. Level 40 is in the middle, the row above it is
    // level 39, and that is section 38.
    EXPECT_EQ(Grid::comp().CurrentSection(), 38);
}

TEST_F(Shell, TheWheelScrollsTheColumnARowANotch)
{
    Player().SetGoProgress(40);
    Run("press goMenuButton\nwait 5");

    // Turned away from the player, it brings back the levels above.
    const Vec2 middle = driver.window.size.AsVec2() / 2;
    driver.Wheel(middle, 3);
    // Three notches up and one down leave two rows up: level 38 is in the middle, the tap above it
    // hits level 37, and that is section 36.
    driver.Wheel(middle, -1);
    driver.Tap(middle + Vec2{0, 100});
    Run("wait 2.5");
    EXPECT_EQ(Game().gameStatus, PLAYING_GAME);
    EXPECT_EQ(Grid::comp().CurrentSection(), 36);
}

// Turned or dragged past its top, the column rests as it opens for a new player, with the first level at the top.
TEST_F(Shell, TheColumnStopsWithTheFirstLevelAtItsTop)
{
    // Compares the whole label, so the labels of levels 10 or 11 do not match. Gives nullopt when
    // the first level is out of sight.
    const auto firstLevel = [] {
        const std::vector<VisibleText> texts = VisibleTexts();
        const auto label = std::ranges::find(texts, Message("LevelMess") + "1", &VisibleText::text);
        return label != texts.end() ? std::optional(label->pixels.Centre()) : std::nullopt;
    };
    // The player is still new here, so this is the resting place that both ways of scrolling are
    // measured against.
    Run("press goMenuButton\nwait 5");
    const std::optional<Vec2> opened = firstLevel();
    ASSERT_TRUE(opened);

    const Vec2 middle = driver.window.size.AsVec2() / 2;
    // Each goes well beyond the four rows between level 5 and level 1, so the column has to stop
    // by itself.
    const std::function<void()> pastTheTop[] = {
        [&] { driver.Wheel(middle, 10); },
        [&] {
            driver.Drag(middle + Vec2{0, 300}, middle - Vec2{0, 300});
        },
    };
    for (const auto& scroll : pastTheTop) {
        Run("restart\nwait 1");
        // At progress 5 the column opens with level 5 in the middle, so it really has to scroll to
        // bring the first level to its top.
        Player().SetGoProgress(5);
        Run("press goMenuButton\nwait 5");
        scroll();
        Run("wait 3");
        const std::optional<Vec2> rested = firstLevel();
        ASSERT_TRUE(rested);
        EXPECT_NEAR(rested->y, opened->y, 1);
        // Tapping where the label is drawn shows that the touch areas came to rest together with
        // the picture.
        driver.Tap(*rested);
        Run("wait 2.5");
        EXPECT_EQ(Game().gameStatus, PLAYING_GAME);
        EXPECT_EQ(Grid::comp().CurrentSection(), 0);
    }
}

TEST_F(Shell, AQuickLevelLoadsNoIllustration)
{
    // The first has a kids puzzle of its number, whose picture it could show; the other is past the last of them.
    for (const int level : {1, 150}) {
        Player().SetGoProgress(level);
        Run("press goMenuButton\nwait 5");
        FrontEnd::comp().StartAGoPuzzle(level);
        Run("wait 2.5");
        ASSERT_EQ(PlayMode::comp().Current(), PuzzleSet::Quick);
        ASSERT_EQ(Grid::comp().CurrentSection(), level - 1);

        // A copy, so that finding words cannot change the list while it is being walked.
        const std::vector words = Words::comp().wordList;
        for (const ListedWord& word : words)
            DragAcross(word);
        Run("wait 1");
        EXPECT_TRUE(Popup::comp().IsShowing(popupid::THEMED_SECTION_BEATEN));
        // Looked at while the popup for the beaten section is up, when an illustration would be
        // wanted. It must be inactive and also hold no texture, as a hidden picture would still
        // take memory.
        const KestruneSprite& illustration = *Titles::comp().fullpicsprite;
        EXPECT_FALSE(illustration.Object().IsActive()) << level;
        EXPECT_EQ(illustration.meshRenderer().material.texture, nullptr) << level;
        Run("restart");
        Settle();
    }
}

TEST_F(Shell, TheOtherModesCannotBeChosenWhileTheColumnOpens)
{
    // At 0.4 s the column is still opening. The press on the other mode must be ignored, and the
    // set stays Quick.
    Run("press goMenuButton\nwait 0.4\npress mainmenubutton\nwait 3");
    EXPECT_EQ(Game().gameStatus, START_MENU);
    EXPECT_EQ(PlayMode::comp().Current(), PuzzleSet::Quick);
}

TEST_F(Shell, AQuickLevelIsResumedUntilItIsFinishedAndThenBeginsAfresh)
{
    const auto enterFirstLevel = [this] {
        Run("press goMenuButton\nwait 5");
        Enter("goLevelSelectButtons");
    };
    enterFirstLevel();
    const std::vector words = Words::comp().wordList;
    // One word is found before leaving, so a resumed level must have one fewer to find than the
    // full list.
    DragAcross(words.front());
    LeaveForStartMenu();

    enterFirstLevel();
    EXPECT_EQ(Words::comp().numfindablewords, std::ssize(words) - 1);
    // Drags over all the words, also the one found earlier, which must not upset the count that
    // finishes the level.
    for (const ListedWord& word : words)
        DragAcross(word);
    ASSERT_EQ(Player().GoProgress, 2);

    Run("restart");
    Settle();
    enterFirstLevel();
    // Finishing the level has dropped the finds kept for it, so the full number is back even
    // though the save was read again.
    EXPECT_EQ(Words::comp().numfindablewords, std::ssize(words));
}

TEST_F(Shell, NoSectionsTimeRunsOnTheMapWhateverPopupWasClosedThere)
{
    // Opens the second section without playing it, so that its time is still 0 when it is entered
    // below.
    Player().OpenMiniPuzzle(first + 1);
    BeatFirstSection();
    Enter("mainmenubutton");
    ClosePopups();
    Grid::comp().MoveWindowTo(MainSet::shape.Origin(first + 1));
    Run("wait 0.1");
    Grid::comp().SetPuzzleMode();
    // Two seconds of play give the section some time, and the pinch goes back out to the map,
    // where its clock must stand still.
    Run("wait 2\npinch\nwait 1");
    const int seconds = Player().getPuzzleTime(first + 1);
    ASSERT_GT(seconds, 0);

    // Closing a popup sets play going again. On the map that must not start the clock of the
    // section played last, so five more seconds leave its time unchanged.
    Popup::comp().Open(popupid::NOT_ENOUGH_TOKENS);
    Run("wait 0.5\nback\nwait 5");
    EXPECT_EQ(Player().getPuzzleTime(first + 1), seconds);
}

TEST_F(Shell, AChangeOfStatusWaitsForThePopupToGo)
{
    Enter("mainmenubutton");
    Run("back\nwait 0.5");
    // Asked for while the pause menu is up: the background for the fade appears, but the status
    // must stay as it is.
    FrontEnd::comp().FadeTo(START_MENU);
    Run("wait 0.5");
    EXPECT_EQ(Game().gameStatus, PLAYING_GAME);
    EXPECT_FALSE(FrontEnd::comp().fadebackground->hidden());

    // This back closes the pause menu, and the waiting change must then be made within 0.1 s and
    // the background hidden.
    Run("back\nwait 0.1");
    EXPECT_EQ(Game().gameStatus, START_MENU);
    EXPECT_TRUE(FrontEnd::comp().fadebackground->hidden());
}

TEST_F(Shell, TheBackKeyPausesResumesAndQuits)
{
    Enter("mainmenubutton");
    Run("back");
    const int paused = Player().getMainTime();
    Run("wait 3");
    EXPECT_TRUE(Popup::comp().IsShowing(popupid::MAIN_GAME_PAUSE));
    // The time is read just after the pause and again 3 s later; any difference would mean that
    // the clock ran on under the popup.
    EXPECT_EQ(Player().getMainTime(), paused);

    Run("back\nwait 3");
    // The times are whole seconds and the menu takes a moment to close, so 3 s of waiting may show
    // as 2 to 4.
    EXPECT_NEAR(Player().getMainTime(), paused + 3, 1);

    LeaveForStartMenu();
    // On the bare start menu there is nothing left to close, so the back key ends the game.
    Run("expect running true\nback\nexpect running false");
}

TEST_F(Shell, TheBackKeyClosesTheQuickColumn)
{
    // Once the column is open, and while it is still opening.
    for (const std::string_view opening : {"wait 5", "wait 0.5"}) {
        // With 0.5 s the key comes while the buttons are still moving. It must close the column in
        // that case too, not quit or be lost.
        Run(fmt::format("press goMenuButton\n{}\nback\nwait 1", opening));
        EXPECT_FALSE(driver.HasQuit()) << opening;
        EXPECT_EQ(Game().gameStatus, START_MENU);
        EXPECT_FALSE(FindControl("goLevelSelectButtons")) << opening;
        EXPECT_FALSE(FindControl("goLevelbackButton")) << opening;
        EXPECT_TRUE(FindControl("mainmenubutton")) << opening;
    }

    // A level already chosen is entered, and the back key then pauses it.
    Run("press goMenuButton\nwait 5\npress goLevelSelectButtons\nwait 0.2\nback\nwait 2.5");
    EXPECT_EQ(Game().gameStatus, PLAYING_GAME);
    EXPECT_EQ(PlayMode::comp().Current(), PuzzleSet::Quick);
    Run("back\nwait 0.5");
    EXPECT_TRUE(Popup::comp().IsShowing(popupid::MAIN_GAME_PAUSE));

    // The bare start menu still quits.
    LeaveForStartMenu();
    Run("expect running true\nback\nexpect running false");
}

TEST_F(Shell, QuittingKeepsTheLastSecondsAndTheLastWord)
{
    Enter("mainmenubutton");
    DragAcross(Words::comp().wordList.front());
    const int seconds = Player().getPuzzleTime(first);
    // Without some time on the clock the comparison after the restart would also hold for a save
    // that lost it.
    ASSERT_GT(seconds, 0);

    // Restarts in the middle of play, without going through the pause menu, so closing the game
    // must itself save what is new.
    Run("restart\nwait 0.5");
    EXPECT_EQ(Player().getPuzzleTime(first), seconds);
    EXPECT_EQ(Player().GetNumberOfWordsFound(), 1);
}

TEST_F(Shell, ATimeTrialIsWonByFindingEveryWordAgain)
{
    StartTimeTrial();
    ASSERT_EQ(Game().TTStatus, TimeTrial::Running);
    // The list can hold words of neighbouring sections, so only the first section's are dragged.
    // It is copied because finds may change it.
    for (const ListedWord& word : std::vector(Words::comp().wordList))
        if (word.puzzleNum == first)
            DragAcross(word);

    EXPECT_EQ(Game().TTStatus, TimeTrial::Won);
    EXPECT_TRUE(PopupIsDue(popupid::PUZZLE_TIME_TRIAL_WON));
    // The time recorded is the time used. If 60 s were allowed and 45 were left at the last word,
    // it would be 15.
    EXPECT_EQ(Player().getPuzzleTime(first), TextDataCreator::comp().getTTTime(first) - Game().TTTime);
}

TEST_F(Shell, ATimeTrialIsLostEvenWhenASlowFrameJumpsPastItsEnd)
{
    StartTimeTrial();
    EXPECT_FALSE(Game().flashTTTime);
    // Stops about 2 s before the end, when the warning must already be flashing.
    driver.Wait(Game().TTTime - 2);
    EXPECT_TRUE(Game().flashTTTime);

    // One frame takes the clock from about 2 s left to about 3 s past the end. The loss must be
    // noticed although 0 itself was never met, and the time shown must be 0, not negative.
    driver.clock.Advance(5);
    driver.Step();
    EXPECT_EQ(Game().TTStatus, TimeTrial::Lost);
    EXPECT_EQ(Game().TTTime, 0);
    EXPECT_TRUE(PopupIsDue(popupid::PUZZLE_TIME_TRIAL_LOST));
}

TEST_F(Shell, TheStartMenuEndsATimeTrialAndTheNextBeginsAfresh)
{
    StartTimeTrial();
    const int toFind = Words::comp().numfindablewords;
    // One find is made and then abandoned, so a trial that kept old finds would show one word
    // fewer at the end.
    DragAcross(Words::comp().wordList.front());
    LeaveForStartMenu();
    EXPECT_EQ(Game().TTStatus, TimeTrial::None);

    Enter("mainmenubutton");
    Game().TTStatus = TimeTrial::Requested;
    Run("wait 1");
    EXPECT_EQ(Words::comp().numfindablewords, toFind);
}

TEST_F(Shell, TheStartUpAdvertsShowOnceARun)
{
    BeatFirstSection();
    int tries = 0;
    // Fails twice and succeeds at the third try. The game must go on asking until then and not ask
    // a fourth time, so tries stays at 3.
    Game().showPlacement = [&tries](std::string_view) { return ++tries == 3; };
    Player().TapjoyOn = true;
    Run("wait 1.5");
    EXPECT_EQ(tries, 2);
    Run("wait 5");
    EXPECT_EQ(tries, 3);

    Player().ChartBoostOnBootup = true;
    Grid::comp().isInterstitialAvailable = [] { return true; };

    // Not straight after the player was asked for a rating.
    Player().SetGoProgress(100);
    Player().ratethisapptimer = 0;
    // The first round is held back by the request for a rating, the second shows the advert, and
    // the third shows none because this run has had its one.
    for (const bool due : {false, true, false}) {
        Grid::comp().DealWithGoInterstitials();
        FrontEnd::comp().ActionOnMainMenuButtonPressed();
        // Checked before any wait, while the popup can still be found in the queue.
        EXPECT_EQ(Popup::comp().IsQueued(popupid::SHOWING_CHARTBOOST), due);
        Run("wait 2");
        ClosePopups();
    }
}

TEST_F(Shell, TheSecretMessageShowsOnlyWhatWasFound)
{
    // Words count from 0: 1 is "traveller", 10 is "Every" and 59 is "ahead". The others appear as
    // dashes, one for each letter, with their punctuation kept.
    for (const int word : {1, 10, 59})
        Player().SetWordFound(MainSet::sectionWords + word, WordDirectionType::UNKNOWN, "", -1);
    const std::string message = FrontEnd::GetCurrentSecretMessage();
    EXPECT_THAT(message,
                testing::StartsWith("-------, traveller, --- ----- --- --- --------- --- ---- ---. Every ---"));
    EXPECT_THAT(message, testing::EndsWith("-- ahead!"));
}

TEST_F(Shell, MusicNeverRepeatsAPieceAndSoundFollowsThePlayersVolumes)
{
    for (int i = 0; i < 6; ++i) {
        // Emptying the name makes the piece look finished, and the next step must start another.
        // The old name is kept to show that the new one differs.
        const std::string ended = std::exchange(driver.audio.music, "");
        driver.Step();
        EXPECT_THAT(driver.audio.music, testing::AllOf(testing::StartsWith("music"), testing::Ne(ended)));
    }
    Music::Pause();
    // Paused music must not be taken for a piece that has ended, or the next steps would start a
    // new one.
    driver.Step(5);
    EXPECT_FALSE(driver.audio.IsMusicPlaying());
    Player().musicVolume = 0.25f;
    // The volume was changed during the pause, so resuming has to apply the new one.
    Music::Resume();
    EXPECT_EQ(driver.audio.musicVolume, 0.25f);

    std::vector<float> played;
    driver.audio.onEffect = [&played](const AudioClip&, float volume) { played.push_back(volume); };
    Player().sfxVolume = 0.75f;
    // An unknown name must be passed over quietly: the single 0.75 in played comes from "select".
    Sfx::Play("no such sound");
    Sfx::Play("select");
    // The handler refers to the local vector, so it is taken off before that vector goes.
    driver.audio.onEffect = nullptr;
    EXPECT_THAT(played, testing::ElementsAre(0.75f));
}

TEST_F(Shell, TheReviewSheetShowsOnlyOnceTheStoreHasGivenATicket)
{
    std::string log;
    const LogListener listener([&log](LogLevel, std::string_view line) { log += line; });
    // Makes one request and reports whether the sheet came up for it. The log is cleared first, so
    // an earlier sheet cannot count.
    const auto showsSheet = [&](bool storeAvailable) {
        log.clear();
        StandInReviewService::comp().available = storeAvailable;
        RateThisApp::comp().RateNow();
        driver.Step(2);
        return log.find("sheet would show") != std::string::npos;
    };
    EXPECT_FALSE(showsSheet(false));
    // The store can be reached now, but this request only obtains the ticket; the sheet comes with
    // the next one.
    EXPECT_FALSE(showsSheet(true));
    EXPECT_TRUE(showsSheet(true));
}

TEST_F(Shell, TheAnswerToARatingDialogIsPassedOn)
{
    RateThisApp& rating = RateThisApp::comp();
    std::string answers;
    const Connection yes = rating.onRateNowOk.Connect([&answers] { answers += 'Y'; });
    const Connection no = rating.onRateNowCancel.Connect([&answers] { answers += 'N'; });

    AndroidUtils::comp().isAmazonBuild = true;
    for (const bool agrees : {false, true}) {
        StandInDialogs::comp().agreesToRate = agrees;
        rating.RateNow();
        driver.Step(2);
    }
    for (const char* message : {"IOS_RATENOW_CANCEL", "SOMETHING_ELSE", "IOS_RATENOW_OK"})
        NativeMessageHandler::comp().HandleMessage(message);
    // The dialogs give N and then Y. Of the three messages the first gives N, the unknown one
    // nothing and the last Y.
    EXPECT_EQ(answers, "NYNY");
}

class ShellShapeTest : public Shell, public ::testing::WithParamInterface<const char*> {
protected:
    // The size is set before the base class waits for the menu, so every later step sees the game
    // laid out for it.
    void SetUp() override
    {
        Run(fmt::format("size {}", GetParam()));
        Shell::SetUp();
    }

    static Rect Screen() { return Renderers::comp().referenceCamera.View(); }

    // The screen and the pictures are measured in the same units. A picture that is not drawn
    // spans nothing, so nullopt gives false.
    static bool SpansTheScreen(const std::optional<Rect>& drawn)
    {
        return drawn && drawn->x <= Screen().x && drawn->Max().x >= Screen().Max().x;
    }
};

// The start menu's rows of bars reach both sides while they drift and jump back; the buttons that make way for the
// quick column leave the screen whole; the HUD bar runs from side to side.
TEST_P(ShellShapeTest, TheMenuAndTheHudFitTheScreen)
{
    BeatFirstSection();
    const auto& bars = FrontEnd::comp().scenery.mainmenubackgroundbars;
    constexpr int perRow = MenuScenery::barsPerRow;
    constexpr double driftPeriod = 26; // the slowest wave's
    // Looks every half second through one whole period, 52 times in all, so that a gap at any
    // phase of the drift has a chance to show.
    for (double seconds = 0; seconds < driftPeriod; seconds += 0.5) {
        for (int row = 0; row < MenuScenery::barRows; ++row) {
            // A row is judged by the union of its bars, as no single bar has to reach both sides.
            // Bars that draw nothing are left out.
            std::optional<Rect> drawn;
            for (const NuiPicture* bar : std::span(bars).subspan(row * perRow, perRow))
                if (const std::optional<Rect> own = bar->DrawnRect())
                    drawn = drawn ? drawn->Union(*own) : own;
            EXPECT_TRUE(SpansTheScreen(drawn)) << "row " << row << " at " << seconds << " s";
        }
        Run("wait 0.5");
    }

    Run("press goMenuButton\nwait 3");
    for (const NuiButton* button : {FrontEnd::comp().mainMenuButton, FrontEnd::comp().kidsButton}) {
        const std::optional<Rect> drawn = button->DrawnRect();
        // A button passes if it draws nothing or lies wholly outside the screen; even a sliver at
        // the edge fails.
        EXPECT_TRUE(!drawn || drawn->Intersection(Screen()).IsEmpty()) << button->id();
    }

    Run("press goLevelbackButton\nwait 2");
    Enter("mainmenubutton");
    EXPECT_TRUE(SpansTheScreen(Grid::comp().HudBar->DrawnRect()));
}

// The bars that sweep across between the menu and a mode hide the whole screen when the mode changes.
TEST_P(ShellShapeTest, TheSweepCoversTheScreenAsTheModeChanges)
{
    BeatFirstSection();
    // Presses without the wait that Enter adds, which would run past the moment to be looked at.
    PressControl(driver, "mainmenubutton");
    // Goes on one frame at a time and stops at the first with the new status. The limit of 60 ends
    // the loop if the change never comes, and the assertion below then fails.
    for (int frame = 0; frame < 60 && Game().newGameStatus == START_MENU; ++frame)
        driver.Step();
    ASSERT_EQ(Game().newGameStatus, MAP_SELECTION);

    for (const NuiPicture* bar : FrontEnd::comp().fadeBars.Bars()) {
        const std::optional<Rect> drawn = bar->DrawnRect();
        ASSERT_TRUE(drawn);
        // Bars wholly above or below the screen need not reach its sides; those at least partly in
        // sight must.
        const bool inSight = drawn->y < Screen().Max().y && drawn->Max().y > Screen().y;
        EXPECT_TRUE(!inSight || SpansTheScreen(drawn)) << bar->id();
    }
}

// The sizes run from tall phones through a square to a wide window. Each is also its test's name,
// which may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Shapes, ShellShapeTest,
                         ::testing::Values("683x1024", "576x1024", "768x1024", "540x1170", "800x1280", "1000x1000",
                                           "1280x800"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
} // namespace qorn
