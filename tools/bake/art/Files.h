// Reading and writing the bakers' plain text. Any failure ends the bake with a message.
#pragma once

#include <fmt/core.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace qorn::bake {

template <typename... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args)
{
    throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

std::string ReadFile(const std::filesystem::path& file);
void WriteFile(const std::filesystem::path& file, std::string_view text);

/// The pieces between separators, trimmed, without the empty ones.
std::vector<std::string> Split(std::string_view text, char separator);

/// The lines of a file that are neither blank nor comments.
std::vector<std::string> ReadLines(const std::filesystem::path& file);

} // namespace qorn::bake
