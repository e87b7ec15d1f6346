// Going between the puzzle and the map, and picking a section there.
#include "board/Grid.h"

#include "board/Approach.h"
#include "board/Titles.h"
#include "board/Words.h"
#include "engine/Engine.h"
#include "popups/Popup.h"
#include "progress/Notifications.h"
#include "progress/PlayerProgress.h"
#include "puzzle/TextDataCreator.h"
#include "shell/AndroidQuit.h"
#include "shell/Example.h"
#include "shell/RateThisApp.h"
#include "shell/Renderers.h"
#include "shell/Sfx.h"
#include "shell/hud/Info.h"
#include "shell/lessons/Tutorials.h"
#include "support/ConfigHandler.h"

namespace qorn {
namespace {

// Moves the board between letters and map, and lets the player pick, buy and open a section.
// viewModeAim says where the view is going and viewMode where it is; SetMapMode and SetPuzzleMode
// set the aim, and DealWithToggleViewMode, which needs calling in each frame, closes the gap and
// does the work of arriving. A tap on the map moves the window to a section and may open the title
// box, while SetPuzzleMode takes payment if that section is locked. Reaching the map is also a
// moment for a rating request or an advert.
constexpr float viewsPerSecond = 3;
constexpr GridCell firstIcon = MainSet::shape.PlaceOf(MainSet::firstSection);

// The tests run from strongest to weakest: a lock hides all else, and the status counts only for
// sections that are not complete. HeadingFor keeps the same order, so icon and heading agree.
SectionMap::Icon IconFor(int section)
{
    using enum SectionMap::Icon;
    const PlayerProgress& player = Player();
    if (player.IsThisPuzzleLocked(section))
        return Locked;
    if (!player.IsSectionComplete(section))
        return player.GetStatusOfThisPuzzle(section) == SectionStatus::None ? Open : Started;
    if (PlayMode::comp().kidsMode)
        return Starred;
    // Meeting the target exactly is enough: 90 against a target of 90 is in time. The star also
    // needs a difficulty above 0.
    const bool inTime = player.getPuzzleTime(section) <= TextDataCreator::comp().getTTTime(section);
    return player.difficulty > 0 && inTime ? Starred : Complete;
}

Titles::Heading HeadingFor(int section)
{
    using enum Titles::Heading;
    if (Player().IsThisPuzzleLocked(section))
        return Unlock;
    if (Player().IsSectionComplete(section))
        return View;
    return Player().GetStatusOfThisPuzzle(section) == SectionStatus::None ? Play : Continue;
}

bool IsSaleOn()
{
    return Player().IsSaleRunning() || Player().IsSpecialOfferRunning();
}

// The map's pause button tells of a sale.
void ShowPauseButton(bool onMap)
{
    const bool sale = onMap && !PlayMode::comp().kidsMode && IsSaleOn();
    Info::comp().pauseButton->SetHiddenRecursive(sale);
    Info::comp().salepauseButton->SetHiddenRecursive(!sale);
}

// The map has no use for power-ups.
void SetHudAndBackKey(bool onMap)
{
    AndroidQuit::comp().mapMode = onMap;
    AndroidQuit::comp().mainMenu = false;

    Info& hud = Info::comp();
    hud.topTouchButtonsContainer->SetLockedRecursive(onMap);
    // Has to follow the recursive lock, which would otherwise lock the pause buttons again.
    hud.pauseButton->SetLockedRecursive(false);
    hud.salepauseButton->SetLockedRecursive(false);
    ShowPauseButton(onMap);
}

// Until the first section is complete, any tap lands on that.
std::optional<GridCell> ForcedPick()
{
    // An empty result leaves the choice to the tap. In kids mode the tap is forced only while this
    // puzzle is still locked.
    constexpr int firstKidsPuzzleForSale = 3;
    if (Player().HasPlayerBeatenFirstPuzzle())
        return std::nullopt;
    if (!PlayMode::comp().kidsMode)
        return firstIcon;
    return Player().IsThisPuzzleLocked(firstKidsPuzzleForSale) ? std::optional(GridCell{}) : std::nullopt;
}

} // namespace

// Sets both ends at once. When they are equal, AnimateView has nothing to do, so its arrival work,
// such as hiding containers, is left to the caller.
void Grid::setViewMode(float mode, float modeaim)
{
    viewMode = mode;
    viewModeAim = modeaim;
}

void Grid::SetMapMode()
{
    Sfx::Play("zoom");
    viewModeAim = mapView;
    Example::comp().updateTimeFlag = false;
    SetHudAndBackKey(true);

    // A scrolled window can straddle sections. It snaps to the origin of the one that holds its
    // corner, so that the map starts from a single section.
    MoveWindowTo(Shape().Origin(Shape().SectionAt(window.Corner())));
    selection.Clear();
    RefreshWindow();
}

void Grid::ShowWhetherOnSale()
{
    ShowPauseButton(IsHeadingForMap());
}

void Grid::SetPuzzleMode()
{
    if (!Player().AskedAboutNotifications && Player().HasPlayerBeatenFirstPuzzle()) {
        LocalNotifications::RegisterForNotifications();
        Player().SetAskedAboutNotifications();
    }

    const bool quick = PlayMode::comp().goMode;
    // Checked before anything changes, so a player who can't pay stays on the map with only a
    // popup opened. Quick play skips the lock.
    if (!quick && Player().IsThisPuzzleLocked(CurrentSection()) && !PayForSection())
        return;

    Sfx::Play("zoom");
    viewModeAim = puzzleView;
    if (quick)
        viewMode = 0.001f; // there is no map to zoom from: arrive in the next frame
    SetgridContainerHiddenRecursive(false);
    puzzleBackgroundContainer->SetHiddenRecursive(false);

    Example::comp().gameStatus = GameStatus::PLAYING_GAME;
    Example::comp().updateTimeFlag = true;
    SetHudAndBackKey(false);
    selection.Clear();
    Words::comp().Refresh();
}

// When the player cannot, a popup says how to get what is missing.
bool Grid::PayForSection()
{
    if (PlayMode::comp().kidsMode) {
        Popup::comp().Open(popupid::STORE_SPECIALS);
        return false;
    }

    const int cost = TextDataCreator::comp().getTokenCost(CurrentSection());
    // The exact price is enough: with 3 tokens a cost of 3 leaves 0, while a cost of 4 opens the
    // popup.
    if (Player().Tokens < cost) {
        Popup::comp().Open(popupid::NOT_ENOUGH_TOKENS);
        return false;
    }

    Player().SetTokens(Player().Tokens - cost);
    Player().OpenMiniPuzzle(CurrentSection());
    Tutorials::comp().Retire(tutorialid::ONLY_LOCKED_SECTIONS1);
    Popup::comp().restartTimerFlag = true;
    RefreshWindow();
    return true;
}

void Grid::DealWithToggleViewMode()
{
    AnimateView(Time().deltaTime);
    AnimateZoom(Time().deltaTime);
}

void Grid::AnimateView(float dt)
{
    if (viewMode == viewModeAim)
        return;
    // True only in the first frame of leaving, before viewMode moves, so the map is shown and its
    // icons renewed once per departure.
    if (viewMode == puzzleView) {
        map.SetHidden(!Player().HasPlayerBeatenFirstPuzzle());
        SetMapModeIconTextures();
    }

    viewMode = Approach(viewMode, viewModeAim, viewsPerSecond * dt);
    // The arrival below depends on Approach landing exactly on the aim. It then runs once, since
    // the next frame returns at the top.
    if (viewMode != viewModeAim)
        return;
    if (IsHeadingForMap()) {
        ArriveAtMap();
    } else {
        startNavButtons();
        map.SetHidden(true);
    }
}

void Grid::ArriveAtMap()
{
    SetgridContainerHiddenRecursive(true);
    navButtonsContainer->SetHiddenRecursive(true);
    puzzleBackgroundContainer->SetHiddenRecursive(true);

    onMapReached();
    // An advert is due only from the second completed section on, but TakeABreak may ask for a
    // rating before that.
    TakeABreak(Player().GetNumberOfSectionsCompleted() > 1);
}

// As wide as the screen, as on the map.
float Grid::ShownWidth()
{
    const Camera& camera = Renderers::comp().gridCamera.camera;
    // The viewport's width is a fraction of the screen, so dividing extends the view to the full
    // screen: 400 units in half the width make 800.
    return camera.ViewSize().x / camera.viewport.width;
}

void Grid::AnimateZoom(float dt)
{
    if (!PlayMode::comp().IsMain())
        return zoom.Fit(KidsSet::sectionsAcross);
    // The zoom's countdown stands still while a lesson or the title box is showing.
    if (!Tutorials::comp().IsShowing() && !Titles::comp().IsBoxShowing())
        zoom.CountDown(Time().exactDeltaTime);
    zoom.SetShownWidth(ShownWidth());
    // The map's mesh follows the zoom in the next frame, so a zoom that starts or ends in this one has a frame more
    // to show.
    const bool moving = zoom.IsMoving();
    zoom.Advance(dt, CurrentIcon());
    if (moving || zoom.IsMoving())
        Wake().StayAwake();
}

void Grid::SetMapModeIconTextures()
{
    if (PlayMode::comp().goMode)
        return;
    for (int section = 0; section < Shape().Sections(); ++section)
        map.SetIcon(Shape().PlaceOf(section), IconFor(section));
}

void Grid::TapMap(GridCell icon)
{
    // The finger that closes the title box lifts over the map too.
    constexpr double deafSeconds = 0.25;
    if (Time().time - Titles::comp().titleboxdismissedtime < deafSeconds)
        return;
    Tutorials& lessons = Tutorials::comp();
    // Of the lessons, only this one lets the map take taps.
    if (lessons.doingTutorial && lessons.tutorialID != tutorialid::PLAY_NEWLY_OPENED)
        return;

    Sfx::Play("select");
    // Compared before MoveWindowTo below, after which the tapped icon would already be the current
    // one.
    bool changed = !Titles::comp().IsBoxShowing() || icon != CurrentIcon();
    if (const std::optional<GridCell> forced = ForcedPick()) {
        // Until the first section is complete, a tap only jumps in on it, and opens no title box.
        icon = *forced;
        zoom.mapzoomMode = 1;
        changed = false;
    }
    if (lessons.doingTutorial) {
        constexpr GridCell newlyOpened = MainSet::shape.PlaceOf(Lesson::secondSection);
        // Whatever was tapped, the newly opened section is picked. The exchange gives the icon
        // really tapped: the right one completes the lesson, another one doesn't count as a
        // change.
        if (std::exchange(icon, newlyOpened) == newlyOpened)
            lessons.processXButtonPress();
        else
            changed = false;
    }

    // Turns an icon's place into a board cell: with a section side of 10, icon (2, 1) puts the
    // window at (20, 10).
    MoveWindowTo(icon * Shape().sectionSide);
    // Outside kids mode, a tap on the current section still opens the box if the map is zoomed
    // out.
    if (changed || !(PlayMode::comp().kidsMode || zoom.IsZoomedIn()))
        ShowTitleBox();
}

void Grid::ShowTitleBox()
{
    zoom.ZoomIn();
    RefreshWindow();

    const int cost = TextDataCreator::comp().getTokenCost(CurrentSection());
    const Titles::Heading heading = HeadingFor(CurrentSection());
    tokenTipLabel->SetText(Titles::PriceText(cost, false));
    // A price goes along only with the heading that asks for one; otherwise it is 0.
    Titles::comp().SwitchOnTitleBox(heading, heading == Titles::Heading::Unlock ? cost : 0);
    Tutorials::comp().SetALessonsTimer(tutorialid::MAP_VIEW_NAVIGATION, -30);
}

void Grid::DealWithGoInterstitials()
{
    constexpr float secondsBetween = 300;
    // The timer restarts only when an advert was queued. If a rating request came first or none
    // was available, the break stays due and the next call tries again.
    if (TakeABreak(timesincelastGoInterstitial.Reached(secondsBetween)))
        timesincelastGoInterstitial.Reset();
}

// Between puzzles the player may be asked for a rating, or else shown an advert. True when an advert was queued.
bool Grid::TakeABreak(bool advertDue)
{
    // Reading the excuse uses it up, so it covers a single break. It holds back the rating request
    // as well as the advert.
    const bool excused = std::exchange(suppressChartboostThisTime, false);
    rateThisAppFlag = !excused && DealWithRateThisApp();
    if (excused || rateThisAppFlag || !advertDue || Player().GetNoAdverts() || !isInterstitialAvailable())
        return false;
    Popup::comp().QueueAPopup(popupid::SHOWING_CHARTBOOST);
    return true;
}

bool Grid::DealWithRateThisApp()
{
    constexpr int quickLevelsBeforeAsking = 60;
    PlayerProgress& player = Player();
    // Either kind of play suffices; for quick levels, GoProgress must be at least 61.
    const bool playedEnough = player.GetNumberOfSectionsCompleted() >= player.howmanysectionsbeforeratethisapp ||
                              player.GoProgress > quickLevelsBeforeAsking;
    if (player.GetNoMoreRateThisApp() || PlayMode::comp().kidsMode || !playedEnough ||
        Time().time <= player.ratethisapptimer)
        return false;

    RateThisApp::comp().RateNow();
    // The earliest time for the next request: asked at 1000 with 600 configured, the player is
    // left alone until the clock has passed 1600.
    player.ratethisapptimer = static_cast<int>(Time().time) + ConfigAmount("timeBetweenRateThisAppPopUps");
    return true;
}

} // namespace qorn
