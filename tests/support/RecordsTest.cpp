/*
 * Tests how records become JSON, are stored as preferences and are read back, and how the
 * PendingVC ledger keeps its tables. A record names its members once in Fields, which serves for
 * writing and reading alike. Init ties a record to a key and has to come before Save; Save marks
 * the record, and the text is made and stored at the end of the frame. Tests of flushing compare
 * the storage's counter before and after.
 */
#include "SupportTest.h"
#include "support/PendingVC.h"
#include "support/SuperSaveExtensions.h"

namespace qorn {

enum class Medal { None, Gold };

// The default of 4 legs differs from the 2 that Profile gives its pet, which shows whether reading
// starts from a new Pet or from the old one.
struct Pet {
    int legs = 4;
    bool tame = false;

    void Fields(auto& field)
    {
        field("legs", legs);
        field("tame", tame);
    }
};

// Has one field of each kind that the reader and writer must handle. The keys of stock are out of
// alphabetical order on purpose for the tests: they have to keep the order in which they were
// added.
struct Profile : Common::Modules::SuperSave::DataObject {
    int visits = 7;
    float ratio = 0.1f;
    Medal medal = Medal::Gold;
    std::optional<std::string> name;
    std::vector<int> scores{1, 2};
    OrderedMap<int> stock{{"z", 1}, {"a", 2}};
    Pet pet{.legs = 2};

    void Fields(auto& field)
    {
        field("visits", visits);
        field("ratio", ratio);
        field("medal", medal);
        field("name", name);
        field("scores", scores);
        field("stock", stock);
        field("pet", pet);
    }
};

namespace {

using namespace Common::Modules;
using namespace SuperSaveDataObjectExtensions;
using namespace Toolbox::JsonHelper;
using Toolbox::PendingVC;
using enum PendingVC::CurrencyType;
using Records = SupportTest;
using Ledger = SupportTest;

const std::string profileKey = "Modules.SuperSave.profile";

TEST_F(Records, AreWrittenInOrderAndReadByReplacingWhatIsPresent)
{
    Profile profile;
    EXPECT_EQ(SerializeObject(profile), R"({"visits":7,"ratio":0.1,"medal":1,"name":null,"scores":[1,2],)"
                                        R"("stock":{"z":1,"a":2},"pet":{"legs":2,"tame":false}})");

    profile.visits = 8;
    // Names match regardless of case, the unknown "odd" is skipped, and a number may come as text.
    // The absent visits keeps its 8. Lists, maps and nested records are replaced as a whole, so
    // the pet's legs go back to 4 instead of staying 2.
    PopulateFromJson(
        R"({"NAME":"Al","odd":1,"ratio":"2.5","medal":0,"scores":[3],"stock":{"y":1,"b":2},"pet":{"tame":true}})",
        profile);
    EXPECT_EQ(SerializeObject(profile), R"({"visits":8,"ratio":2.5,"medal":0,"name":"Al","scores":[3],)"
                                        R"("stock":{"y":1,"b":2},"pet":{"legs":4,"tame":true}})");
}

// The reader is our own, for speed: it must give what the library's own reader gives.
TEST_F(Records, JsonIsReadAsTheLibraryReadsIt)
{
    for (const char* text : {R"({"z": 1, "a": [true, null, {"b": -2.5e3, "z": "\u00e9\n"}], "z": 3, "": {}})",
                             R"(  "alone" )", "18446744073709551615", "[[], [[]], -0, 1.5e300]"}) {
        EXPECT_EQ(ParseJson(text), Json::parse(text)) << text;
        EXPECT_EQ(JsonText(ParseJson(text)), JsonText(Json::parse(text))) << text; // the order of the keys too
    }
    const auto byteOfFault = [](std::string_view text) -> std::optional<std::size_t> {
        try {
            ParseJson(text);
        } catch (const JsonError& error) {
            // Zero stands for an error that gives no position, and an empty optional for no error.
            return error.byte.value_or(0);
        }
        return std::nullopt;
    };
    // Positions count bytes from 1, and the line break counts as one: the closing brace is the
    // eighth.
    EXPECT_EQ(byteOfFault("{\n\"a\": }"), 8u);
    EXPECT_EQ(byteOfFault(R"({"a": 1} 2)"), 10u);
    // An empty text fails at the byte just past its end.
    EXPECT_EQ(byteOfFault(""), 1u);
    EXPECT_EQ(byteOfFault("[1e400]"), 6u) << "too large a number";
    // 64 levels of nesting are accepted and 65 are refused.
    EXPECT_EQ(byteOfFault(std::string(64, '[') + std::string(64, ']')), std::nullopt);
    EXPECT_EQ(byteOfFault(std::string(65, '[') + std::string(65, ']')), 0u) << "nested too deeply";
}

TEST_F(Records, AnUnreadableTextIsLoggedOnceAndChangesNothing)
{
    Profile profile;
    Init(profile, "profile");
    // Several texts start with a good field before the bad one, so a reader that wrote straight
    // into the record would leave it half changed. 2147483648 is one more than an int holds,
    // 18446744073709551615 would turn into -1 if cut to 32 bits, and 1e300 is too large for a
    // float.
    const std::string texts[] = {
        "",
        "{",
        "null",
        "[]",
        R"({"visits":1,"scores":3})",
        R"({"visits":2147483648})",
        R"({"visits":1.5})",
        R"({"visits":18446744073709551615})",
        R"({"ratio":1e300})",
        R"({"pet":null})",
        R"({"name":{}})",
        R"({"odd":)" + std::string(100000, '[') + std::string(100000, ']') + "}",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.substr(0, 40));
        Prefs().SetString(profileKey, text);
        EXPECT_FALSE(Load(profile));
        EXPECT_EQ(SerializeObject(profile), SerializeObject(Profile{}));
        EXPECT_FALSE(DeserializeJson<Profile>(text));
        // One error comes from Load and one from DeserializeJson.
        EXPECT_EQ(TakeErrors().size(), 2u);
    }
}

TEST_F(Records, AreWrittenAtTheEndOfTheFrameAndFlushedOnlyWhenAsked)
{
    // Lets the writes of the start pass, so that the counter read next covers the test's own.
    Step(2);
    const int flushes = storage.flushes;
    Profile profile;
    Init(profile, "profile");
    EXPECT_FALSE(Load(profile));
    Save(profile, false);
    // Changed after Save but before the frame ends, and still part of what is stored, because the
    // text is made then.
    profile.visits = 9;
    EXPECT_FALSE(Prefs().HasKey(profileKey));
    Step();
    EXPECT_EQ(storage.stored[profileKey], PreferenceValue(SerializeObject(profile)));
    EXPECT_EQ(storage.flushes, flushes);

    // Losing the focus flushes the storage even though the record was saved without asking for it.
    window.next.focused = false;
    Step();
    EXPECT_EQ(storage.flushes, flushes + 1);
    profile.visits = 10;
    Save(profile, true);
    Step(2);
    EXPECT_EQ(storage.flushes, flushes + 2);

    profile.visits = 11;
    Save(profile, false);
    // No frame passes between the mark and the restart, so the record has to be written on
    // quitting.
    RestartWithSupport();
    Profile loaded;
    Init(loaded, "profile");
    EXPECT_TRUE(Load(loaded));
    EXPECT_EQ(loaded.visits, 11) << "a mark made just before quitting is not lost";
}

TEST_F(Records, ARegistrationFollowsItsRecord)
{
    SuperSave& store = SuperSave::comp();
    auto profile = std::make_unique<Profile>();
    EXPECT_THROW(Save(*profile, false), std::logic_error);
    Init(*profile, "profile");
    EXPECT_THROW(Init(*profile, "again"), std::logic_error);
    EXPECT_EQ(store.GetTypeName(*profile), "Profile");

    profile->visits = 1;
    Save(*profile, false);
    // Puts a new record with default values in the pointer's place and keeps the key. What the
    // frame then stores is the new record, not the visits of 1 marked before.
    SuperSaveExtensions::NewObject(store, profile);
    EXPECT_EQ(GetKey(*profile), "profile");
    Step();
    EXPECT_EQ(Prefs().GetString(profileKey), SerializeObject(Profile{}));

    store.DeleteAllKeys();
    Save(*profile, false);
    // The record dies while it is marked. Its registration has to go with it, or the end of the
    // frame would write from a destroyed object.
    profile.reset();
    Step();
    EXPECT_FALSE(Prefs().HasKey(profileKey));
    EXPECT_TRUE(store.GetDataObjects().empty());
}

TEST_F(Ledger, WritesOnceAFrameAndOnlyForRealChanges)
{
    Step(2);
    const int flushes = storage.flushes;
    PendingVC& ledger = PendingVC::comp();
    // An amount of zero, an empty key and a key that is not there change nothing, so no flush
    // follows.
    ledger.AddPending("gift", Coins, 0);
    ledger.AddPending("", Tokens, 5);
    ledger.ClearPending("absent");
    Step();
    EXPECT_EQ(storage.flushes, flushes);

    // Four calls in one frame make one flush. The two gifts add up to 10, and the cleared "ad"
    // stays in the table with 0.
    ledger.AddPending("gift", Coins, 5);
    ledger.AddPending("gift", Coins, 5);
    ledger.AddPending("ad", Tokens, 3);
    ledger.ClearPending("ad");
    Step(2);
    EXPECT_EQ(storage.flushes, flushes + 1);
    EXPECT_EQ(Prefs().GetString("PendingVC"),
              R"({"pendingCoins":{"gift":10},"pendingTokens":{"ad":0},"history":{"records":[]}})");

    // Adding to the 10 already there would overflow, so the sum stops at INT_MAX.
    ledger.AddPending("gift", Coins, INT_MAX);
    EXPECT_EQ(ledger.GetPending("gift", Coins), INT_MAX);
}

TEST_F(Ledger, EachStartRecordsWhatIsOutstanding)
{
    // The closing brace is left off so that a history can be appended to the same tables.
    const std::string tables = R"({"pendingCoins":{"z":4,"owed":-2,"a":1},"pendingTokens":{"t":3})";
    // The preference has to be in place before InstallSupport brings the ledger back, since the
    // ledger reads it at its start.
    Restart();
    Prefs().SetString("PendingVC", tables + "}");
    InstallSupport();
    Step(2);
    // 4 and 1 make 5: the negative "owed" is not counted, and gets no line in the history either.
    EXPECT_EQ(PendingVC::comp().GetPending(Coins), 5);
    EXPECT_EQ(Prefs().GetString("PendingVC"),
              tables + R"(,"history":{"records":[{"when":"04/01/2027 09:00:00","key":"z","currencyType":0,"amount":4},)"
                       R"({"when":"04/01/2027 09:00:00","key":"a","currencyType":0,"amount":1},)"
                       R"({"when":"04/01/2027 09:00:00","key":"t","currencyType":1,"amount":3}]}})");

    Prefs().SetString("PendingVC", tables + R"(,"history":3})");
    RestartWithSupport();
    // A history of the wrong type makes the whole text unreadable, so the tables are not taken
    // over and the sum is 0 instead of 5.
    EXPECT_EQ(PendingVC::comp().GetPending(Coins), 0);
    EXPECT_EQ(TakeErrors().size(), 1u);
}

} // namespace
} // namespace qorn
