// Bakes the sheets that the picture layers of the game draw from.
#pragma once

#include "bake/art/Drawing.h"

#include <span>

namespace qorn::bake {

// Whether a sheet is ever drawn smaller than its size, and so needs its smaller levels.
enum class Shrinking { Never, Drawn };

// Writes NAME.png, NAME.mips and NAME.json. A frame is named for its drawing, with ".png" added.
void BakeAtlas(std::span<const Drawing> drawings, const std::filesystem::path& outputFolder, std::string_view name,
               Shrinking shrinking);

} // namespace qorn::bake
