/*
 * Polls the back key in each frame and, by the popup and mainMenu, picks what it acts on. It hears
 * the native alert's buttons from Start until OnDestroy. A return of focus closes the popup that
 * had sent the player away.
 */
#include "shell/AndroidQuit.h"

#include "engine/Engine.h"
#include "popups/Popup.h"
#include "progress/Notifications.h"
#include "progress/PlayerProgress.h"
#include "shell/Example.h"
#include "shell/FrontEnd.h"
#include "shell/Sfx.h"
#include "shell/lessons/Tutorials.h"
#include "support/TextHandler.h"

namespace qorn {
namespace {

void QuitGame()
{
    LocalNotifications::CancelAll();
    Engine::comp().Quit();
}

void PausePuzzle()
{
    Sfx::Play("select");
    Player().Settouchedpausebutton();
    Tutorials::comp().SetALessonsTimer(tutorialid::PAUSE_BUTTON, -120);
    Popup::comp().Open(popupid::MAIN_GAME_PAUSE, true);
}

} // namespace

void AndroidQuit::Start()
{
    LogInfo("QUIT BUTTON START");
    dialogs.AddListener(*this);
}

void AndroidQuit::OnDestroy()
{
    LogInfo("QUIT BUTTON DESTROY");
    // The dialogs were given a reference to this object, and must not keep it once the object is
    // gone.
    dialogs.RemoveListener(*this);
}

void AndroidQuit::OnApplicationQuit()
{
    LogInfo("Quitting (on the map: {})", mapMode);
}

void AndroidQuit::Update()
{
    if (Engine::comp().input.backPressed)
        HandleBackKey();

    // On the start menu no lesson shows, and the clock stands still.
    if (mainMenu) {
        // Repeated in each frame, so a clock restarted meanwhile is stopped again.
        Tutorials::comp().HideLesson();
        Example::comp().updateTimeFlag = false;
    }
}

void AndroidQuit::HandleBackKey()
{
    LogInfo("QUIT BUTTON SHOWN");
    // A popup takes the key first, even on the start menu. LeaveQuickColumn closes an open column
    // and returns true, so one press closes it and the next quits.
    if (Popup::comp().doingPopup)
        Popup::comp().PressBackKey();
    else if (!mainMenu)
        PausePuzzle();
    else if (!FrontEnd::comp().LeaveQuickColumn())
        QuitGame();
}

void AndroidQuit::OnAlertButtonClicked(std::string_view button)
{
    LogInfo("alertButtonClickedEvent {}", button);
    if (EqualsIgnoringCase(button, Message("okMess")))
        QuitGame();
}

void AndroidQuit::OnApplicationFocus(bool focused)
{
    // Losing focus leaves the mark alone; a gain clears it, even when a purchase popup then
    // prevents the dismissal.
    if (!focused || !std::exchange(morePressed, false))
        return;

    // The store's own dialog takes the focus too, and the player has yet to be told how the purchase ended.
    using enum popupid;
    const auto isShowing = [](popupid kind) { return Popup::comp().IsShowing(kind); };
    if (std::ranges::none_of(
            std::array{PURCHASE_COINS_PROCESSING, PURCHASE_TOKENS_PROCESSING, PURCHASE_SPECIALS_PROCESSING}, isShowing))
        Popup::comp().Dismiss(PuzzleClock::Running);
}

} // namespace qorn
