// FrontEnd: building the start menu, and its motion.
#include "board/Grid.h"
#include "engine/Engine.h"
#include "progress/PlayerProgress.h"
#include "puzzle/TextDataCreator.h"
#include "shell/FrontEnd.h"
#include "shell/frontend/MenuControls.h"
#include "shell/hud/Info.h"
#include "support/TextHandler.h"
#include "ui/Under.h"

namespace qorn {
namespace {

constexpr float logoY = 266;
constexpr float quickButtonY = -38;
constexpr float mainButtonY = -140;
constexpr float kidsButtonY = -226;
constexpr float crossPromotionY = -368;
constexpr float dimOverhang = 1.1f; // beyond each edge of the screen

// On the logo.
constexpr std::array<Vec2, 12> glintSpots{{{80, 6},
                                           {98, -140},
                                           {70, -172},
                                           {106, 32},
                                           {106, 132},
                                           {106, 192},
                                           {-80, 6},
                                           {-98, -140},
                                           {-70, -172},
                                           {-106, 32},
                                           {-106, 132},
                                           {-106, 192}}};

constexpr Colour Cyan(float green, float blue = 237)
{
    return {0, green / 256, blue / 256};
}

// Row r of the backdrop's bars takes shades r to r + 2.
constexpr std::array cyans{Cyan(237, 221), Cyan(212), Cyan(200), Cyan(179), Cyan(159),
                           Cyan(140),      Cyan(112), Cyan(92),  Cyan(79),  Cyan(60)};
constexpr float barSpacing = 420;
constexpr float barWrapX = 850;

float Wave(double radiansPerSecond, double phase = 0)
{
    return static_cast<float>(std::sin(radiansPerSecond * Time().time + phase));
}

} // namespace

void FrontEnd::Start()
{
    TextDataCreator::comp().random.SetSeed(123, 456);
}

void FrontEnd::CreateMainMenu(NuiRoot& root)
{
    mainmenuContainer = Under(root, NuiContainer::Create("mainmenuContainer"));
    column.Create(
        *mainmenuContainer, [this](int level) { StartAGoPuzzle(level); }, [this] { ReturnToStartMenu(); });
    CreateModeButtons();

    fadebackground =
        Under(root, NuiPicture::Create("mainmenubackground", Renderers::comp().fadeBlendRenderer, {}, "White.png", 1));
    fadebackground->SetColour({0.15f, 0, 0.4f, 0.6f});
    fadebackground->SetHidden(true);

    setStartMenuItemsHidden(false);
    Listen(Renderers::comp().onFitted, [this] { FitToScreen(); });
}

void FrontEnd::FitToScreen()
{
    fadebackground->SetScale(Renderers::comp().ScaleToSpan(fadebackground->size()) * dimOverhang);
}

void FrontEnd::CreateModeButtons()
{
    using namespace MenuControls;
    constexpr float depth = 8;
    const Colour ink = CurrentPalette().hudtextcol;
    const auto modeButton = [this](std::string id, std::string_view face, float scale, float buttonDepth) {
        return &Button(std::move(id), *mainmenuContainer, {}, face, face, scale, buttonDepth);
    };

    goMenuButton = modeButton("goMenuButton", "Title_Button_Lexidash.png", 1, depth + 1);
    goMenuButton->OnClick([this] { PressQuickButton(); });
    Label("goMenuLabel", *goMenuButton, 36, Message("lexidashMess"), 0.65f, ink, depth);
    gonewflash = &Picture("gonewflash", *goMenuButton, {240, 20}, "Title_New.png", depth);
    Label("gonew", *gonewflash, 22, Message("newMess"), 0.44f, ink, depth);
    selectapuzzleLabel =
        Under(*goMenuButton, NuiText::Create("selectapuzzleLabel", Renderers::comp().fontRenderer, {0, 100},
                                             Message("selectapuzzleMess"), 0.45f, Colours::white, depth));

    mainMenuButton = modeButton("mainmenubutton", "Title_Button_QuillanePuzzle.png", 0.925f, depth);
    mainMenuButton->OnClick([this] { PressMainButton(); });
    Label("mainmenulabel", *mainMenuButton, 28, Message("playMess"), 0.5f, ink, depth);

    kidsButton = modeButton("kidsbutton", "Title_Button_QuickPuzzle.png", 0.775f, depth);
    kidsButton->OnClick([this] { PressKidsButton(); });
    Label("kids", *kidsButton, 25, Message("kidstitleMess"), 0.45f, ink, depth);
}

void FrontEnd::CreateFadeOblongs(NuiRoot& root)
{
    fadeBars.Create(root);
    fadeBars.SetColour(CurrentPalette().wordhighlightedcol);
}

void FrontEnd::setStartMenuItemsHidden(bool hidden)
{
    column.SetScrollingDisabled(hidden);
    SetModeButtonsHidden(hidden);
    if (hidden)
        return;

    column.Close({logoY - MenuDrop(), quickButtonY - MenuDrop()});
    SetModeButtonsDisabled(false);
    const bool newcomer = Player().NumberOfKidsWordsFound <= 0 && !Player().HasPlayerBeatenMainGameFirstPuzzle();
    kidsButton->SetHiddenRecursive(newcomer);
    selectapuzzleLabel->SetHidden(newcomer);
}

void FrontEnd::SetModeButtonsHidden(bool hidden)
{
    for (NuiButton* button : {goMenuButton, mainMenuButton, kidsButton})
        button->SetHiddenRecursive(hidden);
}

void FrontEnd::SetModeButtonsDisabled(bool disabled)
{
    for (NuiButton* button : {goMenuButton, mainMenuButton, kidsButton})
        button->SetDisabledRecursive(disabled);
}

// The cross-promotion button is shown by PlaceMenu alone.
void FrontEnd::SetSceneryHidden(bool hidden)
{
    for (NuiPicture* bar : scenery.mainmenubackgroundbars)
        bar->SetHidden(hidden);
    scenery.logo->SetHiddenRecursive(hidden);
    scenery.likethistrythese->SetHiddenRecursive(true);
}

void FrontEnd::Update()
{
    if (!mainmenuContainer)
        return;
    const float dt = Time().deltaTime;
    fadeBars.Animate(dt);
    if (Example::comp().newGameStatus != GameStatus::START_MENU)
        return;

    AnimateGlints();
    AnimateBackdrop(dt);
    PlaceMenu(dt);
    Info::comp().topTouchButtonsContainer->SetLockedRecursive(true);
    backcolour = std::min(backcolour + dt, 1.0f);
    Grid::comp().background->SetColour({backcolour, backcolour, backcolour});
}

// Each swells and shrinks, and moves on as it goes out of sight: once, however many frames it is out of sight for.
void FrontEnd::AnimateGlints()
{
    const auto twinkle = [](NuiPicture& glint, int& place, float size) {
        if (size < 0 && glint.scale().x > 0)
            place = TextDataCreator::comp().random.GetIntRandomRange(0, glintSpots.size());
        glint.SetScale(std::max(size, 0.0f));
        glint.SetLocalPosition(glintSpots[place]);
    };
    twinkle(*scenery.glint, glintPlaces[0], Wave(5));
    twinkle(*scenery.glint2, glintPlaces[1], Wave(7));
}

// Each row keeps its last bar less than a bar's spacing short of the wrap point, which lies further out on a wide
// screen: a row that drifts past it jumps back, one that drifts that far back jumps on, and each hands its shades on so
// that the jump does not show. Where a row stands then follows from the time and the screen's shape alone, so a resized
// window shows the rows as a game started at its new shape does.
void FrontEnd::AnimateBackdrop(float dt)
{
    constexpr int perRow = MenuScenery::barsPerRow;
    constexpr int shades = MenuScenery::shadesPerRow;
    const float wrapX = std::max(barWrapX, Renderers::comp().ScreenEdges().Max().x);
    for (int row = 0; row < MenuScenery::barRows; ++row) {
        const auto bars = std::span(scenery.mainmenubackgroundbars).subspan(row * perRow, perRow);
        const auto colours = std::span(scenery.mainmenubackgroundbarscolours).subspan(row * perRow, perRow);
        const float drift = (50 * Wave(0.25, 23 * row) + 10) * 0.25f * std::min(dt, 1.0f);
        const float last = bars.back()->localPositionX() + drift;
        const int jump = -static_cast<int>(std::ceil((last - wrapX) / barSpacing));
        for (int i = 0; i < perRow; ++i) {
            colours[i] = row + ((colours[i] - row + jump) % shades + shades) % shades;
            bars[i]->SetLocalPositionX(bars[i]->localPositionX() + drift + static_cast<float>(jump) * barSpacing);
            bars[i]->SetColour(cyans[colours[i]]);
        }
    }
}

// With nothing at the foot of the screen, the menu stands lower.
float FrontEnd::MenuDrop() const
{
    return crossPromotion ? 0 : 70;
}

void FrontEnd::PlaceMenu(float dt)
{
    const QuickColumn::MenuPose pose = column.Animate(dt);
    scenery.logo->SetLocalPositionY(pose.logoY);
    goMenuButton->SetLocalPositionY(pose.quickButtonY);
    mainMenuButton->SetLocalPosition({pose.sideButtonsX, mainButtonY - MenuDrop()});
    kidsButton->SetLocalPosition({-pose.sideButtonsX, kidsButtonY - MenuDrop()});
    gonewflash->SetLocalRotation(15 * Wave(5));

    scenery.likethistrythese->SetLocalPositionY(crossPromotionY);
    scenery.likethistrythese->SetHiddenRecursive(!crossPromotion || !Player().HasPlayerBeatenFirstPuzzle());
    scenery.googleSignIn->SetHiddenRecursive(true);
    scenery.googleAchievements->SetHiddenRecursive(true);
}

} // namespace qorn
