// Paints a small scene for every section: its theme's pictograms in front of a backdrop that suits them.
#pragma once

#include <filesystem>

namespace qorn::bake {

// Writes Textures/ID.png for every line of `sectionList`.
void BakeIllustrations(const std::filesystem::path& sectionList, const std::filesystem::path& artFolder,
                       const std::filesystem::path& outputFolder);

} // namespace qorn::bake
