// Bakes the sheets that the picture layers of the game draw from.
#pragma once

#include "bake/art/Drawing.h"

#include <span>

namespace qorn::bake {

// Writes NAME.png, NAME.mips and NAME.json. A frame is named for its drawing, with ".png" added.
void BakeAtlas(std::span<const Drawing> drawings, const std::filesystem::path& outputFolder, std::string_view name);

} // namespace qorn::bake
