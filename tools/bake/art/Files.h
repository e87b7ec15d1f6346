// Reading and writing the bakers' plain text. Any failure ends the bake with a message.
#pragma once

#include "bake/Fail.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace qorn::bake {

// Makes the folder too. Unlike a save, a baked file is not worth waiting for the disk.
void WriteFile(const std::filesystem::path& file, std::string_view text);

// The pieces between separators, trimmed, without the empty ones.
std::vector<std::string> Split(std::string_view text, char separator);

// The lines of a file that are neither blank nor comments.
std::vector<std::string> ReadLines(const std::filesystem::path& file);

} // namespace qorn::bake
