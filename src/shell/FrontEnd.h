// The start menu, and the switchboard between it and the three modes: the main puzzle, the kids puzzles and the quick
// levels. It also owns what lies between screens: the dim layer behind popups, the fade bars and the map's icons.
// Its duties are spread over the files of frontend/.
#pragma once

#include "shell/Example.h"
#include "shell/frontend/FadeBars.h"
#include "shell/frontend/QuickColumn.h"
#include "ui/Controls.h"
#include "ui/KestruneSprite.h"

namespace qorn {

class FrontEnd : public Component, public Single<FrontEnd> {
public:
    static constexpr int mapSide = 19;

    // In the order of the icons' pictures.
    enum class MapIcon { Locked, Open, InProgress, Complete, Starred };

    // Without a catalogue of other games, the menu has no button for it.
    explicit FrontEnd(bool crossPromotion) : crossPromotion(crossPromotion) {}

    void CreatePuzzleMap(NuiRoot& root);
    void CreateMainMenu(NuiRoot& root);
    void CreateFadeOblongs(NuiRoot& root) { fadeBars.Create(root); }

    // The change is made by the first processFade that finds no popup showing.
    void FadeTo(GameStatus status);
    void processFade();

    // The fade to the start menu, with banners allowed again, the next promotion chosen and the dim layer hidden.
    void ReturnToStartMenu();

    void ActionOnMainMenuButtonPressed();
    void GotoKidsPuzzleFromMenu();
    void StartAGoPuzzle(int level); // from 1
    void GotoGoPuzzleFromMenu();    // the level in Grid::validGrids[0]

    void SetpuzzleMapContainerHiddenRecursive(bool hidden);
    void SetMapIcon(int index, MapIcon icon);

    // The hidden sentence, with dashes for the words that have not been found.
    static std::string GetCurrentSecretMessage();
    static std::string getStoryWordOrBlank(int num);

    std::array<KestruneSprite*, mapSide * mapSide> puzzleMapIconSprites{}; // row by row
    NuiContainer* puzzleBackgroundContainer = nullptr;
    std::array<NuiPicture*, 4> puzzleBackgrounds{}; // tint the sections in view
    KestruneSprite* fullpicsprite = nullptr;        // a section's illustration; the board makes it

    NuiButton* goMenuButton = nullptr;
    NuiButton* mainMenuButton = nullptr;
    NuiButton* kidsButton = nullptr;
    NuiPicture* fadebackground = nullptr; // the dim layer
    FadeBars fadeBars;

protected:
    void Start() override;
    void Update() override;

private:
    // frontend/StartMenu.cpp
    void CreateModeButtons();
    void setStartMenuItemsHidden(bool hidden);
    void SetModeButtonsHidden(bool hidden);
    void SetModeButtonsDisabled(bool disabled);
    void AnimateGlints();
    void AnimateBackdrop(float dt);
    void PlaceMenu(float dt);

    // frontend/ModeSwitches.cpp
    void PressMainButton();
    void PressKidsButton();
    void PressQuickButton();
    void SweepThen(std::function<void()> modeSwitch);
    void ActionOnGoButtonPressed(int puzzle);
    void QueueStartUpInterstitial();
    void ShowMap();

    // frontend/ScreenFade.cpp
    void ApplyStatusChange();
    void setupStartMenu();
    void setupGame();
    void setupMapSelection();
    void HideMenuDecorations();
    void RefreshMapIcons();
    static void RefreshTitlesAndWords();

    const bool crossPromotion;
    std::array<Nui::Frame, 5> mapIcons;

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
