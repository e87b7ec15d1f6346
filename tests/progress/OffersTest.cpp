/*
 * Checks how the store, its promotions, the daily rewards and the reminders follow the calendar. A
 * test moves the clock, lets Offers look at it as a frame would, and compares the popups, bonuses
 * and reminder delays that result. Sales come from config rows read at launch, so a changed row
 * needs a relaunch, while a running offer is kept in the player record and outlasts one. Two tests
 * also hold a game left open against one started at the same moment, since both must decide alike.
 */
#include "progress/Calendar.h"
#include "progress/ProgressTest.h"

namespace qorn {
namespace {

using enum ProgressPopup;
using Calendar::day;
using Calendar::hour;

class OffersTest : public ProgressTest {
protected:
    // The popups that one frame at this time asks for.
    std::vector<ProgressPopup> LookAt(const DateTime& time, OfferScreen screen = {.onMap = true})
    {
        // The clock is set first and the day is brought up to date before popups are considered,
        // so a sale that starts at this moment is promoted in the same frame.
        SetClock(time);
        popups.clear();
        // The lambda keeps its own copy of the screen, because Offers holds on to it after this
        // function has returned.
        Offers::comp().screen = [screen] { return screen; };
        Offers::comp().KeepUpWithTheDay();
        Offers::comp().SeeIfPromoteASaleOrSpecialOfferPopup();
        return popups;
    }

    static void MakeOffersEasy()
    {
        // An offer then fits a balance of 0 but not of 1, lasts 180 minutes and adds 30 per cent.
        // It needs 5 days before it returns and 3 days after a purchase.
        Player().specialOffers.fill({.Available = true,
                                     .LowThreshold = 0,
                                     .TimeOnOffer = 180,
                                     .DaysBetween = 5,
                                     .Extra = 30,
                                     .TimeSinceLastPurchase = 3});
    }

    // From 30 January to 2 February, for coins alone.
    void StartSale(const DateTime& launch = {2027, 1, 30, 10})
    {
        // The end date belongs to the sale, which therefore stops at the midnight that begins 3
        // February. The rows take effect in the relaunch below, and the clock is set before it so
        // that the launch decides for that date.
        configOverrides = "SaleOn\t1\nSaleStartDate\t20270130\nSaleEndDate\t20270202\nCoinsExtra\t25\nTokensExtra\t0\n"
                          "SectionsCompleteBeforePromotingSale\t0\ntimeBetweenSalePopUps\t40\n";
        SetClock(launch);
        Relaunch();
    }

    // What the store grants for its coins and its tokens, and the bonuses that it shows.
    static auto Bonuses()
    {
        const Exchange& shop = Exchange::comp();
        const PlayerProgress& player = Player();
        return std::tuple(player.CoinsOnSale, player.TokensOnSale, player.IsSpecialOfferRunning(),
                          shop.GetCoinsBonusPercentage(), shop.GetTokensBonusPercentage(),
                          shop.GetCoinsForItemNumber(2), shop.GetTokensForItemNumber(2));
    }

    // The game left open has decided as one started now decides.
    void ExpectAsARestartDecides()
    {
        // Read before the relaunch, which replaces the open game; the test goes on in the new one.
        const auto open = Bonuses();
        Relaunch();
        EXPECT_EQ(Bonuses(), open);
    }
};

TEST_F(OffersTest, TheOfferFitsTheBalanceAndThePurchaseHistory)
{
    // With both balances at 0 the coins come first. Offers 1 and 3 go to players who have not
    // bought, 2 and 4 to those who have, and two days after a purchase is still too soon.
    const struct {
        int coins;
        int tokens;
        bool bought;
        int daysLater;
        std::vector<ProgressPopup> expected;
    } cases[] = {
        {1, 1, false, 0, {}},
        {0, 0, false, 0, {PROMOTE_SPECIALOFFER1}},
        {0, 0, true, 2, {}},
        {0, 1, true, 3, {PROMOTE_SPECIALOFFER2}},
        {1, 0, false, 0, {PROMOTE_SPECIALOFFER3}},
        {1, 0, true, 3, {PROMOTE_SPECIALOFFER4}},
    };
    for (const auto& [coins, tokens, bought, daysLater, expected] : cases) {
        // Starting on the last of January puts the later dates in February, so the wait cannot be
        // had by subtracting days of the month.
        SetClock({2027, 1, 31});
        Player().InitialisePlayerProgress();
        MakeOffersEasy();
        Player().SetCoins(coins);
        Player().SetTokens(tokens);
        if (bought) {
            Player().LogCoinsPurchase(1);
            Player().LogTokensPurchase(1);
        }
        const DateTime later = DateTime::From(clock.Now() + std::chrono::days(daysLater));
        // Away from the map nothing is shown, and this look must not use up the offer that the
        // next one expects.
        EXPECT_THAT(LookAt(later, {}), IsEmpty());
        EXPECT_EQ(LookAt(later), expected);
    }
}

TEST_F(OffersTest, AnOfferAtNewYearLastsItsHoursAndWaitsRealDays)
{
    MakeOffersEasy();
    Player().SetCoins(0);
    // Three hours from 23:00 end at 02:00 on New Year's Day, so one hour is left at 01:00.
    EXPECT_THAT(LookAt({2027, 12, 31, 23}), ElementsAre(PROMOTE_SPECIALOFFER1));
    Relaunch();
    MakeOffersEasy();
    EXPECT_THAT(LookAt({2028, 1, 1, 1}), IsEmpty());
    EXPECT_EQ(Player().SpecialOfferSecondsLeft(), hour);
    EXPECT_EQ(Exchange::comp().GetCoinsBonusPercentage(), 30);

    // The offer's time is up, but it holds while a purchase is under way and ends at the next look
    // without one.
    LookAt({2028, 1, 1, 2}, {.shopping = true, .purchasing = true});
    EXPECT_TRUE(Player().IsSpecialOfferRunning());
    EXPECT_THAT(LookAt({2028, 1, 1, 2}), IsEmpty());
    EXPECT_FALSE(Player().IsSpecialOfferRunning());
    // At this midnight 4 days and 1 hour have passed since the offer appeared, and a day later 5
    // days and 1 hour.
    EXPECT_THAT(LookAt({2028, 1, 5}), IsEmpty());
    EXPECT_THAT(LookAt({2028, 1, 6}), ElementsAre(PROMOTE_SPECIALOFFER1));
}

TEST_F(OffersTest, ASaleIsPromotedAtIntervalsAndKeepsOffersAway)
{
    StartSale();
    MakeOffersEasy();
    Player().SetCoins(0);
    EXPECT_TRUE(Player().CoinsOnSale);
    EXPECT_FALSE(Player().TokensOnSale);
    EXPECT_THAT(LookAt(LocalNow()), ElementsAre(PROMOTE_THE_SALE));
    // The interval is 40 seconds: 39 are too few, and the next step brings the total to 40.1. The
    // empty balance would call for an offer all this time, but the sale keeps it away.
    StepSeconds(39);
    EXPECT_THAT(LookAt(LocalNow()), IsEmpty());
    StepSeconds(1.1);
    EXPECT_THAT(LookAt(LocalNow()), ElementsAre(PROMOTE_THE_SALE));

    SetClock({2027, 2, 3});
    Relaunch();
    EXPECT_FALSE(Player().IsSaleRunning());
}

TEST_F(OffersTest, ASaleStartsAndEndsAtMidnightInAGameLeftOpen)
{
    StartSale({2027, 1, 29, 23, 59, 59});
    int changes = 0;
    Offers::comp().onChanged.Connect([&] { ++changes; }).Detach();
    // Taken before the sale starts, as the base for the raised amount below and for the return to
    // it afterwards.
    const int normal = Exchange::comp().GetCoinsForItemNumber(2);
    EXPECT_THAT(LookAt(LocalNow()), IsEmpty());
    EXPECT_FALSE(Player().IsSaleRunning());

    EXPECT_THAT(LookAt({2027, 1, 30}), ElementsAre(PROMOTE_THE_SALE));
    EXPECT_TRUE(Player().CoinsOnSale);
    EXPECT_EQ(Exchange::comp().GetCoinsForItemNumber(2), normal * 125 / 100);
    EXPECT_EQ(changes, 1);
    ExpectAsARestartDecides();

    // The last second of the end date still belongs to the sale.
    LookAt({2027, 2, 2, 23, 59, 59});
    EXPECT_TRUE(Player().IsSaleRunning());
    LookAt({2027, 2, 3}, {.shopping = true, .purchasing = true});
    EXPECT_TRUE(Player().IsSaleRunning()) << "what a purchase's pages show is what it grants";
    LookAt({2027, 2, 3});
    EXPECT_FALSE(Player().IsSaleRunning());
    EXPECT_EQ(Exchange::comp().GetCoinsForItemNumber(2), normal);
    ExpectAsARestartDecides();
}

TEST_F(OffersTest, AnOfferThatEndsLetsTheHeldSaleBackAtOnce)
{
    StartSale();
    // Writes a running offer with an hour left into the record. The relaunch must restore it and
    // hold back the sale, though its dates have come.
    Player().CoinsOnSpecialOffer = true;
    Player().CoinsExtraPercentage = 50;
    Player().SpecialOffer1LastDateOffered = 20270130;
    Player().SpecialOfferTimeStamp = Calendar::TimeStamp({2027, 1, 30, 11});
    Relaunch();
    EXPECT_FALSE(Player().IsSaleRunning());
    ExpectAsARestartDecides();

    LookAt({2027, 1, 30, 10, 59, 59});
    EXPECT_EQ(Exchange::comp().GetCoinsBonusPercentage(), 50);
    LookAt({2027, 1, 30, 11}, {.shopping = true, .purchasing = true});
    EXPECT_TRUE(Player().IsSpecialOfferRunning());
    EXPECT_FALSE(Player().IsSaleRunning());

    // One look both ends the offer and brings the sale in, so the bonus goes from 50 to 25 with no
    // frame without either.
    LookAt({2027, 1, 30, 11});
    EXPECT_FALSE(Player().IsSpecialOfferRunning());
    EXPECT_TRUE(Player().CoinsOnSale);
    EXPECT_EQ(Exchange::comp().GetCoinsBonusPercentage(), 25);
    ExpectAsARestartDecides();
}

// The allowances do not wait for the daily reward, which neither kids mode nor the Premium edition has.
TEST_F(OffersTest, ANewDayRefillsTheAdvertAllowancesInEveryModeAndEdition)
{
    for (const bool premium : {false, true}) {
        SetClock({2027, 3, 10, 23, 59});
        Relaunch();
        Player().Premium = premium;
        PlayMode::comp().kidsMode = !premium;
        // Emptied after the relaunch, so that a refill seen later can come only from the looks
        // below.
        Player().SetNumFreeTokensLeftForWatchingAdverts(0);
        Player().SetNumUnlockableAdsAllowedToday(0);
        LookAt({2027, 3, 10, 23, 59, 59});
        EXPECT_EQ(Player().NumFreeTokensLeftForWatchingAds, 0);

        LookAt({2027, 3, 11});
        EXPECT_EQ(Player().NumFreeTokensLeftForWatchingAds, ConfigAmount("MaxWatchableAdvertsForFreeTokenPerDay"));
        EXPECT_EQ(Player().NumUnlockableAdsAllowedToday, ConfigAmount("MaxUnlockableAdsPerDay"));
        Player().SetNumFreeTokensLeftForWatchingAdverts(0);
        LookAt({2027, 3, 11, 0, 0, 1});
        EXPECT_EQ(Player().NumFreeTokensLeftForWatchingAds, 0) << "once a day";
    }
}

TEST_F(OffersTest, TheMiniGameIsOfferedOnlyNowAndThen)
{
    const OfferScreen map{.onMap = true, .headingForMap = true, .usingUnlockable = true};
    // Offers asks through this hook, and the test answers yes so that the tokens and the interval
    // decide.
    Offers::comp().unlockableCheckInventory = [] { return true; };
    EXPECT_THAT(LookAt(LocalNow(), map), IsEmpty());
    Player().SetTokens(0);
    EXPECT_THAT(LookAt(LocalNow(), map), ElementsAre(PROMOTE_UNLOCKABLE));
    // Nothing has changed since the last look, so it is the interval that keeps the offer away.
    EXPECT_THAT(LookAt(LocalNow(), map), IsEmpty());
}

TEST_F(OffersTest, TheDailyRewardFollowsTheStreak)
{
    // The first visit starts the streak without a reward. Each following day moves one step from 1
    // to 5 and then back to 1. Missing 7 January makes the 8th a first day again, and turning the
    // clock back to the 7th earns nothing.
    const struct {
        DateTime date;
        int rewardDay; // 0 for none
    } visits[] = {
        {{2028, 12, 29}, 0}, {{2028, 12, 30}, 1}, {{2028, 12, 30, 20}, 0}, {{2028, 12, 31}, 2},
        {{2029, 1, 1}, 0}, // shares its day number with the last of a leap year
        {{2029, 1, 2}, 3},   {{2029, 1, 3}, 4},   {{2029, 1, 4}, 5},       {{2029, 1, 5}, 1},
        {{2029, 1, 6}, 2},   {{2029, 1, 8}, 1},   {{2029, 1, 7}, 0},
    };
    for (const auto& [date, rewardDay] : visits) {
        SCOPED_TRACE(Calendar::PackedDate(date));
        SetClock(date);
        popups.clear();
        const int coins = Player().Coins;
        const int tokens = Player().Tokens;
        Offers::comp().DealWithGivingDailyRewards();
        // Visits without a reward pass through RewardForDay(0), so the same lines check that the
        // balances stand still.
        EXPECT_EQ(Player().Coins - coins, Offers::RewardForDay(rewardDay).coins);
        EXPECT_EQ(Player().Tokens - tokens, Offers::RewardForDay(rewardDay).tokens);
        EXPECT_EQ(std::ranges::count(popups, GIVE_DAILY_REWARDS), rewardDay > 0);
    }
    EXPECT_EQ(events.at(2), ProgressEvent::FE_DAILY_REWARD3);

    SetClock({2029, 1, 9});
    PlayMode::comp().kidsMode = true;
    EXPECT_FALSE(Offers::comp().SeeIfDailyRewardToBeGiven());
}

TEST_F(OffersTest, TheLastTokenReplacesTheRemindersAndWakesNobody)
{
    // One hour on is used if it falls in the day: 19:15 gives 20:15. From 20:15 it would be 21:15,
    // so the reminder waits 13 hours for 09:15, as do 00:15 with 9 and 06:15 with 3.
    for (const auto& [hourNow, wait] : {std::pair{7, 1}, {19, 1}, {20, 13}, {0, 9}, {6, 3}}) {
        SetClock({2027, 3, 10, hourNow, 15});
        Player().SetTokens(0);
        EXPECT_THAT(reminderDelays, ElementsAre(wait * hour, day, 2 * day, 7 * day));
    }
}

TEST_F(OffersTest, ASaleIsRecalledAnHourBeforeItEnds)
{
    StartSale();
    LocalNotifications::PlanAfresh();
    // The sale ends at midnight after 2 February, so its reminder is due at 23:00 that day, 3 days
    // and 13 hours from 10:00 on 30 January.
    EXPECT_THAT(reminderDelays, ElementsAre(day, 2 * day, 7 * day, 3 * day + 13 * hour));
    // At 23:30 the moment for the recall has passed, and it is left out.
    SetClock({2027, 2, 2, 23, 30});
    LocalNotifications::PlanAfresh();
    EXPECT_THAT(reminderDelays, ElementsAre(day, 2 * day, 7 * day));
}

TEST_F(OffersTest, RemindersWaitForPermission)
{
    // The module receives this flag when it is made, so the relaunch is needed for it to count.
    notificationsAllowed = false;
    Relaunch();
    LocalNotifications::RegisterForNotifications();
    LocalNotifications::PlanAfresh();
    EXPECT_THAT(reminderDelays, IsEmpty());
    // The answer to the request comes a frame late, and reminders can be planned only after it.
    Step(2);
    LocalNotifications::PlanAfresh();
    EXPECT_EQ(reminderDelays.size(), 3u);
}

TEST_F(OffersTest, TheBonusSkipsTheCheapestTierAndTheOtherCurrency)
{
    StartSale();
    Exchange& shop = Exchange::comp();
    // Row "a" is of the first tier and gives 100 + 20 = 120 without the bonus. Row "c" gives 121
    // raised by 25 per cent, 151.25, cut to 151. The lower-case row is not listed among the coins,
    // so "c" is item 1 and item 2 gives 0.
    ASSERT_TRUE(shop.Load("#\tBuy_Coins\tTIER1\tGBP\ta\t100\t20\tx\ty\n"
                          "#\tbuy_coins\tT\tGBP\tb\t1\t1\tx\ty\n"
                          "#\tBuy_Coins\tTIER3\tGBP\tc\t100\t21\tx\ty\n"
                          "#\tBuy_Tokens\tTIER3\tGBP\td\t5\t0\tx\ty\n"));
    EXPECT_EQ(shop.GetCoinsForItemNumber(0), 120);
    EXPECT_EQ(shop.GetCoinsForItemNumber(1), 151);
    EXPECT_EQ(shop.GetCoinsForItemNumber(2), 0);
    EXPECT_EQ(shop.GetTokensForItemNumber(0), 5);
    EXPECT_EQ(shop.Product("b").Tier(), 1);

    struct Listed {
        std::string id;
    };
    const std::vector<Listed> store{{"d"}, {"a"}};
    EXPECT_EQ(shop.getProductNumInList("a", store), 1);
    // An id that the list does not hold gives 0, the index of the first entry.
    EXPECT_EQ(shop.getProductNumInList("c", store), 0);
}

} // namespace
} // namespace qorn
