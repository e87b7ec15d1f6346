/*
 * Writes text files, making their folders first, and reads lists back as trimmed, non-empty
 * pieces.
 */
#include "bake/art/Files.h"

#include "platform/Files.h"

#include <algorithm>
#include <fstream>

namespace qorn::bake {

void WriteFile(const std::filesystem::path& file, std::string_view text)
{
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    // Flushed here, since a failure on closing would go unnoticed.
    if (!(out << text << std::flush))
        Fail("cannot write {}", file.string());
}

std::vector<std::string> Split(std::string_view text, char separator)
{
    constexpr std::string_view blanks = " \t\r";
    std::vector<std::string> pieces;
    while (!text.empty()) {
        const auto piece = text.substr(0, text.find(separator));
        // The last piece has no separator after it, so one more than its size would overrun the
        // text.
        text.remove_prefix(std::min(text.size(), piece.size() + 1));
        if (const auto first = piece.find_first_not_of(blanks); first != piece.npos)
            pieces.emplace_back(piece.substr(first, piece.find_last_not_of(blanks) - first + 1));
    }
    return pieces;
}

std::vector<std::string> ReadLines(const std::filesystem::path& file)
{
    // Lines come trimmed, so an indented # also marks a comment.
    auto lines = Split(ReadRequiredFile(file), '\n');
    std::erase_if(lines, [](const std::string& line) { return line.starts_with('#'); });
    return lines;
}

} // namespace qorn::bake
