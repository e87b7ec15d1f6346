// Buying through the store's pages and the stand-in store's dialog, and what comes back at the next start.
#include "game/PopupTest.h"
#include "platform/Files.h"
#include "progress/Exchange.h"
#include "puzzle/PlayMode.h"
#include "services/desk/HS.h"
#include "services/desk/HSAssistant.h"
#include "shell/AndroidQuit.h"
#include "standins/StandInStore.h"

namespace qorn {
namespace {

using enum popupid;
using enum ExchangeType;

// The members read the player when a Wallet is made, so Wallet{} means what the player has now and
// a named one keeps an earlier moment. The game must be running at that point.
struct Wallet {
    int coins = Player().Coins;
    int tokens = Player().Tokens;
    int spent = Player().lifetimeIAPvalue;

    // Predicts the wallet after one purchase of the pack at its ordinary amount, without a sale
    // bonus. A special adds neither coins nor tokens, but its tier still counts as spent.
    Wallet With(const ExchangeData& pack) const
    {
        const int amount = pack.baseamount + pack.extrafree;
        return {coins + (pack.type == Buy_Coins ? amount : 0), tokens + (pack.type == Buy_Tokens ? amount : 0),
                spent + pack.Tier()};
    }

    bool operator==(const Wallet&) const = default;
    friend void PrintTo(const Wallet& w, std::ostream* out) { *out << w.coins << ' ' << w.tokens << ' ' << w.spent; }
};

class PurchaseTest : public PopupTest {
protected:
    static ExchangeData Pack(ExchangeType kind, int n) { return Exchange::comp().Pack(kind, n); }

    // The count depends on the puzzle set in play, so the set is switched for the call and put
    // back on return.
    static int OpenPuzzles(PuzzleSet set)
    {
        const PlayMode::Scoped scope(set);
        return Player().HowManyPuzzlesUnlocked();
    }

    // Starts the game again on the same data folder, so the save and the store's books carry over.
    // The argument is the JSON object for the store's settings, and leaving it out goes back to
    // the defaults.
    void Relaunch(std::string_view store = "{}")
    {
        UseSettings(fmt::format(R"({{"store": {}}})", store));
        driver.Stop();
        SetUp();
    }

    // Leaves the store's dialog showing, if it has one.
    void Choose(const ExchangeData& item)
    {
        ASSERT_TRUE(LeaveAll());
        Visit(item.type == Buy_Coins ? STORE_COINS : item.type == Buy_Tokens ? STORE_TOKENS : STORE_SPECIALS);
        Tap(item.name);
    }

    // The second of waiting decides which page to expect. With a store delay of 2 seconds the page
    // is still the one for processing; without a delay the outcome is already showing.
    void Answer(std::string_view button, popupid expected)
    {
        Press(button);
        driver.Wait(1);
        EXPECT_TRUE(popup().IsShowing(expected)) << PopupKind::Of(popup().popupID).name;
    }

    std::filesystem::path Books() const { return driver.DataFolder() / StandInStore::booksFile; }
};

TEST_F(PurchaseTest, EveryPackIsGrantedExactlyOnce)
{
    // The expected wallet grows with each pack and is never read afresh, so a pack granted twice
    // would spoil all the later comparisons as well.
    Wallet expected;
    for (const ExchangeType kind : {Buy_Coins, Buy_Tokens}) {
        for (int n = 0; n < Exchange::comp().HowMany(kind); ++n) {
            Choose(Pack(kind, n));
            EXPECT_EQ(Wallet{}, expected) << "granted before it was confirmed";
            Answer("storeConfirm", kind == Buy_Coins ? PURCHASE_COINS_SUCCESS : PURCHASE_TOKENS_SUCCESS);
            expected = expected.With(Pack(kind, n));
            EXPECT_EQ(Wallet{}, expected);
        }
    }
    // Another start must not deliver again what was already granted.
    Relaunch();
    EXPECT_EQ(Wallet{}, expected);
}

TEST_F(PurchaseTest, SpecialsAreGrantedAndComeBackOnAFreshSave)
{
    const int mainPuzzles = OpenPuzzles(PuzzleSet::Main);
    for (const int special : {0, 1}) {
        Choose(Pack(Buy_Special, special));
        Answer("storeConfirm", PURCHASE_SPECIALS_SUCCESS);
    }
    ASSERT_TRUE(LeaveAll());

    // The kids puzzles are offered once the first section is finished.
    Run("solve\n dismiss\n restart\n wait 4\n press kidsbutton\n wait 1");
    Tap(Pack(Buy_Special, 2).name);
    Answer("storeConfirm", PURCHASE_SPECIALS_SUCCESS);
    EXPECT_TRUE(Player().CoinDoubler && Player().NoAdverts);
    EXPECT_EQ(OpenPuzzles(PuzzleSet::Kids), 100);

    // The folder is emptied while the game is stopped, and only the books are put back. What the
    // player owns afterwards can therefore have come from the store alone.
    const std::string books = ReadFile(Books()).value();
    driver.Stop();
    for (const auto& file : std::filesystem::directory_iterator(driver.DataFolder()))
        std::filesystem::remove_all(file);
    WriteFile(Books(), books);
    SetUp();
    // Shows that the save really is a new one, and that getting specials back does not count as
    // spending again.
    EXPECT_EQ(Player().lifetimeIAPvalue, 0);
    EXPECT_TRUE(Player().CoinDoubler && Player().NoAdverts);
    EXPECT_EQ(OpenPuzzles(PuzzleSet::Kids), 100);
    // Restoring the kids puzzles must neither open puzzles in the main set nor leave the game
    // switched to the kids set.
    EXPECT_EQ(OpenPuzzles(PuzzleSet::Main), mainPuzzles);
    EXPECT_TRUE(PlayMode::comp().IsMain());
}

TEST_F(PurchaseTest, OwnedKidsPuzzlesAreReportedOnceAndLoggedOnce)
{
    Run("solve\n dismiss\n restart\n wait 4\n press kidsbutton\n wait 1");
    Tap(Pack(Buy_Special, 2).name);
    Answer("storeConfirm", PURCHASE_SPECIALS_SUCCESS);
    const std::string books = ReadFile(Books()).value();
    driver.Stop();
    for (const auto& file : std::filesystem::directory_iterator(driver.DataFolder()))
        std::filesystem::remove_all(file);
    WriteFile(Books(), books);

    int analytics = 0;
    int attribution = 0;
    // Counts the unlock events by where each log line is sent. Each comparison with the prefix
    // adds one or nothing.
    const LogListener listener([&](LogLevel, std::string_view line) {
        if (line.find("FE_THEMED_SECTION_UNLOCKED") == line.npos)
            return;
        analytics += line.starts_with("Analytics:");
        attribution += line.starts_with("Attribution:");
    });
    // The first start has an empty save beside the old books; the next two find the save that it
    // left and must have nothing new to report.
    for (int start = 1; start <= 3; ++start) {
        if (start == 1)
            SetUp();
        else
            Run("restart\n wait 4");
        EXPECT_EQ(OpenPuzzles(PuzzleSet::Kids), 100);
        // All 100 puzzles are open, but one was open from the beginning, so 99 unlocks are logged
        // at the first start.
        const int unlocked = start == 1 ? 99 : 0; // the first was never locked
        // Reads the counter and clears it in one go, so that each start is judged only by its own
        // events.
        EXPECT_EQ(std::exchange(analytics, 0), unlocked) << "start " << start;
        EXPECT_EQ(std::exchange(attribution, 0), unlocked) << "start " << start;
        EXPECT_THAT(Common::HS::comp().assistant->saveData.inAppPurchaseEvents, testing::SizeIs(testing::Le(1u)))
            << "start " << start;
    }
}

TEST_F(PurchaseTest, OverTheStartMenuTheBackKeyAnswersTheStoreBeforeItQuits)
{
    // The delay keeps the purchase unanswered long enough for the back key to be pressed while it
    // is pending.
    Relaunch(R"({"standIn": {"delaySeconds": 2}})");
    Run("solve\n dismiss\n restart\n wait 6\n press kidsbutton\n wait 1\n back\n wait 1");
    // The first press of back only closed the store; the game must still be running with the menu
    // in reach.
    Run("expect running true\n expect popup null\n press kidsbutton\n wait 1");

    Tap(Pack(Buy_Special, 2).name);
    Answer("storeConfirm", PURCHASE_SPECIALS_PROCESSING);
    // Back during processing neither cancels the purchase nor quits. After the wait the success
    // page is up, the next back closes that, and only one more, with nothing showing, ends the
    // game.
    Run("back\n wait 3\n expect popup \"PURCHASE_SPECIALS_SUCCESS\"\n back\n wait 1\n expect popup null");
    EXPECT_EQ(OpenPuzzles(PuzzleSet::Kids), 100);
    EXPECT_TRUE(FindControl("mainmenubutton"));
    Run("expect running true\n back\n expect running false");
}

TEST_F(PurchaseTest, CancellingAndFailingGrantNothing)
{
    const Wallet before;
    Choose(Pack(Buy_Coins, 1));
    Answer("storeCancel", PURCHASE_CANCELLED);

    // Two ways to fail after an item is chosen: the store turns the purchase down, or it does not
    // know the product. Neither shows a dialog to confirm.
    for (const char* store : {R"({"standIn": {"purchase": "fail"}})",
                              R"({"standIn": {"missingProducts": ["qorn.iap.special.removeads"]}})"}) {
        Relaunch(store);
        Choose(Pack(Buy_Special, 1));
        driver.Wait(1);
        EXPECT_TRUE(popup().IsShowing(PURCHASE_FAIL)) << store;
    }
    // Two ways for the store to be shut. Tapping its notice must leave the player on the page and
    // start no purchase.
    for (const char* store : {R"({"disabled": true})", R"({"standIn": {"available": false}})"}) {
        Relaunch(store);
        Visit(STORE_COINS);
        driver.Wait(1);
        Tap("closedMess");
        EXPECT_TRUE(popup().IsShowing(STORE_COINS)) << store;
    }
    Relaunch();
    EXPECT_EQ(Wallet{}, before);
    EXPECT_FALSE(Player().NoAdverts);
}

TEST_F(PurchaseTest, RegainingTheFocusDoesNotCloseThePageThatWaitsForTheStore)
{
    // Set by hand to put the game in the state in which regaining the focus has something to do.
    AndroidQuit::comp().morePressed = true;
    Choose(Pack(Buy_Coins, 0));
    for (const bool focused : {false, true}) {
        driver.window.next.focused = focused;
        driver.Step(2);
    }
    // Proves that the change of focus was acted on; if it had gone unnoticed, the page would have
    // stayed open for no good reason.
    ASSERT_FALSE(AndroidQuit::comp().morePressed);
    Answer("storeConfirm", PURCHASE_COINS_SUCCESS);
}

TEST_F(PurchaseTest, APackPaidForAsTheGameClosesIsGrantedOnceAtTheNextStart)
{
    Relaunch(R"({"standIn": {"delaySeconds": 2}})");
    const Wallet before;
    const ExchangeData pack = Pack(Buy_Tokens, 2);
    Choose(pack);
    Answer("storeConfirm", PURCHASE_TOKENS_PROCESSING);
    // Taken while the sale is paid for but not completed, to be put back later.
    const std::string unfinished = ReadFile(Books()).value();

    Relaunch();
    EXPECT_EQ(Wallet{}, before.With(pack));

    // As if the store had never heard that it was completed.
    WriteFile(Books(), unfinished);
    // The store now offers the same sale a second time. The game has to recognise it as granted
    // already and leave the wallet alone.
    Relaunch();
    EXPECT_EQ(Wallet{}, before.With(pack));
}

TEST_F(PurchaseTest, QuittingInAnyFrameOfAPurchaseLeavesItGrantedOnce)
{
    const ExchangeData pack = Pack(Buy_Coins, 0);
    // The short delay puts the store's answer within the range of frames, so the game is stopped
    // before, during and after the grant. Whatever the frame, the next start must end with one
    // pack.
    for (int frames = 0; frames < 12; ++frames) {
        Relaunch(R"({"standIn": {"delaySeconds": 0.1}})");
        const Wallet before;
        Choose(pack);
        // Uses PressControl because Press would run two more frames and the earliest ones could
        // not be tried.
        PressControl(driver, "storeConfirm");
        driver.Step(frames);
        Relaunch();
        EXPECT_EQ(Wallet{}, before.With(pack)) << frames;
    }
}

// The store writes its books in the course of a frame, and the game commits its save at the end.
TEST_F(PurchaseTest, BeingKilledInAnyFrameOfAPurchaseLeavesItGrantedOnce)
{
    const ExchangeData pack = Pack(Buy_Coins, 0);
    for (int frames = 0; frames < 10; ++frames) {
        Relaunch(R"({"standIn": {"delaySeconds": 0.1}})");
        const Wallet before;
        Choose(pack);
        PressControl(driver, "storeConfirm");
        driver.Step(frames);

        // Rebuilds the disk as a kill would leave it: all files from the end of one frame, but the
        // books from the frame after. That is the moment when the store has written and the game
        // has not yet saved.
        std::map<std::filesystem::path, std::string> disk;
        for (const auto& file : std::filesystem::directory_iterator(driver.DataFolder()))
            if (file.is_regular_file())
                disk[file] = ReadFile(file).value();
        driver.Step();
        disk[Books()] = ReadFile(Books()).value();
        // An orderly stop may save, so the copied files are written back only after it.
        driver.Stop();
        for (const auto& [path, bytes] : disk)
            WriteFile(path, bytes);

        Relaunch();
        EXPECT_EQ(Wallet{}, before.With(pack)) << frames;
    }
}

TEST_F(PurchaseTest, APackDeliveredAtTheNextStartKeepsTheBonusThatWasShown)
{
    Relaunch(R"({"standIn": {"delaySeconds": 2}})");
    const ExchangeData pack = Pack(Buy_Coins, 2);
    Player().CoinsOnSale = true;
    // The amount with the sale bonus, which is what the player is shown. It has to exceed the
    // plain amount, or the test could not tell the two apart.
    const int shown = Exchange::comp().Grant(pack);
    ASSERT_GT(shown, pack.baseamount + pack.extrafree);
    const int before = Player().Coins;
    Visit(STORE_COINS);
    Tap(pack.name);
    Answer("storeConfirm", PURCHASE_COINS_PROCESSING);
    // The sale ends while the pack is still pending, so an amount worked out afresh at the next
    // start would come out too low.
    Player().CoinsOnSale = false;

    Relaunch();
    EXPECT_EQ(Player().Coins, before + shown);
}

// A store may deliver a pack that no purchase in the game is waiting for, as a late answer to one that came to nothing.
TEST_F(PurchaseTest, APackThatNoPurchaseWaitsForPaysItsAmountOfTheMoment)
{
    const ExchangeData pack = Pack(Buy_Coins, 2);
    // Three ways for a purchase to come to nothing: the player cancels, the store refuses, or the
    // product is unknown. In the last two there is no dialog, hence no button to press.
    const struct {
        std::string store;
        const char* button;
        popupid outcome;
    } cases[] = {
        {"{}", "storeCancel", PURCHASE_CANCELLED},
        {R"({"standIn": {"purchase": "fail"}})", nullptr, PURCHASE_FAIL},
        {fmt::format(R"({{"standIn": {{"missingProducts": ["{}"]}}}})", pack.itemID), nullptr, PURCHASE_FAIL},
    };
    for (int late = 0; const auto& [store, button, outcome] : cases) {
        Relaunch(store);
        Player().CoinsOnSale = true;
        ASSERT_GT(Exchange::comp().Grant(pack), pack.baseamount + pack.extrafree);
        Visit(STORE_COINS);
        Tap(pack.name);
        if (button)
            Press(button);
        driver.Wait(1);
        EXPECT_TRUE(popup().IsShowing(outcome)) << store;
        // The sale was on during the failed attempt and is off at delivery. Had the bonus from
        // that attempt been kept, the late pack would pay too much.
        Player().CoinsOnSale = false;

        const Wallet before;
        // Plants a sale that the game never asked for. The number in the transaction id goes up
        // with each case, so none can pass for one that was granted before.
        WriteFile(Books(),
                  fmt::format(R"({{"salesMade": 1, "sales": [{{"productId": "{}", "transactionId": "late.{}"}}]}})",
                              pack.itemID, ++late));
        Relaunch();
        EXPECT_EQ(Wallet{}, before.With(pack)) << store;
    }
}

} // namespace
} // namespace qorn
