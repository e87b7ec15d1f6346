/*
 * Tests the support desk with a recording SDK in its place and a scripted store beside it. What
 * the desk sends out ends up in RecordingDesk, and the tests answer through the delegate that the
 * desk registered there. Store events travel from the store's listener into a log of lines, which
 * is saved under the "HSAssistant" preference and shown again as metadata of a screen. Restart
 * followed by Start plays another run of the game on the same preferences. The expected texts
 * contain the clock's time, so they depend on where the harness starts it.
 */
#include "harness/EngineTest.h"
#include "platform/Files.h"
#include "services/ScriptedStore.h"
#include "services/desk/HS.h"
#include "services/desk/HSAssistant.h"
#include "services/store/IAPManager.h"
#include "support/Json.h"

#include <gmock/gmock.h>

namespace qorn {
namespace {

using namespace testing;
using Common::HS;

// Takes both roles that HS needs, the SDK and the source of the advertising id. Installs,
// breadcrumbs and conversation checks share one list, so their order relative to one another can
// be tested.
struct RecordingDesk : SupportDeskSdk, AdvertisingIdSource {
    void Install(const std::string& key, const std::string&, const std::string&, const Options&) override
    {
        calls.push_back("install " + key);
    }
    void RegisterDelegates(Delegate& receiver) override { delegate = &receiver; }
    void Show(Screen, const std::string&, const std::optional<Options>& given) override { options = given; }
    void UpdateMetaData(const MetaData&) override {}
    void LeaveBreadCrumb(const std::string& text) override { calls.push_back(text); }
    void RequestUnreadMessagesCount(bool) override {}
    void CheckIfConversationActive() override { calls.push_back("check"); }
    void Log(Level, const std::string&, const std::string&) override {}
    // Holds the answer back until a test calls it, so that screens can be shown both before and
    // after the id is known.
    void RequestAdvertisingIdentifier(Answer answer) override { tellAdvertisingId = std::move(answer); }

    // The metadata is expected as the sixth option. If nothing was shown, if there are fewer
    // options or if the sixth is of another type, this throws. The reference is good until the
    // next Show replaces the options.
    const MetaData& Meta() const { return std::get<MetaData>(options.value().at(5).second); }

    Delegate* delegate = nullptr;
    Texts calls;
    std::optional<Options> options;
    Answer tellAdvertisingId;
};

class SupportDeskTest : public EngineTest {
protected:
    HS& Start(std::string apiKey = "key")
    {
        Spawn<IAPManager>("store", store, IAPManager::Settings{});
        // The recorder is passed twice, once for each of its two interfaces.
        HS& desk = Spawn<HS>("desk", sdk, sdk, HS::Settings{std::move(apiKey), "domain", "app"});
        Step();
        return desk;
    }

    // Matches an entry whose variant holds a string; the same key with another type of value does
    // not match.
    static auto Entry(const std::string& key, const std::string& text)
    {
        return Pair(key, VariantWith<std::string>(text));
    }

    ScriptedStore store;
    RecordingDesk sdk;
};

TEST_F(SupportDeskTest, WithoutAKeyNothingIsInstalledButCallbacksAreHeard)
{
    HS& desk = Start("");
    EXPECT_THAT(sdk.calls, IsEmpty());

    std::vector<int> counts;
    desk.Listen(desk.OnReceivedUnreadMessageCountEvent, [&](int count) { counts.push_back(count); });
    // Records the flag as a subscriber sees it: the session is already marked as ended when the
    // event is raised, and the conversation check follows after it.
    desk.Listen(desk.OnSessionEndedEvent, [&] { sdk.calls.push_back(desk.IsSessionActive ? "active" : "ended"); });
    sdk.delegate->helpshiftSessionBegan();
    EXPECT_TRUE(desk.IsSessionActive);
    sdk.delegate->didReceiveUnreadMessagesCount("3");
    // A count that is no number is still reported, as 0.
    sdk.delegate->didReceiveUnreadMessagesCount("abc");
    sdk.delegate->helpshiftSessionEnded();
    EXPECT_THAT(counts, ElementsAre(3, 0));
    EXPECT_THAT(sdk.calls, ElementsAre("ended", "check"));
}

TEST_F(SupportDeskTest, AScreenCarriesTheCallersMetadataAndThenWhatIsKnown)
{
    HS& desk = Start();
    EXPECT_THAT(sdk.calls, ElementsAre("install key", "check"));
    // Without an argument the screen gets no options at all, whereas ShowFAQs({}) with empty
    // metadata does get them.
    desk.ShowFAQs();
    EXPECT_FALSE(sdk.options);

    desk.ShowSingleFAQ("34", {{"Coins", 7}});
    EXPECT_THAT(sdk.options.value(), SizeIs(6));
    EXPECT_THAT(sdk.options->front(), Entry("enableContactUs", "after_marking_answer_unhelpful"));
    // The caller's own entry comes first, and those the desk adds follow under the "[Common]"
    // prefix.
    EXPECT_THAT(sdk.Meta(), ElementsAre(Key("Coins"), Entry("[Common] Supported attachment extensions", R"(["json"])"),
                                        Entry("[Common] Origin", "ShowSingleFAQ 34"), Key("[Common] App launched"),
                                        Entry("[Common] Metadata created", "04/01/2027 09:00:00")));

    sdk.tellAdvertisingId("abc", true, "");
    desk.ShowConversation({}, {{"topic", {"coins"}}});
    // The issue field is appended behind the metadata, which therefore keeps its place as the
    // sixth option for Meta.
    EXPECT_EQ(sdk.options->back().first, "hs-custom-issue-field");
    EXPECT_THAT(sdk.Meta().back(), Entry("[Common] Advertising id", R"({"id":"abc","tracking":true,"error":""})"));
}

TEST_F(SupportDeskTest, TheStoresEventsAreKeptFromRunToRunWithoutOldClutter)
{
    // Of these two saved lines, the one that mentions "App launched" is dropped on loading and
    // "old" is kept.
    Prefs().SetString("HSAssistant", R"({"inAppPurchaseEvents":["x App launched","old"]})");
    Start();
    IAPManager::system().Request({"hat"}, {});
    store.listener->OnInitialized();
    IAPManager::system().Purchase({.id = "hat"}, {});
    store.listener->OnPurchaseFailed(store.products[0], Purchasing::PurchaseFailure::UserCancelled);
    EXPECT_EQ(sdk.calls.back(), "04/01/2027 09:00:00 Purchase of hat failed (UserCancelled)");

    Restart();
    Start().ShowFAQs({});
    // The raw strings need their own delimiter, because the text contains a closing parenthesis
    // followed by a quote, which would end a plain one.
    EXPECT_THAT(sdk.Meta().back(),
                Entry("[Common] IAP events", R"x(["old","04/01/2027 09:00:00 Purchase of hat began",)x"
                                             R"x("04/01/2027 09:00:00 Purchase of hat failed (UserCancelled)"])x"));
}

TEST_F(SupportDeskTest, WhatTheStoreHandsBackIsLoggedOnceAndOnlyTheNewestLinesAreKept)
{
    // Starts with 20 lines more than are kept. Only the last one is distinct, so it shows which
    // end of the log is cut.
    std::vector<std::string> stored(Common::HSAssistant::linesKept + 20, "old");
    stored.back() = "newest";
    Prefs().SetString("HSAssistant", Json{{"inAppPurchaseEvents", stored}}.dump());
    // Returns a copy, which stays valid when a restart replaces the assistant.
    const auto log = [] { return HS::comp().assistant->saveData.inAppPurchaseEvents; };
    const auto openStoreOwning = [this](const std::string& transaction) {
        Start();
        IAPManager::system().Request({"hat", "coins"}, {});
        // Nobody has asked for this purchase in the present run, so it is logged as restored
        // instead of succeeded.
        store.listener->ProcessPurchase({.definition = {"hat"}, .transactionId = transaction, .receipt = "{}"});
        store.listener->OnInitialized();
    };

    openStoreOwning("t1");
    EXPECT_THAT(log(), SizeIs(Common::HSAssistant::linesKept));
    EXPECT_EQ(log().back(), "04/01/2027 09:00:00 Purchase of hat restored (t1)");
    EXPECT_EQ(log().end()[-2], "newest");
    // Two more runs hand back the same transaction id, which must add no second line.
    for (int start = 0; start < 2; ++start) {
        Restart();
        openStoreOwning("t1");
    }
    EXPECT_THAT(log(), Contains(HasSubstr("restored")).Times(1));

    ASSERT_TRUE(IAPManager::system().Purchase({.id = "coins"}, {}));
    store.listener->ProcessPurchase({.definition = {"coins"}, .transactionId = "t2", .receipt = "{}"});
    // The purchase adds two lines to a full log, so the two oldest have to go and the size stays
    // the same.
    const std::vector<std::string> lines = log();
    ASSERT_THAT(lines, SizeIs(Common::HSAssistant::linesKept));
    EXPECT_THAT(
        std::vector(lines.end() - 2, lines.end()),
        ElementsAre("04/01/2027 09:00:00 Purchase of coins began", "04/01/2027 09:00:00 Purchase of coins succeeded"));
}

TEST_F(SupportDeskTest, AnAttachmentIsCountedWithoutTouchingTheSave)
{
    // The preference has the same name as the attachment. If openings were counted under the bare
    // file name, the 500 would change.
    Prefs().SetInt("Coins", 500);
    std::vector<std::string> opened;
    Start().OnClickedJsonAttachmentEvent = [&](const std::string& content, const std::string& name, int openings) {
        opened.push_back(fmt::format("{} {} {}", content, name, openings));
    };
    WriteFile(Host().dataFolder / "Coins.JSON", "{}");
    WriteFile(Host().dataFolder / "Coins.png", "{}");
    // Four calls give two openings: the extension is matched regardless of case, the picture is
    // refused, the missing file is passed over, and the repeated name counts up to 2.
    for (const char* name : {"Coins.JSON", "Coins.png", "missing.json", "Coins.JSON"})
        sdk.delegate->displayAttachmentFile(Host().dataFolder / name);
    EXPECT_THAT(opened, ElementsAre("{} Coins 1", "{} Coins 2"));
    EXPECT_EQ(Prefs().GetInt("Coins"), 500);
}

} // namespace
} // namespace qorn
