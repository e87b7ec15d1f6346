// The pages that step aside for a video, an interstitial or the panel of other games, and those around them.
// None waits for something that did not start.
#include "ads/Ads.h"
#include "ads/analytics/AnalyticsEvents.h"
#include "ads/networks/TJManager.h"
#include "ads/privacy/PrivacyFlow.h"
#include "popups/PopupPage.h"
#include "popups/pages/Adverts.h"
#include "popups/pages/Pages.h"
#include "progress/PlayerProgress.h"
#include "shell/glue/Main.h"
#include "shell/glue/ServiceGlue.h"
#include "support/ConfigHandler.h"
#include "ui/CustomInput.h"

#include <fmt/format.h>

namespace qorn {
namespace {

using enum popupid;

// The game takes no touches while the consent flow has the screen.
void AfterConsent(std::function<void()> show)
{
    Player().suppressbanners = true;
    CustomInput::comp().SetEnabled(false);
    // The callback may run after this function has returned, so it owns the action. It gives
    // touches back before showing anything, since what is shown may need them.
    Popup::comp().StartTask(Common::Modules::PrivacyFlow::comp().OnView([show = std::move(show)] {
        CustomInput::comp().SetEnabled(true);
        show();
    }));
}

void NoteVideoRequest(VideoRequest outcome)
{
    // Sent for each request whatever its outcome, so the event counts requests and not videos
    // played.
    Popup::comp().AdClickedStatus = outcome;
    AnalyticsEvents::setUpFlurryAnalyticsEvent(flurryEvent::FE_NEW_REWARDED_AD_CLICKED);
}

class VideoPage : public PopupPage {
    void Draw() override
    {
        Hide(ui.popupContainer);
        // A flag still up from an earlier video would make Wait step back at once, so it is
        // lowered before the consent flow begins.
        ServiceGlue::comp().showingFAAFullscreenCompletedFlag = false;
        failed = false;
        // The answer comes only after consent, long after Draw may have returned, so it is kept in
        // a member. Until then both of Wait's conditions are false and the page stays.
        AfterConsent([this] { failed = !Ads::ShowAVideoAd(); });
    }

    void Wait() override
    {
        if (failed || ServiceGlue::comp().showingFAAFullscreenCompletedFlag)
            popup.StepBack();
    }

    bool failed = false;
};

class InterstitialPage : public PopupPage {
    void Draw() override
    {
        Hide(ui.popupContainer);
        ServiceGlue::comp().showingCBMainInterstitialCompletedFlag = false;
        Player().suppressbanners = true;
        popup.StartTask(ChartBoostAssistant::ShowCBInterstitialAfterSmallDelay(
            [] { ServiceGlue::comp().onShowingCBMainInterstitialCompleted(); }));
    }

    void Wait() override
    {
        // Ends the whole popup, where the video and the other games return to the page below.
        if (ServiceGlue::comp().showingCBMainInterstitialCompletedFlag)
            popup.popupStatus = popupstatus::DISMISS_POPUP;
    }
};

class MoreGamesPage : public PopupPage {
    void Draw() override
    {
        Report(flurryEvent::FE_MORE_GAMES_CLICKED);
        Hide(ui.popupContainer);
        ServiceGlue::comp().showingCBMoreAppsCompletedFlag = false;
        // Banners are held back only if the panel really opened. Otherwise no completion would
        // follow, so the page steps back from within its own drawing.
        if (Common::MoreGames::Show())
            Player().suppressbanners = true;
        else
            popup.StepBack();
    }

    void Wait() override
    {
        if (ServiceGlue::comp().showingCBMoreAppsCompletedFlag)
            popup.StepBack();
    }
};

class NoVideoPage : public PopupPage {
    void Draw() override
    {
        // Only the used-up kind quotes the daily limit from the configuration; the other two share
        // one message.
        if (Kind() == USED_UP_FLURRY_ADS)
            Notice(fmt::format("{} {} {}", Message("todaysallowance1Mess"),
                               ConfigAmount("MaxWatchableAdvertsForFreeTokenPerDay"), Message("todaysallowance2Mess")));
        else
            Notice(Message("nothingtowatchMess"));
    }
};

class FreeTokenPage : public PopupPage {
    void Draw() override
    {
        Title(Message("tokensMess"));
        OwnedRow(0, Message("youreceiveMess"), Message("freetokenMess"), 100);
    }
};

class UnlockablePage : public PopupPage {
    void Draw() override
    {
        Player().SetNumUnlockableAdsAllowedToday(Player().NumUnlockableAdsAllowedToday - 1);
        Title(Message("specialofferMess"));
        Text(1, Message("wantfreeMess")).Y(200).Scale(0.6f);
        Text(2, Message("playashortminigameMess")).Y(90);
        Button(0, Message("playnowMess")).Y(-150);
    }

    // Showing the offer has used up one of the day's, so the allowance is not looked at again.
    void Press(int) override
    {
        // Asked again at the press, because the inventory may have run out while the offer was on
        // show. The popup closes either way.
        if (Player().UnlockableOn && Main::unlockableCheckInventory()) {
            ServiceGlue::comp().RemoveBannerAd();
            Main::ShowUnlockableAd();
        }
        popup.Dismiss(PuzzleClock::Running);
    }
};

} // namespace

bool Adverts::usingUnlockableAndInventoryAvailable()
{
    return Popup::usingUnlockable() && Main::unlockableCheckInventory();
}

// The order of the tests decides the result. The mini game comes before the day's allowance, so a
// request for tokens with none left still gets the offer if there is inventory, while one not for
// tokens goes to the used-up page. The mini game is not noted as a video request.
void Adverts::RequestStoreVideo(bool forTokens)
{
    Popup& popup = Popup::comp();
    if (forTokens && usingUnlockableAndInventoryAvailable()) {
        // The offer comes through the queue and not the page stack, so the store is dismissed
        // first.
        popup.Dismiss(PuzzleClock::Running);
        popup.QueueAPopup(PROMOTE_UNLOCKABLE);
    } else if (Player().NumFreeTokensLeftForWatchingAds <= 0) {
        popup.Push(USED_UP_FLURRY_ADS);
        NoteVideoRequest(VideoRequest::NoneLeftToday);
    } else if (Ads::IsAVideoAdAvailable()) {
        // Set before the push, so that it is already right when the video's page is drawn.
        popup.advertforTokens = forTokens;
        popup.Push(SHOWING_ADVERT);
        NoteVideoRequest(VideoRequest::Shown);
    } else {
        popup.Push(FLURRY_ADS_NOT_AVAILABLE);
        NoteVideoRequest(VideoRequest::NoneAvailable);
    }
}

void Adverts::RequestVideo()
{
    // Asked once and kept, so that the page shown and the outcome noted cannot disagree. With no
    // video the player stays on the same page, unlike in the store.
    const bool available = Ads::IsAVideoAdAvailable();
    if (available)
        Popup::comp().Push(SHOWING_ADVERT);
    NoteVideoRequest(available ? VideoRequest::Shown : VideoRequest::NoneAvailable);
}

void Adverts::ShowRewardScreenVideo(int tokens)
{
    // No page is pushed here, so the purpose is set directly. The token count is copied into the
    // action, which may run after this call has ended.
    Popup::comp().advertforTokens = true;
    AfterConsent([tokens] { Main::comp().ShowRewardScreenVideo(tokens); });
}

void Adverts::ProcessTapjoyFreeTokensPressed()
{
    AfterConsent([] {
        constexpr std::string_view placement = "offerwall";
        // If the offerwall is not ready nothing opens, and the player is left on the page with
        // touches already restored.
        if (TJManager::system().IsPlacementAvailable(placement))
            TJManager::system().ShowPlacement(placement);
    });
}

void InstallAdvertPages(Popup& popup)
{
    popup.Install<VideoPage>({SHOWING_ADVERT});
    popup.Install<InterstitialPage>({SHOWING_CHARTBOOST});
    popup.Install<MoreGamesPage>({MORE_GAMES});
    popup.Install<NoVideoPage>({USED_UP_FLURRY_ADS, FLURRY_ADS_NOT_AVAILABLE, FLURRY_ADS_ERROR});
    popup.Install<FreeTokenPage>({FREE_TOKEN});
    popup.Install<UnlockablePage>({PROMOTE_UNLOCKABLE});
}

} // namespace qorn
