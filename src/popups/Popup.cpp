// The queue, the page stack and the state machine.
#include "popups/Popup.h"

#include "board/Grid.h"
#include "board/Titles.h"
#include "engine/Engine.h"
#include "popups/OwedRewards.h"
#include "popups/PopupPage.h"
#include "popups/pages/Pages.h"
#include "progress/Achievements.h"
#include "progress/PlayerProgress.h"
#include "progress/Quests.h"
#include "shell/AndroidQuit.h"
#include "shell/FrontEnd.h"
#include "shell/glue/Main.h"
#include "shell/hud/Info.h"

namespace qorn {

using enum popupstatus;

Popup::Popup() : Component(Stage::Never) {}
// Defined here because destroying the unique_ptrs needs the complete types of the controls and the
// pages.
Popup::~Popup() = default;

void Popup2::CreatePopup(NuiRoot& root)
{
    Popup::comp().Create(root);
}

void Popup2::QueueAQuestProgress()
{
    Popup::comp().banner.Queue(Quests::comp().questprogressinfostring);
}

void Popup::Create(NuiRoot& root)
{
    controls = std::make_unique<PopupControls>(root);
    banner.Create(root);
    BindButtons();
    Spawn<OwedRewards>("OwedRewards");
    InstallPages(*this);
}

// One page may serve several kinds: `pages` owns it, and pageOfKind keeps a plain pointer per
// kind. Those pointers survive the vector's growth, which moves the unique_ptrs and not the pages.
void Popup::Adopt(std::unique_ptr<PopupPage> page, std::initializer_list<popupid> kinds)
{
    for (const popupid kind : kinds) {
        assert(!HasPage(kind));
        pageOfKind[static_cast<std::size_t>(kind)] = page.get();
    }
    pages.push_back(std::move(page));
}

bool Popup::usingUnlockable()
{
    return Player().UnlockableOn && !Player().TokensOnSpecialOffer && Player().NumUnlockableAdsAllowedToday > 0;
}

void Popup::GivePlayerReward()
{
    Main::CountWatchedVideo();
}

void Popup2::watchedTJAction(std::string_view) {}
void Popup2::OpenURL(std::string_view) {}

// The help flag is overwritten even when the kind is NONE or the queue is full. The achievement's
// row is noted now, since it may have changed by the time the popup comes up.
void Popup::QueueAPopup(popupid type, bool includehelp)
{
    includehelpbutton = includehelp;
    if (type != popupid::NONE)
        queue.Push({type, Achievements::comp().whichAchievement});
}

bool Popup::IsHoldingNews() const
{
    return !queue.empty() && Example::comp().newGameStatus == GameStatus::START_MENU;
}

bool Popup::IsQueued(popupid type) const
{
    return std::ranges::find(queue, type, &Request::kind) != queue.end();
}

// Begins at START, so the kind's start delay is skipped. If a popup is already up, StartPopup
// makes its page leave and clears its page stack.
void Popup::Open(popupid type, bool includehelp)
{
    doingPopup = true;
    popupStatus = START;
    popupID = type;
    includehelpbutton = includehelp;
    Example::comp().updateTimeFlag = false;
}

bool Popup::Push(popupid page)
{
    if (!pageStack.Push(page))
        return false;
    popupStatus = GOTO_MENU;
    return true;
}

// The Pop frees a place, so this works on a full stack too; on an empty one it simply pushes.
void Popup::ReplaceTop(popupid page)
{
    pageStack.Pop();
    Push(page);
}

void Popup::StepBack()
{
    pageStack.Pop();
    if (pageStack.empty())
        return CloseOverBoard();
    popupID = pageStack.back();
    popupStatus = GOTO_MENU;
}

void Popup::Dismiss(PuzzleClock clock)
{
    restartTimerFlag = clock == PuzzleClock::Running;
    popupStatus = DISMISS_POPUP;
}

void Popup::DismissNow(PuzzleClock clock)
{
    Dismiss(clock);
    FinishDismissal();
}

void Popup::ReturnToStartMenu()
{
    AndroidQuit::comp().mainMenu = true;
    FrontEnd::comp().ReturnToStartMenu();
    DismissNow(PuzzleClock::Stopped);
}

void Popup::processPopup()
{
    if (ReturnToMapIfDue())
        return;
    banner.Step();

    if (!doingPopup) {
        if (!queue.empty() && !IsHoldingNews())
            Dequeue();
        return;
    }
    // Only a page waiting for the player keeps still, and a delay says when it ends; the rest go on in the next frame.
    if (popupStatus != WAITING_FOR_INPUT && popupStatus != PRESTART)
        Wake().StayAwake();
    switch (popupStatus) {
    case PRESTART: return WaitOutDelay();
    case START: return StartPopup();
    case WAITING_FOR_INPUT: return WaitForInput();
    case DISMISS_POPUP: return FinishDismissal();
    case GOTO_MENU: return DrawTopPage();
    }
}

// The flag stays set until popup, queue, banner and golden grid are all done, so the switch is
// tried again in later frames. News that is being held back does not delay it.
bool Popup::ReturnToMapIfDue()
{
    if (!backToMapModeFlag || !IsIdle() || !banner.IsIdle() || Info::comp().IsGoldenGridRunning())
        return false;
    backToMapModeFlag = false;
    restartTimerFlag = false;
    Example::comp().updateTimeFlag = false;
    Grid::comp().SetMapMode();
    return true;
}

void Popup::Dequeue()
{
    const Request next = queue.Take(0);
    // What waits behind news that has gone stale comes in the next frame, as it would have after a popup.
    if (const PopupPage* page = PageOf(next.kind); page && !page->IsStillNews(next.kind)) {
        Wake().StayAwake();
        return;
    }
    doingPopup = true;
    popupStatus = PRESTART;
    popupID = next.kind;
    currentAchievement = next.achievement;
    popupDelayTimer.Start(PopupKind::Of(popupID).startDelay);
    Example::comp().updateTimeFlag = false;
    Wake().StayAwake();
}

void Popup::WaitOutDelay()
{
    DisableLotsOfButtons();
    if (popupDelayTimer.IsDue()) {
        popupDelayTimer.Stop();
        popupStatus = START;
        Wake().StayAwake();
    }
}

// Order matters: the stack is cleared and offersHelp copied before TurnOffEverything, which reads
// both to decide on the back button and the help strip.
void Popup::StartPopup()
{
    LeavePage();
    popupTimer.Start();
    tryProductsAgain = false;
    offersHelp = includehelpbutton;
    pageStack.Clear();
    if (Titles::comp().IsBoxShowing())
        Titles::comp().CloseTitleBox();
    DisableLotsOfButtons();
    Hide(controls->popupTitle);
    TurnOffEverything();

    // Set before the page starts, since Start may call Push, which sets GOTO_MENU; setting it
    // afterwards would lose that request. For a kind shown as a Page nothing is started, and
    // drawnPage stays null.
    popupStatus = WAITING_FOR_INPUT;
    if (PopupKind::Of(popupID).shownAs != PopupKind::ShownAs::Page)
        drawnPage = PageOf(popupID);
    if (drawnPage)
        drawnPage->Start();

    // A menu that has only pushed itself is drawn now, so that the empty frame is never seen.
    if (popupStatus == GOTO_MENU)
        DrawTopPage();
}

// Does nothing when the top has no page or is an Event. The status returns to WAITING_FOR_INPUT
// before Draw, so that a Push or Dismiss made while drawing still counts.
void Popup::DrawTopPage()
{
    const popupid top = pageStack.empty() ? popupid::NONE : pageStack.back();
    if (!HasPage(top) || PopupKind::Of(top).shownAs == PopupKind::ShownAs::Event)
        return;
    LeavePage();
    TurnOffEverything();
    popupID = top;
    popupStatus = WAITING_FOR_INPUT;
    drawnPage = PageOf(top);
    drawnPage->Draw();
}

void Popup::BonusesChanged()
{
    if (doingPopup && popupStatus == WAITING_FOR_INPUT && drawnPage)
        drawnPage->BonusesChanged();
}

void Popup::Redraw()
{
    redrawing = true;
    DrawTopPage();
    redrawing = false;
}

// Reset shows the bottom strip itself, so the Show calls must follow it. The unread mark comes
// last, because IsHelpUnread asks whether the help button is hidden.
void Popup::TurnOffEverything()
{
    controls->Reset();
    Show(controls->backButton, pageStack.size() > 1);
    Show(controls->popupbackgroundbottom, offersHelp);
    ShowUnreadMark();
}

void Popup::ShowUnreadMark()
{
    Show(controls->helpExclamation, IsHelpUnread());
}

bool Popup::IsHelpUnread() const
{
    return UnreadhelpMessages > 0 && !controls->help.control->hidden();
}

void Popup::WaitForInput()
{
    constexpr float raysDegreesPerSecond = 5;

    const float dt = Time().deltaTime;

    if (NuiPicture* rays = controls->specialbackground; !rays->hidden())
        rays->SetLocalRotation(rays->localRotation() + raysDegreesPerSecond * dt);
    // A swing of 15 degrees either way, repeated about every 1.26 seconds (2 pi / 5).
    for (const PopupControls::Sticker& sticker : controls->saleLabel)
        if (!sticker.control->hidden())
            sticker.control->SetLocalRotation(15 * static_cast<float>(std::sin(5 * Time().time)));

    if (helpPoll.Take(Time().exactDeltaTime) > 0) {
        helpPoll.Restart();
        ShowUnreadMark();
    }
    // A mark that is as it should be needs no poll to wake the game.
    if (controls->helpExclamation->hidden() != IsHelpUnread())
        helpPoll.Stop();

    TurnPagesByWheel();
    // Cleared before Wait, so that a moment set in an earlier frame does not linger unless it is
    // set again.
    pageMoment.Stop();
    if (drawnPage)
        drawnPage->Wait();
}

// drawnPage is emptied before Leave runs, so a page leaves only once even if Leave leads back
// here.
void Popup::LeavePage()
{
    if (PopupPage* page = std::exchange(drawnPage, nullptr))
        page->Leave();
    popupTimer.SetPace(1);
}

void Popup::FinishDismissal()
{
    popupDelayTimer.Stop();
    pageMoment.Stop();
    LeavePage();
    restoreDisabledButtons();
    Hide(controls->popupContainer, FrontEnd::comp().fadebackground);
    // The state is settled before the pages and onDismissed are told, so that one of them may Open
    // another popup without having its state overwritten. The page stack is left as it was until
    // StartPopup clears it.
    doingPopup = false;
    popupStatus = START;
    Example::comp().updateTimeFlag = std::exchange(restartTimerFlag, false);
    for (const auto& page : pages)
        page->Dismissed();
    onDismissed();
}

} // namespace qorn
