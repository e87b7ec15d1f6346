// The start menu with its scenery, and the switchboard between it and the three modes: the main puzzle, the kids
// puzzles and the quick levels. It also owns what lies between screens: the dim layer behind popups, and the fade bars.
// Its duties are spread over the files of frontend/.
#pragma once

#include "shell/Example.h"
#include "shell/frontend/FadeBars.h"
#include "shell/frontend/MenuScenery.h"
#include "shell/frontend/QuickColumn.h"
#include "ui/Controls.h"

namespace qorn {

class FrontEnd : public Component, public Single<FrontEnd> {
public:
    static constexpr float hudOutOfSight = 340; // how far the HUD is raised on the start menu

    // Without a catalogue of other games, the menu has no button for it.
    explicit FrontEnd(bool crossPromotion) : crossPromotion(crossPromotion) {}

    void CreateMenuScenery(NuiRoot& root) { scenery.Create(root); }
    void CreateMainMenu(NuiRoot& root);
    void CreateFadeOblongs(NuiRoot& root);

    // The change is made by the first processFade that finds no popup showing.
    void FadeTo(GameStatus status);
    void processFade();

    // The fade to the start menu, with banners allowed again, the next promotion chosen and the dim layer hidden.
    void ReturnToStartMenu();

    // The back key on the start menu: closes the quick column as its back arrow does. False when it is not open.
    bool LeaveQuickColumn();
    bool IsQuickColumnOpen() const { return column.IsOpen(); }

    void ActionOnMainMenuButtonPressed();
    void GotoKidsPuzzleFromMenu();
    void StartAGoPuzzle(int level); // from 1
    void GotoGoPuzzleFromMenu();    // the level in Grid::validGrids[0]

    // The hidden sentence, with dashes for the words that have not been found.
    static std::string GetCurrentSecretMessage();
    static std::string getStoryWordOrBlank(int num);

    Signal<> onKidsPuzzlesEntered; // where no banner may stay
    Signal<> onStatusChanged;      // once the new screen has been set up

    NuiButton* goMenuButton = nullptr;
    NuiButton* mainMenuButton = nullptr;
    NuiButton* kidsButton = nullptr;
    NuiPicture* fadebackground = nullptr; // the dim layer
    MenuScenery scenery;
    FadeBars fadeBars;

protected:
    void Start() override;
    void Update() override;

private:
    // frontend/StartMenu.cpp
    void CreateModeButtons();
    void FitToScreen(); // the dim layer covers the screen
    void setStartMenuItemsHidden(bool hidden);
    void SetSceneryHidden(bool hidden);
    void SetModeButtonsHidden(bool hidden);
    void SetModeButtonsDisabled(bool disabled);
    void AnimateGlints();
    void AnimateBackdrop(float dt);
    void PlaceMenu(float dt);
    float MenuDrop() const;

    // frontend/ModeSwitches.cpp
    void PressMainButton();
    void PressKidsButton();
    void PressQuickButton();
    void SweepThen(std::function<void()> modeSwitch);
    void ActionOnGoButtonPressed(int puzzle);
    void QueueStartUpInterstitial();
    static void ShowMap();

    // frontend/ScreenFade.cpp
    void ApplyStatusChange();
    void setupStartMenu();
    static void setupGame();
    void setupMapSelection();
    static void RefreshMapIcons();

    const bool crossPromotion;

    NuiContainer* mainmenuContainer = nullptr;
    NuiPicture* gonewflash = nullptr;
    NuiText* selectapuzzleLabel = nullptr;
    QuickColumn column;
    std::array<int, 2> glintPlaces{0, 1};
    float backcolour = 0; // the background's brightness, as the menu fades in

    bool changePending = false;
    bool shownbootupCB = false;
};

} // namespace qorn
