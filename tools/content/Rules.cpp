/*
 * Answers the yes-or-no questions that puzzles are held to, from single words up to whole word
 * lists. The word rules compare letters or grid cells and keep no state. The two layout rules
 * build sorted labels, measure them at scale 1 and hand the widths to the layout functions, then
 * judge the result.
 */
#include "content/Rules.h"

#include "puzzle/WordLayout.h"
#include "puzzle/WordListing.h"

#include <cctype>
#include <cmath>

namespace qorn::content {
namespace {

constexpr float minLabelGap = 8; // any closer, and two words read as one

struct Label {
    std::string shown; // until the word is found
    float textWidth;
    // The wider of the real word and its masked form, so that a gap that holds for this width
    // holds both before and after the word is found.
    float widest;
};

std::vector<Label> Labels(std::span<const PuzzleWord> entries, const TextMeasure& measure, Masking masking)
{
    std::vector<Label> labels;
    for (const PuzzleWord& entry : entries) {
        const std::string shown = masking == Masking::Asterisks ? std::string(entry.text.size(), '*') : entry.display;
        labels.push_back({shown, measure(entry.text), std::max(measure(entry.text), measure(shown))});
    }
    // Must come before the layout, which asks for widths by index: label i has to be the one at
    // position i.
    SortForDisplay(labels, &Label::shown);
    return labels;
}

EntryWidth Widths(const std::vector<Label>& labels)
{
    // The function keeps a reference, so labels must outlive it.
    return [&labels](int index, float scale) { return labels[index].textWidth * scale; };
}

// In capitals. Anything but a letter parts two words, so "Witch's" gives WITCH and S.
std::vector<std::string> NameWords(std::string_view name)
{
    // Starts with one empty word so that back() is valid. A name that ends in a non-letter leaves
    // an empty last word.
    std::vector<std::string> words(1);
    for (const char c : name) {
        if (std::isalpha(static_cast<unsigned char>(c)))
            words.back() += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        else if (!words.back().empty())
            words.emplace_back();
    }
    return words;
}

bool IsPluralOf(std::string_view plural, std::string_view word)
{
    // BERRIES and BERRY both cut down to BERR. PIES and PIE skip this branch, as PIE has no Y, and
    // match below with the ending S.
    if (plural.ends_with("IES") && word.ends_with('Y'))
        return plural.substr(0, plural.size() - 3) == word.substr(0, word.size() - 1);
    const std::string_view ending = plural.starts_with(word) ? plural.substr(word.size()) : "";
    return ending == "S" || ending == "ES";
}

} // namespace

bool GivesAway(std::string_view name, std::string_view letters)
{
    return std::ranges::any_of(NameWords(name), [&](std::string_view word) {
        return word.find(letters) != std::string_view::npos || IsPluralOf(letters, word) || IsPluralOf(word, letters);
    });
}

bool SuitsFirstLesson(const PuzzleWord& word)
{
    return word.place.Length() <= firstLessonWordLength &&
           std::max(word.place.start.y, word.place.end.y) < firstLessonRows;
}

bool IsAchievementWord(std::string_view letters)
{
    return std::ranges::find(achievementWords, letters) != achievementWords.end();
}

bool ReadsForwards(const PuzzleWord& word)
{
    return std::ranges::find(readingDirections, word.place.Step()) != readingDirections.end();
}

bool Clash(std::string_view a, std::string_view b)
{
    // The shorter word must be a, because std::equal reads a.size() letters from b. The tests look
    // for a at either end of b, read either way: RAT clashes with TARGET, which starts with TAR,
    // but CAR does not clash with SCARF, where it lies in the middle.
    if (a.size() > b.size())
        std::swap(a, b);
    return b.starts_with(a) || b.ends_with(a) || std::equal(a.rbegin(), a.rend(), b.begin()) ||
           std::equal(a.begin(), a.end(), b.rbegin());
}

int SharedWords(std::span<const PuzzleWord> a, std::span<const PuzzleWord> b)
{
    // Counts entries of a, so a word that stands twice in a and once in b counts as two.
    return static_cast<int>(std::ranges::count_if(a, [&](const PuzzleWord& word) {
        return std::ranges::find(b, word.letters, &PuzzleWord::letters) != b.end();
    }));
}

bool SharesTooMany(std::span<const PuzzleData> others, std::span<const PuzzleWord> words, int most)
{
    return std::ranges::any_of(others, [&](const PuzzleData& other) { return SharedWords(other.words, words) > most; });
}

bool CrossesThirdSection(const Placement& place)
{
    constexpr GridShape shape = MainSet::shape;
    for (int i = 0; i < place.Length(); ++i)
        if (const int section = shape.SectionAt(place.At(i));
            section != shape.SectionAt(place.start) && section != shape.SectionAt(place.end))
            return true;
    return false;
}

bool FitsWordList(std::span<const PuzzleWord> entries, const TextMeasure& measure, Masking masking)
{
    const std::vector<Label> labels = Labels(entries, measure, masking);
    const WordListLayout layout = LayOutWordList(static_cast<int>(labels.size()), false, Widths(labels));
    for (int i = 0; i < layout.labels; ++i) {
        for (int j = 0; j < i; ++j) {
            const Vec2 apart = layout.positions[i] - layout.positions[j];
            // Positions are treated as label centres. Widths of 60 and 40 at scale 1 give 50, so
            // centres in one row must be at least 58 apart; the gap itself does not scale.
            const float halfWidths = (labels[i].widest + labels[j].widest) * layout.scale / 2;
            if (apart.y == 0 && std::abs(apart.x) - halfWidths < minLabelGap)
                return false;
        }
    }
    // The layout may place fewer labels than it was given, and then the list does not fit.
    return layout.labels == std::ssize(labels);
}

bool FitsTitlePreview(std::span<const PuzzleWord> entries, const TextMeasure& measure)
{
    const std::vector<Label> labels = Labels(entries, measure, Masking::MysteryLetters);
    return LayOutTitlePreview(static_cast<int>(labels.size()), Widths(labels)).rows <= maxPreviewRows;
}

} // namespace qorn::content
