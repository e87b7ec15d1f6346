// The overlay's own buttons, and the game's, which are switched off while it is up.
#include "board/Grid.h"
#include "board/Words.h"
#include "popups/HelpButton.h"
#include "popups/PopupPage.h"
#include "shell/FrontEnd.h"
#include "shell/Sfx.h"
#include "shell/hud/Info.h"
#include "support/ConfigHandler.h"

namespace qorn {
namespace {

void SetGameControlsDisabled(bool disabled)
{
    const Info& hud = Info::comp();
    const Grid& grid = Grid::comp();
    const FrontEnd& menu = FrontEnd::comp();
    const std::initializer_list<NuiBaseControl*> groups{
        hud.topTouchButtonsContainer, hud.pauseButton,         hud.salepauseButton,          grid.VCbackground,
        grid.Tokensbackground,        grid.progressbackground, grid.timebackground,          grid.navButtonsContainer,
        grid.gridContainer,           grid.gridtouch,          Words::comp().wordsBackground};
    for (NuiBaseControl* group : groups)
        group->SetDisabledRecursive(disabled);
    for (NuiButton* button : {grid.logo, menu.kidsButton, menu.mainMenuButton, menu.goMenuButton})
        button->SetDisabled(disabled);
}

void PutAway(NuiButton* button)
{
    button->SetDisabledRecursive(true);
    Hide(button);
}

// The store, opened from the start menu, hides these.
void ShowStartMenu()
{
    const FrontEnd& menu = FrontEnd::comp();
    for (NuiPicture* bar : Grid::comp().mainmenubackgroundbars)
        Show(bar);
    for (NuiButton* button : {Grid::comp().logo, menu.kidsButton, menu.mainMenuButton, menu.goMenuButton})
        Show(button);
}

} // namespace

void Popup::DisableLotsOfButtons()
{
    SetGameControlsDisabled(true);
}

void Popup::restoreDisabledButtons()
{
    SetGameControlsDisabled(false);
    PutAway(Grid::comp().toggleButton);
    if (ConfigInt("ResetAvailable") != 1)
        PutAway(Grid::comp().resetButton);
}

void Popup::BindButtons()
{
    const auto numbered = [this](NuiButton* button, int number) {
        button->OnClick([this, number] { PressButton(number); });
    };
    for (int i = 0; i < std::ssize(controls->popupButton); ++i)
        numbered(controls->popupButton[i].control, i);
    for (int i = 0; i < std::ssize(controls->storebox); ++i)
        numbered(controls->storebox[i].control, i);
    numbered(controls->watchAdvert.control, 5);
    numbered(controls->freeTokens.control, 6);

    const auto forward = [this](const PopupControls::SmallButton& button, auto hook, auto argument) {
        button.control->OnClick([this, hook, argument] {
            if (PopupPage* page = ListeningPage())
                (page->*hook)(argument);
        });
    };
    forward(controls->yes, &PopupPage::Answer, true);
    forward(controls->no, &PopupPage::Answer, false);
    forward(controls->previousPage, &PopupPage::TurnPage, -1);
    forward(controls->nextPage, &PopupPage::TurnPage, 1);

    controls->xButton->OnClick([this] { processXButtonPress(); });
    controls->backButton->OnClick([this] { processBackButtonPress(); });
}

PopupPage* Popup::ListeningPage() const
{
    return popupStatus == popupstatus::WAITING_FOR_INPUT ? drawnPage : nullptr;
}

void Popup::PressButton(int button)
{
    PopupPage* page = ListeningPage();
    if (!page)
        return;
    page->pressSound = "select";
    page->Press(button);
    Sfx::Play(page->pressSound);
}

void Popup::PressBackKey()
{
    // News cannot be waved away before it has been seen, and a page that is on its way is let come.
    if (popupStatus != popupstatus::WAITING_FOR_INPUT)
        return;
    if (controls->backButton->hidden() || pageStack.size() < 2)
        processXButtonPress();
    else
        processBackButtonPress();
}

void Popup::processBackButtonPress()
{
    if (pageStack.size() < 2)
        return;
    Sfx::Play("backbutton");
    StepBack();
}

void Popup::processXButtonPress()
{
    Sfx::Play("xbutton");
    switch (PopupKind::Of(popupID).closeRule) {
    case PopupKind::CloseRule::Close: return CloseOverBoard();
    case PopupKind::CloseRule::Resume: return Dismiss(PuzzleClock::Running);
    case PopupKind::CloseRule::StepBack: return StepBack();
    case PopupKind::CloseRule::Ignore: return;
    }
}

void Popup::CloseOverBoard()
{
    Dismiss(Grid::comp().IsHeadingForMap() ? PuzzleClock::Stopped : PuzzleClock::Running);
    if (Example::comp().gameStatus == GameStatus::START_MENU)
        ShowStartMenu();
}

} // namespace qorn
