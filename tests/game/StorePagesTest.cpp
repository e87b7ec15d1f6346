// The store's pages when the store misbehaves, the promotions' countdowns, and the power-ups and videos on offer.
#include "board/Grid.h"
#include "game/PopupTest.h"
#include "harness/Tables.h"
#include "progress/Calendar.h"
#include "progress/Exchange.h"
#include "puzzle/TextDataCreator.h"
#include "shell/glue/ServiceGlue.h"
#include "support/TextWad.h"

namespace qorn {
namespace {

using enum popupid;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

class StorePagesTest : public PopupTest {
protected:
    // Puts the settings in place between the stop and the second SetUp, so that the game starts
    // with them.
    void RestartWith(std::string_view settings)
    {
        driver.Stop();
        UseSettings(settings);
        SetUp();
    }

    // Sets the flag and the 50 percent bonus but no end. The caller sets SpecialOfferTimeStamp
    // itself.
    static void StartOffer()
    {
        Player().TokensOnSpecialOffer = true;
        Player().TokensExtraPercentage = 50;
    }
};

TEST_F(StorePagesTest, BoxesAreLockedOnlyWhileThereAreNoProducts)
{
    RestartWith(R"({"store": {"standIn": {"available": false}}})");
    Visit(STORE_COINS);
    driver.Wait(1);
    EXPECT_THAT(Texts(), Contains(Message("closedMess")));
    EXPECT_FALSE(FindControl("storeboxButton0"));
    ASSERT_TRUE(LeaveAll());

    // One priced product is enough to open the page. The price belongs to the pack at index 1, yet
    // box 0 must be there too.
    IAP::ProductList fewerThanTheCatalogue;
    fewerThanTheCatalogue.push_back({.id = Exchange::comp().GetItemID(1), .formattedPrice = "£7"});
    ServiceGlue::comp().OnRequestCompleted(true, fewerThanTheCatalogue);
    Visit(STORE_COINS);
    EXPECT_THAT(Texts(), Contains("£7"));
    EXPECT_TRUE(FindControl("storeboxButton0"));
}

TEST_F(StorePagesTest, APackThatTheStoreDoesNotListIsRefused)
{
    RestartWith(R"({"store": {"standIn": {"missingProducts": ["qorn.iap.coins.pack2"]}}})");
    Visit(STORE_COINS);
    // Boxes count from 0, so this is the second one. Going back from the failure must lead to the
    // store page again, not out of it.
    Run("press storeboxButton1\nwait 0.5\nexpect popup \"PURCHASE_FAIL\"\nback\nwait 0.1\nexpect popup "
        "\"STORE_COINS\"");
}

TEST_F(StorePagesTest, ASlowStoreIsWaitedForAndTheBackKeyCannotLoseASpecial)
{
    RestartWith(R"({"store": {"standIn": {"delaySeconds": 10, "purchase": "succeed"}}})");
    Visit(STORE_SPECIALS);
    Run("expect popup \"PRE_STORE_SPECIALS\"\nwait 10\nexpect popup \"STORE_SPECIALS\"");
    EXPECT_FALSE(FindControl("popupbackbutton"));
    // The back key comes one second into the purchase. The waits add up to 1 + 10 = 11 seconds,
    // which outlasts the delay of 10, so the purchase must still arrive.
    Run("press popupbutton\nwait 1\nback\nwait 10\nexpect popup \"PURCHASE_SPECIALS_SUCCESS\"");
    EXPECT_TRUE(Player().CoinDoubler);
}

TEST_F(StorePagesTest, ACatalogueOfMorePacksThanBoxesShowsTheFirstFour)
{
    // A reference, so the extra pack lands in the live catalogue. A vector may be given a copy of
    // its own element even when it has to grow.
    std::vector<ExchangeData>& catalogue = Exchange::comp().exchangedata;
    catalogue.push_back(catalogue.front());
    Visit(STORE_COINS);
    EXPECT_TRUE(FindControl("storeboxButton3"));
}

// The offer ends while the store's own window asks whether to buy, and the player then buys once more.
TEST_F(StorePagesTest, AnOfferThatEndsDuringAPurchaseIsGrantedForThatOneAlone)
{
    Player().CoinsOnSpecialOffer = true;
    Player().CoinsExtraPercentage = 50;
    // Two seconds from now, so that the wait of three seconds below passes the end while the
    // confirmation is still open.
    Player().SpecialOfferTimeStamp = Calendar::TimeStamp(LocalNow()) + 2;
    const ExchangeData& pack = Exchange::comp().Pack(Exchange::Buy_Coins, 2);
    // Read while the offer runs, so it includes the bonus. The same call further down, after the
    // end, gives the plain amount.
    const int offered = Exchange::comp().Grant(pack);
    const auto amountShown = [](int amount) { return Contains(HasSubstr(fmt::format("{} Coins ", amount))); };
    Visit(STORE_COINS);
    EXPECT_THAT(Texts(), amountShown(offered));

    const int before = Player().Coins;
    Run("press storeboxButton2\nwait 3");
    // Three seconds have passed and the stamp was two ahead, but the open purchase keeps the offer
    // running, so the player gets the amount that was shown.
    EXPECT_TRUE(Player().IsSpecialOfferRunning()) << "ended under the purchase";
    Run("press storeConfirm\nwait 0.5\nexpect popup \"PURCHASE_COINS_SUCCESS\"");
    EXPECT_EQ(Player().Coins, before + offered);

    Run("back\nwait 0.1\nexpect popup \"STORE_COINS\"");
    EXPECT_FALSE(Player().IsSpecialOfferRunning());
    const int plain = Exchange::comp().Grant(pack);
    // Without a difference between the two amounts, the checks that follow could not tell a bonus
    // from none.
    ASSERT_LT(plain, offered);
    EXPECT_THAT(Texts(), Not(amountShown(offered)));
    EXPECT_THAT(Texts(), Not(Contains(Message("specialofferMess"))));
    Run("press storeboxButton2\nwait 0.5\npress storeConfirm\nwait 0.5\nexpect popup \"PURCHASE_COINS_SUCCESS\"");
    // The first purchase adds the offered amount and the second the plain one, so a bonus granted
    // twice would show up here.
    EXPECT_EQ(Player().Coins, before + offered + plain);
}

// What the page shows is what it grants, so the page changes when the offer ends under it.
TEST_F(StorePagesTest, AnOfferThatEndsUnderTheStoreTakesItsBonusOffTheAmounts)
{
    StartOffer();
    Player().SpecialOfferTimeStamp = Calendar::TimeStamp(LocalNow()) + 2;
    const ExchangeData& pack = Exchange::comp().Pack(Exchange::Buy_Tokens, 2);
    const int offered = Exchange::comp().Grant(pack);
    Visit(STORE_TOKENS);
    EXPECT_THAT(Texts(), Contains(HasSubstr(fmt::format("{} Tokens ", offered))));
    // The page stays open through the wait and is not visited again, so its amounts have to change
    // in place.
    Run("wait 3\nexpect popup \"STORE_TOKENS\"");
    EXPECT_FALSE(Player().IsSpecialOfferRunning());
    EXPECT_THAT(Texts(), Not(Contains(HasSubstr(fmt::format("{} Tokens ", offered)))));

    const int before = Player().Tokens;
    Run("press storeboxButton2\nwait 0.5\npress storeConfirm\nwait 0.5\nexpect popup \"PURCHASE_TOKENS_SUCCESS\"");
    // Grant is asked after the offer's end, so this is the amount without the bonus.
    EXPECT_EQ(Player().Tokens, before + Exchange::comp().Grant(pack));
}

TEST_F(StorePagesTest, TheSaleCountsDownOverAMonthsEndAndStopsAtNothing)
{
    Run("clock 2027-01-31T18:00:00\nwait 1");
    // Closes whatever the jump to a new date has opened, before the sale is set up.
    ASSERT_TRUE(LeaveAll());
    Player().CoinsOnSale = true;
    Player().SaleEndDate = 20270201;
    Visit(PROMOTE_THE_SALE);
    // The sale lasts through the whole of its end date. From 18:00 on 31 January that is 6 + 24 =
    // 30 hours, or 1 day 06:00, and the time already passed brings it just below.
    EXPECT_THAT(Texts(), Contains(testing::StartsWith("1 day 05:59")));
    Tap("takemetothestoreMess");
    EXPECT_THAT(Texts(), Contains(testing::StartsWith("1 day 05:59")));
    // Jumps well past the end while the store is open. The countdown has to disappear and not run
    // on below zero.
    Run("clock 2027-02-03T09:00:00\nwait 0.1");
    EXPECT_THAT(Texts(), Not(Contains(Message("saletimeremainingMess"))));

    // The promotion was left underneath the store. It must now say that the sale is over and no
    // longer offer the way to the store.
    Run("back\nwait 0.1");
    EXPECT_THAT(Texts(), Contains(Message("saleendedMess")));
    EXPECT_FALSE(FindControl("popupbutton"));
}

TEST_F(StorePagesTest, ASaleEndsAtItsLastSecondWithoutARestart)
{
    const std::string config = "SaleOn\t1\nSaleEndDate\t20270104\nSectionsCompleteBeforePromotingSale\t0\n"
                               "timeBetweenSalePopUps\t60\n" +
                               ShippedTable("config");
    // Both tables get the same text, so the sale does not depend on which of them is used.
    const TextAsset tables[] = {{"config", config}, {"config_B", config}};
    WriteFile(driver.DataFolder() / "QornData", Toolbox::TextWad::CreateWad(tables).value().wad);
    // The first section is done, so that the map can be reached.
    const TextDataCreator& puzzles = TextDataCreator::comp();
    for (int word = 0; word < puzzles.getNumWords(MainSet::firstSection); ++word)
        Player().WordsFound.set(puzzles.GetWordNumInWholePuzzle(MainSet::firstSection, word));
    Player().MiniPuzzlesLocked.reset(MainSet::firstSection + 1);
    // The progress set above has to outlast the restart, so it is marked for saving and the game
    // gets a few frames before it is stopped.
    Player().SetToSaveEverything();
    Run("wait 0.1");
    driver.Stop();
    SetUp();

    const ExchangeData& pack = Exchange::comp().Pack(Exchange::Buy_Coins, 2);
    const int normal = pack.baseamount + pack.extrafree;
    // Multiplies before it divides, so a fraction is dropped only at the end. With 15 coins and 50
    // percent extra, 15 * 150 / 100 gives 22.
    const std::string onSale = fmt::format("{} Coins ", normal * (100 + Player().CoinsExtraPercentage) / 100);
    // The 61 seconds outlast the configured pause of 60 and reach 23:59:51, which leaves nine
    // seconds of the sale for the visit to the store.
    Run("clock 2027-01-04T23:58:50\nexpect status \"MAP_SELECTION\"\nwait 61\nexpect popup \"PROMOTE_THE_SALE\"");
    ASSERT_TRUE(LeaveAll());
    Visit(STORE_COINS);
    EXPECT_THAT(Texts(), Contains(HasSubstr(onSale)));
    ASSERT_TRUE(LeaveAll());

    // Past the last second on the map, and on for longer than the pause between promotions.
    for (int second = 0; second < 180; ++second) {
        Run("wait 1");
        ASSERT_FALSE(popup().IsShowing(PROMOTE_THE_SALE)) << second;
        ASSERT_TRUE(LeaveAll()); // the new day's reward
    }
    Visit(STORE_MENU);
    EXPECT_THAT(Texts(), Not(Contains(Message("saletimeremainingMess"))));
    EXPECT_THAT(Texts(), Not(Contains(Message("saleMess"))));
    ASSERT_TRUE(LeaveAll());

    Visit(STORE_COINS);
    EXPECT_THAT(Texts(), Not(Contains(HasSubstr(onSale))));
    EXPECT_THAT(Texts(), Not(Contains(Message("saleMess"))));
    const int before = Player().Coins;
    Run("press storeboxButton2\nwait 0.5\npress storeConfirm\nwait 0.5\nexpect popup \"PURCHASE_COINS_SUCCESS\"");
    // The purchase must agree with the page: the base and free coins, without the sale's
    // percentage.
    EXPECT_EQ(Player().Coins, before + normal);
}

// The pause menu's store entry tells of a sale or an offer, and is up while it ends.
TEST_F(StorePagesTest, ThePauseMenuDropsItsStickerWhenASaleOrAnOfferEnds)
{
    const struct {
        const char* sticker;
        // Called only after the clock is set, because the offer's end is counted from the current
        // time. Lambdas without captures convert to this plain pointer.
        void (*start)();
    } cases[] = {{"saleMess",
                  [] {
                      Player().CoinsOnSale = true;
                      // The current day in this test, so the sale ends at midnight, two seconds
                      // after the clock's 23:59:58.
                      Player().SaleEndDate = 20270131;
                  }},
                 {"specialofferMess", [] {
                      StartOffer();
                      Player().SpecialOfferTimeStamp = Calendar::TimeStamp(LocalNow()) + 2;
                  }}};
    for (const auto& [sticker, start] : cases) {
        SCOPED_TRACE(sticker);
        Run("clock 2027-01-31T23:59:58\nwait 0.1");
        ASSERT_TRUE(LeaveAll());
        start();
        std::string caption = Message(sticker);
        std::ranges::replace(caption, ' ', '\n'); // a sticker's words are one to a line
        Visit(MAIN_GAME_PAUSE);
        EXPECT_THAT(Texts(), Contains(caption));
        Run("wait 3");
        // Makes sure that the end has really come, so that a sticker still showing below can only
        // be the menu's doing.
        ASSERT_FALSE(Player().IsSaleRunning() || Player().IsSpecialOfferRunning());
        EXPECT_THAT(Texts(), Not(Contains(caption)));
        ASSERT_TRUE(LeaveAll());
    }
}

TEST_F(StorePagesTest, ARestoreIsRefusedHereButGrantsWhatAStoreReturns)
{
    Visit(STORE_SPECIALS);
    popup().checkout.Restore();
    Run("wait 0.1\nexpect popup \"PURCHASE_RESTORE_FAIL\"\nback\nwait 0.1");

    // Pushed by hand with no restore under way, so the page has to wait, back key or not, until
    // the test delivers the answer itself.
    popup().Push(PURCHASE_RESTORE_PROCESSING);
    Run("wait 1\nback\nwait 1\nexpect popup \"PURCHASE_RESTORE_PROCESSING\"");
    IAP::TransactionList owned;
    owned.push_back({.productId = std::string(IAP::coinDoublerId)});
    ServiceGlue::comp().OnRestoreCompleted(true, owned);
    Run("wait 0.1\nexpect popup \"PURCHASE_RESTORE_SUCCESS\"");
    EXPECT_TRUE(Player().CoinDoubler);
    // Only the coin doubler was in the list, so nothing else may be granted with it.
    EXPECT_FALSE(Player().NoAdverts);
}

TEST_F(StorePagesTest, TheLockedSectionPageLeadsToTheStoreUntilItsPriceCanBePaid)
{
    constexpr int section = 100;
    Grid::comp().validGrids[0] = section;
    const int cost = TextDataCreator::comp().getTokenCost(section);
    // One token short, which makes the page offer the store instead of the unlocking.
    Player().SetTokens(cost - 1);
    Visit(SECTION_LOCKED);
    Tap("buymoreMess");
    Run("expect popup \"STORE_TOKENS\"\nback\nwait 0.1");
    EXPECT_TRUE(Player().IsThisPuzzleLocked(section));

    // Brings the balance to exactly the price. The page is still open and needs a moment to swap
    // its button, and paying then leaves 0 tokens.
    Player().GiveTokens(1);
    driver.Step(2);
    Tap("okMess");
    EXPECT_FALSE(Player().IsThisPuzzleLocked(section));
    EXPECT_EQ(Player().Tokens, 0);
}

TEST_F(StorePagesTest, AWatchedVideoPaysOnceUntilTheDaysAllowanceIsUsedUp)
{
    const int coins = Player().Coins;
    const int tokens = Player().Tokens;
    // One allowance serves both store pages: each takes one video from it, and the third request
    // is refused.
    Player().NumFreeTokensLeftForWatchingAds = 2;
    for (const popupid page : {STORE_COINS, STORE_TOKENS}) {
        Visit(page);
        Run("press watchadvertButton\nwait 1\nexpect popup \"SHOWING_ADVERT\"\nwait 10");
        EXPECT_TRUE(popup().IsShowing(page));
    }
    Run("press watchadvertButton\nwait 10\nexpect popup \"USED_UP_FLURRY_ADS\"");
    // One payment for each page, 100 coins and 1 token. The refused request adds nothing.
    EXPECT_EQ(Player().Coins, coins + 100);
    EXPECT_EQ(Player().Tokens, tokens + 1);
}

TEST_F(StorePagesTest, APageThatWaitsForWhatCannotStartGivesWay)
{
    RestartWith(R"({"ads": {"rewardedVideo": {"outcome": "noFill"}}})");
    const int coins = Player().Coins;
    // With no video to be had, these pages must hand over to the pause menu and not wait for ever.
    for (const popupid page : {SHOWING_ADVERT, MORE_GAMES}) {
        Visit(page);
        Run("wait 0.1\nexpect popup \"MAIN_GAME_PAUSE\"\npress popupxbutton\nwait 0.1");
    }
    Visit(SHOWING_CHARTBOOST);
    // This page leaves nothing behind it, unlike the two above.
    Run("wait 1\nexpect popup null");
    Visit(STORE_COINS);
    Run("press watchadvertButton\nwait 0.1\nexpect popup \"FLURRY_ADS_NOT_AVAILABLE\"");
    EXPECT_EQ(Player().Coins, coins);
}

TEST_F(StorePagesTest, ARevealIsChargedOnlyWhenItCanBeAfforded)
{
    const int cost = Player().costpermysteryreveal;
    // One coin short, so the first tap must lead to the offer of more coins and leave the reveal
    // unused.
    Player().SetCoins(cost - 1);
    Visit(REVEAL_MYSTERY_WORDS);
    Tap("okMess");
    Tap("getmoreMess");
    EXPECT_TRUE(popup().IsShowing(STORE_COINS));
    EXPECT_FALSE(Player().HaveTheyUsedMysteryRevealOnThisPuzzle(MainSet::firstSection));
    ASSERT_TRUE(LeaveAll());

    // Exactly the price is enough, and it takes the balance to 0.
    Player().SetCoins(cost);
    Visit(REVEAL_MYSTERY_WORDS);
    Tap("okMess");
    EXPECT_EQ(Player().Coins, 0);
    EXPECT_TRUE(Player().HaveTheyUsedMysteryRevealOnThisPuzzle(MainSet::firstSection));
    // With the button gone, the same reveal cannot be paid for twice.
    EXPECT_FALSE(FindControl("popupbutton"));
}

} // namespace
} // namespace qorn
