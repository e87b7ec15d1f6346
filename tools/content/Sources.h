// What people write in content/, read into values. content/themes/README.md describes the files.
// Words are held as the tables write them: in upper case, with '^' for a space.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qorn::content {

struct ThemeWord {
    std::string written;
    bool required = false;
};

struct Theme {
    std::string name;
    std::string pictograms;
    std::string family; // its file's name
    std::optional<int> pinnedSection;
    std::vector<ThemeWord> words; // the best first
};

struct TrophySource {
    std::string collection;
    std::string word;
    std::string pictogram;
    std::string theme;
};

struct Sources {
    std::vector<Theme> mainThemes;
    std::vector<Theme> kidsThemes;
    std::vector<Theme> quickThemes;
    std::vector<std::string> names;
    std::vector<std::string> secretMessage;
    std::vector<TrophySource> trophies;
    std::vector<std::string> blockedWords;
    std::vector<std::string> kidsBlockedWords; // besides the others, within each children's puzzle
};

// These throw std::runtime_error, naming the file at fault.
Sources ReadSources(const std::filesystem::path& contentFolder);
// Of the two lists: what no grid may show, and what no children's puzzle may show besides.
inline constexpr std::string_view blockedWordsFile = "blocked-words.txt";
inline constexpr std::string_view kidsBlockedWordsFile = "blocked-kids-words.txt";
std::vector<std::string> ReadBlockedWords(const std::filesystem::path& file);

} // namespace qorn::content
