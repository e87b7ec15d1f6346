/*
 * Reads the hand-written content files into a Sources value. ReadLines strips each file to its
 * meaningful lines, a reader for each format splits them into fields, and AsWritten brings words
 * into the form the tables use. Exactly then holds most of the lists to the sizes the puzzles
 * need. Faults found here are thrown through Fail, which puts the path in the message.
 */
#include "content/Sources.h"

#include "platform/Files.h"
#include "puzzle/PuzzleData.h"
#include "support/TextUtils.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace qorn::content {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(const fs::path& file, std::string_view why)
{
    throw std::runtime_error(fmt::format("{}: {}", file.string(), why));
}

// Without comments and blank lines.
std::vector<std::string> ReadLines(const fs::path& file)
{
    const std::string text = ReadRequiredFile(file);
    std::vector<std::string> lines;
    for (const std::string_view line : Kestrune::TextUtils::Lines(text, {.ignore = {"#"}}))
        if (!Trim(line).empty())
            lines.emplace_back(Trim(line));
    return lines;
}

// Dropped empty pieces do not keep their place: in "a||b" the b is field 1, not 2. A trophy line
// with nothing between two bars therefore has too few fields and is refused.
std::vector<std::string> Fields(std::string_view line, std::string_view separator)
{
    std::vector<std::string> fields;
    for (const std::string_view field : Split(line, separator, EmptyPieces::Drop))
        fields.emplace_back(Trim(field));
    return fields;
}

// The checks look at the letters that PuzzleWord derives, while the returned string keeps its
// separators, so "horse riding" becomes HORSE^RIDING.
std::string AsWritten(std::string_view word, const fs::path& file)
{
    std::string written = ToUpper(word);
    std::ranges::replace(written, ' ', PuzzleWord::space);
    const std::string letters = PuzzleWord(written, {}).letters;
    if (std::ssize(letters) < minWordLength ||
        !std::ranges::all_of(letters, [](char c) { return c >= 'A' && c <= 'Z'; }))
        Fail(file, fmt::format("\"{}\" is not a word of at least {} plain letters", word, minWordLength));
    return written;
}

Theme ReadHeading(std::string_view heading, const fs::path& file)
{
    constexpr std::string_view pin = "section ";
    const auto fields = Fields(heading, "|");
    if (fields.empty())
        Fail(file, "a theme has no name");
    Theme theme{.name = fields.front(), .family = file.stem().string()};
    // After the name, the order is free: "section 12" pins the theme to section 12 and any other
    // field is taken as pictograms. If either kind is repeated, the last one stands.
    for (std::size_t i = 1; i < fields.size(); ++i) {
        if (fields[i].starts_with(pin))
            theme.pinnedSection = ParseInt(fields[i].substr(pin.size()));
        else
            theme.pictograms = fields[i];
    }
    return theme;
}

std::vector<Theme> ReadThemeFile(const fs::path& file)
{
    std::vector<Theme> themes;
    for (const std::string& line : ReadLines(file)) {
        if (line.starts_with('=')) {
            themes.push_back(ReadHeading(line.substr(1), file));
            continue;
        }
        if (themes.empty())
            Fail(file, "words come before the first heading");
        for (const std::string& word : Fields(line, ",")) {
            // The mark is cut off before AsWritten, so that it does not become part of the word.
            const bool required = word.starts_with('!');
            themes.back().words.push_back({AsWritten(word.substr(required ? 1 : 0), file), required});
        }
    }
    return themes;
}

std::vector<Theme> ReadThemes(const fs::path& folder)
{
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".txt")
            files.push_back(entry.path());
    // A directory is listed in no fixed order. Sorting gives the themes the same indices on each
    // run, which matters because ArrangeThemes deals them out by index.
    std::ranges::sort(files);

    std::vector<Theme> themes;
    for (const fs::path& file : files)
        std::ranges::move(ReadThemeFile(file), std::back_inserter(themes));
    return themes;
}

// Every word of a file. Punctuation is dropped: the game has its own for the secret message.
std::vector<std::string> ReadWords(const fs::path& file)
{
    std::vector<std::string> words;
    for (std::string line : ReadLines(file)) {
        std::erase_if(line, [](char c) { return c == ',' || c == '.' || c == '!'; });
        for (const std::string& word : Fields(line, " "))
            words.push_back(AsWritten(word, file));
    }
    return words;
}

std::vector<TrophySource> ReadTrophies(const fs::path& file)
{
    std::vector<TrophySource> trophies;
    std::string collection;
    for (const std::string& line : ReadLines(file)) {
        // A heading sets the collection for the lines after it, up to the next heading.
        if (line.starts_with('='))
            collection = Trim(std::string_view(line).substr(1));
        else if (const auto fields = Fields(line, "|"); fields.size() == 3)
            trophies.push_back({collection, AsWritten(fields[0], file), fields[1], fields[2]});
        else
            Fail(file, fmt::format("\"{}\" is not a word, a pictogram and a theme", line));
    }
    return trophies;
}

// T is deduced from the reader passed in, so one check serves themes, words and trophies, whether
// path is a file or a folder.
template <typename T>
std::vector<T> Exactly(int count, std::vector<T> (&read)(const fs::path&), const fs::path& path)
{
    std::vector<T> entries = read(path);
    if (std::ssize(entries) != count)
        Fail(path, fmt::format("{} entries are needed, not {}", count, entries.size()));
    return entries;
}

} // namespace

std::vector<std::string> ReadBlockedWords(const fs::path& file)
{
    std::vector<std::string> words = ReadWords(file);
    // Blocked words are stored with their letters shifted 13 places, and this shifts them back: N
    // is 13, and (13 + 13) % 26 = 0 gives A. The sum relies on the capitals that AsWritten
    // produces.
    for (std::string& word : words)
        for (char& letter : word)
            letter = static_cast<char>('A' + (letter - 'A' + 13) % 26);
    return words;
}

Sources ReadSources(const fs::path& contentFolder)
{
    // Members are read in this order and the first fault ends the reading. The blocked lists may
    // have any length, so they skip Exactly.
    return {
        .mainThemes = Exactly(MainSet::sections, ReadThemes, contentFolder / "themes/main"),
        .kidsThemes = Exactly(KidsSet::sections, ReadThemes, contentFolder / "themes/kids"),
        .quickThemes = Exactly(QuickSet::levels, ReadThemes, contentFolder / "themes/quick"),
        .names = Exactly(MainSet::names, ReadWords, contentFolder / "names.txt"),
        .secretMessage = Exactly(MainSet::secretWords, ReadWords, contentFolder / "secret-message.txt"),
        .trophies = Exactly(MainSet::trophies, ReadTrophies, contentFolder / "trophies.txt"),
        .blockedWords = ReadBlockedWords(contentFolder / blockedWordsFile),
        .kidsBlockedWords = ReadBlockedWords(contentFolder / kidsBlockedWordsFile),
    };
}

} // namespace qorn::content
