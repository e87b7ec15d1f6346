/*
 * Checks how font sheets and texture atlases are read from text, how their assets are found in the
 * resource folder, and what is reported when something is wrong with them. Parsers take a text and
 * a file name, and the name returns in the exception. The asset tests write small files into a
 * data folder, point the resources at it and restart before loading.
 */
#include "UiTest.h"
#include "engine/Guard.h"
#include "platform/Files.h"
#include "ui/NuiCompositeTexture.h"

#include <fstream>

namespace qorn {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(FontSheet, ReadsGlyphsAndFallsBackToTheSpace)
{
    // A value ends at the first blank even inside quotes, so the face is Two. Size=9 leaves size
    // alone, and a pair with two equals signs is skipped, which leaves the outline at 0. The
    // kerning line is passed over although x is no number, and the char line after it gives B its
    // 13.
    const FontSheet font("info face=\"Two Words\"  size=32 bold=1 Size=9 aa= outline=1=2\r\n" + std::string(testFont) +
                         "\rkerning first=x\nchar id=66 xadvance=13\n");
    EXPECT_EQ(font.info.face, "Two");
    EXPECT_EQ(font.info.size, 32);
    EXPECT_TRUE(font.info.bold);
    EXPECT_EQ(font.info.outline, 0);
    EXPECT_EQ(font.GetChar('A')->uvMin, Vec2(0.0390625f, 0.71875f));
    EXPECT_EQ(font.GetChar('A')->uvMax, Vec2(0.0703125f, 0.84375f));
    EXPECT_EQ(font.GetChar('B')->xadvance, 13);
    // Three kinds of gap: a small code, one far up in the 16-bit range and one beyond it. With no
    // space in the sheet either, as below, the result is null.
    for (const char32_t missing : {U'z', U'\u4E00', U'\U0001F600'})
        EXPECT_EQ(font.GetChar(missing)->id, ' ');
    EXPECT_EQ(FontSheet("").GetChar('A'), nullptr);
}

TEST(FontSheet, NamesTheFileThatIsMalformed)
{
    // In turn: an id one past the 16-bit range, a number with a letter behind it, and a glyph
    // without the common line that gives the sheet's size.
    for (const char* text : {"common scaleW=8 scaleH=8\nchar id=65536", "common lineHeight=4x", "char id=65"})
        EXPECT_THAT([text] { FontSheet(text, "Bad.fnt"); }, ThrowsMessage<std::runtime_error>(HasSubstr("Bad.fnt")))
            << text;
}

TEST(TextureAtlas, KeepsOrderAndFindsExactNames)
{
    const TextureAtlas atlas(testAtlas, "Test.json");
    EXPECT_EQ(atlas.GetSubTexture(1)->name, "down");
    // The picture lies at x 10, y 20 from the top of a 512 by 256 sheet and measures 100 by 40. V
    // runs upwards, so its lower edge, 20 + 40 = 60, becomes 1 - 60 / 256.
    EXPECT_EQ(atlas.Require("up").uvMin, Vec2(10 / 512.0f, 1 - 60 / 256.0f));
    EXPECT_EQ(atlas.Require("up").uvMax, Vec2(110 / 512.0f, 1 - 20 / 256.0f));
    EXPECT_EQ(atlas.GetSubTexture(-1), nullptr);
    EXPECT_EQ(atlas.GetSubTexture(3), nullptr);
    EXPECT_THAT([&] { atlas.Require("Up"); },
                ThrowsMessage<FatalError>(AllOf(HasSubstr("Test.json"), HasSubstr("Up"))));
}

TEST(TextureAtlas, NamesTheFileAndThePictureThatAreDamaged)
{
    // The whole message is compared, so the file's own words must not appear in it. The path names
    // the first place that fails: size is checked before frames, and a width of 1e300 is refused
    // because no int can hold it.
    const std::pair<const char*, const char*> cases[] = {
        {"{\n\"secret\": ", ": it is not valid JSON at line 2."},
        {R"({"frames": {}})", " at meta.size."},
        {R"({"meta": {"size": {"w": 1e300, "h": 8}}, "frames": {}})", " at meta.size."},
        {R"({"meta": {"size": {"w": 8, "h": 8}}})", " at frames."},
        {R"({"meta": {"size": {"w": 8, "h": 8}}, "frames": {"odd.png": {}}})", " at frames.odd.png."},
        {R"({"meta": {"size": {"w": 8, "h": 8}}, "frames": {"big.png": {"frame": {"w": 1e300, "h": 1}}}})",
         " at frames.big.png."},
    };
    for (const auto& [text, ending] : cases)
        EXPECT_THAT([&] { TextureAtlas(text, "Bad.json"); },
                    ThrowsMessage<FatalError>("The atlas Bad.json is damaged" + std::string(ending)))
            << text;
}

using Assets = EngineTest;

TEST_F(Assets, OnlyTheLanguageAwareKindPrefersTheDevicesLanguage)
{
    // The content of each file is its own name, which shows later which one was picked. The stream
    // is a temporary, closed and written out at the end of the statement.
    for (const char* name : {"Words.fnt", "Words-French.fnt", "Words@2x.fnt"})
        std::ofstream(dataFolder.path / name) << name;
    resourceFolder = dataFolder.path;
    device.language = "French";
    Restart();

    const auto textOf = [](auto asset) {
        asset.loadFromResources = asset.x2 = true;
        asset.textAssetResource = "Words";
        asset.OnEnable();
        EXPECT_EQ(asset.theFontSheet(), nullptr) << "there is no texture";
        return asset.textAsset;
    };
    EXPECT_EQ(textOf(FontSheetAsset{}), "Words.fnt");
    EXPECT_EQ(textOf(NuiFontSheetAsset{}), "Words-French.fnt");
    EXPECT_THAT([] { FontSheetAsset::Load("Words"); }, ThrowsMessage<std::runtime_error>(HasSubstr("Words")));
}

// A baked picture cut short must not send whoever mends the installation looking for a file that is there.
TEST_F(Assets, APictureThatCannotBeReadIsDamagedAndOneThatIsNotThereMissing)
{
    resourceFolder = dataFolder.path;
    Restart();
    const std::string descriptor = ReadRequiredFile(BuiltResourceFolder() / "Trophies.json");
    // A hundred bytes leave the file in place but unreadable, while Lost gets a descriptor and no
    // picture at all.
    WriteFile(dataFolder.path / "Cut.mips", ReadRequiredFile(BuiltResourceFolder() / "Trophies.mips").substr(0, 100));
    WriteFile(dataFolder.path / "Cut.json", descriptor);
    WriteFile(dataFolder.path / "Lost.json", descriptor);

    EXPECT_THAT([] { TextureAtlasAsset::Load("Cut"); },
                ThrowsMessage<FatalError>("The texture of Cut is damaged in the game's resources."));
    EXPECT_THAT([] { TextureAtlasAsset::Load("Lost"); },
                ThrowsMessage<FatalError>("The texture of Lost is missing from the game's resources."));
    for (int time = 0; time < 2; ++time) { // asked for again, as an illustration is, and reported once
        EXPECT_EQ(Engine::comp().resources.LoadExpectedTexture("Cut"), nullptr);
        EXPECT_EQ(Engine::comp().resources.LoadExpectedTexture("Lost"), nullptr);
    }
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Cut.mips is damaged"), HasSubstr("The picture Lost is missing")));
}

TEST_F(Assets, PixelatingTakesThePixelAtTheCentreOfEachNewOne)
{
    Image source{{4, 2}};
    for (std::uint8_t pixel = 0; pixel < 8; ++pixel)
        source.pixels.insert(source.pixels.end(), 4, pixel);
    const Image result = TextureExtensions::Pixelated(source, 2, 3);
    std::vector<int> taken;
    for (std::size_t byte = 0; byte < result.pixels.size(); byte += 4)
        taken.push_back(result.pixels[byte]);
    // Column i is taken at (i + 0.5) * 4 / 2, which gives 1 and 3; row j at (j + 0.5) * 2 / 3,
    // which gives 0, 1 and 1 after rounding down. The pixel is row * 4 + column, so the last two
    // rows are alike.
    EXPECT_EQ(taken, (std::vector{1, 3, 5, 7, 5, 7}));
    EXPECT_EQ(TextureExtensions::CreatePixelatedTexture(source, 2, 3)->size.height, 3);
}

} // namespace
} // namespace qorn
