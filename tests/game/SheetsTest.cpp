#include "engine/Engine.h"
#include "engine/MeshRenderer.h"
#include "game/BoardTest.h"
#include "harness/Folders.h"
#include "ui/CompoundTexture.h"

namespace qorn {
namespace {

using SheetsTest = BoardTest;

using ::testing::IsEmpty;

// The grid's camera draws smaller than the pictures' size, so whatever it draws must come from the sheet with smaller
// levels, or from the font, which has its own. These are the names of the objects that draw from anything else.
std::vector<std::string> DrawnFromOtherSheets()
{
    const Renderers& renderers = Renderers::comp();
    const std::shared_ptr<Texture> sheet = renderers.gridAtlas->texture();
    const std::shared_ptr<Texture> font = renderers.font->texture();
    std::vector<std::string> strays;
    int drawn = 0;
    for (const MeshRenderer* mesh : Engine::comp().world.FindAll<MeshRenderer>()) {
        const std::shared_ptr<Texture>& texture = mesh->material.texture;
        if (mesh->camera != &renderers.gridCamera.camera || !texture)
            continue;
        ++drawn;
        if (texture != sheet && texture != font)
            strays.push_back(mesh->Object().name);
    }
    EXPECT_GT(drawn, 0);
    return strays;
}

TEST_F(SheetsTest, TheGridDrawsFromTheOnlySheetWithSmallerLevels)
{
    StartOnMap();
    EXPECT_THAT(DrawnFromOtherSheets(), IsEmpty()) << "on the map";
    PlaySection(first + 1);
    DragAlong(List().front().place);
    EXPECT_THAT(DrawnFromOtherSheets(), IsEmpty()) << "on the board";

    const auto levels = [](std::string_view name) {
        const std::optional<Mipmaps> mipmaps = Mipmaps::Open(BuiltResourceFolder() / fmt::format("{}.mips", name));
        return mipmaps ? mipmaps->Levels().size() : 0;
    };
    for (const char* drawnAtItsSize : {"Atlas", "PopupAtlas", "Trophies"})
        EXPECT_EQ(levels(drawnAtItsSize), 1u) << drawnAtItsSize;
    EXPECT_EQ(levels("GridAtlas"), std::size_t{Mipmaps::mostLevels});
}

// Whether anything drawn now draws from the popups' sheet.
bool AnythingDrawsFromThePopupsSheet()
{
    const std::shared_ptr<Texture> sheet = Renderers::comp().popupAtlas->texture();
    return std::ranges::any_of(Engine::comp().world.FindAll<MeshRenderer>(), [&](const MeshRenderer* mesh) {
        return mesh->IsActive() && !mesh->vertices.empty() && mesh->material.texture == sheet;
    });
}

// The popups' sheet is read when something is first drawn from it, so nothing but a popup may draw from it.
TEST_F(SheetsTest, OnlyAPopupDrawsFromThePopupsSheet)
{
    StartWith([](PlayerProgress& player) {
        Complete(player, first);
        player.MiniPuzzlesLocked.reset(first + 1);
    });
    EXPECT_FALSE(AnythingDrawsFromThePopupsSheet()) << "on the start menu";
    Enter("mainmenubutton");
    EXPECT_FALSE(AnythingDrawsFromThePopupsSheet()) << "on the map";
    PickSection(first + 1);
    EXPECT_FALSE(AnythingDrawsFromThePopupsSheet()) << "with a section's title box up";
    Run("press titleboxtickButton\nwait 1");
    EXPECT_FALSE(AnythingDrawsFromThePopupsSheet()) << "on the board";

    Run("press pauseButton\nwait 1");
    EXPECT_TRUE(AnythingDrawsFromThePopupsSheet()) << "in the pause menu";
    ClosePopups();
    Run("wait 1");
    EXPECT_FALSE(AnythingDrawsFromThePopupsSheet()) << "once the pause menu has closed";
}

// What a popup's pages freed is given back to the system once, when a run of popups has settled.
TEST_F(SheetsTest, FreedMemoryIsGivenBackOnceAfterARunOfPopups)
{
    StartFirstSection();
    Run("wait 3");
    const int before = driver.device.memoryReturns;
    for (int time = 0; time < 3; ++time)
        Run("press pauseButton\nwait 0.5\npress popupxbutton\nwait 0.5");
    Run("wait 1");
    EXPECT_EQ(driver.device.memoryReturns, before) << "before the last popup has settled";
    Run("wait 2");
    EXPECT_EQ(driver.device.memoryReturns, before + 1);
}

} // namespace
} // namespace qorn
