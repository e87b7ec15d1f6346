/*
 * Drives the real game with short scripts and checks what comes back: the error for a line that
 * cannot be done, preferences and dates carried over a restart, the menu reached after a change of
 * mode, a reply from a loopback server, pixels read from a screenshot, and the parsing of
 * settings. The fixture gives each test its own driver, so nothing carries over between tests.
 * What the game must find when it starts, such as a preloaded save, is therefore set before the
 * first command.
 */
#include "drive/Travel.h"
#include "engine/Camera.h"
#include "engine/MeshRenderer.h"
#include "game/GameTest.h"
#include "loopback/LoopbackServer.h"
#include "platform/desktop/ImageCodec.h"

#include <gmock/gmock.h>

namespace qorn {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;
using DriverTest = GameTest;

TEST_F(DriverTest, SaysWhichLineCannotBeDoneAndWhy)
{
    // Some lines have the right shape and still fail: 30 February is no day, and a wait may not be
    // negative. The two `expect` lines fail on the value, so their reason names the real one.
    const std::pair<std::string, std::string> cases[] = {
        {"jump", "no such command"},
        {"tap 5", "missing"},
        {"wait soon", "not a number"},
        {"wait -1", "not a number"},
        {"pinch twice", "left over"},
        {"clock 2027-02-30T09:00:00", "a time such as"},
        {"clock 2027-03-01", "a time such as"},
        {"size 600", "a size such as"},
        {"press nothing#2", "cannot be pressed"},
        {"expect weather 1", "no key"},
        {"expect running false # it is", "it is true"},
        {"expect running \"a # b\"", "it is true"},
    };
    for (const auto& [line, reason] : cases) {
        const std::string script = "# a comment\n\n" + line;
        EXPECT_THAT([&] { Run(script); }, ThrowsMessage<DriveError>(AllOf(HasSubstr("line 3"), HasSubstr(reason))))
            << line;
    }
}

TEST_F(DriverTest, StartsFromAGivenSaveAndDateAndKeepsTheSaveOverARestart)
{
    // The quotes keep `digits` a string, while `number` is read as an integer. Three seconds after
    // 23:59:58 it is 00:00:01 on the 2nd.
    driver.Preload("number\t12\ndigits\t\"12\"\n");
    Run("clock 2027-03-01T23:59:58\nwait 3");
    EXPECT_EQ(LocalNow().day, 2);
    EXPECT_EQ(Prefs().GetString("digits"), "12");

    // 13 is in no preloaded text, so after the restart it can only come from the save that the
    // game itself kept.
    Prefs().SetInt("number", Prefs().GetInt("number") + 1);
    Run("restart");
    EXPECT_EQ(Prefs().GetInt("number"), 13);
}

// The kids store, closed, leaves the start menu as it was, with the kids mode that its button chose.
TEST_F(DriverTest, FindsTheStartMenuWhateverModeItsLastButtonChose)
{
    driver.Preload("XPPoints\t0\noldSave\t1\nKidsWordsFound0\t1\n"); // so a newcomer is shown the kids button
    Run("wait 1\npress kidsbutton\nwait 2\nexpect popup \"STORE_SPECIALS\"\npress popupxbutton\nwait 1");
    Run("expect status \"START_MENU\"\nexpect mode \"kids\"");
    GoToStartMenu(driver);
    Run("press goMenuButton\nwait 2.5");
    GoToStartMenu(driver);
    Run("expect mode \"main\"");
}

TEST_F(DriverTest, LetsARealServerAnswerWithinAShortWait)
{
    LoopbackServer server;
    driver.Start();
    const auto request = Host().http.Get(server.Serve("/", {"hello"}));
    Run("wait 5");
    EXPECT_EQ(request->body, "hello");
}

TEST_F(DriverTest, ShowsPicturesTheRightWayUpBlendedAndClipped)
{
    // Red and green above, blue and half-clear white below; the last column of pixels is clipped away.
    const Image picture{{2, 2}, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 128}};
    // With 64 pixels a side and a quad from -32 to 32, each of the picture's four pixels fills a
    // 32 by 32 block of the screen.
    Run("size 64x64\nwait 0");
    const auto texture = Host().graphics.LoadTexture(*EncodePng(picture), TextureFilter::Point);
    const Camera& camera = Spawn<Camera>("camera", 32.0f);
    MeshRenderer& quad = Spawn<MeshRenderer>("quad", &camera, Material{texture});
    quad.vertices = {{{-32, 32}, {0, 1}}, {{32, 32}, {1, 1}}, {{32, -32}, {1, 0}}, {{-32, -32}, {0, 0}}};
    // The clip runs from x = -32 for 63 units, to 31, which leaves out screen column 63.
    quad.clip = Rect{-32, -32, 63, 64};
    Compositor alone;
    alone.Add(quad);
    alone.Compose();

    const Image shot = DecodePngOrJpeg(Host().graphics.Screenshot(alone.List()).value()).value();
    const auto at = [&shot](std::size_t x, std::size_t y) {
        // Rows run from the top, with four bytes a pixel.
        const std::uint8_t* pixel = &shot.pixels.at((y * 64 + x) * 4);
        return fmt::format("{:02x}{:02x}{:02x}{:02x}", pixel[0], pixel[1], pixel[2], pixel[3]);
    };
    EXPECT_EQ(at(0, 0), "ff0000ff");
    EXPECT_EQ(at(62, 0), "00ff00ff");
    EXPECT_EQ(at(0, 63), "0000ffff");
    // White at alpha 128 over black gives 255 * 128 / 255 = 128, which is 80 in hex.
    EXPECT_EQ(at(62, 63), "808080ff");
    EXPECT_EQ(at(63, 0), "000000ff");
}

TEST_F(DriverTest, RefusesAMalformedSettingsFileAndIgnoresAValueOfTheWrongType)
{
    EXPECT_THAT([this] { UseSettings("{\n\"a\": oops\n}"); }, ThrowsMessage<std::runtime_error>(HasSubstr("line 2")));
    EXPECT_THROW(UseSettings("[]"), std::runtime_error);

    UseSettings(R"({"shop": {"url": "here", "open": "yes"}})");
    const Settings shop = driver.settings.Section("shop");
    EXPECT_EQ(shop.GetString("url"), "here");
    EXPECT_EQ(driver.settings.Section("absent").GetInt("size", 3), 3);
    EXPECT_FALSE(shop.GetBool("open"));
    // The absent section gave its default without an error, so the wrong type is the only entry.
    // Taking it also keeps the fixture from failing the test for it.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("shop.open")));
}

} // namespace
} // namespace qorn
