/*
 * Drives the developer control panel through the scripted driver: a test opens a page by its name,
 * presses the buttons drawn on it, then checks the texts on screen, the game's state, the data
 * folder or the log. The fixture switches the developer flag on and gets past the first screens,
 * so a panel exists when a test begins. Some tests spawn a page of their own into the world, and
 * the panel picks it up by searching. Texts and controls are read as they stand at that moment, so
 * they have to be read again after each step of a script.
 */
#include "ads/networks/IS.h"
#include "ads/privacy/PrivacyFlow.h"
#include "drive/Controls.h"
#include "drive/State.h"
#include "game/GameTest.h"
#include "loopback/LoopbackServer.h"
#include "platform/Files.h"
#include "platform/Png.h"
#include "progress/PlayerProgress.h"
#include "services/panel/MoreGamesPages.h"
#include "support/panel/ControlPanelCreators.h"
#include "support/panel/Tweaks.h"
#include "ui/CustomInput.h"

#include <gmock/gmock.h>

namespace qorn {
namespace {

namespace fs = std::filesystem;
using namespace testing;
using namespace Common::Support;
using Common::Modules::PrivacyFlow;

class PanelTest : public GameTest {
protected:
    void SetUp() override
    {
        // Set ahead of the first script. A later change counts from a restart, as
        // OnlyADeveloperHasIt shows.
        driver.developer = true;
        // The Consent page is expected to report this country.
        UseSettings(R"({"privacy": {"standInCountry": "AU"}})");
        Run("wait 4\npress acceptButton\nwait 2");
    }

    static ControlPanel& panel() { return ControlPanel::comp(); }
    std::vector<std::string> Texts() { return ReadState(driver, "texts"); }
};

// Rows of buttons that reach far below the screen.
class LongPage : public ControlPanelPage {
public:
    // Counted so that a test can tell when the panel takes in the same page twice.
    void Init() override { ++inits; }
    void Draw(const Rect&) override
    {
        // A button is drawn and asked for its press in the same call, so presses are recorded
        // while drawing.
        for (int row = 0; row < 40; ++row)
            if (Gui::Button(fmt::format("Row {}", row), CP::LO(1, 0.05f)))
                pressed.push_back(row);
    }

    int inits = 0;
    std::vector<int> pressed;
};

// Nothing reads the marks, so what they are declared with is not kept.
TEST(Marks, KeepTheirLabelsButNoArgumentsOrMethodNames)
{
    // Declared with three arguments on purpose: the checks below would prove nothing on an empty
    // mark.
    const Tweak declared("dev", 1, 2.5f);
    EXPECT_FALSE(declared.hasArguments());
    EXPECT_FALSE(declared.hasLabel() || declared.hasIsEnabled() || declared.hasOnDone());
    EXPECT_FALSE(Watch("IsReady").hasIsEnabledMethod());

    std::vector<std::string> labels;
    for (const MarkedClass& marked : MarkedSupportClasses()) {
        for (const Marked<Tweak>& tweak : marked.tweaks) {
            EXPECT_EQ(tweak.mark.numArguments(), 0) << marked.name << "." << tweak.member;
            if (tweak.mark.hasLabel())
                labels.push_back(tweak.mark.Label);
        }
    }
    // The match is exact and ordered, so a newly labelled tweak in a support class has to be added
    // here.
    EXPECT_THAT(labels, ElementsAre("Save to preferences", "Delete all keys"));
}

TEST_F(PanelTest, OnlyADeveloperHasIt)
{
    driver.developer = false;
    Run("restart\nwait 3");
    EXPECT_THROW(Run("panel"), DriveError);
    // The pages must not exist at all, which is more than a panel that cannot be opened.
    EXPECT_THAT(Engine::comp().world.FindAll<ControlPanelPage>(), IsEmpty());
}

TEST_F(PanelTest, EveryPageOpensAndDraws)
{
    // Page name, as the panel command takes it, and a piece of text that its page must show.
    const std::map<std::string, std::string> pages{
        {"Application", "productName=Qorn"},
        {"Consent", "countryCode: AU"},
        {"Cross-promotion", "Is loaded: False"},
        {"Cross-promotion loader", "Load"},
        {"Data folder", "settings.json"},
        {"Device", "Set resolution to 683x1024"},
        {"Handheld", "Vibrate"},
        {"Mediation", "Is rewarded video available: True"},
        {"Notifications", "Authorized: True"},
        {"Offerwall", "Is initialised: True"},
        {"Purchases", "qorn.iap.special.removeads"},
        {"Stored objects", "PrivacyFlow SaveData"},
        {"Support desk", "Session active: False"},
        {"System", "deviceModel=Headless"},
        {"Tracking", "Authorization status: NotDetermined"},
        {"Waterfall", R"("source":"IronSource")"},
        {"Web request", "GET"},
    };
    // Without this count a new page would go untested; now it fails here until it has a row above.
    ASSERT_EQ(panel().Drawers().size(), pages.size());
    for (const auto& [name, text] : pages) {
        Run("panel " + name);
        EXPECT_THAT(Texts(), Contains(HasSubstr(text))) << name;
    }
}

TEST_F(PanelTest, TheGameGetsNoInputAndNoTimeWhileItIsOpen)
{
    // Looked up before the panel opens, so that the touch lands where the game's own button lies.
    const Vec2 playButton = FindControl("mainmenubutton").value();
    // Any value but 1 will do: a panel that put back 1 on closing, not the former scale, would
    // fail below.
    Time().timeScale = 0.5f;
    Run("panel Tracking");
    const double frozenAt = Time().time;

    driver.fingers.Press(TouchTracker::mouse, playButton);
    driver.Step(2);
    EXPECT_EQ(CustomInput::touchCount(), 0);
    driver.fingers.Release(TouchTracker::mouse);
    Run("wait 1\nback");
    // Compared exactly, since game time must not move at all, neither during the wait nor on the
    // back key.
    EXPECT_EQ(Time().time, frozenAt);

    Run("press HIDE\nwait 3\nexpect status \"START_MENU\"\nexpect running true");
    EXPECT_EQ(Time().timeScale, 0.5f);
    // The scale is still a half, so six seconds of waiting give the game about three.
    Run("press mainmenubutton\nwait 6");
    EXPECT_NE(ReadState(driver, "status"), "START_MENU");
}

TEST_F(PanelTest, TouchThatWasSwitchedOffStaysOff)
{
    CustomInput::comp().SetEnabled(false);
    Run("panel\npress HIDE");
    EXPECT_FALSE(panel().visible());
    EXPECT_FALSE(CustomInput::comp().IsEnabled());
}

TEST_F(PanelTest, APageJoinsScrollsUnderAFingerAndLeavesWhenItDies)
{
    auto& page = Spawn<LongPage>("Long");
    Run("panel Long");
    // The page is already listed, so another search must not initialise it again.
    panel().Search();
    EXPECT_EQ(page.inits, 1);

    EXPECT_FALSE(FindControl("Row 25"));
    // The finger travels 600 pixels up across the rows. Only 25 may be recorded, so the drag
    // itself must not press the row it starts or ends on.
    Run("drag 300 900 300 300\npress Row 25");
    EXPECT_THAT(page.pressed, ElementsAre(25));

    page.Destroy();
    driver.Step(2);
    EXPECT_THAT(Texts(), AllOf(Contains(StartsWith("Device <")), Not(Contains(StartsWith("Long <")))));
}

TEST_F(PanelTest, APageScrollsUnderTheWheelAndTheGameHearsNothingOfIt)
{
    Spawn<LongPage>("Long");
    Run("panel Long");
    panel().Search();

    EXPECT_FALSE(FindControl("Row 25"));
    Run("wait 0.1\nwheel 300 600 -3");
    EXPECT_FALSE(Engine::comp().input.wheel);
    EXPECT_TRUE(FindControl("Row 25"));
    Run("wheel 300 600 3");
    EXPECT_FALSE(FindControl("Row 25"));
}

TEST_F(PanelTest, AGroupedMenuShowsOneGroupAtATime)
{
    // The default panel makes way for one created with the settings below.
    panel().Object().Destroy();
    Spawn<ControlPanelCreator>("Creator").settings = {.NumColumns = 3, .showGroups = true};
    auto& page = Spawn<LongPage>("Long");
    // Gives the new panel time to appear and find its pages before one of them is given a group
    // and a label.
    Run("wait 2");
    panel().SetControlPanelDrawerGroup(page, "Mine");
    panel().SetControlPanelDrawerCustomLabel(page, "Rows");

    Run("panel\npress [Mine]");
    EXPECT_THAT(Texts(), ElementsAre("HIDE", "[Default]", "[Mine]", "Rows"));
    Run("press [Default]");
    EXPECT_THAT(Texts(), AllOf(Contains(StartsWith("Device <")), Not(Contains("Rows"))));
}

TEST_F(PanelTest, AStoredObjectIsEditedWhollyOrNotAtAll)
{
    Run("panel Stored objects\npress PrivacyFlow SaveData");
    // The first field is valid and the second is not. Applied field by field, this would leave
    // sessionCount at 7; it must stay 1.
    Run(R"(type json {"sessionCount": 7, "popupShowCounts": 3})");
    Run("press Apply");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("popupShowCounts")));
    EXPECT_EQ(PrivacyFlow::comp().saveData.sessionCount, 1u);

    Run(R"(type json {"sessionCount": 41})");
    Run("press Apply\npress Save\nrestart\nwait 3");
    // 41 was saved and the restart counts one more session. Had the edit not been stored, the
    // count would be nowhere near 42.
    EXPECT_EQ(PrivacyFlow::comp().saveData.sessionCount, 42u);
}

TEST_F(PanelTest, ATestAdvertIsShownFromIt)
{
    Run("panel Waterfall\npress Show rewarded video\nwait 1");
    EXPECT_FALSE(panel().visible());
    EXPECT_TRUE(Common::IS::comp().isShowingRewardedVideo);

    Run("panel Waterfall");
    // No second advert is offered while one is showing.
    EXPECT_FALSE(FindControl("Show rewarded video"));
    Run("press HIDE\npress advertClose\nwait 3");
    EXPECT_FALSE(Common::IS::comp().isShowingRewardedVideo);
}

TEST_F(PanelTest, APurchaseGrantsNothingAndKeepsItsReceiptOutOfTheLog)
{
    std::string log;
    // Declared after the log that it writes to, so it is destroyed first.
    const LogListener listener([&log](LogLevel, std::string_view line) { log += fmt::format("{}\n", line); });
    const int coins = Player().Coins;
    const int tokens = Player().Tokens;

    Run("panel Purchases");
    // Kept in a variable because the search below returns an iterator into it.
    const std::vector<std::string> texts = Texts();
    Run("press " + *std::ranges::find_if(texts, [](auto& text) { return text.starts_with("Purchase \""); }));
    Run("wait 1\npress storeConfirm\nwait 1\npanel Purchases");
    EXPECT_THAT(Texts(), Contains("Purchased:"));
    EXPECT_EQ(std::pair(Player().Coins, Player().Tokens), std::pair(coins, tokens));
    // The transaction line must be there, or a log without any purchase in it would pass too.
    EXPECT_THAT(log, AllOf(HasSubstr("Transaction: "), Not(HasSubstr("signature"))));
}

TEST_F(PanelTest, DeletingNeverLeavesTheDataFolder)
{
    const TemporaryFolder outside;
    const fs::path precious = outside.path / "precious.txt";
    const fs::path cache = driver.DataFolder() / "cache";
    // Same file name as in the cache but other content, so a deletion that follows the link would
    // show.
    WriteFile(precious, "keep");
    fs::create_directories(cache);
    WriteFile(cache / "precious.txt", "copy");

    // The folder being shown is swapped for a link behind the page's back.
    Run("panel Data folder");
    EXPECT_FALSE(FindControl("[PARENT]"));
    Run("press [cache]");
    EXPECT_TRUE(FindControl("[PARENT]"));
    fs::remove_all(cache);
    fs::create_directory_symlink(outside.path, cache);
    Run("press Delete");
    EXPECT_FALSE(FindControl("[cache]"));

    // The link is now the first file; then one lies inside a folder.
    Run("press Delete");
    // Asks about the link itself; exists would follow it to the folder outside.
    EXPECT_FALSE(fs::is_symlink(cache));
    fs::create_directories(cache);
    // Deleting the folder with all it holds must remove this link and not go through it.
    fs::create_directory_symlink(outside.path, cache / "link");
    Run("press Refresh\npress Delete");
    EXPECT_FALSE(fs::exists(cache));
    EXPECT_EQ(ReadFile(precious), "keep");
}

// Open while the window changes shape, it spreads over the new screen and its buttons are where they are drawn.
TEST_F(PanelTest, AResizedScreenHasThePanelLaidOutAcrossIt)
{
    Run("panel System");
    driver.Resize({1280, 800});
    float right = 0;
    for (const GuiItem& item : panel().Items()) {
        EXPECT_LT(item.pixel.x, 1280) << item.text;
        EXPECT_LT(item.pixel.y, 800) << item.text;
        right = std::max(right, item.pixel.x);
    }
    // The screen was 683 wide, so an item beyond that proves a new layout; the limits above would
    // also hold for the old one's width.
    EXPECT_GT(right, 683);
    Run("panel Device");
    EXPECT_THAT(Texts(), Contains(HasSubstr("Set resolution to")));
}

TEST_F(PanelTest, AScreenshotLandsInTheDataFolder)
{
    Run("panel Application\nclock 2024-03-07T09:05:03\npress Capture screenshot");
    // The name is the clock as two digits each of year, month, day, hour, minute and second:
    // 2024-03-07 09:05:03 gives 240307090503.
    EXPECT_EQ(PngSize(ReadFile(driver.DataFolder() / "240307090503.png").value_or("")), ScreenSize());
}

TEST_F(PanelTest, AWebRequestShowsAnErrorStatusLikeASuccess)
{
    LoopbackServer server;
    Run("panel Web request\ntype url " + server.Serve("/gone", {"No such page", 404}));
    Run("press GET\nwait 2");
    // The body "No such page" is 12 bytes long, so the error's body was downloaded in full.
    EXPECT_THAT(Texts(), IsSupersetOf({"responseCode: 404", "downloadedBytes: 12"}));
    EXPECT_THAT(Texts(), Contains(HasSubstr("] No such page")));
}

TEST_F(PanelTest, TheCrossPromotionTestSceneLoadsOnRequest)
{
    Spawn<MoreGamesTest>("MoreGamesTest", *Engine::comp().world.FindAll<Common::MoreGamesDev>().at(0));
    int failures = 0;
    const Connection counting = Common::MoreGames::comp().onLoadFailed.Connect([&failures] { ++failures; });
    Run("wait 0.1\npress german\nwait 1");
    EXPECT_EQ(failures, 1); // no catalogue is set
}

} // namespace
} // namespace qorn
