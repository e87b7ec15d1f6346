// What a finger does on the board. On the letters it selects, or scrolls once it has been held still; on the map it
// pans or picks a section.
#include "board/Grid.h"

#include "board/Titles.h"
#include "engine/Engine.h"
#include "popups/Popup.h"
#include "progress/PlayerProgress.h"
#include "puzzle/PlayMode.h"
#include "shell/Example.h"
#include "shell/Renderers.h"
#include "shell/Sfx.h"
#include "shell/lessons/Tutorials.h"
#include "ui/NuiHelper.h"

namespace qorn {
namespace {

// Turns the touches of one finger into selecting, scrolling, panning or picking, and a pinch into
// a change of view. TouchBegan fills the gesture, including the view it began in, and the later
// handlers work from that. On the letters, TakesHold decides at each report whether the finger
// selects or scrolls, and scrollmode carries that decision to the next report until TouchEnded
// clears it.
constexpr double holdSeconds = 0.5;
constexpr float holdSlack = 20;
constexpr float surelySelecting = 50; // a finger that has strayed so far never scrolls
constexpr float tapSlack = 10;

Vec2 PointOf(const CustomTouch& touch)
{
    return NuiHelper::ConvertTouchPosToOrthoPos(touch.position, Renderers::comp().referenceCamera.ViewSize());
}

// The same spot of the screen, as the grid camera sees it.
Vec2 OnBoard(Vec2 point)
{
    const Renderers& renderers = Renderers::comp();
    return renderers.gridCamera.camera.ScreenToWorld(renderers.referenceCamera.WorldToScreen(point));
}

bool MayScroll()
{
    return PlayMode::comp().IsMain() && Player().HasPlayerBeatenFirstPuzzle() &&
           Example::comp().TTStatus == TimeTrial::None;
}

} // namespace

// Takes the larger of the two axes, so the limits describe a square: a finger 15 across and 18
// down has strayed 18, within holdSlack but beyond tapSlack.
float Grid::Gesture::Strayed(Vec2 point) const
{
    return std::max(std::abs(point.x - initialtouchpos.x), std::abs(point.y - initialtouchpos.y));
}

Vec2 Grid::Gesture::Follow(Vec2 point)
{
    // Both points are converted with the camera as it is now, so a camera that has moved since the
    // last call adds nothing to the step.
    return OnBoard(point) - OnBoard(std::exchange(touchpos, point));
}

void Grid::TouchBegan(const CustomTouch& touch)
{
    timesincegridtouched.Reset();
    TimeDoingNothing.Reset();
    Player().suppressbanners = false;

    const Vec2 point = PointOf(touch);
    gesture = {.initialtouchpos = point,
               .touchpos = point,
               .currenttouchpos = point,
               .firsttouchtime = Time().time,
               .modeWhenBegun = viewMode};
    if (!IsTouching(puzzleView))
        return;

    scrollmode = false;
    window.Catch();
    selection.Press(Letters().CellAt(OnBoard(point)));
    Sfx::Play("selectletter");
}

void Grid::TouchMoved(const CustomTouch& touch)
{
    const Vec2 point = PointOf(touch);
    if (IsTouching(mapView) && zoom.IsZoomedIn() && !Tutorials::comp().doingTutorial)
        zoom.PanBy(gesture.Follow(point));
    if (!IsTouching(puzzleView))
        return;

    // Latched for the whole touch: a finger that strays 60 and comes back still cannot scroll.
    gesture.noscrollmodethistouch |= gesture.Strayed(point) > surelySelecting;
    if (TakesHold(point)) {
        selection.Clear();
        window.Drag(gesture.Follow(point));
    } else {
        selection.DragTo(Letters().CellAt(OnBoard(point)));
        gesture.currenttouchpos = point;
    }
}

void Grid::TouchHeld(const CustomTouch& touch)
{
    if (IsTouching(puzzleView) && TakesHold(PointOf(touch)))
        window.Drag({});
}

// Whether the finger has hold of the window in this frame.
bool Grid::TakesHold(Vec2 point)
{
    // A finger 12 away after 0.6 seconds takes hold; after 0.4 seconds it does not yet. Once
    // scrolling, distance no longer matters, but MayScroll is asked again each time.
    const bool heldStill = !gesture.noscrollmodethistouch && gesture.Strayed(point) < holdSlack &&
                           Time().time - gesture.firsttouchtime > holdSeconds;
    scrollmode = gesture.currentlytouching = (scrollmode || heldStill) && MayScroll();
    if (scrollmode)
        scrollmodetouchingpos = point;
    return scrollmode;
}

void Grid::TouchEnded(const CustomTouch& touch)
{
    if (IsTouching(puzzleView)) {
        if (std::exchange(scrollmode, false))
            window.Fling();
        if (selection.Lift())
            Sfx::Play("InCorrect1");
    } else if (IsTouching(mapView) && gesture.Strayed(gesture.touchpos) < tapSlack &&
               !Titles::comp().BoxCovers(PointOf(touch))) {
        TapMap(Icons().IconAt(OnBoard(PointOf(touch))));
    }
}

void Grid::Pinched()
{
    // On the map a pinch only zooms out; it never leads back to the letters.
    if (IsHeadingForMap()) {
        if (zoom.IsZoomedIn())
            zoom.ZoomOut();
    } else if (Example::comp().gameStatus == GameStatus::PLAYING_GAME && !Popup::comp().doingPopup &&
               !PlayMode::comp().goMode && Player().HasPlayerBeatenFirstPuzzle()) {
        SetMapMode();
        Tutorials::comp().SetALessonsTimer(tutorialid::PINCH_FOR_MAP, 0);
    }
}

} // namespace qorn
