// Tutorials: when each lesson comes.
#include "shell/lessons/Tutorials.h"

#include "board/Grid.h"
#include "board/Titles.h"
#include "board/Words.h"
#include "engine/Engine.h"
#include "popups/Popup.h"
#include "progress/Edition.h"
#include "progress/Notifications.h"
#include "progress/PlayerProgress.h"
#include "puzzle/TextDataCreator.h"
#include "shell/Example.h"
#include "shell/hud/Info.h"
#include "support/ConfigHandler.h"

namespace qorn {
namespace {

using enum tutorialid;

bool OnMap()
{
    return Example::comp().gameStatus == GameStatus::MAP_SELECTION || Grid::comp().IsHeadingForMap();
}

bool IsPlayerBusy()
{
    const Grid& grid = Grid::comp();
    return Popup::comp().doingPopup || Example::comp().TTStatus != TimeTrial::None || Titles::comp().IsBoxShowing() ||
           Info::comp().IsGoldenGridRunning() || (!OnMap() && (grid.scrollmode || grid.selection.marked()));
}

bool IsStill()
{
    return Grid::comp().window.IsStill();
}

constexpr float idleSeconds = 5;

bool IsPlayerIdle()
{
    return Grid::comp().TimeDoingNothing.Reached(idleSeconds);
}

bool InMainPuzzle()
{
    return !OnMap() && IsStill() && PlayMode::comp().IsMain();
}

bool InSecondSection()
{
    return InMainPuzzle() && Grid::comp().window.Corner() == MainSet::shape.Origin(Lesson::secondSection);
}

bool IsBeginner()
{
    return PlayMode::comp().IsMain() && !Player().HasPlayerBeatenFirstPuzzle();
}

// The lesson sends the player to the store for more.
bool IsShortOfCoins()
{
    return Edition::Current().store && Player().Coins < Player().getcostperhint();
}

int WordsLeft()
{
    return Words::comp().numfindablewords;
}

// A lesson that comes when its situation has lasted long enough, and waits longer once it has been given.
struct TimedRule {
    tutorialid lesson;
    bool (*counts)(); // its timer runs
    bool (*ready)();  // the moment is right
    float firstWait;  // seconds
    float longerEachTime;
    int timesLonger = 1;
};

// clang-format off
constexpr TimedRule timedRules[] = {
    {FIND_ALL_WORDS_IN_LIST, [] { return !OnMap() && IsStill() && Tutorials::FindAnUnfoundWord(); },
     IsBeginner, 0.5f, 3, std::numeric_limits<int>::max()},
    {HINTS_LESSON_FIRST_PUZZLE, [] { return InMainPuzzle() && WordsLeft() >= 3 && WordsLeft() <= 9; },
     IsBeginner, 5, 3000},
    {MYSTERY_TAXI_REVEAL, InSecondSection,
     [] { return WordsLeft() == 14; }, 1, 3000},
    {MYSTERY_HINT_SECOND_PUZZLE, InSecondSection,
     [] { return WordsLeft() == 13; }, 1, 3000},
    {HINTS_AND_GOLDEN_GRID, [] { return InMainPuzzle() && !Player().touchedhintorgoldengrid && WordsLeft() > 2; },
     IsPlayerIdle, 100, 300},
    {BUY_COINS, [] { return InMainPuzzle() && IsShortOfCoins(); },
     IsPlayerIdle, 2.5f, 600, 3},
    {MAP_VIEW_NAVIGATION, OnMap,
     [] { return true; }, 5, 15},
    {PAUSE_BUTTON, [] { return IsStill() && !Player().touchedpausebutton; },
     IsPlayerIdle, 218, 500},
    {PROGRESS_BUTTON, [] { return IsStill() && !PlayMode::comp().goMode && !Player().touchedprogressbutton; },
     IsPlayerIdle, 348, 600},
    {TIME_BUTTON, [] { return IsStill() && PlayMode::comp().IsMain() && !Player().touchedtimebutton; },
     IsPlayerIdle, 228, 780},
};
// clang-format on

// Of the moments that make a rule ready, only the player's idleness comes with time alone.
void WaitForRule(Countdown& comes, const TimedRule& rule, double secondsLeft)
{
    if (rule.ready == IsPlayerIdle)
        comes.Sooner(std::max(secondsLeft, Grid::comp().TimeDoingNothing.Left(idleSeconds)));
    else if (rule.ready())
        comes.Sooner(secondsLeft);
}

void OpenKidsNeighbours()
{
    for (const int puzzle : {1, 2, 10, 11, 12, 20, 21, 22})
        Player().OpenMiniPuzzle(puzzle);
    if (TextDataCreator::TOVIK)
        for (const int puzzle : {3, 13, 23, 30, 31, 32, 33})
            Player().OpenMiniPuzzle(puzzle);
}

// A row of three, a cross of five or a square of nine.
void OpenMainNeighbours()
{
    constexpr int row = MainSet::sectionsAcross;
    constexpr std::pair<int, int> offsetsAbove[] = {{1, 1}, {row, 3}, {row + 1, 7}, {row - 1, 7}};

    const int wanted = ConfigInt("InitialOpenedPuzzles");
    for (const auto& [offset, above] : offsetsAbove) {
        if (wanted > above) {
            Player().OpenMiniPuzzle(MainSet::firstSection + offset);
            Player().OpenMiniPuzzle(MainSet::firstSection - offset);
        }
    }
}

} // namespace

void Tutorials::LookToSeeIfATutorialShouldBeStarted()
{
    triggerComes.Stop(); // each trigger that counts says afresh when it comes
    if (Example::comp().gameStatus == GameStatus::START_MENU || IsPlayerBusy())
        return;
    const double dt = Time().exactDeltaTime;
    if (OnMap()) {
        OpenFirstNewSections();
        TeachUnlocking(dt);
    } else {
        TeachMovingOn(dt);
    }
    RunTimedRules(dt);
}

void Tutorials::RunTimedRules(double dt)
{
    if (InMainPuzzle() && !IsShortOfCoins())
        TriggerOf(BUY_COINS).timesQueued = 0;

    for (const TimedRule& rule : timedRules) {
        Trigger& trigger = TriggerOf(rule.lesson);
        if (trigger.retired || !rule.counts())
            continue;
        trigger.timer.Add(dt);
        const auto times = static_cast<float>(std::min(trigger.timesQueued, rule.timesLonger));
        const float wait = rule.firstWait + times * rule.longerEachTime;
        if (trigger.timer.Reached(wait) && rule.ready()) {
            QueueATutorial(rule.lesson);
            ++trigger.timesQueued;
            trigger.timer.Reset();
        }
        WaitForRule(triggerComes, rule, trigger.timer.Left(wait));
    }
}

// For a player who stays where there is nothing left to find. The kids puzzles do not scroll.
void Tutorials::TeachMovingOn(double dt)
{
    const bool kids = PlayMode::comp().kidsMode;
    const tutorialid lesson = kids ? PINCH_FOR_MAP : TWO_FINGER_SCROLL;
    Trigger& trigger = TriggerOf(lesson);
    if (trigger.retired || PlayMode::comp().goMode)
        return;

    if (!IsStill()) {
        trigger.timer.Reset(-30);
    } else if (WordsLeft() > 0) {
        trigger.timer.Reset();
    } else {
        trigger.timer.Add(dt);
        if (trigger.timer.Reached(5)) {
            QueueATutorial(lesson);
            trigger.timer.Reset(kids ? -10 : -5);
        }
        triggerComes.Sooner(trigger.timer.Left(5));
    }
}

// The reward for the first puzzle, given whether or not lessons are wanted.
void Tutorials::OpenFirstNewSections()
{
    PlayerProgress& player = Player();
    const bool kids = PlayMode::comp().kidsMode;
    if (PlayMode::comp().goMode || !player.HasPlayerBeatenFirstPuzzle() || player.AreFirstNewPuzzlesOpen() ||
        std::exchange(kids ? openedKidsPuzzles : openedSections, true))
        return;

    if (kids) {
        OpenKidsNeighbours();
    } else {
        player.ShowHintPopup = false; // hints cost coins from now on, so the next one asks again
        OpenMainNeighbours();
    }
    QueueATutorial(OPENED_NEW_SECTIONS);
    LocalNotifications::PlanAfresh();
}

// Comes back until the player has opened a section with tokens.
void Tutorials::TeachUnlocking(double dt)
{
    Trigger& trigger = TriggerOf(ONLY_LOCKED_SECTIONS1);
    if (trigger.retired || !PlayMode::comp().IsMain() || !Player().OnlyLockedSectionsAvailable())
        return;
    trigger.timer.Add(dt);
    const float wait = trigger.timesQueued == 0 ? 1.0f : 20.0f;
    if (trigger.timer.Reached(wait)) {
        QueueATutorial(ONLY_LOCKED_SECTIONS1);
        ++trigger.timesQueued;
        trigger.timer.Reset();
    }
    triggerComes.Sooner(trigger.timer.Left(wait));
}

} // namespace qorn
