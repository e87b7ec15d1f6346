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

void BakePictures(const path& content, const path& output)
{
    auto drawings = ReadManifest(content / "art/atlas.txt");
    std::ranges::move(DesignTrophies(content), std::back_inserter(drawings));
    BakeAtlas(drawings, output);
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
