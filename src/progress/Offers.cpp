/*
 * Decides when sales, special offers, unlockable adverts and daily rewards start, end or get a
 * popup, working on the fields of the one PlayerProgress. KeepUpWithTheDay ends what has run out
 * and settles the sale for the date. SeeIfPromoteASaleOrSpecialOfferPopup then asks for one popup
 * at most, trying the sale, an unlockable and the special offers in that order. Sales and special
 * offers share the two percentage fields, which is why only one of them may run at a time.
 */
#include "progress/Offers.h"

#include "engine/Engine.h"
#include "progress/Calendar.h"
#include "progress/Edition.h"
#include "progress/PlayerProgress.h"
#include "puzzle/PlayMode.h"
#include "support/ConfigHandler.h"

#include <fmt/format.h>

#include <tuple>

namespace qorn {
namespace {

using R = PlayerRecord;

// With no pause the popup would be back as soon as it was closed, and the map could not be reached.
constexpr int leastSecondsBetweenSalePopups = 30;

// Pointers to members let the same rules serve coins and tokens: player.*currency.balance reads
// Coins or Tokens, depending on the table entry. onOffer and extraPercentage are written when an
// offer starts.
struct Currency {
    int R::*balance;
    int R::*totalPurchased;
    int R::*dateOfLastPurchase;
    bool R::*onOffer;
    int R::*extraPercentage;
};

constexpr Currency coins{&R::Coins, &R::TotalCoinsPurchased, &R::DateOfLastCoinsPurchase, &R::CoinsOnSpecialOffer,
                         &R::CoinsExtraPercentage};
constexpr Currency tokens{&R::Tokens, &R::TotalTokensPurchased, &R::DateOfLastTokensPurchase, &R::TokensOnSpecialOffer,
                          &R::TokensExtraPercentage};

enum class Audience { NeverBought, BoughtBefore };

struct SpecialOffer {
    Currency currency;
    Audience audience;
    int R::*lastDateOffered;
    ProgressPopup popup;
};

// In the order of Tuning::specialOffers, which is also the order in which they are tried.
constexpr SpecialOffer offers[] = {
    {coins, Audience::NeverBought, &R::SpecialOffer1LastDateOffered, ProgressPopup::PROMOTE_SPECIALOFFER1},
    {coins, Audience::BoughtBefore, &R::SpecialOffer2LastDateOffered, ProgressPopup::PROMOTE_SPECIALOFFER2},
    {tokens, Audience::NeverBought, &R::SpecialOffer3LastDateOffered, ProgressPopup::PROMOTE_SPECIALOFFER3},
    {tokens, Audience::BoughtBefore, &R::SpecialOffer4LastDateOffered, ProgressPopup::PROMOTE_SPECIALOFFER4},
};

bool OffersApply()
{
    return Edition::Current().store && !PlayMode::comp().kidsMode;
}

bool DailyRewardsApply()
{
    return Edition::Current().dailyRewards && !PlayMode::comp().kidsMode;
}

// The two day limits differ at the edge. With 7 in both, a purchase made 7 days ago is old enough,
// but an offer last made 7 days ago has to wait until day 8. A balance equal to LowThreshold
// already counts as low.
bool IsDue(const SpecialOffer& offer, const OfferRule& rule, const DateTime& now)
{
    const PlayerProgress& player = Player();
    if (!rule.Available || player.*offer.currency.balance > rule.LowThreshold)
        return false;

    const bool hasBought = player.*offer.currency.totalPurchased != 0;
    if (hasBought != (offer.audience == Audience::BoughtBefore))
        return false;
    // hasBought comes first because a player who never bought has no purchase date to count from.
    if (hasBought && Calendar::DaysSince(player.*offer.currency.dateOfLastPurchase, now) < rule.TimeSinceLastPurchase)
        return false;

    const int lastOffered = player.*offer.lastDateOffered;
    return (lastOffered == R::never || Calendar::DaysSince(lastOffered, now) > rule.DaysBetween) &&
           player.GetNumberOfSectionsCompleted() >= rule.CompletedPuzzles;
}

bool StartFirstDueOffer()
{
    PlayerProgress& player = Player();
    const DateTime now = LocalNow();
    for (std::size_t i = 0; i < std::size(offers); ++i) {
        const SpecialOffer& offer = offers[i];
        const OfferRule& rule = player.specialOffers[i];
        if (!IsDue(offer, rule, now))
            continue;

        player.*offer.lastDateOffered = Calendar::PackedDate(now);
        player.*offer.currency.onOffer = true;
        player.*offer.currency.extraPercentage = rule.Extra;
        // TimeOnOffer is in minutes. The stamp carries no year, so SpecialOfferSecondsLeft takes
        // it from the lastDateOffered set above; the two must be written together.
        player.SpecialOfferTimeStamp = Calendar::TimeStamp(now) + rule.TimeOnOffer * Calendar::minute;
        // The fields above are set directly and not through Store, so they have to be marked here
        // or the offer would not be saved.
        player.SetNeedToSave(SAVESETTINGS);
        // Listeners are told last, so that they find the offer already running with its
        // percentage.
        player.onPopupWanted(offer.popup);
        return true;
    }
    return false;
}

bool PromoteSale()
{
    PlayerProgress& player = Player();
    if (!player.IsSaleRunning() || player.IsSpecialOfferRunning() || Time().time <= player.salepromotiontimer ||
        player.GetNumberOfSectionsCompleted() < player.salepromotionthreshold)
        return false;
    // A configured pause of 10 becomes 30, while 300 stays 300.
    const int pause = std::max(ConfigAmount("timeBetweenSalePopUps"), leastSecondsBetweenSalePopups);
    player.salepromotiontimer = static_cast<int>(Time().time) + pause;
    player.onPopupWanted(ProgressPopup::PROMOTE_THE_SALE);
    return true;
}

// What the shop's amounts and the sale's labels depend on.
auto Bonuses(const PlayerProgress& player)
{
    return std::tuple(player.CoinsOnSale, player.TokensOnSale, player.SaleEndDate, player.CoinsOnSpecialOffer,
                      player.TokensOnSpecialOffer, player.CoinsExtraPercentage, player.TokensExtraPercentage);
}

} // namespace

void PlayerProgress::DecideTheDay()
{
    const DateTime now = LocalNow();
    dayDecided = Calendar::PackedDate(now);
    SetupSaleIfRequired();
    // LastPlayDate is a day number, unlike the packed date in dayDecided, so the two cannot be
    // compared. Once the daily reward code has set it to today, a restart on the same day leaves
    // the used allowances alone.
    if (LastPlayDate < Calendar::DayNumber(now))
        Offers::RefillAdvertAllowances();
}

bool PlayerProgress::IsDayDecided() const
{
    // Testing for equality means that a clock set back to an earlier date also makes the day
    // undecided.
    return dayDecided == Calendar::PackedDate(LocalNow());
}

// No sale runs beside an offer, which keeps its own percentages. An edition with no store has neither.
void PlayerProgress::SetupSaleIfRequired()
{
    // Cleared first, so that both early returns below leave no sale running.
    CoinsOnSale = TokensOnSale = false;
    if (!Edition::Of(*this).store)
        return SwitchOffSpecialOffer();
    if (IsSpecialOfferRunning())
        return;

    SaleEndDate = ConfigInt("SaleEndDate");
    CoinsExtraPercentage = ConfigAmount("CoinsExtra");
    TokensExtraPercentage = ConfigAmount("TokensExtra");
    const int today = Calendar::PackedDate(LocalNow());
    // Packed yyyymmdd numbers compare in the order of their dates. Both ends are included, so
    // equal start and end dates give a sale of one day.
    const bool saleOn = ConfigInt("SaleOn") == 1 && today >= ConfigInt("SaleStartDate") && today <= SaleEndDate;
    // A currency with a bonus of 0 stays out of the sale; if both are 0, no sale runs at all.
    CoinsOnSale = saleOn && CoinsExtraPercentage > 0;
    TokensOnSale = saleOn && TokensExtraPercentage > 0;
}

// Only the flags go. The percentages of the offer stay until the sale is decided again, which
// KeepUpWithTheDay and LoadProgress do right after calling this.
void PlayerProgress::SwitchOffSpecialOffer()
{
    Store(CoinsOnSpecialOffer, false);
    Store(TokensOnSpecialOffer, false);
}

int PlayerProgress::SaleSecondsLeft() const
{
    return std::max(Calendar::SecondsUntil(SaleEndDate, Calendar::day, LocalNow()), 0);
}

// The stamp does not say its year. That is the year of the offer that started last.
int PlayerProgress::SpecialOfferSecondsLeft() const
{
    const DateTime now = LocalNow();
    int started = never;
    for (const SpecialOffer& offer : offers)
        started = std::max(started, this->*offer.lastDateOffered);
    // Dividing yyyymmdd by 10000 leaves the year: 20301231 gives 2030, even when it is now 2031.
    // After the clock has been set back, a start in a later year is held to the present one.
    const int year = started == never ? now.year : std::min(started / 10000, now.year);
    return std::max(Calendar::SecondsUntilStamp(SpecialOfferTimeStamp, year, now), 0);
}

void Offers::SeeIfPromoteASaleOrSpecialOfferPopup()
{
    if (!OffersApply())
        return;

    PlayerProgress& player = Player();
    const OfferScreen showing = screen();
    // The chain stops at the first popup that is asked for, so the later ones wait for another
    // frame.
    if (!showing.onMap || PromoteSale() || PromoteUnlockable(showing))
        return;
    if (!showing.shopping && !player.IsSaleRunning() && !player.IsSpecialOfferRunning() && StartFirstDueOffer())
        onChanged();
}

void Offers::KeepUpWithTheDay()
{
    PlayerProgress& player = Player();
    const bool offerEnds = player.IsSpecialOfferRunning() && player.SpecialOfferSecondsLeft() == 0;
    const bool dayTurns = !player.IsDayDecided();
    // Nothing is recorded when this returns during a purchase, so both conditions are found again
    // in a later frame and the work is only put off.
    if ((!offerEnds && !dayTurns) || ((offerEnds || player.IsSaleRunning()) && screen().purchasing))
        return;

    // The tuple holds copies, so the changes below do not alter it and the comparison at the end
    // is a true before and after.
    const auto before = Bonuses(player);
    // This must come before the decision below, since SetupSaleIfRequired sets up no sale while an
    // offer is running.
    if (offerEnds)
        player.SwitchOffSpecialOffer();
    if (dayTurns)
        player.DecideTheDay();
    else
        player.SetupSaleIfRequired();
    if (Bonuses(player) != before)
        onChanged();
}

bool Offers::PromoteUnlockable(const OfferScreen& showing)
{
    PlayerProgress& player = Player();
    if (player.Tokens != 0 || player.NumUnlockableAdsAllowedToday <= 0 || !showing.headingForMap ||
        showing.popupShowing || !showing.usingUnlockable ||
        Time().time - lastunlocakabletime <= secondsBetweenUnlockables)
        return false;

    // Noted before the inventory is asked, so an empty inventory is also left alone for the next
    // 120 seconds.
    lastunlocakabletime = Time().time;
    if (!unlockableCheckInventory())
        return false;
    player.onPopupWanted(ProgressPopup::PROMOTE_UNLOCKABLE);
    return true;
}

bool Offers::SeeIfDailyRewardToBeGiven()
{
    PlayerProgress& player = Player();
    const int today = Calendar::DayNumber(LocalNow());
    if (!DailyRewardsApply() || player.LastPlayDate >= today)
        return false;

    // A first day ever gives day 0 and no reward. The day after gives 0 % streakDays + 1 = 1, the
    // first reward. The last day of the streak wraps to 1, and a missed day also restarts at 1.
    const bool hadPlayed = player.LastPlayDate != 0;
    if (today - player.LastPlayDate == 1)
        player.SetTodaysDayNum(player.TodaysDayNum % R::streakDays + 1);
    else
        player.SetTodaysDayNum(hadPlayed ? 1 : 0);
    // Written only after the streak has been worked out from the old date. From here on further
    // calls today return false.
    player.SetLastPlayDate(today);
    RefillAdvertAllowances();
    return hadPlayed;
}

void Offers::DealWithGivingDailyRewards()
{
    if (!SeeIfDailyRewardToBeGiven())
        return;

    PlayerProgress& player = Player();
    player.onPopupWanted(ProgressPopup::GIVE_DAILY_REWARDS);
    const int day = std::clamp(player.TodaysDayNum, 1, R::streakDays);
    const DailyReward reward = RewardForDay(day);
    player.GiveTokens(reward.tokens);
    player.IncreaseCoins(reward.coins);
    // The balance on show jumps to the new total instead of counting up to it.
    player.coinsshowing = player.Coins;
    // This needs the daily reward events to be consecutive in ProgressEvent: day 3 is
    // FE_DAILY_REWARD1 + 2.
    player.onAnalyticsEvent(static_cast<ProgressEvent>(static_cast<int>(ProgressEvent::FE_DAILY_REWARD1) + day - 1));
}

// The counts are replaced and not added to, so unused adverts do not carry over.
void Offers::RefillAdvertAllowances()
{
    Player().SetNumFreeTokensLeftForWatchingAdverts(ConfigAmount("MaxWatchableAdvertsForFreeTokenPerDay"));
    Player().SetNumUnlockableAdsAllowedToday(ConfigAmount("MaxUnlockableAdsPerDay"));
}

// The day is part of the key: day 3 reads day3tokenrewards and day3coinsrewards.
Offers::DailyReward Offers::RewardForDay(int day)
{
    return {.tokens = ConfigAmount(fmt::format("day{}tokenrewards", day)),
            .coins = ConfigAmount(fmt::format("day{}coinsrewards", day))};
}

} // namespace qorn
