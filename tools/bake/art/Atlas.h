// Bakes the one sheet that every picture layer of the game draws from.
#pragma once

#include "bake/art/Drawing.h"

#include <span>

namespace qorn::bake {

// Writes Atlas.png and Atlas.json. A frame is named for its drawing, with ".png" added.
void BakeAtlas(std::span<const Drawing> drawings, const std::filesystem::path& outputFolder);

} // namespace qorn::bake
