// The board: a window of letters on the puzzle in play, which zooms out to a map of its sections.
//
// Grid joins small parts that know nothing of one another. ScrollWindow, Selection and MapZoom hold what the player
// has done; TileWindow, WordBars and SectionMap draw it; BoardGeometry says where. Its own duties are spread over the
// files of grid/.
#pragma once

#include "board/HudButtons.h"
#include "board/MapZoom.h"
#include "board/Palette.h"
#include "board/ScrollWindow.h"
#include "board/SectionMap.h"
#include "board/Selection.h"
#include "board/TileWindow.h"
#include "board/WordBars.h"
#include "engine/Timers.h"

namespace qorn {

enum class WordDirectionType;

class Grid : public Component, public Single<Grid>, public HudButtons {
public:
    static constexpr int noSection = -1;
    static constexpr float puzzleView = 0;
    static constexpr float mapView = 1;

    // Once each, in this order.
    void Createbackground(NuiRoot& root);
    void CreatePuzzleMap(NuiRoot& root);
    void CreateGrid(NuiRoot& root);

    // Gives the player's style to the controls of the board, the word list and the titles.
    void AdjustVisualStyle();

    // The main loop's steps, in its order. On the map only the first two are needed.
    void DealWithToggleViewMode();
    void ScrollAroundGrid();
    void HighlightTouchedWordInGrid();
    void UpdateMeshForGridText();
    void HighlightWordsInGrid();

    // The window. After it has moved, or the mode has changed, RefreshWindow does the two steps above it and renews
    // the titles and the word list.
    void MoveWindowTo(GridCell corner); // and stops it there
    void updateValidGrids();
    void getGridLetters();
    void RefreshWindow();
    void SetgridContainerHiddenRecursive(bool hidden); // letters and bars

    // The views. Each switch takes a third of a second.
    void SetMapMode();
    void SetPuzzleMode();     // enters the current section, paying for it if it is locked
    void ShowWhetherOnSale(); // on the pause button, after a sale or offer has started or ended
    void setViewMode(float mode, float modeaim);
    bool IsHeadingForMap() const { return viewModeAim == mapView; } // or there already
    void SetMapModeIconTextures();
    void SetpuzzleMapContainerHiddenRecursive(bool hidden) { map.SetHidden(hidden); }
    void startNavButtons();
    void DealWithGoInterstitials();

    // Finding words. `wordnum` counts in the word list.
    bool CheckIfWordIsInWordList(const Placement& line);
    bool GiveWord(int wordnum); // finds it for the player, if it can be found
    WordDirectionType GetWordDir(int wordnum) const;
    void BounceAWordOutOfTheGrid(int wordnum);
    void setWordsForTT();

    // Where a letter of the window or a section's icon is drawn now: in screen pixels from the bottom left, or in the
    // units of the other screens. An icon of the zoomed map may lie outside BoardPixels.
    Vec2 PixelOfCell(GridCell cell) const;
    Vec2 PixelOfSection(int section) const;
    Vec2 PointOfCell(GridCell cell) const;
    Rect BoardPixels() const;

    // For the outside services.
    Signal<> onMapReached;
    std::function<bool()> isInterstitialAvailable = [] { return false; };

    // The sections in view: that of the top left cell, then those to its right, below it and below right.
    // In quick mode the first is the level, from 0, which the start menu sets.
    std::array<int, 4> validGrids{0, noSection, noSection, noSection};
    int CurrentSection() const { return validGrids[0]; }

    ScrollWindow window;
    Selection selection;
    MapZoom zoom;

    float viewMode = puzzleView; // between the two views while it switches
    float viewModeAim = puzzleView;
    float GridBoxOffset = 0; // how far the board has been lowered

    bool scrollmode = false;    // a finger has hold of the window
    Vec2 scrollmodetouchingpos; // and is here

    // In seconds. The main loop counts the first, and a touch restarts the first two.
    Gathering TimeDoingNothing;
    Gathering timesincegridtouched;
    Gathering timesincelastGoInterstitial;
    bool suppressChartboostThisTime = false; // skips the next rating prompt and interstitial
    bool rateThisAppFlag = false;            // the last break between puzzles asked for a rating

    NuiMultiPicture* background = nullptr;
    NuiContainer* gridContainer = nullptr;
    NuiContainer* puzzleBackgroundContainer = nullptr; // the sections' tint
    NuiContainer* navButtonsContainer = nullptr;
    NuiTouchArea* gridtouch = nullptr;
    NuiButton* resetButton = nullptr;
    NuiButton* toggleButton = nullptr;

    TileWindow tiles;
    WordBars bars;
    SectionMap map;

protected:
    void Update() override;

private:
    // The touch in progress. Points are in the units of the other screens.
    struct Gesture {
        float Strayed(Vec2 point) const; // from where it began, along the longer axis
        Vec2 Follow(Vec2 point);         // gives the move in board units

        Vec2 initialtouchpos;
        Vec2 touchpos; // as far as scrolling or panning has followed it
        Vec2 currenttouchpos;
        double firsttouchtime = 0;
        float modeWhenBegun = 0;
        bool noscrollmodethistouch = false;
        bool currentlytouching = false; // it has scrolled or held the window in this frame
    };

    // grid/Construction.cpp
    void CreateTouchSurface(NuiRoot& root);

    // Whenever the cameras are fitted: the background covers the screen, and the touch surface spans it. The rest of
    // the board follows the cameras in each frame.
    void FitToScreen();
    void CreateNavButtons(NuiRoot& root);
    void CreateTokenTip(NuiRoot& root);

    // grid/Window.cpp
    static const GridShape& Shape();
    LetterLayout Letters() const;
    MapLayout Icons() const;
    GridCell CurrentIcon() const;
    void FindGridBoxOffset();
    void PlaceBoard(); // lowered by GridBoxOffset, in the band of the screen that the grid camera was given
    void DrawMap();
    static float ShownWidth(); // of the map, in the grid camera's units
    void MoveWindow();
    void ProcessLetterSprites();
    void TintSections(const LetterLayout& layout);
    void DealBars();

    // grid/Touches.cpp
    void TouchBegan(const CustomTouch& touch);
    void TouchMoved(const CustomTouch& touch);
    void TouchHeld(const CustomTouch& touch);
    void TouchEnded(const CustomTouch& touch);
    bool IsTouching(float view) const { return viewMode == view && gesture.modeWhenBegun == view; }
    bool TakesHold(Vec2 point);
    void Pinched();

    // grid/Views.cpp
    bool PayForSection();
    void AnimateView(float dt);
    void ArriveAtMap();
    void AnimateZoom(float dt);
    void TapMap(GridCell icon);
    void ShowTitleBox();
    bool TakeABreak(bool advertDue);
    bool DealWithRateThisApp(); // true when it asked

    // grid/Matching.cpp
    void BounceOutWord();

    Gesture gesture;
    GridCell lettersCorner; // where the window was when the tiles got their letters
    std::array<NuiPicture*, 4> puzzleBackgrounds{};
    NuiText* tokenTipLabel = nullptr;
};

} // namespace qorn
