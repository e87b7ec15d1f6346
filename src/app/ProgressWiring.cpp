#include "app/ProgressWiring.h"

#include "board/Grid.h"
#include "popups/Popup.h"
#include "progress/Offers.h"
#include "progress/PlayerProgress.h"
#include "progress/Progress.h"
#include "progress/Quests.h"
#include "shell/Example.h"
#include "shell/Sfx.h"
#include "shell/hud/Info.h"
#include "shell/lessons/Tutorials.h"

#include <algorithm>
#include <span>

namespace qorn {
namespace {

constexpr popupid KindOf(ProgressPopup popup)
{
    return static_cast<popupid>(popup);
}

static_assert(KindOf(ProgressPopup::QUEST_BEATEN) == popupid::QUEST_BEATEN);
static_assert(KindOf(ProgressPopup::ACHIEVEMENT_X_SECRETS_FOUND) == popupid::ACHIEVEMENT_X_SECRETS_FOUND);
static_assert(KindOf(ProgressPopup::GIVE_DAILY_REWARDS) == popupid::GIVE_DAILY_REWARDS);
static_assert(KindOf(ProgressPopup::PROMOTE_SPECIALOFFER4) == popupid::PROMOTE_SPECIALOFFER4);
static_assert(KindOf(ProgressPopup::PROMOTE_UNLOCKABLE) == popupid::PROMOTE_UNLOCKABLE);

// Pages that show or grant an offer's bonus: no offer starts under them.
constexpr popupid shoppingPages[] = {
    popupid::PRE_STORE_COINS,
    popupid::PRE_STORE_TOKENS,
    popupid::STORE_COINS,
    popupid::STORE_TOKENS,
    popupid::PURCHASE_COINS_SUCCESS,
    popupid::PURCHASE_TOKENS_SUCCESS,
    popupid::PURCHASE_COINS_PROCESSING,
    popupid::PURCHASE_TOKENS_PROCESSING,
    popupid::PURCHASE_FAIL,
    popupid::PURCHASE_CANCELLED,
};

// The pages of one purchase, which grants and tells what the store's page showed when it began.
constexpr popupid purchasingPages[] = {
    popupid::PURCHASE_COINS_PROCESSING,
    popupid::PURCHASE_TOKENS_PROCESSING,
    popupid::PURCHASE_COINS_SUCCESS,
    popupid::PURCHASE_TOKENS_SUCCESS,
    popupid::PURCHASE_FAIL,
    popupid::PURCHASE_CANCELLED,
};

bool IsShowingOneOf(std::span<const popupid> pages)
{
    return std::ranges::any_of(pages, [](popupid page) { return Popup::comp().IsShowing(page); });
}

OfferScreen LookAtScreen()
{
    const Popup& popup = Popup::comp();
    return {
        .onMap = Grid::comp().viewMode == 1,
        .headingForMap = Grid::comp().IsHeadingForMap(),
        .popupShowing = popup.doingPopup,
        .shopping = IsShowingOneOf(shoppingPages),
        .purchasing = IsShowingOneOf(purchasingPages),
        .usingUnlockable = Popup::usingUnlockable(),
    };
}

// A player who has just found something need not be told how to.
void PutOffFindingLessons()
{
    constexpr float seconds = 600;
    for (const tutorialid lesson : {tutorialid::FIND_ALL_WORDS_IN_LIST, tutorialid::TOUCH_FIRST_THEN_LAST})
        Tutorials::comp().SetALessonsTimer(lesson, -seconds);
}

void AnnounceQuestProgress()
{
    Popup2::QueueAQuestProgress();
    Sfx::Play("questprogress");
}

} // namespace

void WireProgress(App&)
{
    SpawnProgress();

    PlayerProgress& player = Player();
    player.Listen(player.onCoinsChanged, [] { Info::comp().UpDateVCText(); });
    player.Listen(player.onTokensChanged, [] { Info::comp().UpDateTokenText(); });
    player.Listen(player.onAnythingFound, PutOffFindingLessons);
    player.Listen(player.onPopupWanted, [](ProgressPopup popup) { Popup::comp().QueueAPopup(KindOf(popup)); });
    player.Listen(Quests::comp().onProgress, AnnounceQuestProgress);
    Offers::comp().screen = LookAtScreen;
    player.Listen(Offers::comp().onChanged, [] {
        Grid::comp().ShowWhetherOnSale();
        Popup::comp().BonusesChanged();
    });
    player.timeTrialSeconds = [] { return Example::comp().TTTime; };
}

} // namespace qorn
