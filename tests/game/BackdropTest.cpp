// The start menu's bars cover the board's background, which is then not drawn. The player sees the same pictures.
#include "board/Grid.h"
#include "drive/Driver.h"
#include "platform/Files.h"
#include "shell/frontend/BackgroundCulling.h"

#include <gtest/gtest.h>

#include <sstream>

namespace qorn {
namespace {

struct Watched {
    std::vector<std::string> pictures; // as PNG files
    bool backgroundLeftOut = true;     // at each of them
};

// A new player's start menu at a few moments, with the background left out where it is covered, or always drawn.
Watched Watch(PixelSize size, bool leftOutWhereCovered)
{
    std::ostringstream output;
    Driver driver({.size = size}, output);
    driver.Wait(1);
    if (!leftOutWhereCovered) {
        BackgroundCulling::comp().SetEnabled(false);
        Grid::comp().background->SetHidden(false);
    }
    const TemporaryFolder folder;
    Watched watched;
    for (const double seconds : {1.0, 1.37, 2.91}) {
        driver.Wait(seconds);
        watched.backgroundLeftOut &= Grid::comp().background->hidden();
        driver.Screenshot(folder.path / "shot.png");
        watched.pictures.push_back(ReadFile(folder.path / "shot.png").value());
    }
    EXPECT_EQ(driver.errors, std::vector<std::string>{});
    return watched;
}

TEST(BackgroundCulling, TheStartMenuLooksTheSameWithTheBackgroundThatItsBarsCoverLeftOut)
{
    const struct {
        PixelSize size;
        bool covered;
    } windows[] = {{{640, 960}, true}, {{200, 300}, true}, {{400, 1000}, false}, {{2400, 500}, false}};
    for (const auto& [size, covered] : windows) {
        SCOPED_TRACE(fmt::format("{}x{}", size.width, size.height));
        const Watched leftOut = Watch(size, true);
        const Watched drawn = Watch(size, false);
        EXPECT_EQ(leftOut.backgroundLeftOut, covered);
        EXPECT_FALSE(drawn.backgroundLeftOut);
        EXPECT_TRUE(leftOut.pictures == drawn.pictures) << "the pictures differ";
    }
}

} // namespace
} // namespace qorn
