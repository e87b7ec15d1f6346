/*
 * Builds mipmaps from one picture of two by two pixels and compares the bytes of their levels,
 * both with all channels and with alpha alone. A picture or file that does not qualify gives an
 * empty optional, which the tests of refusal look for.
 */
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace qorn {
namespace {

using Channels = Mipmaps::Channels;

// The number behind Kind() serves as the bytes in a pixel: a level of two by two takes 16 with all
// channels and 4 with alpha alone. A level that does not exist throws, through at().
std::vector<std::uint8_t> LevelBytes(const Mipmaps& mipmaps, std::size_t level)
{
    const auto& [size, pixels] = mipmaps.Levels().at(level);
    return {pixels, pixels + static_cast<std::size_t>(mipmaps.Kind()) * size.width * size.height};
}

// Two by two: white at alpha 0, 100, 200 and 255.
const Image whiteShades{{2, 2}, {0, 0, 0, 0, 255, 255, 255, 100, 255, 255, 255, 200, 255, 255, 255, 255}};

TEST(Mipmaps, APictureInWhiteKeepsItsAlphaAloneAndSurvivesTheFile)
{
    const std::optional<Mipmaps> rgba = Mipmaps::From(whiteShades);
    const std::optional<Mipmaps> alpha = Mipmaps::From(whiteShades, Mipmaps::mostLevels, Channels::Alpha);
    ASSERT_TRUE(rgba && alpha);
    // Colours come out multiplied by their alpha, so white at alpha 100 is 100 in all four
    // channels. That is why alpha alone can stand for a white picture.
    EXPECT_EQ(LevelBytes(*rgba, 0),
              (std::vector<std::uint8_t>{0, 0, 0, 0, 100, 100, 100, 100, 200, 200, 200, 200, 255, 255, 255, 255}));
    EXPECT_EQ(LevelBytes(*alpha, 0), (std::vector<std::uint8_t>{0, 100, 200, 255}));
    // The one pixel of the next level is the mean of the four: (0 + 100 + 200 + 255) / 4 = 138.75,
    // rounded to 139.
    EXPECT_EQ(LevelBytes(*alpha, 1), (std::vector<std::uint8_t>{139}));
    EXPECT_EQ(LevelBytes(*rgba, 1), (std::vector<std::uint8_t>{139, 139, 139, 139}));

    const TemporaryFolder folder;
    WriteFile(folder.path / "Font.mips", alpha->Bytes());
    const std::optional<Mipmaps> opened = Mipmaps::Open(folder.path / "Font.mips");
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->Kind(), Channels::Alpha);
    EXPECT_EQ(opened->Size(), (PixelSize{2, 2}));
    EXPECT_EQ(LevelBytes(*opened, 1), LevelBytes(*alpha, 1));
}

TEST(Mipmaps, AlphaAloneRefusesAPictureThatIsNotWhite)
{
    Image tinted = whiteShades;
    // Byte 4 is the red of the second pixel, whose alpha is 100.
    tinted.pixels[4] = 254; // a visible pixel a little less than white
    EXPECT_FALSE(Mipmaps::From(tinted, Mipmaps::mostLevels, Channels::Alpha));
    tinted.pixels[4] = 255;
    tinted.pixels[0] = 7; // the colour of a transparent pixel does not show
    EXPECT_TRUE(Mipmaps::From(tinted, Mipmaps::mostLevels, Channels::Alpha));
}

TEST(Mipmaps, OpenRefusesAFileThatIsNotWholeMipmaps)
{
    const std::string whole{Mipmaps::From(whiteShades)->Bytes()};
    const TemporaryFolder folder;
    // Nothing, a cut beginning, one byte too few, one too many, and the right length with the
    // wrong contents: neither a good start nor a good size is enough.
    for (const std::string& bytes : {std::string(), whole.substr(0, 5), whole.substr(0, whole.size() - 1), whole + "!",
                                     std::string(whole.size(), 'x')}) {
        WriteFile(folder.path / "Atlas.mips", bytes);
        EXPECT_FALSE(Mipmaps::Open(folder.path / "Atlas.mips")) << bytes.size() << " bytes";
    }
    EXPECT_FALSE(Mipmaps::Open(folder.path / "Missing.mips"));
}

} // namespace
} // namespace qorn
