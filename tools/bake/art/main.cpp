// qorn-bake-art turns the drawings and lists in content/ into the pictures that the game loads.
#include "bake/art/Atlas.h"
#include "bake/art/Font.h"
#include "bake/art/Illustrations.h"
#include "bake/art/Manifest.h"
#include "bake/art/Trophies.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <ranges>

namespace {

using namespace qorn::bake;
using std::filesystem::path;

// The grid's camera draws its pictures smaller than their size, and the zoomed-out map smaller still, so they have a
// sheet of their own with smaller levels; the rest of the atlas is drawn at its size or larger and keeps its full size
// alone. What only the popups draw has a sheet of its own too, which the game reads when the first popup opens, so
// that the start menu and the board hold a smaller one. A drawing says which sheets it is on with `sheet=`, their
// names joined by `+`: `sheet=grid`, `sheet=main+popups`. Without it, it is on the main sheet alone.
struct Sheets {
    std::vector<Drawing> main;
    std::vector<Drawing> grid;
    std::vector<Drawing> popups;
};

Sheets SortBySheet(const std::vector<Drawing>& drawings)
{
    Sheets sheets;
    for (const Drawing& drawing : drawings) {
        const auto mark = drawing.values.find("sheet");
        const std::string names = mark == drawing.values.end() ? "main" : mark->second;
        for (const auto part : std::views::split(names, '+')) {
            const std::string_view name(part.begin(), part.end());
            std::vector<Drawing>* sheet = name == "main"     ? &sheets.main
                                          : name == "grid"   ? &sheets.grid
                                          : name == "popups" ? &sheets.popups
                                                             : nullptr;
            if (!sheet)
                throw std::runtime_error(fmt::format(
                    "{} is to be on the sheet '{}', which is neither main, grid nor popups", drawing.name, name));
            sheet->push_back(drawing);
        }
    }
    return sheets;
}

// The trophies, seldom shown, have a sheet of their own, which the game reads only when they are first drawn, and at
// their size, so without smaller levels. The small locked trophy stands among them on their page, so it is on both
// sheets.
void BakePictures(const path& content, const path& output)
{
    const auto drawings = ReadManifest(content / "art/atlas.txt");
    const Sheets sheets = SortBySheet(drawings);
    BakeAtlas(sheets.main, output, "Atlas", Shrinking::Never);
    BakeAtlas(sheets.grid, output, "GridAtlas", Shrinking::Drawn);
    BakeAtlas(sheets.popups, output, "PopupAtlas", Shrinking::Never);
    auto trophies = DesignTrophies(content);
    const auto locked = std::ranges::find(sheets.main, "TrophyLockedSmall_An", &Drawing::name);
    if (locked == sheets.main.end())
        throw std::runtime_error("atlas.txt lacks TrophyLockedSmall_An, which the trophies' page shows");
    trophies.push_back(*locked);
    BakeAtlas(trophies, output, "Trophies", Shrinking::Never);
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
