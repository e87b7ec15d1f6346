/*
 * Builds the bar at the top of the screen and its buttons from one table, which also says what a
 * press does and which flag makes a button pulse. CreateHudButtons stores each button through the
 * table's member pointers, and FlashHudButtons follows the same pointers, so creation has to come
 * first. A press queues a popup page; the time and progress buttons also record that the player
 * has found them and put off their lessons.
 */
#include "board/HudButtons.h"

#include "engine/Engine.h"
#include "popups/Popup.h"
#include "progress/Edition.h"
#include "progress/PlayerProgress.h"
#include "puzzle/PlayMode.h"
#include "shell/Renderers.h"
#include "shell/Sfx.h"
#include "shell/lessons/Tutorials.h"
#include "ui/Under.h"

#include <fmt/core.h>

namespace qorn {
namespace {

// A player who has found a button need not be told of it for a while.
constexpr float lessonPostponed = -120;

void OpenPage(popupid page)
{
    Popup::comp().QueueAPopup(page, true);
    Sfx::Play("select");
}

// The parameter is unused here, but the signature has to fit ButtonRow::action.
void PressTime(HudButtons&)
{
    Player().Settouchedtimebutton();
    Tutorials::comp().SetALessonsTimer(tutorialid::TIME_BUTTON, lessonPostponed);
    OpenPage(popupid::TIME_INFO);
}

void PressProgress(HudButtons&)
{
    Player().Settouchedprogressbutton();
    Tutorials::comp().SetALessonsTimer(tutorialid::PROGRESS_BUTTON, lessonPostponed);
    OpenPage(PlayMode::comp().IsMain() ? popupid::PROFILE_MENU : popupid::PROFILE_STATS);
}

// With no store to go to, the counts are only shown.
void PressTokens(HudButtons& hud)
{
    if (!Edition::Current().store)
        return;
    OpenPage(popupid::STORE_TOKENS);
    hud.onTokensPressed();
}

// The early return skips the signal too, so listeners hear only of presses that queued the page.
void PressCoins(HudButtons& hud)
{
    if (!Edition::Current().store)
        return;
    OpenPage(popupid::STORE_COINS);
    hud.onCoinsPressed();
}

// Pointers to members, not to objects, let the table be a constant and serve whichever HudButtons
// is passed in.
struct ButtonRow {
    NuiButton* HudButtons::*button;
    bool HudButtons::*flash;
    const char* id;
    const char* picture;
    Vec2 position;
    void (*action)(HudButtons&);
};

constexpr std::array<ButtonRow, 4> buttonRows{{
    {&HudButtons::timebackground, &HudButtons::flashTime, "timebox", "Time", {0, 475}, PressTime},
    {&HudButtons::progressbackground,
     &HudButtons::flashProgress,
     "progressbox",
     "Progress",
     {-112, 475},
     PressProgress},
    {&HudButtons::Tokensbackground, &HudButtons::flashTokens, "Tokensbackground", "Tokens", {-198, 495}, PressTokens},
    {&HudButtons::VCbackground, &HudButtons::flashVC, "VCbox", "Coins", {-297, 495}, PressCoins},
}};

} // namespace

void HudButtons::CreateHudButtons(NuiRoot& root)
{
    NuiControlRenderer& renderer = Renderers::comp().mainBlendRenderer;
    HudBar = Under(root, NuiMultiPicture::Create("HudBar", renderer, {0, 465},
                                                 {"HudBar_A.png", "HudBarKids_A.png", "HudBarGo_A.png"}, 12));

    for (const ButtonRow& row : buttonRows) {
        const std::string up = fmt::format("Hud_{}_Button_A.png", row.picture);
        const std::string down = fmt::format("Hud_{}_Button_Ap.png", row.picture);
        NuiButton& button = NuiButton::Create(row.id, renderer, row.position, up, down, up, 11);
        button.SetParent(root);
        // The handler keeps a reference to the row, which stays valid because the table is static.
        // It also keeps `this`, so the object must stay where it is for as long as its buttons can
        // be clicked.
        button.OnClick([this, &row] { row.action(*this); });
        this->*row.button = &button;
    }
}

Colour HudButtons::Pulse(double time)
{
    // Each second has 32 ticks, folded so that they climb from 0 to 15 and fall back to 0. The
    // grey thus runs from 0.33 to about 0.96: a time of 0.25 is tick 8 and gives 0.66, and 0.75 is
    // tick 24, which folds to 7 and gives 0.62.
    const auto tick = static_cast<long>(time * 32) % 32;
    const float grey = static_cast<float>(std::min(tick, 31 - tick)) / 24 + 0.33f;
    return {grey, grey, grey};
}

void HudButtons::FlashHudButtons()
{
    // White is set again on each call, so a button whose flag has been cleared does not stay at
    // the grey it had reached.
    for (const ButtonRow& row : buttonRows)
        (this->*row.button)->SetUpColour(this->*row.flash ? Pulse(Time().time) : Colours::white);
}

} // namespace qorn
