/*
 * Picks words from a theme and lays them out in one section of a board. Compose builds a wish
 * list, chooses words from it that can share a grid and fit the screen, and tries several layouts
 * of each choice. Each failed choice loosens the order of the next one. The first layout that the
 * recipe accepts stays on the board.
 */
#include "content/Composer.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace qorn::content {
namespace {

constexpr int maxChoices = 3000;
constexpr int layoutsPerChoice = 12;

// A word inside another would stand twice in the grid.
bool OneHoldsOther(const std::string& a, const std::string& b)
{
    const auto& [shorter, longer] = a.size() <= b.size() ? std::tie(a, b) : std::tie(b, a);
    // Words may run backwards in the grid, so the reverse of the shorter one counts too.
    return longer.find(shorter) != std::string::npos ||
           longer.find(std::string(shorter.rbegin(), shorter.rend())) != std::string::npos;
}

// With each failure the theme's own order counts for less, and chance and shortness for more.
std::vector<PuzzleWord> Reconsidered(const std::vector<PuzzleWord>& wishes, int required, int failures, Dice& dice)
{
    std::vector<std::pair<int, int>> ranked;
    for (int i = 0; i < std::ssize(wishes); ++i) {
        // At first this is 0 and the order is the theme's own. After 10 failures a word of 8
        // characters gets 80 and a draw from 61 numbers, which can move it past neighbours that
        // stand 30 apart.
        const int handicap = failures * static_cast<int>(wishes[i].text.size()) + dice.Below(1 + 6 * failures);
        // Required words share rank 0, so their index keeps them in order.
        ranked.emplace_back(i < required ? 0 : 30 * i + handicap, i);
    }
    std::ranges::sort(ranked);

    std::vector<PuzzleWord> reordered;
    reordered.reserve(ranked.size());
    for (const auto& [rank, i] : ranked)
        reordered.push_back(wishes[i]);
    return reordered;
}

// The first of the wish list that can share a grid.
std::vector<PuzzleWord> Choose(std::span<const PuzzleWord> wishes, int count)
{
    // Goes through the list once and never goes back on a choice, so earlier words win a clash and
    // the result may hold fewer than count.
    std::vector<PuzzleWord> chosen;
    for (const PuzzleWord& word : wishes)
        if (std::ssize(chosen) < count && std::ranges::none_of(chosen, [&](const PuzzleWord& other) {
                return OneHoldsOther(word.letters, other.letters);
            }))
            chosen.push_back(word);
    return chosen;
}

std::vector<PuzzleWord> ShortestFirst(std::vector<PuzzleWord> words)
{
    std::ranges::stable_sort(words, {}, [](const PuzzleWord& word) { return word.text.size(); });
    return words;
}

} // namespace

float NominalWidth(std::string_view text)
{
    constexpr std::array capitals{46, 45, 44, 46, 42, 41, 45, 48, 20, 43, 44, 39, 56,
                                  48, 46, 45, 46, 46, 42, 42, 48, 46, 71, 45, 46, 42};
    int width = 0;
    // The text may hold only A to Z, space, hyphen and asterisk, as anything else would index
    // outside the table. A-B measures 46 + 33 + 45 = 124.
    for (const char c : text)
        width += c == ' ' ? 16 : c == '-' ? 33 : c == '*' ? 38 : capitals[c - 'A'];
    return static_cast<float>(width);
}

bool FitsOnScreen(std::span<const PuzzleWord> entries, Masking masking)
{
    return FitsWordList(entries, NominalWidth, masking) && FitsTitlePreview(entries, NominalWidth);
}

PuzzleData Compose(const Theme& theme, const Recipe& recipe, Board& board, int section, Dice& dice)
{
    std::vector<PuzzleWord> wishes;
    int required = 0;
    for (const ThemeWord& source : theme.words) {
        // The recipe's fixed word replaces the theme's, so that it brings its own place along.
        const PuzzleWord word = recipe.fixedWord && recipe.fixedWord->written == source.written
                                    ? *recipe.fixedWord
                                    : PuzzleWord(source.written, {});
        // Required words go in front in their own order and skip the recipe's test.
        if (source.required)
            wishes.insert(wishes.begin() + required++, word);
        else if (recipe.allows(word))
            wishes.push_back(word);
    }

    for (int failures = 0; failures < maxChoices; ++failures) {
        const std::vector<PuzzleWord> words =
            ShortestFirst(Choose(Reconsidered(wishes, required, failures, dice), recipe.words));
        // This counts as a failure, so the next choice leans further towards short words.
        if (std::ssize(words) < recipe.words || !FitsOnScreen(words, recipe.masking))
            continue;
        for (int layout = 0; layout < layoutsPerChoice; ++layout) {
            // Each layout starts from a copy, because a successful placing sets places that the
            // next attempt would take as fixed.
            std::vector<PuzzleWord> placed = words;
            if (!board.TryPlaceSection(section, placed, recipe.directions, dice))
                continue;
            if (recipe.accepts(placed))
                return {.name = theme.name, .words = std::move(placed)};
            // A refused layout must leave the board before the section is placed again.
            board.RemoveSection(section);
        }
    }
    throw std::runtime_error(
        fmt::format("the theme \"{}\" needs more words, or shorter ones: {} can be used and {} must fit", theme.name,
                    wishes.size(), recipe.words));
}

} // namespace qorn::content
