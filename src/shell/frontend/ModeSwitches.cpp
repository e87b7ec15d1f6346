// FrontEnd: the ways from the start menu into the three modes.
#include "board/Grid.h"
#include "board/Titles.h"
#include "popups/Popup.h"
#include "progress/Offers.h"
#include "progress/PlayerProgress.h"
#include "puzzle/TextDataCreator.h"
#include "shell/FrontEnd.h"
#include "shell/Sfx.h"
#include "shell/hud/Info.h"

namespace qorn {
namespace {

// The kids puzzles are for sale for as long as this one is locked.
constexpr int firstBoughtKidsPuzzle = 3;

// At most one of the two flags is on, and with both off the main set is in play. The bar's texture
// index is the enum's own value, so the order of PuzzleSet and that of the textures must agree.
void SelectSet(PuzzleSet set)
{
    PlayMode::comp().kidsMode = set == PuzzleSet::Kids;
    PlayMode::comp().goMode = set == PuzzleSet::Quick;
    Grid::comp().HudBar->SetTextureIndex(static_cast<int>(set));
}

// Fills the first slot and empties the other three. The callers here follow it with RefreshBoard,
// once the view is set.
void PlaceWindow(GridCell corner, int puzzle)
{
    Grid& grid = Grid::comp();
    grid.MoveWindowTo(corner);
    grid.validGrids = {puzzle, Grid::noSection, Grid::noSection, Grid::noSection};
}

void RefreshBoard()
{
    Grid::comp().RefreshWindow();
    Info::comp().UpDateProgressText();
}

// For the popup that ends a first puzzle, which is entered without the title box.
void PrepareIllustration(std::string_view name)
{
    Titles::comp().ChangePuzzleIllustrationTexture(name);
    Titles::comp().HideIllustration();
}

} // namespace

// The switch runs from FadeBars::Animate once its timer passes 1.25, a little over 0.6 seconds
// after the press. The mode buttons are disabled meanwhile, because a second sweep would replace
// the waiting switch. They come back when the start menu is set up again.
void FrontEnd::SweepThen(std::function<void()> modeSwitch)
{
    fadeBars.Sweep(std::move(modeSwitch));
    SetModeButtonsDisabled(true);
}

// The mode buttons are still within reach while they make way for the column.
void FrontEnd::PressMainButton()
{
    if (column.IsOpen())
        return;
    Sfx::Play("select");
    SweepThen([this] { ActionOnMainMenuButtonPressed(); });
}

void FrontEnd::ActionOnMainMenuButtonPressed()
{
    SelectSet(PuzzleSet::Main);
    PlaceWindow(MainSet::shape.Origin(MainSet::firstSection), MainSet::firstSection);
    Grid::comp().zoom.ZoomOut();
    RefreshBoard();
    if (Player().UnlockableOn)
        Offers::comp().unlockableCheckInventory();
    QueueStartUpInterstitial();

    // FadeTo just records the status; processFade applies it later, when no popup is showing. A
    // newcomer skips the map and goes straight into the first puzzle.
    if (Player().HasPlayerBeatenFirstPuzzle()) {
        FadeTo(GameStatus::MAP_SELECTION);
        ShowMap();
    } else {
        const std::string picture = MainPictureName(MainSet::firstSection);
        Titles::comp().onSharePictureWanted(picture);
        PrepareIllustration(picture);
        FadeTo(GameStatus::PLAYING_GAME);
    }
}

// The flag is set when the popup is queued, not when a condition fails, so a player who is turned
// down here is considered again on the next entry to the main mode.
void FrontEnd::QueueStartUpInterstitial()
{
    const PlayerProgress& player = Player();
    const Grid& grid = Grid::comp();
    if (shownbootupCB || !player.ChartBoostOnBootup || player.GetNoAdverts() || grid.rateThisAppFlag ||
        player.GetNumberOfSectionsCompleted() == 0 || !grid.isInterstitialAvailable())
        return;
    Popup::comp().QueueAPopup(popupid::SHOWING_CHARTBOOST);
    shownbootupCB = true;
}

void FrontEnd::PressKidsButton()
{
    if (column.IsOpen())
        return;
    Sfx::Play("select");
    SelectSet(PuzzleSet::Kids);
    if (!Player().IsThisPuzzleLocked(firstBoughtKidsPuzzle))
        return SweepThen([this] { GotoKidsPuzzleFromMenu(); });

    // While the kids puzzles are locked there is no sweep and no change of status: the shop opens
    // over the menu, with the logo and mode buttons out of its way.
    scenery.logo->SetHiddenRecursive(true);
    SetModeButtonsHidden(true);
    Popup::comp().Open(popupid::STORE_SPECIALS);
}

void FrontEnd::GotoKidsPuzzleFromMenu()
{
    SetSceneryHidden(true);
    SetModeButtonsHidden(true);
    SelectSet(PuzzleSet::Kids);
    PlaceWindow({}, 0);
    ShowMap();
    RefreshBoard();
    onKidsPuzzlesEntered();

    if (Player().HasPlayerBeatenFirstPuzzle()) {
        FadeTo(GameStatus::MAP_SELECTION);
    } else {
        PrepareIllustration(KidsPictureName(0));
        FadeTo(GameStatus::PLAYING_GAME);
    }
}

void FrontEnd::PressQuickButton()
{
    if (column.IsOpen())
        return;
    Sfx::Play("select");
    SelectSet(PuzzleSet::Quick);
    // No sweep yet: the column opens within the start menu, whose status stays as it is, and
    // PlaceMenu animates it. The sweep comes when a level is chosen.
    column.Open(Player().GoProgress);
}

void FrontEnd::StartAGoPuzzle(int level)
{
    // Levels count from 1 and puzzles from 0, so level 5 starts puzzle 4. With GoProgress at 7,
    // level 8 is refused. A tap during a sweep is ignored too, or it would replace the level
    // already on its way.
    if (column.IsBeingDragged() || fadeBars.IsSweeping() || level > std::min(Player().GoProgress, QuickSet::levels))
        return;
    Sfx::Play("select");
    SweepThen([this, level] { ActionOnGoButtonPressed(level - 1); });
}

void FrontEnd::ActionOnGoButtonPressed(int puzzle)
{
    // GotoGoPuzzleFromMenu takes no argument and asks the grid for its current section, so the
    // choice has to be stored there first.
    Grid::comp().validGrids[0] = puzzle;
    SetSceneryHidden(true);
    column.HideButtons();
    GotoGoPuzzleFromMenu();
}

// Quick levels have no illustrations.
void FrontEnd::GotoGoPuzzleFromMenu()
{
    Grid& grid = Grid::comp();
    PlayerProgress& player = Player();
    const int puzzle = grid.CurrentSection();

    SelectSet(PuzzleSet::Quick);
    grid.timesincegridtouched.Reset();

    // Only a level that was left half done is taken up again: a finished one would have nothing to find.
    const bool finished = player.GetNumberOfWordsFound() >= TextDataCreator::comp().getNumWords(puzzle);
    // If level 12 was played last and 3 of its 8 words were found, choosing 12 again keeps the 3,
    // while choosing 13 clears them.
    if (puzzle != player.lastGoPuzzlePlayed || finished) {
        player.ClearGoWordsFound();
        player.SetlastGoPuzzlePlayed(puzzle);
    }
    player.NumberOfGoWordsFound = 0;

    PlayMode::comp().gomodegridsize = TextDataCreator::comp().GetGoPuzzleSize(puzzle);
    PlaceWindow({}, puzzle);
    ShowMap();
    RefreshBoard();
    // These two must come after ShowMap, which hides both containers.
    grid.SetgridContainerHiddenRecursive(false);
    grid.puzzleBackgroundContainer->SetHiddenRecursive(false);
    Titles::comp().HideIllustration();
    FadeTo(GameStatus::PLAYING_GAME);
}

// At once, without the zoom.
void FrontEnd::ShowMap()
{
    Grid& grid = Grid::comp();
    grid.setViewMode(1, 1);
    grid.SetgridContainerHiddenRecursive(true);
    grid.navButtonsContainer->SetHiddenRecursive(true);
    grid.puzzleBackgroundContainer->SetHiddenRecursive(true);
    grid.SetMapMode();
    // This shows the map's container only to a player who has beaten the first puzzle.
    RefreshMapIcons();
}

} // namespace qorn
