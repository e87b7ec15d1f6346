/*
 * Reads the project's sources, builds the three sets of puzzles and hands back the text of each
 * file with its path; nothing is written to disk here. The main puzzle is made first, because the
 * quest table is renumbered from it. Each set draws from dice with its own seed, and every draw
 * depends on the ones before it, so reordering steps within a set changes its puzzles. For the
 * kids and quick sets, the recipe's callbacks look at the puzzles made so far, which grow as the
 * loop runs.
 */
#include "content/Generator.h"

#include "content/Composer.h"
#include "content/MainGenerator.h"
#include "content/QuestWords.h"
#include "content/TableWriter.h"
#include "content/ThemeMap.h"
#include "platform/Files.h"
#include "support/TextUtils.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <stdexcept>

namespace qorn::content {
namespace {

// One each, so that a change to one set's themes leaves the other sets alone.
constexpr std::uint32_t mainSeed = 0x1A2B'3C4D;
constexpr std::uint32_t kidsSeed = 0x2B3C'4D5E;
constexpr std::uint32_t quickSeed = 0x3C4D'5E6F;

constexpr int gentleQuickLevels = 10; // the first ones read forwards only

// Each puzzle is to feel new: a word comes back only a few times, and never with many of its old companions.
KidsPuzzles GenerateKidsPuzzles(const std::vector<Theme>& themes, const WordFinder& blocked)
{
    Dice dice(kidsSeed);
    Board board(KidsSet::shape, blocked);
    KidsPuzzles puzzles;
    // How many finished puzzles hold each word. The recipe below refers to this map and to
    // `puzzles`, so both must outlive it.
    std::map<std::string, int> uses;
    const Recipe recipe{.words = kidsWordsPerPuzzle,
                        .directions = readingDirections,
                        .allows =
                            [&uses](const PuzzleWord& word) {
                                // No straight line in a square has more cells than its side, so
                                // longer words could never be laid. A word not met before is
                                // entered in `uses` with 0.
                                return std::ssize(word.letters) <= KidsSet::sectionSide &&
                                       !IsAchievementWord(word.letters) && uses[word.letters] < maxUsesOfAKidsWord;
                            },
                        .accepts =
                            [&puzzles](const std::vector<PuzzleWord>& words) {
                                return !SharesTooMany(puzzles.sections, words, maxKidsWordsShared);
                            }};
    // Themes are taken by index, so there must be at least one for each section.
    for (int puzzle = 0; puzzle < KidsSet::sections; ++puzzle) {
        puzzles.sections.push_back(Compose(themes[puzzle], recipe, board, puzzle, dice));
        // Counted only once the puzzle is settled, so words that were tried and dropped do not use
        // up their turns. Required words skip `allows` but are counted here too.
        for (const PuzzleWord& word : puzzles.sections.back().words)
            ++uses[word.letters];
    }
    // All the kids puzzles share one board, so the filler has to wait for the last of them.
    puzzles.letters = board.Fill(dice);
    return puzzles;
}

int QuickSide(const Theme& theme)
{
    // A family that is not a number becomes 0 and goes through the same range check as any other
    // size.
    const int side = ParseInt(theme.family).value_or(0);
    if (side < QuickSet::minSide || side > QuickSet::maxSide)
        throw std::runtime_error(fmt::format("the quick themes in {}.txt have no grid of that size", theme.family));
    return side;
}

// A level has as many words as its grid has rows, and never many of another level's.
QuickPuzzles GenerateQuickPuzzles(const std::vector<Theme>& themes, const WordFinder& blocked)
{
    Dice dice(quickSeed);
    QuickPuzzles puzzles;
    for (const Theme& theme : themes) {
        // This one number sets the side of the grid, the count of words and the longest word.
        const int side = QuickSide(theme);
        Recipe recipe{.words = side,
                      .masking = Masking::Asterisks,
                      .allows =
                          [side](const PuzzleWord& word) {
                              return std::ssize(word.letters) <= side &&
                                     std::ssize(word.text) <= QuickSet::maxWordLength &&
                                     !IsAchievementWord(word.letters);
                          },
                      .accepts =
                          [&puzzles](const std::vector<PuzzleWord>& words) {
                              return !SharesTooMany(puzzles.levels, words, maxQuickWordsShared);
                          }};
        // Counts the levels already added: with 9 there, the tenth still reads forwards, and with
        // 10 the recipe keeps all directions.
        if (std::ssize(puzzles.levels) < gentleQuickLevels)
            recipe.directions = readingDirections;
        // Sizes differ from level to level, so each has a board of its own with a single section,
        // number 0.
        Board board({.sectionSide = side, .sectionsAcross = 1}, blocked);
        PuzzleData level = Compose(theme, recipe, board, 0, dice);
        puzzles.Add(std::move(level), side, board.Fill(dice));
    }
    return puzzles;
}

// What the art baker needs to draw each section's illustration.
std::string ListIllustrations(std::span<const Theme* const> mainThemes, const std::vector<Theme>& kidsThemes)
{
    std::string list;
    const auto add = [&](const std::string& picture, const Theme& theme) {
        list += fmt::format("{}\t{}\t{}\n", picture, theme.name, theme.pictograms);
    };
    for (int section = 0; section < MainSet::sections; ++section)
        add(MainPictureName(section), *mainThemes[section]);
    for (int puzzle = 0; puzzle < KidsSet::sections; ++puzzle)
        add(KidsPictureName(puzzle), kidsThemes[puzzle]);
    return list;
}

} // namespace

std::filesystem::path TablePath(std::string_view name)
{
    return fmt::format("resources/text/{}.txt", name);
}

std::vector<GeneratedFile> Generate(const std::filesystem::path& project)
{
    const Sources sources = ReadSources(project / "content");
    const WordFinder blocked(sources.blockedWords);
    // The kids set avoids everything the other sets avoid, and its own list besides.
    std::vector<std::string> kidsBlockedWords = sources.blockedWords;
    std::ranges::copy(sources.kidsBlockedWords, std::back_inserter(kidsBlockedWords));
    const WordFinder kidsBlocked(kidsBlockedWords);
    // The same dice go on from the themes to the main puzzle, so a change in how many draws the
    // arranging takes also changes the puzzle.
    Dice dice(mainSeed);
    const std::vector<const Theme*> mainThemes = ArrangeThemes(sources.mainThemes, dice);
    const MainPuzzle mainPuzzle = GenerateMainPuzzle(sources, mainThemes, blocked, dice);
    const std::filesystem::path quests = TablePath("QORN_Quests");
    // The quest table is the one output that starts from the project's present copy; the rest are
    // made from the sources.
    return {
        {TablePath(MainSet::table), WriteTable(mainPuzzle)},
        {quests, RenumberQuestWords(ReadRequiredFile(project / quests), mainPuzzle)},
        {TablePath(KidsSet::table), WriteTable(GenerateKidsPuzzles(sources.kidsThemes, kidsBlocked))},
        {TablePath(QuickSet::table), WriteTable(GenerateQuickPuzzles(sources.quickThemes, blocked))},
        {"content/sections.txt", ListIllustrations(mainThemes, sources.kidsThemes)},
    };
}

} // namespace qorn::content
