// Info: its controls, their places and their look.
#include "shell/hud/Info.h"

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
#include "support/TextHandler.h"
#include "ui/Under.h"

#include <fmt/core.h>

namespace qorn {
namespace {

constexpr float depth = 10;
constexpr float textScale = 0.3f;
constexpr float clockHalfWidth = 40; // a count of days makes the clock grow to the right alone

// A counter shrinks rather than run into its neighbours, which stand about 100 apart. A long clock may reach under
// the reveal button, which has no caption.
constexpr float counterRoom = 76;
constexpr float clockRoom = 180;
constexpr float pauseX = 291;

// Where each thing that differs between the modes stands, along the bar. What has no place is hidden.
struct Layout {
    // An empty optional means no place, which differs from 0, the middle of the bar. The empty
    // defaults let a row of the table name just the controls that its mode shows.
    std::optional<float> coins{}, tokens{}, progress{}, time{}, reveal{}, hint{}, hintCaption{};
};

// In the order of PuzzleSet.
constexpr std::array<Layout, 3> layouts{{
    {.coins = -297, .tokens = -198, .progress = -98, .time = 0, .reveal = 98, .hint = 196},
    {.progress = 0},
    {.coins = -286, .hint = 0, .hintCaption = 0},
}};

// Hides the controls when x is empty, and otherwise shows them and moves them sideways. An x of 0
// counts as a place, since the test asks whether there is a value and not what it is.
// LayOutForMode calls this in every frame once the HUD is built, so hiding one of its controls
// elsewhere lasts only until the next frame.
void Place(std::optional<float> x, std::initializer_list<NuiBaseControl*> controls)
{
    for (NuiBaseControl* control : controls) {
        control->SetHiddenRecursive(!x);
        if (x)
            control->SetLocalPositionX(*x);
    }
}

// How far below the counters' top a text that was shrunk has its own, so that its middle stays level with theirs.
float Sunk(float scale)
{
    // The height of a line at scale 1. A text shrunk from 0.3 to 0.24 loses 6 units of height, so
    // its top goes down by 3.
    constexpr float lineHeight = 100;
    return (textScale - scale) * lineHeight / 2;
}

// Shrinks a text to its room, or brings it back to full size once it is short enough again.
// Repeated calls with the same text leave it where it is, because the old shift is taken back
// before the new one is made.
void FitText(NuiText& text, float room)
{
    // Measured at the full scale and not at the present one, or a shrunk text would seem to fit
    // and jump back to full size in the next frame. A text 95 wide in a room of 76 gets 0.3 * 76 /
    // 95 = 0.24.
    const float natural =
        NuiText::TextWidth(text.text(), Renderers::comp().fontRenderer.fontSheet(), textScale, text.spacing());
    const float scale = natural > room ? textScale * room / natural : textScale;
    // Must come before SetScale, since it reads the old scale to undo the shift that went with it.
    text.SetLocalPositionY(text.localPositionY() + Sunk(text.scale().y) - Sunk(scale));
    text.SetScale(scale);
}

// The text starts at the origin. LayOutForMode gives it its x and MoveHeadingsBar its y.
NuiText* CreateText(std::string id, std::string_view text, NuiRoot& root)
{
    NuiText& label =
        NuiText::Create(std::move(id), Renderers::comp().fontRenderer, {}, text, textScale, Colours::white, depth);
    label.SetParent(root);
    return &label;
}

NuiButton* CreateButton(std::string id, std::string_view picture, Vec2 position, NuiBaseControl& parent)
{
    // The picture's name and a state make a file name, so "Pause" with "A" gives
    // Hud_Pause_Button_A.png. A new button needs its pictures under all three endings.
    const auto look = [picture](const char* state) { return fmt::format("Hud_{}_Button_{}.png", picture, state); };
    return Under(parent, NuiButton::Create(std::move(id), Renderers::comp().mainBlendRenderer, position, look("A"),
                                           look("Ap"), look("Al"), depth));
}

// Shared by both pause buttons, and needs nothing from Info. An open title box is closed before
// the pause popup comes up.
void PressPause()
{
    Sfx::Play("select");
    if (Titles::comp().IsBoxShowing())
        Titles::comp().CloseTitleBox();
    Player().Settouchedpausebutton();
    Player().suppressbanners = false;
    Tutorials::comp().SetALessonsTimer(tutorialid::PAUSE_BUTTON, -120);
    Popup::comp().Open(popupid::MAIN_GAME_PAUSE, true);
}

} // namespace

// Needs the board's bar to be there already, because LayOutForMode places its backgrounds along
// with these texts. That call must also stay behind the creation of the buttons and texts, which
// it uses without a check for null.
void Info::CreateInfo(NuiRoot& root)
{
    CreatePowerUpButtons(root);
    CreatePauseButtons(root);
    vcText = CreateText("vcText", "", root);
    tokensText = CreateText("tokensText", "", root);
    progressText = CreateText("progressText", "", root);
    timeText = CreateText("timeText", "", root);
    timeText->SetHorizontalAnchor(Nui::HorizontalAnchor::Left);
    LayOutForMode();
    // A change of the screen's fit puts the HUD back at the height last asked for.
    Listen(Renderers::comp().onFitted, [this] { MoveHeadingsBar(headingsRaised); });
}

void Info::CreatePowerUpButtons(NuiRoot& root)
{
    topTouchButtonsContainer = Under(root, NuiContainer::Create("topTouchButtonsContainer"));
    goldengridButton = CreateButton("goldengridButton", "SolveWord", {0, 478}, *topTouchButtonsContainer);
    goldengridButton->OnClick([this] { PressReveal(); });
    hintButton = CreateButton("hintButton", "FindWord", {0, 478}, *topTouchButtonsContainer);
    hintButton->OnClick([this] { PressHint(); });
    // Comes after both buttons have joined the container, so that the recursive call reaches them.
    topTouchButtonsContainer->SetLockedRecursive(true);

    hintButtontext = CreateText("hintbuttontext", Message("gousehintMess"), root);
    // The coin is a child of the caption, so it moves with it and is hidden with it in the modes
    // that have no place for the caption.
    NuiPicture& coin =
        NuiPicture::Create("hintbuttoncoin", Renderers::comp().mainBlendRenderer, {64, -15}, "Icon_Coin_B.png", 9);
    coin.SetScale(0.6f);
    coin.SetParent(hintButtontext);
}

void Info::CreatePauseButtons(NuiRoot& root)
{
    const Renderers& renderers = Renderers::comp();
    pauseButton = CreateButton("pauseButton", "Pause", {pauseX, 0}, root);

    salepauseButton =
        &NuiButton::Create("salepauseButton", renderers.mainBlendRenderer, {286, 0}, "PriceSticker_An.png", depth);
    salepauseButton->SetScale(0.75f);
    salepauseButton->SetParent(root);
    NuiFlowingText& caption = NuiFlowingText::Create("saleLabelText0", renderers.fontRenderer, {0, 17}, 40,
                                                     Message("saleMess"), textScale, Colour::FromBytes(110, 67, 24), 3);
    caption.SetLineSpacingScale(0.9f);
    caption.SetParent(salepauseButton);
    // Neither pause button has a place in the table of layouts, so LayOutForMode leaves this state
    // alone.
    salepauseButton->SetHiddenRecursive(true);

    for (NuiButton* button : {pauseButton, salepauseButton}) {
        button->SetLockedRecursive(true);
        button->OnClick(PressPause);
    }
}

// Sets heights only; the places along the bar belong to LayOutForMode. With adverts removed
// everything stands 10 lower, so an aimy of 0 and a box offset of 0 put the bar at 455 instead of
// 465.
void Info::MoveHeadingsBar(float aimy)
{
    headingsRaised = aimy;
    const HudButtons& bar = Grid::comp();
    const Renderers& renderers = Renderers::comp();
    const float raised = aimy + renderers.HUDBoxOffset - (Player().GetNoAdverts() ? 10 : 0);
    const auto place = [raised](float y, std::initializer_list<NuiBaseControl*> controls) {
        for (NuiBaseControl* control : controls)
            control->SetLocalPositionY(raised + y);
    };
    // The two power-up buttons stand at 478 inside their container, so the container itself takes
    // no height of its own.
    place(0, {topTouchButtonsContainer});
    place(465, {bar.HudBar});
    bar.HudBar->SetScale({renderers.ScaleToSpan(bar.HudBar->size()).x, 1}); // from one side to the other
    place(470, {pauseButton, salepauseButton});
    place(480, {bar.VCbackground, bar.Tokensbackground});
    place(478, {bar.progressbackground, bar.timebackground});
    // Sunk is taken off here as in FitText, so both keep the same rule for a counter's height:
    // raised + 446 less the shift for its scale. Without it a shrunk counter would jump up
    // whenever the bar moves.
    for (NuiText* text : {vcText, tokensText, progressText, timeText, hintButtontext})
        text->SetLocalPositionY(raised + 446 - Sunk(text->scale().y));
}

void Info::Update()
{
    // Until CreateInfo has run there is nothing to animate or place.
    if (!vcText)
        return;
    // A power-up does not follow the player into the next puzzle.
    if (Example::comp().gameStatus == GameStatus::START_MENU)
        goldenEntries = hintSteps = notRunning;
    Animate(Time().time);
    // Done in every frame, so a change of mode or a longer text takes effect without anyone having
    // to report it.
    LayOutForMode();
}

void Info::Animate(double time)
{
    // The sine swings evenly to both sides, and a speed of 10 makes a full swing in about 0.63
    // seconds. When not wanted it gives 0, which sets the button upright again.
    const auto rockIf = [time](bool wanted, float degrees, double speed) {
        return wanted ? degrees * static_cast<float>(std::sin(speed * time)) : 0;
    };
    goldengridButton->SetLocalRotation(rockIf(flashGoldenGrid, 30, 10));
    hintButton->SetLocalRotation(rockIf(flashHints, 30, 10));
    salepauseButton->SetLocalRotation(rockIf(!salepauseButton->hidden(), 15, 5));

    const auto pulseIf = [time](bool wanted) { return wanted ? HudButtons::Pulse(time) : Colours::white; };
    pauseButton->SetUpColour(pulseIf(flashPause));
    Grid::comp().toggleButton->SetUpColour(pulseIf(flashMapViewButton));
    timeText->SetColour(pulseIf(Example::comp().flashTTTime));

    // A balance that has run low dims for one second in four, from one peak of the pulse to the next.
    const PlayerProgress& player = Player();
    // The half second moves the warning so that it runs from 3.5 to 4.5 in each round of four
    // seconds.
    const double intoWarning = std::fmod(time + 0.5, 4);
    const bool warning = intoWarning < 1;
    const bool coinsLow = player.Coins < player.getcostperhint();
    const bool tokensLow = player.Tokens <= 0 && !player.Premium;
    vcText->SetColour(pulseIf(warning && coinsLow));
    tokensText->SetColour(pulseIf(warning && tokensLow));
    // Waits for the next change of colour: no time at all during a warning, else the rest of the
    // round. At time 6, intoWarning is 2.5 and the wait is 1.5, which ends at 7.5 as the next
    // warning begins. A hidden counter asks for nothing.
    if ((coinsLow && !vcText->hidden()) || (tokensLow && !tokensText->hidden()))
        lowBalancePulse.Start(warning ? 0 : 4 - intoWarning);
    else
        lowBalancePulse.Stop();
}

void Info::LayOutForMode()
{
    // The mode's number is the index, so the table must keep the order of PuzzleSet and gain a row
    // with each new mode.
    const Layout& layout = layouts[static_cast<std::size_t>(PlayMode::comp().Current())];
    const HudButtons& bar = Grid::comp();
    Place(layout.coins, {vcText, bar.VCbackground});
    Place(layout.tokens, {tokensText, bar.Tokensbackground});
    Place(layout.progress, {progressText, bar.progressbackground});
    Place(layout.time, {bar.timebackground});
    // The layout gives the middle of the clock, but the text is anchored at its left edge, so a
    // clock at 0 starts at -40.
    Place(layout.time ? std::optional(*layout.time - clockHalfWidth) : std::nullopt, {timeText});
    Place(layout.reveal, {goldengridButton});
    Place(layout.hint, {hintButton});
    Place(layout.hintCaption, {hintButtontext});

    for (NuiText* counter : {vcText, tokensText, progressText})
        FitText(*counter, counterRoom);
    FitText(*timeText, clockRoom);
}

} // namespace qorn
