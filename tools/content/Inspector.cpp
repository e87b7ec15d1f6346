/*
 * Tests finished puzzles against the rules and notes each broken one as a sentence. Require never
 * stops a check, so one run gathers all the faults into a shared set, and a check may not assume
 * that an earlier one held. The grid checks search for readings and compare their cells with the
 * places of the listed words.
 */
#include "content/Inspector.h"

#include "support/TextUtils.h"

#include <algorithm>

namespace qorn::content {

void Inspector::CheckNames(std::span<const PuzzleData> puzzles)
{
    std::set<std::string> seen;
    for (const PuzzleData& puzzle : puzzles) {
        const std::string& name = puzzle.name;
        // For "Birds 2" this is 5, the space, so the stem is "Birds", looked up in lower case
        // among the names read so far. A name without digits at its end has its last character
        // here and passes.
        const std::size_t number = name.find_last_not_of("0123456789");
        // Counted in characters, not bytes, so an accented letter is no longer than a plain one.
        Require(std::ssize(DecodeUtf8(name)) <= maxNameLength, "{}: the name is too long", name);
        Require(seen.insert(ToLower(name)).second, "{}: the name stands twice", name);
        Require(number + 1 == name.size() || !seen.contains(ToLower(Trim(name.substr(0, number + 1)))),
                "{}: the name is a numbered repeat", name);
    }
}

void Inspector::CheckNoClashes(std::span<const PuzzleWord> list)
{
    // Pairs each word with those before it, so four words make six checks and none meets itself.
    for (auto b = list.begin(); b != list.end(); ++b)
        for (auto a = list.begin(); a != b; ++a)
            Require(!Clash(a->letters, b->letters), "{} and {} clash, and are listed together", a->text, b->text);
}

void Inspector::CheckFit(const std::string& name, std::span<const PuzzleWord> entries, Masking masking)
{
    // Only the word list depends on the masking; the preview is measured without it.
    Require(FitsWordList(entries, standards.measure, masking), "{}: labels overlap in the word list", name);
    Require(FitsTitlePreview(entries, standards.measure), "{}: the preview takes more than {} rows", name,
            maxPreviewRows);
}

void Inspector::CheckWordsStandOnce(const PuzzleData& puzzle, const GridView& view)
{
    for (const Reading& reading : WordFinder(puzzle.words).FindAll(view)) {
        const PuzzleWord& word = puzzle.words[reading.word];
        // A reading within the word's own cells is the word itself. One that is found nowhere
        // raises no fault here.
        Require(LiesInside(reading.place, word.place + view.corner), "{}: {} stands twice in the grid", puzzle.name,
                word.text);
    }
}

void Inspector::CheckNothingBlocked(std::string_view gridName, const GridView& grid, std::span<const Placement> listed,
                                    const WordFinder& blocked)
{
    for (const Reading& reading : blocked.FindAll(grid)) {
        const auto& [start, end] = reading.place;
        // A blocked word may be part of a longer listed word, but it must lie wholly in one;
        // spread over two crossing words, it is a fault.
        Require(std::ranges::any_of(listed, [&](const Placement& word) { return LiesInside(reading.place, word); }),
                "{}: a blocked word reads at {},{},{},{}", gridName, start.x, start.y, end.x, end.y);
    }
}

void Inspector::CheckTitle(const PuzzleData& puzzle)
{
    for (const PuzzleWord& word : puzzle.words)
        Require(!GivesAway(puzzle.name, word.letters), "{}: the name gives {} away", puzzle.name, word.text);
}

// Blocked words and repeated names are not looked at here, so the caller has to check those
// separately.
void Inspector::CheckSmallPuzzle(const PuzzleData& puzzle, const GridView& view, Masking masking)
{
    CheckFit(puzzle.name, puzzle.words, masking);
    CheckTitle(puzzle);
    CheckWordsStandOnce(puzzle, view);
    CheckNoClashes(puzzle.words);
    for (const PuzzleWord& word : puzzle.words) {
        Require(!word.IsMystery(), "{}: {} has mystery letters", puzzle.name, word.text);
        Require(!IsAchievementWord(word.letters), "{}: {} is kept for an achievement", puzzle.name, word.text);
    }
}

// Moves places from section cells to grid cells: a word starting at 2,3 in a section whose origin
// is 20,10 starts at 22,13. The index in `sections` must be the section's number.
std::vector<Placement> PlacesOfWords(std::span<const PuzzleData> sections, GridShape shape)
{
    std::vector<Placement> places;
    for (int section = 0; section < std::ssize(sections); ++section)
        for (const PuzzleWord& word : sections[section].words)
            places.push_back(word.place + shape.Origin(section));
    return places;
}

} // namespace qorn::content
