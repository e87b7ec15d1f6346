// qorn-bake-art turns the drawings and lists in content/ into the pictures that the game loads.
#include "bake/art/Atlas.h"
#include "bake/art/Font.h"
#include "bake/art/Illustrations.h"
#include "bake/art/Manifest.h"
#include "bake/art/Trophies.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace {

using namespace qorn::bake;
using std::filesystem::path;

// The grid's camera draws its pictures smaller than their size, and the zoomed-out map smaller still, so they have a
// sheet of their own with smaller levels; the rest of the atlas is drawn at its size or larger and keeps its full size
// alone. A drawing says `sheet=grid` to be on the grid's sheet only, or `sheet=both` when other layers draw it too.
struct Sheets {
    std::vector<Drawing> main;
    std::vector<Drawing> grid;
};

Sheets SortBySheet(const std::vector<Drawing>& drawings)
{
    Sheets sheets;
    for (const Drawing& drawing : drawings) {
        const auto mark = drawing.values.find("sheet");
        const std::string sheet = mark == drawing.values.end() ? "main" : mark->second;
        if (sheet != "main" && sheet != "grid" && sheet != "both")
            throw std::runtime_error(fmt::format("{} is to be on the sheet '{}', which is neither main, grid nor both",
                                                 drawing.name, sheet));
        if (sheet != "grid")
            sheets.main.push_back(drawing);
        if (sheet != "main")
            sheets.grid.push_back(drawing);
    }
    return sheets;
}

// The trophies, seldom shown, have a sheet of their own, which the game reads only when they are first drawn. The
// small locked trophy stands among them on their page, so it is on both sheets.
void BakePictures(const path& content, const path& output)
{
    const auto drawings = ReadManifest(content / "art/atlas.txt");
    const Sheets sheets = SortBySheet(drawings);
    BakeAtlas(sheets.main, output, "Atlas", Shrinking::Never);
    BakeAtlas(sheets.grid, output, "GridAtlas", Shrinking::Drawn);
    auto trophies = DesignTrophies(content);
    const auto locked = std::ranges::find(sheets.main, "TrophyLockedSmall_An", &Drawing::name);
    if (locked == sheets.main.end())
        throw std::runtime_error("atlas.txt lacks TrophyLockedSmall_An, which the trophies' page shows");
    trophies.push_back(*locked);
    BakeAtlas(trophies, output, "Trophies", Shrinking::Drawn);
    for (const Drawing& drawing : ReadManifest(content / "art/textures.txt"))
        Paint(drawing).Save(output / (drawing.name + ".png"));
}

} // namespace

int main(int argc, char** argv)
try {
    path content, output, typeface;

    CLI::App app("Bakes Qorn's pictures and its font");
    app.require_subcommand(1);
    app.add_option("--output", output, "The folder to write to")->required();

    auto* font = app.add_subcommand("font", "The bitmap font");
    font->add_option("typeface", typeface)->required();
    font->callback([&] { BakeFont(typeface, output); });

    auto* pictures = app.add_subcommand("pictures", "The atlas and the textures that stand alone");
    pictures->add_option("content", content)->required();
    pictures->callback([&] { BakePictures(content, output); });

    auto* illustrations = app.add_subcommand("illustrations", "One scene for each section");
    illustrations->add_option("content", content)->required();
    illustrations->callback([&] { BakeIllustrations(content / "sections.txt", content / "art", output); });

    CLI11_PARSE(app, argc, argv);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "qorn-bake-art: {}\n", error.what());
    return EXIT_FAILURE;
}

// Fontconfig links its patterns by offsets, which the leak checker cannot follow.
extern "C" const char* __lsan_default_suppressions() // NOLINT: the checker chose the name
{
    return "leak:libfontconfig";
}
