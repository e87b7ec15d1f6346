/*
 * Plays both sides of a purchase: the tests call VelmoraIAP as the game would, then act as the
 * purchasing service by calling the listener that the scripted store holds. The fixture's
 * callbacks gather what comes back in errors, products, results, transaction and others, and the
 * tests compare those lists. A request has to be answered through the listener before a purchase
 * is accepted, so a test either calls Open or goes through the request and its answer by hand.
 * Deliver then stands for a purchase arriving, asked for or not.
 */
#include "harness/EngineTest.h"
#include "services/ScriptedStore.h"
#include "services/store/IAPManager.h"
#include "services/store/VelmoraIAP.h"
#include "support/Json.h"

#include <gmock/gmock.h>

namespace qorn {
namespace {

using namespace testing;
using enum IAP::PurchaseResult;
using Purchasing::PurchaseFailure;

// Nests JSON as text twice: the purchase is dumped into a string under "json", and that payload is
// dumped into a string under "Payload". A reader has to parse three times to reach a field such as
// orderId.
std::string GoogleReceipt(const Json& purchase)
{
    const Json payload{{"json", purchase.dump()}, {"signature", "signed"}};
    return Json{{"Store", "GooglePlay"}, {"TransactionID", "t1"}, {"Payload", payload.dump()}}.dump();
}

class StoreTest : public EngineTest {
protected:
    StoreTest()
    {
        store.OnOtherTransactionEvent.Connect([this](const auto& t) { others.push_back(t.productId); }).Detach();
        // With these two marks, coins is left as the one plain consumable, so the three ids cover
        // the three kinds of product.
        store.SetNonConsumableId("hat");
        store.SetSubscriptionId("club");
    }

    bool Request()
    {
        // The tests rely on this order: service.products[0] is coins, [1] is hat and [2] is club.
        return store.Request({"coins", "hat", "club"}, [this](bool, const std::string& error, const auto& list) {
            errors.push_back(error);
            products = list;
        });
    }

    void Open()
    {
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_TRUE(Request());
        service.listener->OnInitialized();
    }

    bool Buy(std::string id)
    {
        return store.Purchase({.id = std::move(id)}, [this](auto result, const auto&, const auto& delivered) {
            results.push_back(result);
            transaction = delivered;
            // The inner purchase has to be refused. Were it accepted, its callback could add a
            // further entry to results, which the tests compare exactly.
            EXPECT_FALSE(Buy("coins")) << "the purchase is current until its action has returned";
        });
    }

    void Deliver(const std::string& id, const std::string& receipt = "{}")
    {
        // The service expects Complete for a delivery that nobody asked for as well as for one
        // that ends a purchase.
        EXPECT_EQ(service.listener->ProcessPurchase({.definition = {id}, .transactionId = "t1", .receipt = receipt}),
                  Purchasing::ProcessingResult::Complete);
    }

    // Members are initialised from top to bottom: the service exists before the manager is given
    // it, and the manager is spawned before the store is looked up.
    ScriptedStore service;
    IAPManager& manager = Spawn<IAPManager>("store", service, IAPManager::Settings{});
    VelmoraIAP& store = VelmoraIAP::comp();
    std::vector<std::string> errors;
    IAP::ProductList products;
    std::vector<IAP::PurchaseResult> results;
    // Overwritten by the latest purchase to end, and empty when that one failed.
    std::optional<IAP::Transaction> transaction;
    // Ids of the deliveries that ended no purchase, in order of arrival.
    std::vector<std::string> others;
};

// Follows the request through its states: no purchase before it, no second request while one is
// pending, a new one after a failure, and none once the list has been handed out.
TEST_F(StoreTest, TheProductListIsDescribedAndCanBeHadOnce)
{
    EXPECT_FALSE(Buy("coins"));
    ASSERT_TRUE(Request());
    EXPECT_FALSE(Request());
    service.listener->OnInitializeFailed(Purchasing::InitialisationFailure::AppNotKnown);

    ASSERT_TRUE(Request());
    // The symbol is what remains of the price string without the amount, whether it stands before
    // or after it: "0,99 €" gives "€" and "US$ 1.99" gives "US$". The price of club is left alone
    // here and yields "?".
    service.products[0].priceString = "0,99 €";
    service.products[1].priceString = "US$ 1.99";
    service.products[1].receipt = "{}";
    // This arrives before the store has opened, and is still reported through
    // OnOtherTransactionEvent.
    Deliver("hat");
    service.listener->OnInitialized();

    using P = IAP::Product;
    const auto is = [](const char* symbol, bool owned, bool kept, bool subscription) {
        return AllOf(Field(&P::currencySymbol, symbol), Field(&P::hasReceipt, owned), Field(&P::isNonConsumable, kept),
                     Field(&P::isSubscription, subscription));
    };
    EXPECT_THAT(errors, ElementsAre("AppNotKnown", ""));
    EXPECT_THAT(products,
                ElementsAre(is("€", false, false, false), is("US$", true, true, false), is("?", false, false, true)));
    EXPECT_THAT(others, ElementsAre("hat"));
    EXPECT_FALSE(Request());
    EXPECT_FALSE(store.Restore({}));
}

// An empty list fails the callback, yet the store counts as open afterwards: another request is
// refused and a purchase is accepted.
TEST_F(StoreTest, AStartWithoutProductsFailsTheRequestButOpensTheStore)
{
    ASSERT_TRUE(Request());
    service.products.clear();
    service.listener->OnInitialized();
    EXPECT_THAT(errors, ElementsAre("No products"));
    EXPECT_FALSE(Request());
    EXPECT_TRUE(Buy("coins"));
}

TEST_F(StoreTest, OnlyItsOwnProductEndsAPurchaseAsASuccess)
{
    Open();
    int relayed = 0;
    manager.Listen(manager.onPurchase, [&](auto&&...) { ++relayed; });
    ASSERT_TRUE(Buy("coins"));
    EXPECT_FALSE(Buy("hat"));
    // A delivery of hat while coins is being bought must leave the coins purchase running, so
    // results is still empty below.
    Deliver("hat");
    EXPECT_THAT(results, IsEmpty());

    Deliver("coins", GoogleReceipt({{"orderId", "secret-order"}}));
    // The first delivery of coins ended the purchase, so this second one belongs to nobody and
    // lands in others.
    Deliver("coins");
    EXPECT_THAT(service.initiated, ElementsAre("coins"));
    EXPECT_THAT(results, ElementsAre(Succeeded));
    EXPECT_THAT(others, ElementsAre("hat", "coins"));
    // Three deliveries arrive, but manager.onPurchase is raised once.
    EXPECT_EQ(relayed, 1);
    ASSERT_TRUE(transaction);
    EXPECT_EQ(transaction->purchaseData, R"({"orderId":"secret-order"})");
    EXPECT_EQ(transaction->signature, "signed");
    EXPECT_EQ(IAP::ToString(IAP::TransactionList{*transaction}), "[IAP.TransactionList [IAP.Transaction coins t1 1] ]");
}

TEST_F(StoreTest, OnlyThePlayersRefusalIsACancellation)
{
    Open();
    for (const auto reason : {PurchaseFailure::UserCancelled, PurchaseFailure::PaymentDeclined}) {
        ASSERT_TRUE(Buy("coins"));
        service.listener->OnPurchaseFailed(service.products[0], reason);
        // The repeated failure finds no current purchase and must add nothing: four calls give two
        // results.
        service.listener->OnPurchaseFailed(service.products[0], reason);
    }
    EXPECT_THAT(results, ElementsAre(Cancelled, Failed));
    EXPECT_FALSE(transaction);
}

TEST_F(StoreTest, NeitherAMalformedReceiptNorAThrowingSubscriberJamsTheStore)
{
    Open();
    // The receipts break at successive depths: no text, no JSON, no object, a payload that is no
    // string, and a "json" field that is no string. Such a purchase still ends with empty purchase
    // data, and the next round's Buy shows that the store was released.
    for (const char* receipt : {"", "not json", "[1]", R"({"Payload":7})", R"({"Payload":"{\"json\":[]}"})"}) {
        ASSERT_TRUE(Buy("coins")) << receipt;
        Deliver("coins", receipt);
        EXPECT_EQ(transaction.value().purchaseData, "");
    }
    store.Listen(store.OnOtherTransactionEvent, [](const auto&) { throw std::runtime_error("broken"); });
    Deliver("hat");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken")));
}

TEST_F(StoreTest, ACompletionActionThatThrowsStillEndsItsOperation)
{
    const auto broken = [](auto&&...) { throw std::runtime_error("broken"); };
    ASSERT_TRUE(store.Request({"coins"}, broken));
    service.listener->OnInitialized();
    store.Listen(store.onOperationEnded, broken);
    for (const char* id : {"coins", "hat"}) {
        ASSERT_TRUE(store.Purchase({.id = id}, broken)) << id;
        Deliver(id);
        EXPECT_FALSE(store.productBeingPurchased);
    }
    EXPECT_THAT(TakeErrors(), Each(HasSubstr("broken")));
    EXPECT_EQ(store.currentOperation, IAPSystem::Operation::None);
    // The deliveries were matched to their purchases although the actions threw, so none was
    // passed on as somebody else's.
    EXPECT_THAT(others, IsEmpty());
}

// Whoever follows the store's news, such as the support log, cannot hold up a purchase.
TEST_F(StoreTest, AThrowingFollowerOfThePurchasesStillLetsThemEnd)
{
    const auto broken = [](auto&&...) { throw std::runtime_error("broken"); };
    Open();
    store.Listen(store.OnInitiatePurchaseEvent, broken);
    store.Listen(store.OnProcessPurchaseEvent, broken);
    store.Listen(store.OnPurchaseFailedEvent, broken);
    ASSERT_TRUE(Buy("coins"));
    Deliver("coins");
    ASSERT_TRUE(Buy("hat"));
    service.listener->OnPurchaseFailed({.definition = {"hat"}}, PurchaseFailure::UserCancelled);
    EXPECT_THAT(results, ElementsAre(Succeeded, Cancelled));
    EXPECT_EQ(store.currentOperation, IAPSystem::Operation::None);
    // Two followers throw for each purchase: initiate and process for coins, initiate and failed
    // for hat, which makes four.
    EXPECT_THAT(TakeErrors(), AllOf(SizeIs(4), Each(HasSubstr("broken"))));
}

TEST_F(StoreTest, AnOwnedSubscriptionRunsForAYear)
{
    using enum VelmoraIAP::SubscriptionState;
    ASSERT_TRUE(Request());
    service.products[2].receipt = "{}";
    service.listener->OnInitialized();
    EXPECT_EQ(store.GetSubscriptionState("hat").state, None);

    constexpr double day = 86400;
    // The year is 365 days from the start. After 364 days the subscription is active, and after
    // 367.5 it has been expired for 2.5.
    clock.Advance(364 * day);
    EXPECT_EQ(store.GetSubscriptionState("club").state, Active);
    clock.Advance(3.5 * day);
    EXPECT_EQ(store.GetSubscriptionState("club").state, Expired);
    EXPECT_NEAR(store.GetSubscriptionState("club").daysSinceExpiry, 2.5, 1e-6);
    store.subscriptionDic["club"].cancelled = true;
    // Being cancelled takes precedence over having expired. The name here is the
    // SubscriptionState, since the using in this body hides the PurchaseResult of the same name.
    EXPECT_EQ(store.GetSubscriptionState("club").state, Cancelled);
}

TEST_F(StoreTest, SubscriptionDetailsNeedAReceiptThatSaysEnough)
{
    Open();
    const std::pair<std::string, bool> receipts[] = {
        {"junk", false},
        {R"({"Store":"Elsewhere","Payload":""})", false},
        {R"({"Store":"AmazonApps","Payload":null})", false},
        {R"({"Store":"AmazonApps","Payload":""})", true},
        {GoogleReceipt({{"orderId", "1"}}), false},
        {GoogleReceipt({{"developerPayload", R"({"is_free_trial":0})"}}), false},
        {GoogleReceipt({{"developerPayload", R"({"is_free_trial":0,"has_introductory_price_trial":0})"}}), true},
    };
    for (const auto& [receipt, enough] : receipts) {
        // Both products get the same receipt, so the empty answer for hat comes from its not being
        // a subscription. The receipts are set after the store opened, so they are read from the
        // service at the time of the call.
        service.products[1].receipt = service.products[2].receipt = receipt;
        EXPECT_EQ(store.GetSubscriptionInformation("club").has_value(), enough) << receipt;
        EXPECT_FALSE(store.GetSubscriptionInformation("hat"));
    }
    // This relies on the last row of the table, whose receipt is still in place and says enough;
    // otherwise the optional would be empty.
    EXPECT_THAT(store.GetSubscriptionInformation("club")->ToString(), HasSubstr(" introductoryPrice=0.49 "));
}

} // namespace
} // namespace qorn
