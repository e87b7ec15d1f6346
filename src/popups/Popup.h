// The game's one modal overlay. It shows one thing at a time: a piece of news, or a page of a small menu tree.
//
//   queued -> PRESTART (the kind's delay) -> START (drawn) -> WAITING_FOR_INPUT -> DISMISS_POPUP
//                                                               ^          |
//                                                               +- GOTO_MENU (the top page is drawn)
//
// Popup knows when to draw; what a kind looks like and what its buttons do is up to its PopupPage.
// Requests only set the state, and take effect in the next processPopup.
#pragma once

#include "engine/Component.h"
#include "engine/Single.h"
#include "engine/Timers.h"
#include "popups/BoundedList.h"
#include "popups/Checkout.h"
#include "popups/MenuOutlets.h"
#include "popups/PopupKind.h"
#include "popups/QuestBanner.h"

#include <memory>
#include <string_view>

namespace qorn {

class NuiRoot;
class PopupPage;
struct PopupControls;

enum class popupstatus { PRESTART, START, WAITING_FOR_INPUT, DISMISS_POPUP, GOTO_MENU };

// What the puzzle clock does once the popup has gone.
enum class PuzzleClock { Stopped, Running };

// What came of the last request for a rewarded video. Analytics reports the number.
enum class VideoRequest { NoneAvailable = 0, Shown = 1, NoneLeftToday = 3 };

class Popup : public Component, public Single<Popup> {
public:
    using popupid = qorn::popupid;
    using popupstatus = qorn::popupstatus;

    Popup();
    ~Popup() override;

    // For the rest of the game.

    // Shows the kind after those already waiting; an eleventh is dropped. The help flag is one for the whole queue.
    void QueueAPopup(popupid type, bool includehelp = false);

    // Shows the kind in the next frame, ahead of the queue, and stops the puzzle clock.
    void Open(popupid type, bool includehelp = false);

    // The first step of every frame.
    void processPopup();

    void processXButtonPress();
    void processBackButtonPress();

    // Back where the back button shows, and close elsewhere.
    void PressBackKey();

    // Up, and past its start delay.
    bool IsShowing() const { return doingPopup && popupStatus != popupstatus::PRESTART; }
    bool IsShowing(popupid type) const { return doingPopup && popupID == type; }
    bool IsQueued(popupid type) const;
    bool IsIdle() const { return !doingPopup && (queue.empty() || IsHoldingNews()); } // nothing is to show here
    bool IsHoldingNews() const; // for the board, while the start menu, or the fade to it, would stand in front
    bool doingQuestPopup() const { return banner.IsRunning(); }

    // Whether the mini game that earns a token may be offered.
    static bool usingUnlockable();

    // Counts a watched video and pays for it, as a store video does when it ends.
    static void GivePlayerReward();

    // The number that analytics reports for the last request for a video.
    int GetAdClickedStatus() const { return static_cast<int>(AdClickedStatus); }

    // Switch the game's own controls off and on. The overlay does both by itself.
    void DisableLotsOfButtons();
    void restoreDisabledButtons();

    // For pages.

    // False, and nothing happens, when twenty pages are open already.
    bool Push(popupid page);
    void ReplaceTop(popupid page);
    void StepBack(); // silently; closes the popup when no page lies below
    int PageCount() const { return static_cast<int>(pageStack.size()); }

    void Dismiss(PuzzleClock clock);
    void DismissNow(PuzzleClock clock); // without waiting for the next frame
    void ReturnToStartMenu();           // dismisses now, and fades to the start menu

    // Tells the page on show that a sale or offer has started or ended. A page that draws again is not reported to
    // analytics a second time.
    void BonusesChanged();
    void Redraw(); // the page on top
    bool IsRedrawing() const { return redrawing; }

    // Returns every control to the layout it was made with, and hides all but the frame and its title.
    // This is done before each drawing.
    void TurnOffEverything();

    // Makes a page that serves the given kinds.
    template <typename Page, typename... Args>
    Page& Install(std::initializer_list<popupid> kinds, Args&&... args)
    {
        auto page = std::make_unique<Page>(std::forward<Args>(args)...);
        Page& made = *page;
        Adopt(std::move(page), kinds);
        return made;
    }
    bool HasPage(popupid type) const { return pageOfKind[static_cast<std::size_t>(type)] != nullptr; }

    // The page whose buttons act just now. Null between a press and the drawing that it asked for.
    PopupPage* ListeningPage() const;

    PopupControls& Controls() { return *controls; }

    bool doingPopup = false;
    popupstatus popupStatus = popupstatus::START;
    popupid popupID = popupid::NONE; // now showing, or last shown
    Stopwatch popupTimer;            // game time since the popup started; a page may restart it or make it run faster
    Countdown pageMoment;            // the next moment of popupTimer at which the page changes by itself
    bool includehelpbutton = false;
    bool restartTimerFlag = false;  // the puzzle clock runs after the dismissal
    bool menuFromPopup = false;     // the screen fade reopens the pause menu
    bool backToMapModeFlag = false; // go to the map once there is nothing more to show
    int currentAchievement = 0;     // the table row that was current when this popup was queued
    int UnreadhelpMessages = 0;
    QuestBanner banner;
    MenuOutlets outlets;
    Signal<> onDismissed; // the popup has gone, with all its pages

    // What pages of different families, and the outside services, tell one another.
    int whichTrophySet = 0;
    bool setSpecialBackgroundFlag = false; // the next page of a trophy set celebrates
    bool tryProductsAgain = false;         // the store has answered since the popup started
    bool advertforTokens = false;          // the video now showing pays a token, and not coins
    std::string PurchaseID;                // the last purchase's name for analytics
    VideoRequest AdClickedStatus = VideoRequest::NoneAvailable;
    Checkout checkout;

private:
    friend struct Popup2;

    struct Request {
        popupid kind = popupid::NONE;
        int achievement = 0;
    };

    void Create(NuiRoot& root);
    void BindButtons();
    void Adopt(std::unique_ptr<PopupPage> page, std::initializer_list<popupid> kinds);
    PopupPage* PageOf(popupid type) const { return pageOfKind[static_cast<std::size_t>(type)]; }
    void PressButton(int button);
    void CloseOverBoard();
    void OpenSupportDesk();

    bool ReturnToMapIfDue();
    void Dequeue();
    void WaitOutDelay();
    void StartPopup();
    void DrawTopPage();
    void WaitForInput();
    void TurnPagesByWheel();
    void FinishDismissal();
    void LeavePage();
    void ShowUnreadMark();
    bool IsHelpUnread() const;

    BoundedList<Request, 10> queue;
    BoundedList<popupid, 20> pageStack;
    Countdown popupDelayTimer;
    Tick helpPoll{Timeline::Game, 1}; // the support desk's unread messages are looked at once a second
    float wheelTurned = 0;            // notches towards the next page turn, for a wheel that turns by fractions
    bool offersHelp = false;

    std::unique_ptr<PopupControls> controls;
    std::vector<std::unique_ptr<PopupPage>> pages;
    std::array<PopupPage*, PopupKind::count> pageOfKind{};
    PopupPage* drawnPage = nullptr;
    bool redrawing = false;
};

// The overlay's stateless companion.
struct Popup2 {
    // Builds the controls and the pages. Popup, the renderers and the board's palette must exist.
    static void CreatePopup(NuiRoot& root);

    // Queues the quest tracker's latest progress text for the banner.
    static void QueueAQuestProgress();

    // The offerwall's actions are reported where they happen, and addresses are opened by the services that own
    // them, so these two are left with nothing to do.
    static void watchedTJAction(std::string_view action);
    static void OpenURL(std::string_view address);
};

} // namespace qorn
