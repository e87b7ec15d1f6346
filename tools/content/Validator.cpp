/*
 * Reads the standards from the project's files, then parses the main, kids and quick tables in
 * turn and gathers their faults as lines of text. A table that parses goes to the Validate
 * overload for its type; one that does not gives its parser's error instead, and the tables after
 * it are still checked. The kids and quick checks each take one Inspector through all their rules
 * and return what it gathered. A file that cannot be read throws.
 */
#include "content/Validator.h"

#include "content/Generator.h"
#include "content/Inspector.h"
#include "platform/Files.h"
#include "puzzle/PuzzleParser.h"
#include "support/TextUtils.h"
#include "ui/FontSheet.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace qorn::content {
namespace {

TextMeasure ReadFont(const std::filesystem::path& file)
{
    // The shared pointer lets copies of the measure use one font, and keeps it alive as long as
    // any of them.
    return [font = std::make_shared<FontSheet>(ReadRequiredFile(file), file.string())](std::string_view text) {
        int width = 0;
        // TakeCodePoint has to shorten the text, or the loop would not end. A character without a
        // glyph adds nothing: advances of 10 and 12 with one such between them measure 22.
        while (!text.empty())
            if (const FontSheet::Char* glyph = font->GetChar(TakeCodePoint(text)))
                width += glyph->xadvance;
        return static_cast<float>(width);
    };
}

int ReadRegenerationCap(const std::filesystem::path& configFile)
{
    constexpr std::string_view key = "MaxRegenTokens";
    const std::string config = ReadRequiredFile(configFile);
    // The first row with the key and a value decides. A value that is not a number counts as 0,
    // while a missing row throws.
    for (const std::string_view line : Kestrune::TextUtils::Lines(config))
        if (const auto cells = Cells(line); cells.size() >= 2 && cells[0] == key)
            return ParseInt(cells[1]).value_or(0);
    throw std::runtime_error(fmt::format("{}: {} is missing", configFile.string(), key));
}

void CheckWordsShared(Inspector& inspector, std::span<const PuzzleData> puzzles, int most)
{
    // Stopping b short of a takes each pair once, the earlier puzzle named first, and keeps a
    // puzzle from being compared with itself: three puzzles give three pairs.
    for (auto a = puzzles.begin(); a != puzzles.end(); ++a)
        for (auto b = puzzles.begin(); b != a; ++b) {
            const int shared = SharedWords(a->words, b->words);
            inspector.Require(shared <= most, "{} and {} share {} words", b->name, a->name, shared);
        }
}

void CheckKidsVariety(Inspector& inspector, std::span<const PuzzleData> puzzles)
{
    // The count goes up before it is tested, so each use past the limit breaks the rule again: if
    // the limit were 2, a word used four times would break it twice.
    std::map<std::string_view, int> uses;
    for (const PuzzleData& puzzle : puzzles)
        for (const PuzzleWord& word : puzzle.words)
            inspector.Require(++uses[word.letters] <= maxUsesOfAKidsWord, "{} is used more than {} times", word.text,
                              maxUsesOfAKidsWord);
    CheckWordsShared(inspector, puzzles, maxKidsWordsShared);
}

} // namespace

Standards ReadStandards(const std::filesystem::path& project, const std::filesystem::path& fontFile)
{
    // The lower of the two caps is kept, so that the bound holds under both configs: 30 and 20
    // give 20.
    return {.measure = ReadFont(fontFile),
            .blocked = WordFinder(ReadBlockedWords(project / "content" / blockedWordsFile)),
            .kidsBlocked = WordFinder(ReadBlockedWords(project / "content" / kidsBlockedWordsFile)),
            .maxTokenCost = std::min(ReadRegenerationCap(project / TablePath("config")),
                                     ReadRegenerationCap(project / TablePath("config_B")))};
}

Faults ValidateProject(const std::filesystem::path& project, const Standards& standards)
{
    Faults faults;
    // Each parser returns its own type of table, and that type picks the Validate overload.
    const auto check = [&](std::string_view table, auto parse) {
        const auto parsed = parse(ReadRequiredFile(project / TablePath(table)));
        for (const std::string& fault : parsed.table ? Validate(*parsed.table, standards) : Faults{parsed.error})
            faults.push_back(fmt::format("{}: {}", table, fault));
    };
    check(MainSet::table, ParseMainPuzzle);
    check(KidsSet::table, ParseKidsPuzzles);
    check(QuickSet::table, ParseQuickPuzzles);
    return faults;
}

Faults Validate(const KidsPuzzles& puzzles, const Standards& standards)
{
    Inspector inspector(standards);
    inspector.CheckNames(puzzles.sections);
    const std::vector<Placement> listed = PlacesOfWords(puzzles.sections, KidsSet::shape);
    inspector.CheckNothingBlocked("the grid", {puzzles.letters, KidsSet::side}, listed, standards.blocked);
    for (int i = 0; i < KidsSet::sections; ++i) {
        const PuzzleData& puzzle = puzzles.sections[i];
        // This view stops at the section's edges, yet its cells still count from the corner of the
        // whole grid, so the places in `listed` fit it unchanged.
        const GridView view{puzzles.letters, KidsSet::side, KidsSet::shape.Origin(i), KidsSet::sectionSide};
        inspector.CheckSmallPuzzle(puzzle, view, Masking::MysteryLetters);
        inspector.CheckNothingBlocked(puzzle.name, view, listed, standards.kidsBlocked);
        inspector.Require(std::ssize(puzzle.words) == kidsWordsPerPuzzle, "{}: it needs {} words", puzzle.name,
                          kidsWordsPerPuzzle);
        for (const PuzzleWord& word : puzzle.words)
            inspector.Require(ReadsForwards(word), "{}: {} runs backwards", puzzle.name, word.text);
    }
    CheckKidsVariety(inspector, puzzles.sections);
    return inspector.faults();
}

Faults Validate(const QuickPuzzles& puzzles, const Standards& standards)
{
    Inspector inspector(standards);
    inspector.CheckNames(puzzles.levels);
    // Equal sides may follow each other: 6, 6, 7 passes and 6, 8, 7 does not.
    inspector.Require(std::ranges::is_sorted(puzzles.sides), "a grid is smaller than the one before");
    for (int i = 0; i < std::ssize(puzzles.levels); ++i) {
        const PuzzleData& level = puzzles.levels[i];
        const GridView grid{puzzles.LettersOf(i), puzzles.sides[i]};
        inspector.CheckSmallPuzzle(level, grid, Masking::Asterisks);
        inspector.CheckNothingBlocked(level.name, grid, PlacesOfWords({&level, 1}, {grid.side, 1}), standards.blocked);

        // Hints are kept by a word's place in the table and shown by its place in the list, so the two must agree.
        inspector.Require(
            std::ranges::is_sorted(level.words, {}, [](const PuzzleWord& word) { return word.text.size(); }),
            "{}: the words are not shortest first", level.name);
    }
    CheckWordsShared(inspector, puzzles.levels, maxQuickWordsShared);
    return inspector.faults();
}

} // namespace qorn::content
