// Makes all the puzzles from content/. The same sources give the same bytes on every machine. Saves number the words,
// so once the game is out, any change to what is generated spoils the players' progress.
#pragma once

#include "content/Sources.h"

namespace qorn::content {

struct GeneratedFile {
    std::filesystem::path path; // in the project
    std::string text;
};

// The puzzles, and the files that must agree with them. Throws std::runtime_error when the project's sources cannot be
// made into puzzles.
std::vector<GeneratedFile> Generate(const std::filesystem::path& project);

// Where in the project the game's table of this name is kept.
std::filesystem::path TablePath(std::string_view name);

} // namespace qorn::content
