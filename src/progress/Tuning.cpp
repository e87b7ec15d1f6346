/*
 * Fills a Tuning record from the configuration. Two lists pair the plain keys with the members
 * they set, and FromConfig walks both, then composes the names of the numbered keys for the token
 * periods and the special offers. Numbers go through ConfigAmount, which bounds them, while
 * switches are compared with 1 straight from ConfigInt. AreTokenPeriodsSound reads the
 * configuration itself, so it can judge a table before any Tuning is made from it.
 */
#include "progress/Tuning.h"

#include "progress/Calendar.h"
#include "progress/Edition.h"
#include "support/ConfigHandler.h"

#include <fmt/format.h>

#include <algorithm>

namespace qorn {
namespace {

// Pairs a key with a pointer to the member that it sets, so that one loop can serve all the
// members of a type.
template <typename T>
struct Setting {
    std::string_view key;
    T Tuning::*field;
};

// The key is what the configuration is searched for and need not match the member's name:
// "SectionsCompleteBeforePromotingSale" sets salepromotionthreshold.
constexpr Setting<int> amounts[] = {
    {"ABTestNumber", &Tuning::ABTestNumber},
    {"timeTillFirstRateThisAppPopUp", &Tuning::ratethisapptimer},
    {"SectionsCompleteBeforePromotingSale", &Tuning::salepromotionthreshold},
    {"MaxRegenTokens", &Tuning::MaxRegenTokens},
    {"CostPerHint", &Tuning::costperhint},
    {"CostPerGoHint", &Tuning::costpergohint},
    {"CostPerMysteryReveal", &Tuning::costpermysteryreveal},
    {"CostPerTrophy", &Tuning::costpertrophy},
    {"CostPerTimedChallenge", &Tuning::costpertimedchallenge},
    {"costpersecretword", &Tuning::costpersecretword},
    {"CostPerQuest", &Tuning::CostPerQuest},
    {"RewardForSecretMessageWord", &Tuning::RewardForSecretMessageWord},
    {"RewardForTrophyWord", &Tuning::RewardForTrophyWord},
    {"RewardForFindingWord", &Tuning::RewardForFindingWord},
    {"RewardScreenRewardTokens", &Tuning::RewardScreenRewardTokens},
    {"AdvertsNeededToGetATokenAndroid", &Tuning::AdvertsNeededToGetAToken},
    {"VungleGender", &Tuning::VungleGender},
    {"VungleAge", &Tuning::VungleAge},
    {"VungleRewardedAdsPriority", &Tuning::VungleRewardedAdsPriority},
    {"FlurryRewardedAdsPriority", &Tuning::FlurryRewardedAdsPriority},
    {"ChartboostRewardedAdsPriority", &Tuning::ChartboostRewardedAdsPriority},
    {"TapjoyRewardedAdsPriority", &Tuning::TapjoyRewardedAdsPriority},
    {"VelmoraRewardedAdsPriority", &Tuning::VelmoraRewardedAdsPriority},
    {"AppLovinRewardedAdsPriority", &Tuning::AppLovinRewardedAdsPriority},
    {"IronSourceRewardedAdsPriority", &Tuning::IronSourceRewardedAdsPriority},
    {"IronSourceInterstitialOn", &Tuning::IronSourceInterstitialOn},
};

constexpr Setting<bool> switches[] = {
    {"Premium", &Tuning::Premium},
    {"TapjoyOn", &Tuning::TapjoyOn},
    {"UnlockableOn", &Tuning::UnlockableOn},
    {"ChartBoostOnBootup", &Tuning::ChartBoostOnBootup},
    {"ChartboostInterstitialOn", &Tuning::ChartboostInterstitialOn},
    {"AmazonInterstitialOn", &Tuning::AmazonInterstitialOn},
    {"FacebookInterstitialOn", &Tuning::FacebookInterstitialOn},
    {"AppLovinInterstitialOn", &Tuning::AppLovinInterstitialOn},
    {"TapjoyInterstitialOn", &Tuning::TapjoyInterstitialOn},
};

// Offers are numbered from 1 here, while specialOffers counts from 0.
OfferRule ReadOfferRule(int number)
{
    // For offer 3, "DaysBetween" becomes the key "SpecialOffer3DaysBetween".
    const auto read = [number](std::string_view rule) {
        return ConfigAmount(fmt::format("SpecialOffer{}{}", number, rule));
    };
    return {
        .Available = read("Available") == 1,
        // Offer 4 tests the tokens, whatever its key says.
        .LowThreshold = read(number == 3 ? "LowTokensThreshold" : "LowCoinsThreshold"),
        .TimeOnOffer = read("TimeOnOffer"),
        .DaysBetween = read("DaysBetween"),
        .CompletedPuzzles = read("CompletedPuzzles"),
        .Extra = read("Extra"),
        .TimeSinceLastPurchase = read("TimeSinceLastPurchase"),
    };
}

} // namespace

// A negative price would pay, a negative reward would overdraw, and a negative pause would repeat a popup for ever.
int ConfigAmount(std::string_view key)
{
    // So -5 is read as 0, and 20,000,000 as 10,000,000.
    return std::clamp(ConfigInt(key), 0, maxAmount);
}

bool AreTokenPeriodsSound()
{
    constexpr int firstPeriodByBalance = 2;
    constexpr int lastPeriodByBalance = 5;
    const auto period = [](int n) { return ConfigAmount(fmt::format("TimeToNewToken{}", n)); };
    const int eachFurther = period(1);
    // ConfigAmount has already turned a negative period into 0, so this test catches it too.
    if (eachFurther <= 0 || eachFurther >= Calendar::hour)
        return false;
    // With a first period of 600, a second of 600 passes and one of 601 fails. Zero passes here,
    // unlike in the first period.
    for (int n = firstPeriodByBalance; n <= lastPeriodByBalance; ++n)
        if (period(n) > eachFurther)
            return false;
    return true;
}

Tuning Tuning::FromConfig()
{
    Tuning tuning;
    for (const auto& [key, field] : amounts)
        tuning.*field = ConfigAmount(key);
    // Only exactly 1 turns a switch on; 2 or -1 leaves it off.
    for (const auto& [key, field] : switches)
        tuning.*field = ConfigInt(key) == 1;
    for (int i = 0; i < std::ssize(tuning.TimeToNewToken); ++i)
        tuning.TimeToNewToken[i] = ConfigAmount(fmt::format("TimeToNewToken{}", i + 1));
    for (int i = 0; i < std::ssize(tuning.specialOffers); ++i)
        tuning.specialOffers[i] = ReadOfferRule(i + 1);
    // This stays after the loops: the edition is worked out from the filled record, and the loop
    // over the amounts would overwrite the zero.
    if (!Edition::Of(tuning).tokenTopUps)
        tuning.MaxRegenTokens = 0;
    return tuning;
}

} // namespace qorn
