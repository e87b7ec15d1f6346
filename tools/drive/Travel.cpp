/*
 * Finds its way by looking again after each move instead of following a fixed route. Pursue clears
 * popups, tests the goal and takes one step, round after round; the start menu, a section, a
 * scroll position and the name mode are each reached by handing it a test and a step. A step may
 * therefore fall short or find its button gone, as the next round starts from what is then true.
 * WalkMenus is the exception, a plain run of presses that leaves its caller to see where it led.
 */
#include "drive/Travel.h"

#include "board/Grid.h"
#include "board/Titles.h"
#include "board/Words.h"
#include "drive/Controls.h"
#include "drive/Play.h"
#include "drive/State.h"
#include "popups/Popup.h"
#include "progress/PlayerProgress.h"
#include "puzzle/TextDataCreator.h"
#include "shell/FrontEnd.h"
#include "shell/boot/Splash.h"
#include "support/TextHandler.h"
#include "ui/Inspection.h"

namespace qorn {
namespace {

constexpr int mostSteps = 60;
constexpr double animationSeconds = 1; // in which the title box rises, the map zooms or a page comes up

bool PressCaption(Driver& driver, std::string_view key)
{
    const std::vector<VisibleText> texts = VisibleTexts();
    // The whole text must equal the message, and the first such text is tapped.
    const auto caption = std::ranges::find(texts, Message(key), &VisibleText::text);
    if (caption != texts.end())
        driver.Tap(caption->pixels.Centre());
    return caption != texts.end();
}

void WaitForTokens(Driver& driver)
{
    // The clock is set ahead instead of waiting the time out: with 600 seconds to go, it jumps ten
    // minutes. One call may not bring enough tokens; the next step then calls again.
    driver.clock.SetNow(driver.clock.Now() + std::chrono::seconds(Player().TimeToNewToken[0]));
    driver.Wait(1);
}

// Makes one move, chosen from what is showing. From inside another section the usual way is a
// pinch out to the map, a tap on the section, then the tick in its title box.
void StepTowardsSection(Driver& driver, int section)
{
    const Grid& grid = Grid::comp();
    const bool picked = Titles::comp().IsBoxShowing() && grid.CurrentSection() == section;
    const bool zoomed = PlayMode::comp().IsMain() && grid.zoom.mapzoomMode > 0;
    // A locked section that costs more than the player has is waited for before anything is
    // pressed.
    if (Player().IsThisPuzzleLocked(section) && Player().Tokens < TextDataCreator::comp().getTokenCost(section))
        return WaitForTokens(driver);

    if (picked)
        PressIfThere(driver, "titleboxtickButton");
    else if (Titles::comp().IsBoxShowing())
        PressIfThere(driver, "titleboxxButton");
    else if (!grid.IsHeadingForMap() || zoomed)
        driver.Pinch();
    else
        driver.Tap(grid.PixelOfSection(section));
    driver.Wait(animationSeconds);
}

// The finger holds still to take hold of the letters, and again before it lifts, so as not to fling them.
void DrawWindowAlong(Driver& driver, GridCell cells)
{
    constexpr int last = MainSet::sectionSide - 1;
    constexpr int frames = 8;
    // The finger moves against the window, and the grip is chosen so that both ends stay within
    // cells 0 to last. With a side of 13, a request for 20, -4 is cut to 12, -4: the finger goes
    // down at 12, 0 and lifts at 0, 4. The remainder is left to further drags.
    const GridCell move{std::clamp(cells.x, -last, last), std::clamp(cells.y, -last, last)};
    const GridCell grip{std::max(move.x, 0), std::max(move.y, 0)};
    const Vec2 from = Grid::comp().PixelOfCell(grip);
    const Vec2 to = Grid::comp().PixelOfCell(grip - move);

    driver.fingers.Press(TouchTracker::mouse, from);
    driver.Wait(0.6);
    for (int frame = 1; frame <= frames; ++frame) {
        // The way is covered in eight equal parts with a step of the game after each, so it sees a
        // drag and not a jump.
        driver.fingers.Move(TouchTracker::mouse, from + (to - from) * (static_cast<float>(frame) / frames));
        driver.Step();
    }
    driver.Wait(0.2);
    driver.fingers.Release(TouchTracker::mouse);
    driver.Step(2);
}

} // namespace

void Pursue(Driver& driver, std::string_view goal, const std::function<bool()>& reached,
            const std::function<void()>& step)
{
    for (int steps = 0; steps < mostSteps && !driver.HasQuit(); ++steps) {
        // Popups go before the test, so a goal counts only once they have been dismissed. If it
        // already holds, no step is taken.
        Dismiss(driver);
        if (reached())
            return;
        step();
    }
    // Reached when the steps run out or the game quits. The full state goes into the message, to
    // show where it got stuck.
    throw DriveError("cannot {}: {}", goal, ReadState(driver).dump());
}

void GoToStartMenu(Driver& driver)
{
    constexpr double bootSeconds = 120;
    // Popups can be asked about only after booting, so this wait has to come before Pursue.
    if (!driver.WaitUntil([] { return Example::instance() && !Splash::instance(); }, bootSeconds))
        throw DriveError("the game does not get past its splash");

    // Whichever mode its last button chose: closing the kids store leaves the kids mode set, as a player cannot see.
    const auto isReady = [] {
        const FrontEnd& menu = FrontEnd::comp();
        return IsOnStartMenu() && !menu.IsQuickColumnOpen() && !menu.fadeBars.IsSweeping() &&
               FindControl("mainmenubutton") && FindControl("goMenuButton");
    };
    // On the start menu but not ready, it goes back from an open page if there is a button for
    // that; from elsewhere it leaves through the pause menu.
    Pursue(driver, "reach the start menu", isReady, [&] {
        if (IsOnStartMenu())
            PressIfThere(driver, "goLevelbackButton");
        else
            WalkMenus(driver, {"mainmenuMess", "yesMess"});
        driver.Wait(animationSeconds);
    });
}

void WalkMenus(Driver& driver, std::initializer_list<std::string_view> captions)
{
    // The second button is tried only if the first is not there. With neither, nothing happens and
    // nothing is thrown.
    if (!PressIfThere(driver, "pauseButton") && !PressIfThere(driver, "salepauseButton"))
        return;
    for (const std::string_view caption : captions) {
        driver.Wait(animationSeconds);
        // Stops at the first caption not found, so that later ones are not pressed on the wrong
        // page.
        if (!PressCaption(driver, caption))
            return;
    }
    driver.Wait(animationSeconds);
}

void EnterSection(Driver& driver, int section)
{
    const GridCell origin = (PlayMode::comp().kidsMode ? KidsSet::shape : MainSet::shape).Origin(section);
    const auto isThere = [&] {
        // The window's corner alone does not settle it: the section must be unlocked as well.
        return IsPuzzleInView() && Grid::comp().window.Corner() == origin && !Player().IsThisPuzzleLocked(section);
    };
    Pursue(driver, fmt::format("enter section {}", section), isThere, [&] { StepTowardsSection(driver, section); });
}

void ScrollTo(Driver& driver, GridCell corner)
{
    const ScrollWindow& window = Grid::comp().window;
    Pursue(
        driver, fmt::format("scroll to {}, {}", corner.x, corner.y), [&] { return window.Corner() == corner; },
        [&] { DrawWindowAlong(driver, corner - window.Corner()); });
}

void SetNameMode(Driver& driver, bool on)
{
    // The box is pressed only while the mode differs, so a mode that is already right is left
    // alone.
    Pursue(
        driver, "switch between words and names", [&] { return Words::comp().nameMode == on; },
        [&] { PressIfThere(driver, "wordbox"); });
}

} // namespace qorn
