/*
 * Tries the page of promoted games from download to tap, against a web server on the same machine.
 * Add puts a game into the catalogue held in memory and serves its icon. Load then writes that
 * catalogue out, restarts the game and waits for the download to end, so games have to be added
 * before it. Afterwards the tests read the titles on screen, the addresses the device was asked to
 * open and the requests that reached the server.
 */
#include "services/moregames/MoreGames.h"
#include "game/PopupTest.h"
#include "harness/Folders.h"
#include "loopback/LoopbackServer.h"
#include "platform/Files.h"
#include "support/Json.h"

namespace qorn {
namespace {

using namespace testing;
using Common::MoreGames;

class MoreGamesTest : public PopupTest {
protected:
    void SetUp() override
    {
        // Both addresses lead to the local server, under different paths. The doubled braces are
        // how fmt writes a single one.
        UseSettings(fmt::format(R"({{"moreGames": {{"catalogueUrl": "{}", "trackingUrl": "{}"}}}})",
                                server.Url("/games/"), server.Url("/")));
    }

    // A promoted game with an icon, changed by the patch.
    Json& Add(const std::string& id, std::string_view patch = "{}")
    {
        // The game's own entry is number 0, so the first game added gets icon1.png and the
        // eleventh icon11.png.
        const std::size_t number = games.size();
        const std::string icon = fmt::format("icon{}.png", number);
        Json game{
            {"gameId", id}, {"icon", icon}, {"iconVersion", 3}, {"googleStoreUrl", "https://example.org/" + icon}};
        game["localisations"]["english"]["strings"] = {"Game " + id, "All about it"};
        // A merge patch changes only the fields it names, also inside nested objects. The icon is
        // still served under its first name, whatever the patch says.
        game.merge_patch(ParseJson(patch));
        server.Serve("/games/" + icon, {Picture()});
        games[0]["displayedGameIds"].push_back(id);
        // The reference holds only until the next Add, since a growing array may move its entries.
        return games.emplace_back(game);
    }

    // Starts the game afresh, and tells whether the catalogue loaded.
    bool Load(const std::optional<std::string>& catalogue = {})
    {
        server.Serve("/games/moregames.json", {catalogue.value_or(JsonText({{"games", games}}))});
        driver.Restart();
        driver.WaitUntil([] { return MoreGames::instance(); }, 20);
        EXPECT_TRUE(MoreGames::Load({.live = true, .gameId = "qorn"}));
        // While the catalogue is still loading, the page must refuse to open.
        EXPECT_FALSE(MoreGames::Show());
        EXPECT_TRUE(driver.WaitUntil([] { return !MoreGames::IsLoading(); }, 20));
        return MoreGames::IsLoaded();
    }

    static std::string Picture() { return *ReadFile(BuiltResourceFolder() / "AppIcon.png"); }

    static std::vector<std::string> Titles()
    {
        std::vector<std::string> titles = Texts();
        std::erase_if(titles, [](const std::string& text) { return !text.starts_with("Game "); });
        return titles;
    }

    // Compares only the start of each request, so a query that changes from run to run can be left
    // off. Requests add up over restarts, as the server outlives them.
    long Asked(std::string_view path) const
    {
        return std::ranges::count_if(server.Requests(), [path](auto& request) { return request.starts_with(path); });
    }

    LoopbackServer server;
    Json games = ParseJson(R"([{"gameId": "qorn", "revision": 5}])");
};

TEST_F(MoreGamesTest, ShowsTheGamesOfThisStoreWithThoseInThePlayersLanguageFirst)
{
    Add("a");
    Add("hidden", R"({"display": false})");
    Add("elsewhere", R"({"google": {"display": false}})");
    Add("b", R"({"display": false, "google": {"display": true}})");
    Add("c", R"({"supportedLanguages": ["english"]})");
    // This id is listed but has no entry of its own, so it must be passed over.
    games[0]["displayedGameIds"].push_back("unknown");
    ASSERT_TRUE(Load());
    // Once a catalogue is loaded, a further call starts nothing.
    EXPECT_FALSE(MoreGames::Load({}));

    int closings = 0;
    const Connection listening = MoreGames::comp().onClose.Connect([&closings] { ++closings; });
    ASSERT_TRUE(MoreGames::Show());
    // Game c comes first for its language, the others in the order listed. Game b shows because
    // the setting for this store wins over the general one, which is also why "elsewhere" is
    // missing.
    EXPECT_THAT(Titles(), ElementsAre("Game c", "Game a", "Game b"));
    Press("moreGamesClose");
    EXPECT_FALSE(MoreGames::Close());
    EXPECT_EQ(closings, 1);
}

TEST_F(MoreGamesTest, ScrollsWithoutClickingAndTracksTheTileThatIsTapped)
{
    for (const char* id : {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "z&x=1 é"})
        Add(id);
    ASSERT_TRUE(Load());
    driver.Wait(3);
    MoreGames::Show();
    EXPECT_THAT(Titles(), Not(Contains("Game z&x=1 é")));

    for (int i = 0; i < 2; ++i)
        driver.Drag({340, 100}, {340, 520});
    driver.Wait(2);
    // The first game keeps its place while the others scroll away.
    EXPECT_THAT(Titles(), AllOf(Contains("Game a"), Not(Contains("Game b"))));
    EXPECT_THAT(driver.device.openedUrls, IsEmpty());

    TapText("Game z&x=1 é");
    EXPECT_THAT(driver.device.openedUrls, ElementsAre("https://example.org/icon11.png"));
    // The id must be escaped to survive as one value: & becomes %26, = becomes %3D, the space %20
    // and é its two UTF-8 bytes.
    EXPECT_TRUE(driver.WaitUntil(
        [this] { return Asked("/track.php?platform=google&gamefrom=qorn&gameto=z%26x%3D1%20%C3%A9") == 1; }, 5));
}

TEST_F(MoreGamesTest, IconsAndTheRevisionSeenAreKeptBetweenRuns)
{
    // Revision 3 was seen last and the catalogue has 5, so 2 is the number to announce.
    driver.Preload("MoreGames.PersistentData\t{\"revision\":3}");
    Json& game = Add("a");
    // A failed load gives -1, which no count of requests can equal.
    const auto downloadsAfterLoading = [this] { return Load() ? Asked("/games/icon1.png?ticks=") : -1; };
    EXPECT_EQ(downloadsAfterLoading(), 1);
    EXPECT_EQ(MoreGames::GetNotificationCount(), 2);
    MoreGames::ResetNotificationCount();

    EXPECT_EQ(downloadsAfterLoading(), 1);
    EXPECT_EQ(MoreGames::GetNotificationCount(), 0);
    // A stored icon that cannot be read is fetched again, which makes the second download.
    WriteFile(driver.DataFolder() / "icon1.png", "damaged");
    EXPECT_EQ(downloadsAfterLoading(), 2);
    // Any other version counts as a change, even a lower one. After that third download the icon
    // is kept again.
    game["iconVersion"] = 2;
    EXPECT_EQ(downloadsAfterLoading(), 3);
    EXPECT_EQ(downloadsAfterLoading(), 3);
}

TEST_F(MoreGamesTest, AHostileCatalogueWritesOnlyIconsAndOpensOnlyWebPages)
{
    const TemporaryFolder outside;
    const std::string absolute = outside.path / "absolute.png";
    const std::string relative = std::filesystem::relative(outside.path, driver.DataFolder()) / "relative.png";
    Add("a", R"({"googleStoreUrl": "file:///etc/passwd"})");
    for (const std::string& icon : {absolute, relative, std::string("PrivacyFlow.json"), std::string("text.png")}) {
        Add(icon)["icon"] = icon;
        // Joining an absolute path would throw away the "/games" in front, so its root is taken
        // off first. The result is normalised to the path that is expected in the request.
        server.Serve(("/games" / std::filesystem::path(icon).relative_path()).lexically_normal(),
                     {icon == "text.png" ? "no picture" : Picture()});
    }
    ASSERT_TRUE(Load());
    MoreGames::Show();
    EXPECT_THAT(Titles(), ElementsAre("Game a"));
    // Game a is shown, but its address is no web page, so the tap must open nothing.
    Press("moreGamesMain");
    EXPECT_THAT(driver.device.openedUrls, IsEmpty());

    EXPECT_TRUE(std::filesystem::is_empty(outside.path));
    EXPECT_FALSE(std::filesystem::exists(driver.DataFolder() / "PrivacyFlow.json"));
    EXPECT_FALSE(std::filesystem::exists(driver.DataFolder() / "text.png"));
}

TEST_F(MoreGamesTest, ACatalogueWithNothingToShowFailsAndMayBeTriedAgain)
{
    // From text that is no JSON to a game whose icon cannot be fetched, each catalogue leaves
    // nothing to show, and loading must end as failed instead of hanging.
    for (const char* catalogue :
         {"<html>", R"({"games": 3})", R"({"games": []})", R"({"games": [{"gameId": "qorn"}]})",
          R"({"games": [{"gameId": "qorn", "displayedGameIds": ["a"]}, {"gameId": "a", "icon": "missing.png"}]})"})
        EXPECT_FALSE(Load(catalogue)) << catalogue;
    TakeErrors();

    Add("a");
    // There is no restart this time: the same run that failed must be able to load the better
    // catalogue.
    server.Serve("/games/moregames.json", {JsonText({{"games", games}})});
    EXPECT_TRUE(MoreGames::Load({.live = true, .gameId = "qorn"}));
    EXPECT_TRUE(driver.WaitUntil(MoreGames::IsLoaded, 20));
}

} // namespace
} // namespace qorn
