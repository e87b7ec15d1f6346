// The prices, rewards, periods and switches that the player record takes from the configuration. None is saved.
#pragma once

#include <array>
#include <string_view>

namespace qorn {

// Tables may come from a download. Amounts in them are held to this size, so that the rules cannot overflow.
inline constexpr int maxAmount = 10'000'000;

int ConfigAmount(std::string_view key);

// Whether the configuration's token periods can be kept to. A due time further ahead than "TimeToNewToken1" is taken
// for one left over from the day before, so no period may be longer than that one; that one refills every spent token
// at once when it is none, and the HUD shows the wait in minutes and seconds, so it is under an hour. A table that
// fails this is damaged.
bool AreTokenPeriodsSound();

struct OfferRule {
    bool Available = false;
    int LowThreshold = 0; // the balance at or below which it may start
    int TimeOnOffer = 0;  // minutes
    int DaysBetween = 0;
    int CompletedPuzzles = 0;
    int Extra = 0;                 // per cent
    int TimeSinceLastPurchase = 0; // days
};

struct Tuning {
    static Tuning FromConfig();

    bool Premium = false;
    int ABTestNumber = 0;
    int ratethisapptimer = 0; // game time at which the rating may next be asked for
    int salepromotionthreshold = 0;
    std::array<OfferRule, 4> specialOffers; // offer 1 first

    int MaxRegenTokens = 0;
    std::array<int, 6> TimeToNewToken{}; // seconds; "TimeToNewToken1" first

    int costperhint = 0;
    int costpergohint = 0;
    int costpermysteryreveal = 0;
    int costpertrophy = 0;
    int costpertimedchallenge = 0; // tokens; the others are coins
    int costpersecretword = 0;
    int CostPerQuest = 0;
    int RewardForSecretMessageWord = 0;
    int RewardForTrophyWord = 0;
    int RewardForFindingWord = 0;

    int RewardScreenRewardTokens = 0;
    int AdvertsNeededToGetAToken = 0;
    int VungleGender = 0;
    int VungleAge = 0;
    int VungleRewardedAdsPriority = 0;
    int FlurryRewardedAdsPriority = 0;
    int ChartboostRewardedAdsPriority = 0;
    int TapjoyRewardedAdsPriority = 0;
    int VelmoraRewardedAdsPriority = 0;
    int AppLovinRewardedAdsPriority = 0;
    int IronSourceRewardedAdsPriority = 0;
    int IronSourceInterstitialOn = 0; // a priority too
    bool TapjoyOn = false;
    bool UnlockableOn = false;
    bool ChartBoostOnBootup = false;
    bool ChartboostInterstitialOn = false;
    bool AmazonInterstitialOn = false;
    bool FacebookInterstitialOn = false;
    bool AppLovinInterstitialOn = false;
    bool TapjoyInterstitialOn = false;
};

} // namespace qorn
