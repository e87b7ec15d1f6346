// Every analytics event of the game. The caller only names the event: its parameters are gathered here, from the
// player's record and from what the screens have to tell.
#pragma once

#include "engine/Component.h"
#include "engine/Single.h"
#include "platform/sdk/AnalyticsSdk.h"

namespace qorn {

enum class flurryEvent {
    FE_THEMED_SECTION_UNLOCKED,
    FE_SECTION_COMPLETE,
    FE_GO_SECTION_COMPLETE,
    FE_TROPHY_FOUND,
    FE_QUEST_BEATEN,
    FE_ACHIEVEMENT_COMPLETED,
    FE_SECRET_WORD_FOUND,
    FE_MORE_GAMES_CLICKED,
    FE_TT_ATTEMPTED,
    FE_TT_WON,
    FE_TT_LOST,
    FE_DAILY_REWARD1,
    FE_DAILY_REWARD2,
    FE_DAILY_REWARD3,
    FE_DAILY_REWARD4,
    FE_DAILY_REWARD5,
    FE_POSTED_TO_FACEBOOK,
    FE_TWEETED_TO_TWITTER,
    FE_PROGRESS_PAGE_SHOWN,
    FE_TIME_BUTTON_PRESSED,
    FE_QUESTS_PAGE_SELECTED,
    FE_TROPHIES_PAGE_SELECTED,
    FE_ACHIEVEMENTS_PAGE_SELECTED,
    FE_SECRET_MESSAGE_PAGE_SELECTED,
    FE_STATS_PAGE_SELECTED,
    FE_PLAYER_INPUT_METHOD,
    FE_FACEBOOK_LIKE,
    FE_TWITTER_FOLLOW,
    FE_PURCHASE_MADE = 34, // 28 to 33 are reserved
    FE_TOKEN_HUD_ICON_CLICKED,
    FE_COIN_HUD_ICON_CLICKED,
    FE_TOKENS_PURCHASED_ITEM0,
    FE_TOKENS_PURCHASED_ITEM1,
    FE_TOKENS_PURCHASED_ITEM2,
    FE_TOKENS_PURCHASED_ITEM3,
    FE_COINS_PURCHASED_ITEM1,
    FE_COINS_PURCHASED_ITEM2,
    FE_COINS_PURCHASED_ITEM3,
    FE_COINS_PURCHASED_ITEM4,
    FE_COINS_PURCHASED_ITEM5,
    FE_STORE_MENU_CLICKED,
    FE_COINS_MENU_CLICKED,
    FE_TOKENS_MENU_CLICKED,
    FE_SPECIALS_MENU_CLICKED,
    FE_REWARDED_AD_CLICKED,
    FE_REWARDED_AD_WATCHED,
    FE_NEW_REWARDED_AD_CLICKED,
    FE_NEW_REWARDED_AD_WATCHED,
    FE_NEW_REWARDSCREENREWARDED_AD_WATCHED,
    FE_GET_MORE_COINS_POPUP_SHOWN,
    FE_GET_MORE_TOKENS_POPUP_SHOWN,
    FE_GET_MORE_COINS_OK_CLICKED,
    FE_GET_MORE_TOKENS_OK_CLICKED,
    FE_BUY_COIN_DOUBLER_AD_SHOWN,
    FE_BUY_COIN_DOUBLER_AD_CLICKED,
    FE_COINDOUBLER_PURCHASED,
    FE_REMOVEADS_PURCHASED,
    FE_CHARTBOOST_INTERSTITIAL_CLICK,
    FE_BOUGHT_TROPHY,
    FE_QUEST_BOUGHT,
    FE_SECRET_WORD_BOUGHT,
    FE_USED_GOLDEN_GRID,
    FE_USED_HINT,
    FE_SALE_POPUP_SHOWN,
    FE_SALE_POPUP_CLICKED,
    FE_SPECIALOFFER1_POPUP_SHOWN,
    FE_SPECIALOFFER1_POPUP_CLICKED,
    FE_SPECIALOFFER2_POPUP_SHOWN,
    FE_SPECIALOFFER2_POPUP_CLICKED,
    FE_SPECIALOFFER3_POPUP_SHOWN,
    FE_SPECIALOFFER3_POPUP_CLICKED,
    FE_SPECIALOFFER4_POPUP_SHOWN,
    FE_SPECIALOFFER4_POPUP_CLICKED,
};

// For the numbered families: the event so many places after the first.
constexpr flurryEvent operator+(flurryEvent first, int places)
{
    return static_cast<flurryEvent>(static_cast<int>(first) + places);
}

class AnalyticsEvents : public Component, public Single<AnalyticsEvents> {
public:
    struct ScreenFacts {
        int sectionInView = 0;
        int TTStatus = 0;
        int goldengridcost = 0;
        int AdClickedStatus = 0;
        std::string PurchaseID;
    };

    AnalyticsEvents() : Component(Stage::Never) {}

    // An event that the table lacks sends nothing, and so does any in a scene without this component.
    static void setUpFlurryAnalyticsEvent(flurryEvent fEvent);

    std::function<ScreenFacts()> screenFacts = [] { return ScreenFacts{}; };
    std::function<int()> rewardScreenTokens = [] { return 0; }; // what the reward screen's bonus video pays

    // The name and parameters of an event that the social network is to have too.
    Signal<const std::string&, const SdkParameters&> onSocialEvent;
};

} // namespace qorn
