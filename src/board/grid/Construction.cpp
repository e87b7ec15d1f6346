// Building the board, once, and what it does by itself in each frame.
#include "board/Grid.h"

#include "board/Titles.h"
#include "board/Words.h"
#include "engine/Engine.h"
#include "progress/PlayerProgress.h"
#include "puzzle/PlayMode.h"
#include "shell/FrontEnd.h"
#include "shell/Renderers.h"
#include "support/ConfigHandler.h"
#include "support/TextHandler.h"
#include "ui/Touch_gestures.h"
#include "ui/Under.h"

#include <fmt/core.h>

namespace qorn {
namespace {

// Builds the board's controls under a root, ties their events to the grid's handlers, and fits the
// result to the screen. CreateGrid does most of the work: it places the window, creates the parts,
// and only then attaches the listeners, whose callbacks reach for those parts. The background is
// made separately by Createbackground, which has to run before the first onFitted signal, since
// FitToScreen uses that picture without a check. After that the file reacts to signals, and Update
// advances two timers in each frame.
constexpr float minimumBackgroundScale = 3; // as on a 2:3 screen; a wider or taller one may take more

NuiContainer* CreateContainer(std::string id, NuiRoot& root)
{
    return Under(root, NuiContainer::Create(std::move(id)));
}

// What differs between the navigation buttons; CreateNavButton supplies the shared pictures,
// height and label offset. The ids are bare pointers, so they must outlive the call, as string
// literals do.
struct NavButton {
    const char* id;
    Vec2 position;
    float width;
    const char* labelId;
    Colour ink;
};

NuiButton* CreateNavButton(const NavButton& look, std::string_view text, NuiContainer& parent)
{
    const Renderers& renderers = Renderers::comp();
    NuiButton& button = NuiButton::Create(look.id, renderers.mainBlendRenderer, look.position, "Button_Menu_An.png",
                                          "Button_Menu_Ap.png", 8);
    button.SetScale({look.width, 0.35f});
    button.SetParent(parent);
    // The label becomes a child of the button, so that hiding or disabling the button recursively
    // takes the label along.
    NuiText::Create(look.labelId, renderers.fontRenderer, {0, 22}, text, 0.4f, look.ink, 7).SetParent(button);
    return &button;
}

// For developers: starts the player's record afresh, in a newly drawn test group.
void ResetProgress()
{
    Player().ChooseAorB();
    Example::comp().ReloadConfig();
    // The record is started afresh before it is marked for saving and saved, so that the fresh one
    // is written. The window is refreshed last, to show the new state.
    Player().InitialisePlayerProgress();
    Player().SetToSaveEverything();
    Player().SaveProgress();
    Grid::comp().RefreshWindow();
}

} // namespace

void Grid::Createbackground(NuiRoot& root)
{
    background =
        Under(root, NuiMultiPicture::Create("background", Renderers::comp().backgroundBlendRenderer, {},
                                            {"Background_Apink.png", "Background_Ablue.png", "Background_Agreen.png",
                                             "Background_Ayellow.png", "Background_Agrey.png"},
                                            70));
    // The style is an index into the five pictures above, 0 to 4, so their order matters and a
    // further style needs a picture at its own index.
    background->SetTextureIndex(CurrentStyle());
}

void Grid::CreatePuzzleMap(NuiRoot& root)
{
    puzzleBackgroundContainer = CreateContainer("puzzleBackgroundContainer", root);
    // The reference to the pointer lets each turn fill its slot in the array, while the counter
    // gives the ids puzzleBackgrounds0, puzzleBackgrounds1 and so on.
    for (int i = 0; NuiPicture * &panel : puzzleBackgrounds) {
        panel = &NuiPicture::Create(fmt::format("puzzleBackgrounds{}", i++), Renderers::comp().gridBlendRenderer, {},
                                    "RewardBoxWelcomeBack_Normal.png", 12);
        panel->SetColour(Colours::clear);
        panel->SetParent(puzzleBackgroundContainer);
    }
    // SetPuzzleMode shows the container, and ArriveAtMap hides it again.
    puzzleBackgroundContainer->SetHiddenRecursive(true);
    map.Create();
}

void Grid::CreateGrid(NuiRoot& root)
{
    Example::comp().updateTimeFlag = true;
    MoveWindowTo(PlayMode::comp().IsMain() ? MainSet::shape.Origin(MainSet::firstSection) : GridCell{});

    gridContainer = CreateContainer("gridContainer", root);
    CreateTouchSurface(root);
    tiles.Create();
    getGridLetters();
    bars.Create(*gridContainer);
    CreateTokenTip(root);
    CreateNavButtons(root);
    CreateHudButtons(root);

    Listen(Touch_gestures::comp().Pinched, [this](Touch_gestures&) { Pinched(); });
    Listen(Player().onStyleChanged, [this] { AdjustVisualStyle(); });
    Listen(Player().onLocksChanged, [this] { SetMapModeIconTextures(); });
    Listen(Renderers::comp().onFitted, [this] { FitToScreen(); });
}

void Grid::FitToScreen()
{
    const Renderers& renderers = Renderers::comp();
    const Vec2 toCoverScreen = renderers.ScaleToSpan(background->size());
    // One scale serves both axes, so the picture keeps its proportions and may overhang. If
    // covering the screen takes 2.5 across and 3.4 down, the scale is 3.4; if it takes 2.5 and
    // 2.8, the minimum of 3 holds.
    background->SetScale(std::max({minimumBackgroundScale, toCoverScreen.x, toCoverScreen.y}));

    // As wide as the screen, so that a finger may overshoot the outer columns. Placing the board gives it its height.
    gridtouch->SetSize({renderers.ScreenEdges().width, gridtouch->size().y});
    PlaceBoard();
    zoom.SetShownWidth(ShownWidth());
    DrawMap();
}

void Grid::CreateTouchSurface(NuiRoot& root)
{
    gridtouch = Under(root, NuiTouchArea::Create("gridtouch", Renderers::comp().mainBlendRenderer, {}, {}));
    gridtouch->SetHidden(true);

    Listen(gridtouch->onTouchBegan, [this](NuiTouchArea&, const CustomTouch& touch) { TouchBegan(touch); });
    Listen(gridtouch->onTouchMoved, [this](NuiTouchArea&, const CustomTouch& touch) { TouchMoved(touch); });
    // A motionless finger has to report too, since it is the passing of time that turns a hold
    // into a scroll.
    Listen(gridtouch->onTouchNotMoved, [this](NuiTouchArea&, const CustomTouch& touch) { TouchHeld(touch); });
    Listen(gridtouch->onTouchEnded, [this](NuiTouchArea&, const CustomTouch& touch) { TouchEnded(touch); });
    Listen(gridtouch->onTouchCanceled, [this](NuiTouchArea&, const CustomTouch&) { selection.Clear(); });
}

// It is kept up to date but never shown: the title box gives the price.
void Grid::CreateTokenTip(NuiRoot& root)
{
    const Renderers& renderers = Renderers::comp();
    NuiPicture& tip = NuiPicture::Create("tokentipbutton", renderers.popupBlendRenderer, {}, "Button_Menu_An.png", 0);
    tip.SetScale({0.2f, 0.35f});
    tip.SetParent(root);
    tokenTipLabel = Under(tip, NuiText::Create("tokentiplabel", renderers.popupFontRenderer, {0, 20}, "1 Token", 0.4f,
                                               Colours::black, 0));
    // Comes after the label is attached, so that the label is hidden as well.
    tip.SetHiddenRecursive(true);
}

void Grid::CreateNavButtons(NuiRoot& root)
{
    navButtonsContainer = CreateContainer("navButtonsContainer", root);

    resetButton = CreateNavButton({"resetbutton", {-300, -490}, 0.2f, "resetlabel", Colours::black}, "Reset",
                                  *navButtonsContainer);
    resetButton->OnClick(ResetProgress);

    toggleButton = CreateNavButton({"togglebutton", {0, -482}, 0.22f, "togglelabel", Colour::FromBytes(55, 33, 12)},
                                   Message("puzzlemapMess"), *navButtonsContainer);
    // Asks where the view is heading, not where it is, so a click during the animation turns it
    // round.
    toggleButton->OnClick([this] { IsHeadingForMap() ? SetPuzzleMode() : SetMapMode(); });

    startNavButtons();
    // startNavButtons has just unhidden the container, so this must follow it.
    navButtonsContainer->SetHiddenRecursive(true);
}

void Grid::startNavButtons()
{
    const auto withdraw = [](NuiButton& button) {
        button.SetDisabledRecursive(true);
        button.SetHiddenRecursive(true);
    };
    // Unhiding is recursive and would bring back withdrawn buttons, so it comes before the
    // withdrawals.
    navButtonsContainer->SetHiddenRecursive(false);
    if (ConfigInt("ResetAvailable") != 1)
        withdraw(*resetButton);
    withdraw(*toggleButton);
}

// Pushes the new style to the parts that hold a colour or picture of their own. A further part
// that keeps one needs a line here, or it stays in the old style until something else redraws it.
void Grid::AdjustVisualStyle()
{
    background->SetTextureIndex(CurrentStyle());
    bars.Recolour();
    Words::comp().colorWordLabels();
    Titles::comp().Recolour();
    FrontEnd::comp().fadeBars.SetColour(CurrentPalette().wordhighlightedcol.WithAlpha(1));
}

void Grid::Update()
{
    // DealWithGoInterstitials reads and resets this timer; TouchBegan resets the next.
    timesincelastGoInterstitial.Add(Time().exactDeltaTime);
    timesincegridtouched.Add(Time().exactDeltaTime);
    if (HudBar)
        FlashHudButtons();
}

} // namespace qorn
