// The overlay's own buttons, and the game's, which are switched off while it is up.
#include "board/Grid.h"
#include "board/Titles.h"
#include "board/Words.h"
#include "popups/PopupPage.h"
#include "popups/pages/Adverts.h"
#include "progress/PlayerProgress.h"
#include "shell/FrontEnd.h"
#include "shell/Sfx.h"
#include "shell/hud/Info.h"
#include "support/ConfigHandler.h"
#include "ui/CustomInput.h"

namespace qorn {
namespace {

// PressButton catches this number before the page sees it, so a page's Press is never called with
// 7 from here.
constexpr int videoButton = 7; // the same on every page
constexpr const char* bonusTokensArticle = "34";

// Opening and restoring both go through this one list, so a control added here is switched off and
// on again alike. The groups pass the state on to their descendants, while the four start-menu
// buttons at the end are set singly.
void SetGameControlsDisabled(bool disabled)
{
    const Info& hud = Info::comp();
    const Grid& grid = Grid::comp();
    const FrontEnd& menu = FrontEnd::comp();
    const std::initializer_list<NuiBaseControl*> groups{hud.topTouchButtonsContainer,
                                                        hud.pauseButton,
                                                        hud.salepauseButton,
                                                        grid.VCbackground,
                                                        grid.Tokensbackground,
                                                        grid.progressbackground,
                                                        grid.timebackground,
                                                        grid.navButtonsContainer,
                                                        grid.gridContainer,
                                                        grid.gridtouch,
                                                        Words::comp().wordsBackground,
                                                        Titles::comp().titleboxContainer};
    for (NuiBaseControl* group : groups)
        group->SetDisabledRecursive(disabled);
    for (NuiButton* button : {menu.scenery.logo, menu.kidsButton, menu.mainMenuButton, menu.goMenuButton})
        button->SetDisabled(disabled);
}

// Changes both the disabled state, children included, and the visibility, so whoever brings the
// button back has to undo both.
void PutAway(NuiButton* button)
{
    button->SetDisabledRecursive(true);
    Hide(button);
}

// The store, opened from the start menu, hides these.
void ShowStartMenu()
{
    const FrontEnd& menu = FrontEnd::comp();
    for (NuiPicture* bar : menu.scenery.mainmenubackgroundbars)
        Show(bar);
    for (NuiButton* button : {menu.scenery.logo, menu.kidsButton, menu.mainMenuButton, menu.goMenuButton})
        Show(button);
}

// How the support desk files a player who has spent that much, in price tiers.
std::vector<std::string> SupportTags(int lifetimeIAPvalue)
{
    // The tiers must run from the highest down, because the first one reached wins: 12 misses 20,
    // reaches 10 and gives "paid" and "tier2". In rising order every payer would stop at tier0.
    constexpr std::pair<int, const char*> tiers[] = {{20, "big-spender"}, {10, "tier2"}, {4, "tier1"}, {1, "tier0"}};
    for (const auto& [least, tier] : tiers)
        if (lifetimeIAPvalue >= least)
            return {"paid", tier};
    if (lifetimeIAPvalue == 0)
        return {"non-payer"};
    // Only a negative value gets here, and it goes out with no tags.
    return {};
}

} // namespace

void Popup::DisableLotsOfButtons()
{
    SetGameControlsDisabled(true);
}

void Popup::restoreDisabledButtons()
{
    SetGameControlsDisabled(false);
    // Has to follow the enabling above, which would undo it for a button lying inside one of the
    // groups.
    PutAway(Grid::comp().toggleButton);
    if (ConfigInt("ResetAvailable") != 1)
        PutAway(Grid::comp().resetButton);
}

void Popup::BindButtons()
{
    // The number is captured by value and the page is looked up at the click, so the bindings hold
    // whichever page is drawn later.
    const auto numbered = [this](NuiButton* button, int number) {
        button->OnClick([this, number] { PressButton(number); });
    };
    for (int i = 0; i < std::ssize(controls->popupButton); ++i)
        numbered(controls->popupButton[i].control, i);
    // Store boxes 0 to 3 send the same numbers as popupButton 0 to 3, so a page can't tell from
    // the number which of the two was pressed.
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
    controls->help.control->OnClick([this] { OpenSupportDesk(); });
}

// Null unless the popup is waiting for input, so clicks during any other status are dropped.
// Callers must test the result before using it.
PopupPage* Popup::ListeningPage() const
{
    return popupStatus == popupstatus::WAITING_FOR_INPUT ? drawnPage : nullptr;
}

void Popup::PressButton(int button)
{
    PopupPage* page = ListeningPage();
    if (!page)
        return;
    // Set afresh for each press and read only after Press has run, so a page can choose another
    // sound there without it lasting into the next press.
    page->pressSound = "select";
    if (button == videoButton)
        Adverts::RequestVideo();
    else
        page->Press(button);
    Sfx::Play(page->pressSound);
}

// A paged list turns as a desktop list scrolls: the wheel towards the player brings the next page.
void Popup::TurnPagesByWheel()
{
    const std::optional<CustomWheel> wheel = CustomInput::wheel();
    PopupPage* page = ListeningPage();
    if (!wheel || !page)
        return;
    const int step = wheel->notches < 0 ? 1 : -1;
    const NuiButton* arrow = (step > 0 ? controls->nextPage : controls->previousPage).control;
    // With no usable arrow in that direction the wheel is left untaken and the part turn is
    // forgotten, so it can't count towards a later page.
    if (arrow->hidden() || arrow->disabled()) {
        wheelTurned = 0;
        return;
    }
    CustomInput::TakeWheel();
    // A negative product means the direction has changed. After 0.6, a turn of -0.5 starts again
    // from zero and leaves -0.5, not 0.1.
    if (wheelTurned * wheel->notches < 0)
        wheelTurned = 0;
    wheelTurned += wheel->notches;
    // Part notches add up over several calls: -0.5 turns nothing, and a second -0.5 makes -1 and
    // brings the next page.
    if (std::abs(wheelTurned) < 1)
        return;
    // The whole total is dropped, not just one notch, so a single turn of -3 still moves one page.
    wheelTurned = 0;
    page->TurnPage(step);
}

void Popup::PressBackKey()
{
    // News cannot be waved away before it has been seen, and a page that is on its way is let come.
    if (popupStatus != popupstatus::WAITING_FOR_INPUT)
        return;
    // The back button's handler does nothing with fewer than two pages on the stack, so the key
    // then acts as the X button instead.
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
    // The rule comes from the popup's row in the kinds table. The sound has already played by now,
    // so even a popup that ignores the button is heard to be pressed.
    switch (PopupKind::Of(popupID).closeRule) {
    case PopupKind::CloseRule::Close: return CloseOverBoard();
    case PopupKind::CloseRule::Resume: return Dismiss(PuzzleClock::Running);
    case PopupKind::CloseRule::StepBack: return StepBack();
    case PopupKind::CloseRule::Ignore: return;
    }
}

void Popup::CloseOverBoard()
{
    // This is where Close differs from Resume, which always sets the clock running: here it stays
    // stopped if the grid is heading for the map.
    Dismiss(Grid::comp().IsHeadingForMap() ? PuzzleClock::Stopped : PuzzleClock::Running);
    if (Example::comp().gameStatus == GameStatus::START_MENU)
        ShowStartMenu();
}

void Popup::OpenSupportDesk()
{
    PlayerProgress& player = Player();
    HelpRequest request{.metadata = {{"Lifetime IAP", player.lifetimeIAPvalue},
                                     {"Tokens balance", player.Tokens},
                                     {"Coins balance", player.Coins},
                                     {"Puzzles complete", player.GetNumberOfSectionsCompleted()},
                                     {"Time in game", player.getTimeString()}},
                        .tags = SupportTags(player.lifetimeIAPvalue)};
    player.suppressbanners = true;
    // With the flag set, the request opens at the bonus tokens article and the unread count is
    // kept. Otherwise the count is cleared before the request is handed over.
    if (Example::comp().moreInformationFlag)
        request.article = bonusTokensArticle;
    else
        UnreadhelpMessages = 0;
    outlets.onHelpWanted(request);
}

} // namespace qorn
