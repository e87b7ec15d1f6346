// Reads a list of pictures; content/art/README.md describes the format.
#pragma once

#include "bake/art/Drawing.h"

#include <span>
#include <vector>

namespace qorn::bake {

std::vector<Drawing> ReadManifest(const std::filesystem::path& file);

// Reads words of the form `name=value`.
Values ParseValues(std::span<const std::string> words);

} // namespace qorn::bake
