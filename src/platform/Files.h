// Whole files. Every function throws std::system_error, whose message names the file.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace qorn {

// Nothing when there is no such file. A folder is a failure, with the error std::errc::is_a_directory.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

// A missing file is a failure too.
std::string ReadRequiredFile(const std::filesystem::path& path);

// Writes a temporary file and renames it, so a reader finds the old contents or the new, never a part.
void WriteFile(const std::filesystem::path& path, std::string_view contents);

} // namespace qorn
