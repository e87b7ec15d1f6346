// Makes a large and a small picture for every trophy that content/trophies.txt lists.
#pragma once

#include "bake/art/Drawing.h"

#include <vector>

namespace qorn::bake {

// Trophy_01n, Trophy_01ns, Trophy_02n and so on.
std::vector<Drawing> DesignTrophies(const std::filesystem::path& contentFolder);

} // namespace qorn::bake
