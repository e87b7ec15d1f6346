// Whole files, without exceptions: a failure is logged and gives nothing, or false. A missing file is no failure.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace qorn::Toolbox::FileHelper {

std::optional<std::string> LoadBytes(const std::filesystem::path& path);

// Without a byte-order mark.
std::optional<std::string> LoadText(const std::filesystem::path& path);

// The folder must exist.
bool SaveBytes(const std::filesystem::path& path, std::string_view bytes);
bool SaveText(const std::filesystem::path& path, std::string_view text);

bool Exists(const std::filesystem::path& path);

} // namespace qorn::Toolbox::FileHelper
