/*
 * Tests the offerwall's system and the assistant that requests placements for it, over a fake that
 * holds each answer back until the test gives it. Connect brings the system to the connected state
 * and empties the SDK's log, so a test starts from nothing. Calls to the SDK are read from
 * offerwall, and what listeners and actions were told from heard.
 */
#include "ads/FakeSdks.h"
#include "ads/networks/TJManager.h"
#include "ads/networks/TapjoyAssistant.h"
#include "harness/EngineTest.h"

namespace qorn {
namespace {

class OfferwallTest : protected FakeSdks, public EngineTest {
protected:
    OfferwallTest() { Spawn<TJManager>("TJManager", offerwall, TJManager::Config{.appId = "id"}); }

    static TJSystem& system() { return TJManager::system(); }

    // Consent comes first because Init alone does not connect. The steps let the request go out;
    // before that answerConnect is empty and calling it would throw.
    void Connect()
    {
        system().SetUserConsent({}, {});
        system().Init();
        Step(2);
        offerwall.answerConnect(true);
        offerwall.Take();
    }

    CallLog heard;
};

TEST_F(OfferwallTest, ItConnectsOnlyOnceConsentIsSettled)
{
    system().Init();
    StepSeconds(5);
    EXPECT_EQ(offerwall.Take(), Calls{});

    // Only what is known is passed on: the second call has no word on GDPR, so just its consent
    // reaches the SDK. The later consent wins, and the connection follows after both.
    system().SetUserConsent(true, false);
    system().SetUserConsent(false, {});
    StepSeconds(1.1);
    EXPECT_EQ(offerwall.Take(), (Calls{"gdpr false", "consent 1", "consent 0", "connect id"}));
    EXPECT_EQ(system().userConsent, TJSystem::UserConsent::ConsentDenied);

    // The fake's IsConnected still says true, so these refusals must come from the failed answer.
    offerwall.answerConnect(false);
    EXPECT_FALSE(system().RequestPlacement("wall") || system().RequestCurrencyBalance() || system().SpendCurrency(1) ||
                 system().ActionComplete("action"));
}

TEST_F(OfferwallTest, APlacementAnswersOnlyToItsOwnEvents)
{
    Connect();
    system().Listen(system().onPlacementBecameAvailable, [this](auto& name) { heard.Note("{} available", name); });
    system().Listen(system().onPlacementClosed, [this](auto& name) { heard.Note("{} closed", name); });
    const auto request = [this](const char* name) {
        return system().RequestPlacement(name,
                                         [this](bool success, auto& which) { heard.Note("{} {}", which, success); });
    };

    // A request that succeeds without any content is as much a failure to the caller as one that
    // fails. That "wall" can be asked for again shows that the first request was closed.
    for (const auto empty : {PlacementEvent::RequestFailed, PlacementEvent::RequestSucceeded}) {
        ASSERT_TRUE(request("wall"));
        offerwall.Send(empty, "wall");
        EXPECT_EQ(heard.Take(), Calls{"wall false"});
    }

    ASSERT_TRUE(request("wall"));
    // One request runs at a time, whatever its name. The failure sent for "other" below must
    // therefore leave the request for "wall" open.
    EXPECT_FALSE(request("other"));
    offerwall.contents.at("wall").available = true;
    offerwall.Send(PlacementEvent::RequestFailed, "other");
    offerwall.Send(PlacementEvent::RequestSucceeded, "wall");
    // Content is available but has not arrived, so it cannot be shown yet. Once delivered it can
    // be, and asking for it again is refused.
    EXPECT_FALSE(system().ShowPlacement("wall"));
    offerwall.Deliver("wall");
    EXPECT_EQ(heard.Take(), (Calls{"wall true", "wall available"}));
    EXPECT_FALSE(request("wall"));

    ASSERT_TRUE(system().ShowPlacement("wall", [this](auto& name) { heard.Note("{} ended", name); }));
    EXPECT_FALSE(system().ShowPlacement("wall"));
    // The first name is not the one on show and the last is a repeat, so of three dismissals one
    // counts.
    for (const char* name : {"other", "wall", "wall"})
        offerwall.Send(PlacementEvent::ContentDismissed, name);
    EXPECT_EQ(heard.Take(), (Calls{"wall ended", "wall closed"}));
}

TEST_F(OfferwallTest, TheBalanceIsNotReadWhileItIsBeingSpent)
{
    Connect();
    system().Listen(system().onCurrencyBalanceReceived, [this](bool success, auto& currency, int amount) {
        heard.Note("{} {} {}", success, amount, currency);
    });
    system().Listen(system().onCurrencySpent, [this](bool success) { heard.Note("spent {}", success); });

    ASSERT_TRUE(system().RequestCurrencyBalance());
    EXPECT_FALSE(system().RequestCurrencyBalance());
    offerwall.answerBalance(OfferwallSdk::Balance{"gems", 4});
    // Until the spending is answered, both another spending and a reading of the balance are
    // refused.
    ASSERT_TRUE(system().SpendCurrency(4));
    EXPECT_FALSE(system().SpendCurrency(4) || system().RequestCurrencyBalance());
    // An empty answer means failure. It must still end the spending, or the next request for the
    // balance would be refused.
    offerwall.answerSpend({});
    ASSERT_TRUE(system().RequestCurrencyBalance());
    offerwall.answerBalance({});
    EXPECT_EQ(heard.Take(), (Calls{"true 4 gems", "spent false", "false 0 "}));
}

TEST_F(OfferwallTest, TheAssistantBacksOffAndKeepsToItsCap)
{
    auto& assistant = Spawn<TapjoyAssistant>("TapjoyAssistant");
    assistant.AddPlacement("empty", 2, 1, 10);
    assistant.AddPlacement("wall");
    Connect();

    Step();
    offerwall.Send(PlacementEvent::RequestFailed, "empty");
    // The failure holds up the other placement too: for 9 seconds the log has nothing but the
    // first request, and "wall" is asked for in the 2 seconds after.
    StepSeconds(9);
    EXPECT_EQ(offerwall.Take(), Calls{"request empty"});
    StepSeconds(2);
    offerwall.Deliver("wall");
    StepSeconds(2);
    offerwall.Send(PlacementEvent::RequestFailed, "empty");
    // This was the second request for "empty", and a whole minute brings no third.
    StepSeconds(60);
    EXPECT_EQ(offerwall.Take(), (Calls{"request wall", "request empty"}));

    // With its content gone "wall" is requested again, so the end of one placement's tries does
    // not stop the assistant.
    offerwall.contents.at("wall").ready = false;
    StepSeconds(2);
    EXPECT_EQ(offerwall.Take(), Calls{"request wall"});
}

} // namespace
} // namespace qorn
