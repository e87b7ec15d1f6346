/*
 * Plays the word puzzle through the screen, with drags and taps at pixels worked out from the
 * board. NextToFind picks a word from the list in Words, DragAcross draws over it and reads from
 * the same list whether it was found, and Dismiss clears away popups, lessons and dialogs. Solve
 * takes turns between these until no word is left. Frames run in between, so list entries are
 * looked up afresh after a drag.
 */
#include "drive/Play.h"

#include "board/Grid.h"
#include "board/Words.h"
#include "drive/Controls.h"
#include "drive/Script.h"
#include "drive/State.h"
#include "popups/Popup.h"
#include "shell/Example.h"
#include "shell/hud/Info.h"
#include "shell/lessons/Tutorials.h"
#include "support/TextUtils.h"
#include "ui/Inspection.h"
#include "ui/canvas/Canvas.h"

namespace qorn {
namespace {

constexpr double patienceSeconds = 300;
constexpr double readingSeconds = 0.5; // a lesson's box has slid in by then

// One that has no close button is left by its first button, or ends by itself.
void AnswerPopup(Driver& driver)
{
    const Popup& popup = Popup::comp();
    // A popup not yet ready for input is left alone; Dismiss comes round again.
    if (popup.popupStatus != popupstatus::WAITING_FOR_INPUT)
        return;
    // With the rule Ignore the close button is not even tried, and \"popupbutton\" comes first,
    // then \"nobutton\".
    const bool closes = PopupKind::Of(popup.popupID).closeRule != PopupKind::CloseRule::Ignore;
    if (!(closes && PressIfThere(driver, "popupxbutton")) && !PressIfThere(driver, "popupbutton"))
        PressIfThere(driver, "nobutton");
}

// A dialog's last button is the one that declines or closes. On the cross-promotion page it would be a tile.
void AnswerCanvas(Driver& driver)
{
    if (const auto buttons = PressableControls(); !buttons.empty() && !PressIfThere(driver, "moreGamesClose"))
        driver.Tap(buttons.back().pixel);
}

void AnswerLesson(Driver& driver)
{
    // This lesson is answered by a tap on the second section itself, not by the close button.
    if (Tutorials::comp().tutorialID == tutorialid::PLAY_NEWLY_OPENED)
        driver.Tap(Grid::comp().PixelOfSection(Lesson::secondSection));
    else
        PressIfThere(driver, "tutorialxbutton");
}

void WaitForBoard(Driver& driver)
{
    const Grid& grid = Grid::comp();
    // Only when the view has reached its aim and stands still do the pixels worked out for cells
    // hold for the next drag. Running out of time is not reported here, so callers go on
    // regardless.
    driver.WaitUntil([&] { return IsOnStartMenu() || (grid.viewMode == grid.viewModeAim && grid.window.IsStill()); },
                     patienceSeconds);
}

const ListedWord* Listed(const PuzzleWord* word)
{
    // The result points into the list and is good only until the list changes. Null means that the
    // word is not listed.
    const std::vector<ListedWord>& list = Words::comp().wordList;
    const auto entry = std::ranges::find(list, word, &ListedWord::word);
    return entry == list.end() ? nullptr : &*entry;
}

void RequirePuzzle()
{
    if (!IsPuzzleInView())
        throw DriveError("no puzzle is in view");
}

constexpr Command commands[] = {
    {"find", [](Driver& driver, Arguments& arguments) { FindWord(driver, arguments.Rest()); }},
    {"solve", [](Driver& driver, Arguments&) { Solve(driver); }},
    {"dismiss", [](Driver& driver, Arguments&) { Dismiss(driver); }},
};

} // namespace

bool IsOnStartMenu()
{
    return Example::instance() && Example::comp().gameStatus == GameStatus::START_MENU;
}

bool IsPuzzleInView()
{
    return Example::instance() && Example::comp().gameStatus == GameStatus::PLAYING_GAME &&
           !Grid::comp().IsHeadingForMap();
}

// The frame between two popups or lessons counts as busy too.
bool IsAnythingInTheWay()
{
    const Popup& popup = Popup::comp();
    return !popup.IsIdle() || popup.backToMapModeFlag || !Tutorials::comp().IsIdle() ||
           Info::comp().IsPowerUpRunning() || CanvasOverlay::IsModalShowing();
}

const PuzzleWord* NextToFind()
{
    if (!IsPuzzleInView())
        return nullptr;
    // The first findable word is taken, but any secret one after it replaces it, and the last
    // secret one wins: from A, secret B, C, secret D the result is D.
    const PuzzleWord* next = nullptr;
    for (const ListedWord& entry : Words::comp().wordList)
        if (entry.IsFindable() && (!next || entry.IsSecret()))
            next = entry.word;
    return next;
}

bool DragAcross(Driver& driver, const PuzzleWord* word)
{
    const Grid& grid = Grid::comp();
    if (const auto& marked = grid.selection.marked())
        driver.Tap(grid.PixelOfCell(marked->start)); // takes back a letter that waits for a second tap
    if (const ListedWord* entry = Listed(word))
        driver.Drag(grid.PixelOfCell(entry->place.start), grid.PixelOfCell(entry->place.end));
    // Looked up again because the frames of the drag may have changed the list. A word no longer
    // listed counts as not found.
    const ListedWord* entry = Listed(word);
    return entry && entry->IsFound();
}

void FindWord(Driver& driver, std::string_view word)
{
    RequirePuzzle();
    WaitForBoard(driver);
    const std::string wanted = ToUpper(word);
    const std::vector<ListedWord>& list = Words::comp().wordList;
    // Matches the word as shown or its letters alone, both against the upper-case form of what was
    // asked.
    const auto entry = std::ranges::find_if(list, [&](const ListedWord& listed) {
        return listed.IsFindable() && (listed.word->text == wanted || listed.word->letters == wanted);
    });
    if (entry == list.end())
        throw DriveError("{} is not among the words left to find", wanted);
    if (!DragAcross(driver, entry->word))
        throw DriveError("dragging across {} did not find it", wanted);
}

void Solve(Driver& driver)
{
    RequirePuzzle();
    while (NextToFind()) {
        // Clearing the way runs frames, so the word is asked for again afterwards and may be null
        // by then. A drag spoiled by a popup or lesson is simply tried again on the next round.
        Dismiss(driver);
        // A lesson or popup may begin under the finger; anything else that spoils a drag is a fault.
        if (const PuzzleWord* word = NextToFind(); word && !DragAcross(driver, word) && !IsAnythingInTheWay())
            throw DriveError("dragging across {} did not find it", word->text);
    }
}

void Dismiss(Driver& driver)
{
    if (!Example::instance())
        return;
    // Only the reading pauses are counted, not the waits for the board, so the limit is 300 / 0.5
    // = 600 rounds.
    for (double waited = 0; waited < patienceSeconds; waited += readingSeconds) {
        WaitForBoard(driver);
        // Watches for 6 frames, so that something about to begin is not missed; only a quiet
        // stretch of that length ends the job.
        if (!driver.WaitUntil(IsAnythingInTheWay, 0.1))
            return;
        driver.Wait(readingSeconds);
        // A modal canvas is answered before a popup, and a popup before a lesson. When none of
        // them shows, as while a power-up runs, the round only waits.
        if (CanvasOverlay::IsModalShowing())
            AnswerCanvas(driver);
        else if (Popup::comp().doingPopup)
            AnswerPopup(driver);
        else if (Tutorials::comp().IsShowing())
            AnswerLesson(driver);
    }
    throw DriveError("something will not go: {}", ReadState(driver).dump());
}

std::span<const Command> PlayCommands()
{
    return commands;
}

} // namespace qorn
