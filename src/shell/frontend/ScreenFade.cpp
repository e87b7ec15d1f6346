// FrontEnd: changes of the game's status, and how each status finds the screen.
#include "board/Grid.h"
#include "board/Titles.h"
#include "board/Words.h"
#include "popups/Popup.h"
#include "progress/PlayerProgress.h"
#include "puzzle/PlayMode.h"
#include "shell/AndroidQuit.h"
#include "shell/FrontEnd.h"
#include "shell/hud/Info.h"

namespace qorn {
namespace {

constexpr std::size_t statusesRecorded = 50;

void LockHud(bool powerUps, bool pause)
{
    const Info& info = Info::comp();
    info.topTouchButtonsContainer->SetLockedRecursive(powerUps);
    info.pauseButton->SetLockedRecursive(pause);
    info.salepauseButton->SetLockedRecursive(pause);
}

} // namespace

void FrontEnd::FadeTo(GameStatus status)
{
    Example::comp().newGameStatus = status;
    changePending = true;
}

void FrontEnd::ReturnToStartMenu()
{
    Player().suppressbanners = false;
    FadeTo(GameStatus::START_MENU);
    Player().AdvancePromoOrSocial();
    fadebackground->SetHidden(true);
}

bool FrontEnd::LeaveQuickColumn()
{
    if (!column.IsOpen())
        return false;
    // A level already chosen is on its way, and the sweep will take the menu down with it.
    if (!fadeBars.IsSweeping())
        ReturnToStartMenu();
    return true;
}

void FrontEnd::processFade()
{
    Popup& popup = Popup::comp();
    fadebackground->SetHidden(!popup.IsShowing());
    if (popup.IsShowing() || !std::exchange(changePending, false))
        return;
    ApplyStatusChange();
    if (std::exchange(popup.menuFromPopup, false))
        popup.Open(popupid::MAIN_GAME_PAUSE, true);
}

void FrontEnd::ApplyStatusChange()
{
    Example& game = Example::comp();
    Info::comp().MoveHeadingsBar(0);
    if (game.newGameStatus == GameStatus::START_MENU) {
        setupStartMenu();
    } else if (game.newGameStatus == GameStatus::PLAYING_GAME && Player().HasPlayerBeatenFirstPuzzle()) {
        setupGame();
    } else {
        // A first puzzle, like every quick level, is entered straight from a map that is never seen.
        setupMapSelection();
        if (game.newGameStatus == GameStatus::PLAYING_GAME)
            Grid::comp().SetPuzzleMode();
    }

    game.gameStatus = game.newGameStatus;
    if (game.menuArray.size() < statusesRecorded)
        game.menuArray.push_back(game.gameStatus);
    onStatusChanged();
}

void FrontEnd::setupStartMenu()
{
    Example::comp().EndTimeTrial();
    PlayMode::comp().kidsMode = PlayMode::comp().goMode = false;
    AndroidQuit::comp().mainMenu = true;
    Popup::comp().backToMapModeFlag = false;

    setStartMenuItemsHidden(false);
    SetSceneryHidden(false);
    PlaceMenu(0);
    backcolour = 0;

    Info::comp().MoveHeadingsBar(hudOutOfSight);
    LockHud(true, true);
    Titles::comp().SetTitlesHidden(true);
    Words::comp().setWordsHidden();
    Words::comp().wordsBackground->SetHiddenRecursive(true);

    Grid& grid = Grid::comp();
    grid.SetpuzzleMapContainerHiddenRecursive(true);
    grid.puzzleBackgroundContainer->SetHiddenRecursive(true);
    grid.navButtonsContainer->SetHiddenRecursive(true);
    grid.SetgridContainerHiddenRecursive(true);
    grid.gridtouch->SetHidden(true);
}

void FrontEnd::setupGame()
{
    Grid& grid = Grid::comp();
    RefreshMapIcons();
    grid.puzzleBackgroundContainer->SetHiddenRecursive(false);
    grid.startNavButtons();
    grid.SetgridContainerHiddenRecursive(false);
    grid.gridtouch->SetHidden(false);

    LockHud(false, false);
    Words::comp().wordsBackground->SetHidden(false);
    Titles::comp().updateGridTitles();
    Words::comp().Refresh();
    Example::comp().updateTimeFlag = true;
}

void FrontEnd::setupMapSelection()
{
    SetSceneryHidden(true);
    setStartMenuItemsHidden(true);
    LockHud(true, false);
    Words::comp().wordsBackground->SetHidden(false);

    // A player who is quick off the menu has not seen the background fade all the way in.
    Grid& grid = Grid::comp();
    grid.background->SetColour(Colours::white);
    RefreshMapIcons();
    grid.puzzleBackgroundContainer->SetHiddenRecursive(true);
    grid.setViewMode(1, 1);
    grid.gridtouch->SetHidden(false);
    grid.MoveWindowTo(PlayMode::comp().IsMain() ? MainSet::shape.Origin(MainSet::firstSection) : GridCell{});
    grid.RefreshWindow();
}

// The map is kept from a player until the first puzzle is beaten.
void FrontEnd::RefreshMapIcons()
{
    if (Player().HasPlayerBeatenFirstPuzzle())
        Grid::comp().SetpuzzleMapContainerHiddenRecursive(false);
    Grid::comp().SetMapModeIconTextures();
}

} // namespace qorn
