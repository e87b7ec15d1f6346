// What the game takes for granted about its puzzles. The generator works to these rules and the validator checks them.
#pragma once

#include "puzzle/PuzzleData.h"

#include <functional>
#include <span>

namespace qorn::content {

inline constexpr int maxNameLength = 18; // of a theme
inline constexpr int maxUsesOfAWord = 3; // in the main puzzle
inline constexpr int maxMysteryWordsInView = 4;
inline constexpr int maxNamesInView = 10;
inline constexpr int maxFoundWordBars = 60;
inline constexpr int maxPreviewRows = 5;
inline constexpr int kidsWordsPerPuzzle = KidsSet::words / KidsSet::sections;
inline constexpr int maxUsesOfAKidsWord = 4;  // in all the kids puzzles
inline constexpr int maxKidsWordsShared = 3;  // by any two kids puzzles, so that each feels new
inline constexpr int maxQuickWordsShared = 3; // by any two quick levels, for the same reason

// The first lesson traces a short word above its own text box.
inline constexpr int firstLessonRows = 6;
inline constexpr int firstLessonWordLength = 4;
bool SuitsFirstLesson(const PuzzleWord& word);

// The mystery lesson points at fixed tiles of the section left of the first, and knows it by its number of words.
namespace MysteryLesson {
inline constexpr int section = MainSet::firstSection - 1;
inline constexpr int entries = 14;
inline constexpr int mysteryWords = 2; // at least
inline constexpr std::string_view word = "TAXI";
inline constexpr Placement place{{3, 1}, {0, 1}};
} // namespace MysteryLesson

// Each stands once in the main puzzle, in plain letters, and nowhere else.
inline constexpr std::array<std::string_view, 6> achievementWords{"TRIFLE", "ZEBRA", "GIRAFFE",
                                                                  "PANDA",  "LEMUR", "RHINO"};
bool IsAchievementWord(std::string_view letters);

// The first three are those that a young reader follows.
inline constexpr std::array<GridCell, 8> allDirections{
    {{1, 0}, {0, 1}, {1, 1}, {1, -1}, {-1, 0}, {0, -1}, {-1, -1}, {-1, 1}}};
inline constexpr std::span<const GridCell> readingDirections{allDirections.data(), 3};
bool ReadsForwards(const PuzzleWord& word);

// A drag is matched as it goes, forwards and backwards, so on its way along one of these words it would find the other.
bool Clash(std::string_view a, std::string_view b);

// Whether a puzzle's name tells one of its words: the word is a word of the name, a plural or singular of one, or lies
// inside one (Football and BALL, Horse Riding and HORSES, Berries and BERRY). `letters` are as a table holds them.
bool GivesAway(std::string_view name, std::string_view letters);

// How many words of one list stand in the other too.
int SharedWords(std::span<const PuzzleWord> a, std::span<const PuzzleWord> b);

// Whether `words` would share more than `most` of them with any of `others`.
bool SharesTooMany(std::span<const PuzzleData> others, std::span<const PuzzleWord> words, int most);

// A word is playable once the sections of its two ends are open, so it must not pass through any other.
bool CrossesThirdSection(const Placement& place);

// A text's width at font scale 1.
using TextMeasure = std::function<float(std::string_view)>;

enum class Masking { MysteryLetters, Asterisks };

// Whether the labels of these entries keep clear of one another, found or not.
bool FitsWordList(std::span<const PuzzleWord> entries, const TextMeasure& measure,
                  Masking masking = Masking::MysteryLetters);
bool FitsTitlePreview(std::span<const PuzzleWord> entries, const TextMeasure& measure);

} // namespace qorn::content
