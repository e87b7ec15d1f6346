#include "ads/privacy/PrivacyFlow.h"
#include "game/PopupTest.h"
#include "loopback/LoopbackServer.h"
#include "standins/StandInMediation.h"
#include "standins/StandInOfferwall.h"
#include "support/Data.h"
#include "support/Json.h"
#include "ui/CustomInput.h"
#include "ui/canvas/Canvas.h"

namespace qorn {
namespace {

using namespace testing;
using Common::Modules::PrivacyFlow;
using State = PrivacyFlow::TargetedAdsConsentState;
using Told = std::pair<std::optional<bool>, std::optional<bool>>;

class PrivacyTest : public PopupTest {
protected:
    // Takes the place of the base fixture's SetUp and does not call it, so the addresses are set
    // and a document is served before a test launches the game.
    void SetUp() override
    {
        UseSettings(fmt::format(R"({{"privacy": {{"documentUrl": "{}", "locationUrl": "{}"}}}})", server.Url("/rules"),
                                server.Url("/")));
        ServeDocument("{}");
    }

    // A document without texts or caps, changed by the patch.
    void ServeDocument(std::string_view patch)
    {
        // KR stands both among the opt-in countries and among the ignored ones, which lets a test
        // see which list decides what. The terms have a file address on purpose, as one that must
        // not be opened.
        Json document = ParseJson(R"({"version": "1.1", "privacyPolicyUrl": "https://example.org/privacy",
            "termsAndConditionsUrl": "file:///etc/passwd", "viewPopupConfig": {"id": "view"},
            "optInLocations": {"DE": "", "KR": ""}, "ccpaLocations": {"US": "CA"}, "ignoredLocations": {"KR": ""}})");
        // A merge patch replaces only the keys that it names and goes down into nested objects, so
        // a test states just its differences. An array is replaced as a whole.
        document.merge_patch(ParseJson(patch));
        server.Serve("/rules/PrivacyFlow.json", {JsonText(document)});
    }

    void ServeCountry(std::string_view code, std::string_view region = "")
    {
        server.Serve("/", {fmt::format(R"({{"country": {{"code": "{}", "region": "{}"}}}})", code, region)});
    }

    // A new session, up to the moment at which a popup would be showing.
    void Launch()
    {
        // The restart keeps the saved data. The listener is attached as soon as the flow exists,
        // so that it hears what is told during the start, and the list is emptied first so that it
        // holds this session alone.
        driver.Restart();
        ASSERT_TRUE(driver.WaitUntil([] { return PrivacyFlow::instance(); }, 20));
        told.clear();
        flow().Listen(flow().onConsentUpdated,
                      [this](auto consent, auto subject) { told.emplace_back(consent, subject); });
        driver.Wait(3.5);
    }

    // Whether the flow asks before an advert; it is declined.
    bool AsksBeforeAdvert()
    {
        // The callback must run exactly once whether or not a question is shown, since the advert
        // waits for it. The counter is shared because the flow may hold on to the callback after
        // this method returns.
        const auto done = std::make_shared<int>(0);
        flow().StartTask(flow().OnView([done] { ++*done; }));
        const bool asks = CanvasOverlay::IsModalShowing();
        if (asks)
            Press("declineButton");
        EXPECT_EQ(*done, 1);
        return asks;
    }

    static PrivacyFlow& flow() { return PrivacyFlow::comp(); }
    // Both parts are needed: input can be active while a modal canvas still covers the game.
    static bool HasTouch() { return CustomInput::comp().IsActive() && !CanvasOverlay::IsModalShowing(); }

    LoopbackServer server;
    // Each pair holds the consent and then whether the player is subject to the rules that require
    // it. An empty optional means that there is nothing to say on that point.
    std::vector<Told> told;
};

// Codes match in either case, as "kr" and "ca" show. KR gets no popup because it is ignored, yet
// its state is still that of an opt-in country. In the US the same notice shows everywhere, but
// only the region CA exposes the setting.
TEST_F(PrivacyTest, EachKindOfCountryGetsItsOwnPopup)
{
    const struct {
        const char* code;
        const char* region;
        const char* button; // null where no popup shows
        State state;
        bool exposed;
    } cases[] = {
        {"kr", "", nullptr, State::ApplicableButNotDetermined, true},
        {"de", "by", "allowButton", State::ApplicableButNotDetermined, true},
        {"US", "NY", "acceptButton", State::NotApplicable, false},
        {"US", "ca", "acceptButton", State::NotApplicable, true},
    };
    for (const auto& [code, region, button, state, exposed] : cases) {
        SCOPED_TRACE(code);
        ServeCountry(code, region);
        Launch();
        // Where a popup is due, its button must be there and the game behind it must not take
        // touches; where none is due, touch must work.
        EXPECT_TRUE(button ? FindControl(button, 1) && !HasTouch() : HasTouch());
        EXPECT_EQ(flow().ConsentState(), state);
        EXPECT_EQ(flow().TargetedAdsSettingIsExposed, exposed);
    }
    EXPECT_EQ(told.back(), Told());

    // Accepting the notice is remembered, so the next session in the same place shows nothing.
    Press("acceptButton");
    EXPECT_TRUE(HasTouch());
    Launch();
    EXPECT_TRUE(HasTouch());
}

TEST_F(PrivacyTest, ConsentIsPassedOnSurvivesARestartAndCanBeRevokedInTheSettings)
{
    ServeCountry("DE");
    Launch();
    // Until the player answers, an opt-in country is reported as no consent and subject to the
    // rules, never as unknown.
    EXPECT_THAT(told, AllOf(Not(IsEmpty()), Each(Told(false, true))));
    Press("allowButton");
    EXPECT_EQ(StandInMediation::comp().consent, true);
    EXPECT_EQ(StandInOfferwall::comp().subjectToGdpr, true);
    EXPECT_EQ(StandInOfferwall::comp().userConsent, "1");
    EXPECT_TRUE(HasTouch());

    // The consent given in DE still holds after a move to the US; only the second half of the pair
    // changes.
    ServeCountry("US");
    Launch();
    EXPECT_EQ(told.back(), Told(true, false));
    EXPECT_FALSE(AsksBeforeAdvert());

    StartPlaying();
    Visit(popupid::SETTINGS_AUDIO);
    // The button for no merely opens a question. Keeping leaves the consent as it was, and only
    // the revoke button withdraws it and tells the networks.
    Press("targetedadsnoButton");
    Press("keepButton");
    EXPECT_EQ(flow().ConsentState(), State::ConsentGiven);
    Press("targetedadsnoButton");
    Press("revokeButton");
    EXPECT_EQ(StandInMediation::comp().consent, false);
    EXPECT_EQ(StandInOfferwall::comp().userConsent, "0");
    EXPECT_TRUE(HasTouch());

    Launch();
    EXPECT_EQ(flow().ConsentState(), State::ConsentDenied);
}

TEST_F(PrivacyTest, ABadServerShowsNothingTellsTheNetworksNothingAndLeavesTouchOn)
{
    using enum LoopbackReply::Delivery;
    // In order: an error status, a good body that is cut off, a body that is not JSON, JSON with
    // an unusable version and no country, and an answer that never completes. Each is served for
    // the country and the document alike.
    const LoopbackReply replies[] = {{"", 500},
                                     {R"({"country": {"code": "DE"}})", 200, {}, Cut},
                                     {"<html>"},
                                     {R"({"version": "1.x", "killSwitch": true, "country": {"code": ""}})"},
                                     {"", 200, {}, Stalled}};
    for (const LoopbackReply& reply : replies) {
        server.Serve("/", reply);
        server.Serve("/rules/PrivacyFlow.json", reply);
        Launch();
        EXPECT_TRUE(HasTouch());
        EXPECT_THAT(told, IsEmpty());
        // The built-in document stays in force. The fourth reply also carries a kill switch, which
        // must not count because its version cannot be read.
        EXPECT_EQ(flow().config.configObject.version, "1.0");
        EXPECT_FALSE(AsksBeforeAdvert());
    }
    EXPECT_THAT(TakeErrors(), Each(HasSubstr("JSON")));
}

TEST_F(PrivacyTest, OnlyALaterDocumentOfTheSameMajorVersionIsAdoptedAndCached)
{
    // Traced from the built-in 1.0: 1.2 is later and adopted, 2.0 has another major version, 1.1.9
    // is earlier than 1.2, and 1.2.0 counts as later for its extra part. 1.10 beats 1.2.0 because
    // the parts compare as numbers; as text it would lose.
    for (const auto& [offered, inForce] :
         {std::pair{"1.2", "1.2"}, {"2.0", "1.2"}, {"1.1.9", "1.2"}, {"1.2.0", "1.2.0"}, {"1.10", "1.10"}}) {
        ServeDocument(fmt::format(R"({{"version": "{}"}})", offered));
        Launch();
        EXPECT_EQ(flow().config.configObject.version, inForce) << offered;
    }
    EXPECT_THAT(server.Requests(), Contains(StartsWith("/rules/PrivacyFlow.json?ticks=63934650")));
}

TEST_F(PrivacyTest, CapsCountSessionsRequestsAndShowings)
{
    ServeCountry("DE");
    // The popup at launch is switched off so that only the question before an advert is counted.
    // For that one, the entry under the game's own id applies and not the one beside it that is
    // off.
    ServeDocument(R"({"privacyPolicyAndTargetedAdsPopupConfig": {"google": {"": {"on": false}}},
        "viewPopupConfig": {"google": {"": {"on": false},
            "com.brellwick.qorn": {"maxShowCount": 3, "interSessionFrequency": 2, "intraSessionFrequency": 2}}}})");
    // Every second session may ask, and in it every second request. The first session asks at
    // requests 1 and 3, the second not at all. The third asks once, which makes three showings, so
    // the cap stops its third request.
    for (const std::string_view expected : {"y-y", "---", "y--"}) {
        Launch();
        std::string asked;
        while (asked.size() < expected.size())
            asked += AsksBeforeAdvert() ? 'y' : '-';
        EXPECT_EQ(asked, expected);
    }
}

TEST_F(PrivacyTest, ARefusalIsHonouredWhenADocumentTurnsTheKillSwitchOff)
{
    ServeCountry("DE");
    Launch();
    Press("declineButton");
    // The version has to rise with each document here, or the one already cached would stay in
    // force.
    ServeDocument(R"({"version": "1.2", "killSwitch": true})");
    Launch();
    EXPECT_TRUE(HasTouch());

    // The cached document is in force, and the flow has started, before the network comes.
    ServeCountry("US");
    ServeDocument(R"({"version": "1.3"})");
    driver.device.networkReachable = false;
    Launch();
    // With the cached kill switch on, nothing is told. Once the network brings 1.3, which has no
    // kill switch, the refusal given in DE must be what is told, although the country is now the
    // US.
    EXPECT_THAT(told, IsEmpty());
    driver.device.networkReachable = true;
    driver.Wait(2);
    EXPECT_EQ(flow().ConsentState(), State::ConsentDenied);
    EXPECT_THAT(told, AllOf(Not(IsEmpty()), Each(Field(&Told::first, false))));
}

TEST_F(PrivacyTest, TextsFollowTheLanguageAndLinksOpenOnlyWebPages)
{
    ServeCountry("US");
    // A language counts only with its full set of strings. French has five and is used. Japanese
    // has no entry, and the single English string is too few, so the built-in text appears.
    ServeDocument(R"({"privacyPolicyPopupConfig": {"localisations": {
        "french": {"strings": ["Bienvenue", "b", "c", "d", "e"]}, "english": {"strings": ["Too few"]}}}})");
    driver.device.language = "French";
    Launch();
    EXPECT_THAT(Texts(), Contains("Bienvenue"));
    driver.device.language = "Japanese";
    Launch();
    EXPECT_THAT(Texts(), Contains("Welcome to Qorn"));

    Press("privacyPolicyButton");
    Press("termsAndConditionsButton");
    Press("ownPageClose"); // in place of a file
    EXPECT_THAT(driver.device.openedUrls, ElementsAre("https://example.org/privacy"));
    // Neither link answers the popup, so it is still there to be accepted.
    EXPECT_TRUE(FindControl("acceptButton", 1));
}

// Where the document in force gives no address, each button for the terms or the privacy policy shows the game's own
// page over whatever it stands on: the two consent popups, the question before a video, and the notices.
TEST_F(PrivacyTest, WithoutAnAddressTheTermsAndThePolicyAreTheGamesOwnPages)
{
    constexpr std::string_view policy = "Qorn has no accounts.";
    constexpr std::string_view terms = "Qorn is a word-search game";
    // Checks that the page opens and also that it goes away, so that the next call cannot be
    // satisfied by a page left over from this one.
    const auto expectOwnPage = [this](std::string_view opening) {
        EXPECT_THAT(Texts(), Contains(StartsWith(opening)));
        Press("ownPageClose");
        EXPECT_THAT(Texts(), Not(Contains(StartsWith(opening))));
    };
    ServeDocument(R"({"privacyPolicyUrl": "", "termsAndConditionsUrl": ""})");
    for (const char* country : {"US", "DE"}) {
        SCOPED_TRACE(country);
        ServeCountry(country);
        Launch();
        Press("privacyPolicyButton");
        expectOwnPage(policy);
        Press("termsAndConditionsButton");
        expectOwnPage(terms);
    }
    Press("declineButton");

    // The refusal just given does not stop this question from being put, and that makes it the
    // third place with the two links.
    flow().StartTask(flow().OnView()); // as before a video, asked again
    Press("privacyPolicyButton");
    expectOwnPage(policy);
    Press("declineButton");

    StartPlaying();
    Visit(popupid::SETTINGS_NOTICES);
    Tap("PCTermsMess");
    expectOwnPage(terms);
    Tap("PCPrivacyMess");
    expectOwnPage(policy);
    EXPECT_THAT(driver.device.openedUrls, IsEmpty());
    EXPECT_THAT(Texts(), Contains("Version number: " + Data::GetVersion().value_or("none")))
        << "the built-in texts' one";

    // Needs a later version than the cached document, whose addresses are empty. The patch names
    // only the terms, so the privacy address is the one from the base document.
    ServeDocument(R"({"version": "1.2", "termsAndConditionsUrl": "https://example.org/terms"})");
    ServeCountry("KR"); // which asks nothing
    Launch();
    StartPlaying();
    Visit(popupid::SETTINGS_NOTICES);
    Tap("PCTermsMess");
    Tap("PCPrivacyMess");
    EXPECT_THAT(driver.device.openedUrls, ElementsAre("https://example.org/terms", "https://example.org/privacy"));
    EXPECT_FALSE(CanvasOverlay::IsModalShowing());
}

} // namespace
} // namespace qorn
