// Bakes the game's one bitmap font: white glyphs on a sheet, described in the BMFont text format.
#pragma once

#include <filesystem>

namespace qorn::bake {

// Writes Font.png and Font.fnt.
void BakeFont(const std::filesystem::path& typeface, const std::filesystem::path& outputFolder);

} // namespace qorn::bake
