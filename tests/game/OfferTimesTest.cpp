// Sales and special offers start and end at their second on every screen and in every mode; what has ended is
// neither promoted nor paid for. The Premium edition has none of them.
#include "game/PopupTest.h"
#include "harness/Tables.h"
#include "progress/Calendar.h"
#include "progress/Exchange.h"
#include "progress/Notifications.h"
#include "progress/Tuning.h"
#include "puzzle/TextDataCreator.h"
#include "support/TextWad.h"

namespace qorn {
namespace {

using enum popupid;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

// 4 January 2027, the day that the driver starts on.
constexpr int today = 20270104;
constexpr int noon = 4 * Calendar::day + 12 * Calendar::hour;

class OfferTimesTest : public PopupTest {
protected:
    void SetUp() override {}

    // Configuration rows ahead of the shipped ones, as a downloaded bundle would bring them. From the next start.
    void Configure(std::string_view rows)
    {
        Run("wait 0.1");
        std::vector<std::string> tables;
        for (const char* name : {"config", "config_B"})
            tables.push_back(std::string(rows) + ShippedTable(name));
        const TextAsset assets[] = {{"config", tables[0]}, {"config_B", tables[1]}};
        WriteFile(driver.DataFolder() / "QornData", Toolbox::TextWad::CreateWad(assets).value().wad);
    }

    // On the start menu of a new player who has completed ten sections, owns the kids puzzles and is low on coins, with
    // what `prepare` has changed.
    void StartOnMenu(const std::function<void(PlayerProgress&)>& prepare = [](PlayerProgress&) {})
    {
        Run("restart\nwait 0.5"); // from the start menu, where the record belongs to no mode
        PlayerProgress& player = Player();
        player.InitialisePlayerProgress();
        const TextDataCreator& puzzles = TextDataCreator::comp();
        for (const int section : {MainSet::firstSection, 0, 1, 2, 3, 4, 5, 6, 7, 8})
            for (int word = 0; word < puzzles.getNumWords(section); ++word)
                player.WordsFound.set(puzzles.GetWordNumInWholePuzzle(section, word));
        player.MiniPuzzlesLocked.reset(MainSet::firstSection + 1);
        player.KidsPuzzlesLocked.reset();
        player.hintson = false;
        player.Coins = 10;
        prepare(player);
        player.SetToSaveEverything();
        Run("restart\nwait 3\nexpect status \"START_MENU\"");
    }

    // Offer 1, which ends at noon today.
    static void RunOfferUntilNoon(PlayerProgress& player)
    {
        player.CoinsOnSpecialOffer = true;
        player.CoinsExtraPercentage = 50;
        player.SpecialOffer1LastDateOffered = today;
        player.SpecialOfferTimeStamp = noon;
    }

    // Offer 1 was last made eight days ago, so it is due on the map from midnight, and it lasts three hours. It starts
    // under the pause menu, and its news waits behind it.
    void StartOfferUnderThePauseMenuAtMidnight()
    {
        StartOnMenu([](PlayerProgress& player) { player.SpecialOffer1LastDateOffered = 20261228; });
        Run("clock 2027-01-04T23:59:50\npress mainmenubutton\nwait 2.5");
        ASSERT_TRUE(LeaveAll());
        Run("expect status \"MAP_SELECTION\"\npress pauseButton\nwait 1\nexpect popup \"MAIN_GAME_PAUSE\"\nwait 10");
        ASSERT_TRUE(Player().CoinsOnSpecialOffer);
        ASSERT_TRUE(popup().IsQueued(PROMOTE_SPECIALOFFER1));
    }

    // None of the four offers is due before next week.
    static void PutOffersOff(PlayerProgress& player)
    {
        for (int* lastOffered : {&player.SpecialOffer1LastDateOffered, &player.SpecialOffer2LastDateOffered,
                                 &player.SpecialOffer3LastDateOffered, &player.SpecialOffer4LastDateOffered})
            *lastOffered = today;
    }

    void LeaveForTheStartMenu()
    {
        if (!popup().IsShowing(MAIN_GAME_PAUSE))
            Press(FindControl("salepauseButton") ? "salepauseButton" : "pauseButton");
        Tap("mainmenuMess");
        Tap("yesMess");
        Run("wait 2\nexpect status \"START_MENU\"");
    }

    // On the board, through the pause menu and the store, as a player buys.
    void BuyCoins(int pack)
    {
        Run("press mainmenubutton\nwait 2.5");
        ASSERT_TRUE(LeaveAll());
        Press("pauseButton");
        EXPECT_THAT(Texts(), Not(Contains(Message("specialofferMess"))));
        Tap("storeMess");
        Tap("coinsMess");
        Run("wait 0.5");
        const ExchangeData& item = Exchange::comp().Pack(Exchange::Buy_Coins, pack);
        const int offered = NormalAmount(pack) * (100 + Player().specialOffers[0].Extra) / 100;
        EXPECT_THAT(Texts(), Not(Contains(HasSubstr(fmt::format("{} {}", offered, Message("coinsMess"))))));
        EXPECT_THAT(Texts(), Not(Contains(Message("specialofferMess"))));
        Run(fmt::format("press storeboxButton{}\nwait 0.5\npress storeConfirm\nwait 0.5", pack));
        EXPECT_TRUE(popup().IsShowing(PURCHASE_COINS_SUCCESS)) << item.name;
    }

    // As long as that, the news of the offer is not shown, whatever else is.
    void ExpectNoPromotion(double seconds)
    {
        for (double waited = 0; waited < seconds; waited += 0.5) {
            Run("wait 0.5");
            ASSERT_FALSE(popup().IsShowing(PROMOTE_SPECIALOFFER1)) << waited;
            ASSERT_TRUE(LeaveAll());
        }
    }

    // The captions of the popup's sale stickers that are on show.
    static std::vector<std::string> Stickers()
    {
        std::vector<std::string> shown;
        for (const PopupControls::Sticker& sticker : popup().Controls().saleLabel)
            if (!sticker.control->hidden())
                shown.push_back(sticker.text->text());
        return shown;
    }

    static int NormalAmount(int pack)
    {
        const ExchangeData& item = Exchange::comp().Pack(Exchange::Buy_Coins, pack);
        return item.baseamount + item.extrafree;
    }
};

// Where a player can be when the time runs out.
struct Place {
    const char* name;
    const char* script;
};

constexpr Place places[] = {
    {"the start menu", ""},
    {"the map", "press mainmenubutton\nwait 2.5"},
    {"a section", "press mainmenubutton\nwait 2.5\ndismiss\ntap 341 512\nwait 1\npress titleboxtickButton\nwait 1"},
    {"a kids puzzle", "press kidsbutton\nwait 2.5"},
    {"a quick level", "press goMenuButton\nwait 3\npress goLevelSelectButtons\nwait 2.5"},
};

TEST_F(OfferTimesTest, AnOfferAndASaleStartOrEndAtTheirSecondWhereverThePlayerIs)
{
    enum class Change { OfferEnds, SaleEnds, SaleStarts };
    const struct {
        Change change;
        const char* name;
        const char* sale; // configuration rows
        const char* twoSecondsBefore;
    } changes[] = {
        {Change::OfferEnds, "an offer ends", "", "2027-01-04T11:59:58"},
        {Change::SaleEnds, "a sale ends", "SaleOn\t1\nSaleStartDate\t20270101\nSaleEndDate\t20270104\n",
         "2027-01-04T23:59:58"},
        {Change::SaleStarts, "a sale starts", "SaleOn\t1\nSaleStartDate\t20270105\nSaleEndDate\t20270110\n",
         "2027-01-04T23:59:58"},
    };
    for (const Place& place : places) {
        for (const auto& [change, name, sale, twoSecondsBefore] : changes) {
            Configure(sale);
            Run("clock 2027-01-04T09:00:00");
            StartOnMenu([&](PlayerProgress& player) {
                if (change == Change::OfferEnds)
                    RunOfferUntilNoon(player);
                else
                    PutOffersOff(player);
            });
            const std::string what = fmt::format("{} on {}", name, place.name);
            Run(place.script);
            ClosePopups();
            const auto running = [&] {
                return change == Change::OfferEnds ? Player().IsSpecialOfferRunning() : Player().IsSaleRunning();
            };
            const bool before = change != Change::SaleStarts;
            ASSERT_EQ(running(), before) << what;

            Run(fmt::format("clock {}\nwait 1", twoSecondsBefore));
            EXPECT_EQ(running(), before) << what << ", a second before";
            Run("wait 1.1");
            EXPECT_NE(running(), before) << what << ", at its second";
        }
    }
}

// Takes down what would reach the device.
struct RecordedReminders : NotificationModule {
    explicit RecordedReminders(std::vector<std::string>& texts) : texts(texts) {}

    void RegisterChannel(std::string_view, std::string_view, std::string_view) override {}
    std::optional<bool> IsAuthorized() override { return true; }
    Task Authorize(std::function<void(bool)> answer) override
    {
        answer(true);
        co_return;
    }
    void ScheduleNotification(const NotificationInfo& info) override { texts.push_back(info.body); }
    void ClearAllScheduledNotifications() override { texts.clear(); }

    std::vector<std::string>& texts;
};

// With a sale configured, an offer carried over in the record, one due, and a daily reward due, the Premium edition
// shows none of them, nor a store to buy in, wherever the player is; and a player who spends the last token is
// reminded only of the game.
TEST_F(OfferTimesTest, ThePremiumEditionShowsNothingThatItLacks)
{
    constexpr popupid lacking[] = {PROMOTE_THE_SALE,
                                   PROMOTE_SPECIALOFFER1,
                                   PROMOTE_SPECIALOFFER2,
                                   PROMOTE_SPECIALOFFER3,
                                   PROMOTE_SPECIALOFFER4,
                                   GIVE_DAILY_REWARDS,
                                   STORE_MENU,
                                   STORE_COINS,
                                   STORE_TOKENS,
                                   SHOWING_ADVERT,
                                   SPECIALS_ADVERT,
                                   SHOW_BONUSTOKENS_REWARD};
    Configure("Premium\t1\nSaleOn\t1\nSaleStartDate\t20270101\nSaleEndDate\t20270110\n");
    for (const Place& place : places) {
        SCOPED_TRACE(place.name);
        Run("clock 2027-01-04T09:00:00");
        StartOnMenu([](PlayerProgress& player) {
            RunOfferUntilNoon(player);
            player.SpecialOffer3LastDateOffered = 20261201;
            player.LastPlayDate = Calendar::DayNumber({2027, 1, 3});
            player.Tokens = 1;
            player.oldSave = -1; // from before spent tokens came back
        });
        ASSERT_TRUE(Player().Premium);
        const std::vector<std::string> words = {Message("storeMess"), Message("dailyrewardsMess"), Message("saleMess"),
                                                Message("specialofferMess"), Message("getmoreMess")};
        Run(place.script);
        for (int step = 0; step < 20; ++step) {
            Run("wait 0.5");
            for (const popupid kind : lacking)
                ASSERT_FALSE(popup().IsShowing(kind)) << PopupKind::Of(kind).name;
            EXPECT_FALSE(FindControl("salepauseButton"));
            ClosePopups();
        }
        EXPECT_FALSE(Player().IsSaleRunning() || Player().IsSpecialOfferRunning());

        if (FindControl("pauseButton")) {
            Press("pauseButton");
            for (const std::string& word : words)
                EXPECT_THAT(Texts(), Not(Contains(word)));
            ClosePopups();
        }
        for (const char* counter : {"Tokensbackground", "VCbox"}) {
            if (FindControl(counter)) {
                Press(counter);
                EXPECT_FALSE(popup().doingPopup) << counter << " led to the store";
                ClosePopups();
            }
        }
    }

    std::vector<std::string> reminders;
    Notifications::comp().module = std::make_unique<RecordedReminders>(reminders);
    Player().SetTokens(0);
    EXPECT_THAT(reminders, testing::Each(Message("localnotificationnaglongtimeMess")));
    EXPECT_EQ(reminders.size(), 3);
}

// The player goes to the start menu while the news of the offer waits, and stays there or goes on to a kids puzzle.
// The news is not shown there, nor once the offer has ended.
TEST_F(OfferTimesTest, AnOfferEndsAtItsLastSecondAwayFromTheBoardAndThenPaysNothing)
{
    for (const bool kids : {false, true}) {
        StartOfferUnderThePauseMenuAtMidnight();
        LeaveForTheStartMenu();
        if (kids)
            Run("press kidsbutton\nwait 2.5\nexpect mode \"kids\"");
        ExpectNoPromotion(5);
        EXPECT_NE(popup().IsQueued(PROMOTE_SPECIALOFFER1), kids) << "the news waits on the start menu";

        Run("clock 2027-01-05T02:59:58\nwait 1");
        EXPECT_TRUE(Player().IsSpecialOfferRunning()) << kids;
        Run("wait 1.1");
        EXPECT_FALSE(Player().IsSpecialOfferRunning()) << kids;

        if (kids)
            LeaveForTheStartMenu();
        const int before = Player().Coins;
        BuyCoins(2);
        EXPECT_EQ(Player().Coins, before + NormalAmount(2)) << kids;
    }
}

// The news waits for the board, and shows there while the offer runs.
TEST_F(OfferTimesTest, TheNewsOfAnOfferIsShownOnTheBoardWhileItRuns)
{
    for (const bool ended : {false, true}) {
        StartOfferUnderThePauseMenuAtMidnight();
        LeaveForTheStartMenu();
        if (ended)
            Run("clock 2027-01-05T03:00:05");
        ExpectNoPromotion(2);
        Run("press mainmenubutton\nwait 2.5");
        if (ended) {
            ExpectNoPromotion(5);
            EXPECT_FALSE(popup().IsQueued(PROMOTE_SPECIALOFFER1));
        } else {
            EXPECT_TRUE(popup().IsShowing(PROMOTE_SPECIALOFFER1));
            EXPECT_THAT(Texts(), Contains(testing::StartsWith("02:59:")));
        }
    }
}

// What a purchase's pages show is what it grants, so no offer starts or ends under them.
TEST_F(OfferTimesTest, AnOfferWaitsForATokenPurchaseToStartOrEnd)
{
    const struct {
        const char* name;
        std::function<void(PlayerProgress&)> prepare;
        const char* time;
        bool runningAfter;
    } cases[] = {
        {"an offer that ends at noon", RunOfferUntilNoon, "clock 2027-01-04T11:59:40", false},
        {"an offer that falls due at midnight",
         [](PlayerProgress& player) {
             player.SpecialOffer1LastDateOffered = 20261228;
             player.LastPlayDate =
                 Calendar::DayNumber({2027, 1, 5}); // no daily reward: its coins would put the offer off
         },
         "clock 2027-01-04T23:59:40", true},
    };
    for (const auto& [name, prepare, time, runningAfter] : cases) {
        Run(time);
        StartOnMenu(prepare);
        Run("press mainmenubutton\nwait 2.5");
        ASSERT_TRUE(LeaveAll());
        const bool runningBefore = Player().IsSpecialOfferRunning();
        Press(runningBefore ? "salepauseButton" : "pauseButton");
        Tap("storeMess");
        Tap("tokensMess");
        Run("press storeboxButton1\nwait 20\nexpect popup \"PURCHASE_TOKENS_PROCESSING\"");
        EXPECT_EQ(Player().IsSpecialOfferRunning(), runningBefore) << name;
        Run("press storeConfirm\nwait 0.5\nexpect popup \"PURCHASE_TOKENS_SUCCESS\"");
        EXPECT_EQ(Player().IsSpecialOfferRunning(), runningBefore) << name;

        Press("popupxbutton");
        Run("wait 1");
        EXPECT_EQ(Player().IsSpecialOfferRunning(), runningAfter) << name;
        EXPECT_EQ(popup().IsShowing(PROMOTE_SPECIALOFFER1), runningAfter) << name;
    }
}

// The pages open at that moment show the sale, and what the store shows is what it grants.
TEST_F(OfferTimesTest, ASaleShowsOnThePagesOpenAsItStarts)
{
    enum class Page { PauseMenu, StoreMenu, Coins };
    constexpr const char* fromTomorrow = "SaleOn\t1\nSaleStartDate\t20270105\nSaleEndDate\t20270110\n";
    constexpr const char* fromToday = "SaleOn\t1\nSaleStartDate\t20270104\nSaleEndDate\t20270110\n";
    const struct {
        const char* name;
        const char* sale; // configuration rows
        std::function<void(PlayerProgress&)> prepare;
        const char* twoSecondsBefore;
        Page page;
    } cases[] = {
        {"its first day begins, on the coins page", fromTomorrow, PutOffersOff, "2027-01-04T23:59:58", Page::Coins},
        {"its first day begins, on the store menu", fromTomorrow, PutOffersOff, "2027-01-04T23:59:58", Page::StoreMenu},
        {"its first day begins, on the pause menu", fromTomorrow, PutOffersOff, "2027-01-04T23:59:58", Page::PauseMenu},
        {"the offer that held it off ends, on the store menu", fromToday, RunOfferUntilNoon, "2027-01-04T11:59:58",
         Page::StoreMenu},
        {"the offer that held it off ends, on the pause menu", fromToday, RunOfferUntilNoon, "2027-01-04T11:59:58",
         Page::PauseMenu},
    };
    for (const auto& [name, sale, prepare, twoSecondsBefore, page] : cases) {
        Configure(sale);
        Run("clock 2027-01-04T09:00:00");
        StartOnMenu([&](PlayerProgress& player) {
            prepare(player);
            player.LastPlayDate = Calendar::DayNumber({2027, 1, 5}); // no daily reward to wait behind the store
        });
        Run("press mainmenubutton\nwait 2.5");
        ASSERT_TRUE(LeaveAll());
        Press(FindControl("salepauseButton") ? "salepauseButton" : "pauseButton");
        if (page != Page::PauseMenu)
            Tap("storeMess");
        if (page == Page::Coins)
            Tap("coinsMess");
        const int onSale = NormalAmount(2) * (100 + ConfigAmount("CoinsExtra")) / 100;
        const auto expectSale = [&](bool shown, std::string_view when) {
            const std::string amount = fmt::format("{} {} ", onSale, Message("coinsMess"));
            const auto buysOnSale = [&](const std::string& text) { return text.starts_with(amount); };
            if (page == Page::Coins) {
                EXPECT_EQ(std::ranges::count_if(Texts(), buysOnSale), shown) << name << when;
            } else if (page == Page::StoreMenu) {
                EXPECT_EQ(std::ranges::count(Texts(), Message("saletimeremainingMess")), shown) << name << when;
            }
            EXPECT_EQ(std::ranges::count(Stickers(), Message("saleMess")) > 0, shown) << name << when;
        };
        Run(fmt::format("clock {}\nwait 1", twoSecondsBefore));
        expectSale(false, ", a second before");
        Run("wait 1.1");
        expectSale(true, ", at once");
        EXPECT_THAT(Stickers(), Not(Contains(Message("specialofferMess")))) << name;

        if (page == Page::PauseMenu)
            Tap("storeMess");
        if (page != Page::Coins)
            Tap("coinsMess");
        const int before = Player().Coins;
        Run("press storeboxButton2\nwait 0.5\npress storeConfirm\nwait 0.5\nexpect popup \"PURCHASE_COINS_SUCCESS\"");
        EXPECT_EQ(Player().Coins, before + onSale) << name;
    }
}

TEST_F(OfferTimesTest, AnOfferThatEndedWhileTheGameWasClosedLeavesTodaysSaleOn)
{
    Configure("SaleOn\t1\nSaleStartDate\t20270104\nSaleEndDate\t20270110\n");
    StartOnMenu([](PlayerProgress& player) {
        RunOfferUntilNoon(player);
        player.SpecialOffer1LastDateOffered = today - 1;
        player.SpecialOfferTimeStamp = noon - Calendar::day;
    });
    Run("press mainmenubutton\nwait 2.5");
    ASSERT_TRUE(LeaveAll());
    Press("salepauseButton");
    EXPECT_THAT(Texts(), Contains(Message("saleMess")));
    Tap("storeMess");
    EXPECT_THAT(Texts(), Contains(Message("saletimeremainingMess")));
    Tap("coinsMess");
    const int onSale = NormalAmount(2) * (100 + ConfigAmount("CoinsExtra")) / 100;
    EXPECT_THAT(Texts(), Contains(HasSubstr(fmt::format("{} {} ", onSale, Message("coinsMess")))));
    const int before = Player().Coins;
    Run("press storeboxButton2\nwait 0.5\npress storeConfirm\nwait 0.5\nexpect popup \"PURCHASE_COINS_SUCCESS\"");
    EXPECT_EQ(Player().Coins, before + onSale);
}

} // namespace
} // namespace qorn
