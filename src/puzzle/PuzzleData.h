// The puzzles as plain values, which the parser fills and nothing changes afterwards.
#pragma once

#include "puzzle/PuzzleSets.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace qorn {

enum class WordAxis { VERTICAL, HORIZONTAL, DIAGONAL };

// Where a word lies: the cells of its first and last letters, on one row, column or diagonal.
struct Placement {
    GridCell start;
    GridCell end;

    bool operator==(const Placement&) const = default;
    Placement operator+(GridCell offset) const { return {start + offset, end + offset}; }
    Placement operator-(GridCell offset) const { return {start - offset, end - offset}; }

    WordAxis Axis() const;
    bool IsStraight() const;
    int Length() const;
    GridCell Step() const; // from one letter to the next
    GridCell At(int letter) const { return start + Step() * letter; }

    // Wholly inside the square whose top left cell is `corner`.
    bool IsWithin(GridCell corner, int side) const;
};

struct PuzzleWord {
    static constexpr char space = '^';

    PuzzleWord() = default;
    PuzzleWord(std::string_view asWritten, Placement where);

    std::string written; // as in the table, where lower case marks a mystery letter: "IcE^CREAM"
    std::string text;    // "ICE CREAM"
    std::string letters; // "ICECREAM"
    std::string display; // "I- E CREAM"
    Placement place;     // in its section; secret words and names are placed in the whole grid

    bool IsMystery() const { return display.size() != text.size(); }
};

// A section of the main puzzle, a kids puzzle or a quick level.
struct PuzzleData {
    std::string name;
    std::vector<PuzzleWord> words;
    int firstwordiswordnumXinwholepuzzle = 0; // 0 in every quick level
};

struct TrophyData {
    int collectionnum = 0;
    std::string collectionname;
    int puzzlenum = 0;
    std::string word;                        // upper case, with '^' for a space
    std::optional<int> wordnuminwholepuzzle; // nothing when its section lacks the word
};

struct MainPuzzle {
    std::string letters; // row by row
    std::vector<PuzzleData> sections;
    std::vector<PuzzleWord> secretWords;
    std::vector<PuzzleWord> names;
    std::vector<TrophyData> trophies;
    std::array<int, MainSet::sections> targetSeconds{};
    std::array<int, MainSet::sections> tokenCosts{};
    std::array<int, MainSet::sections> sectionRewards{};
    std::array<int, MainSet::questRewards> questRewards{};
};

struct KidsPuzzles {
    std::string letters; // row by row
    std::vector<PuzzleData> sections;
};

struct QuickPuzzles {
    std::string letters; // QuickSet::lettersPerLevel places for each level, which fills the first of them row by row
    std::vector<int> sides;
    std::vector<PuzzleData> levels;

    void Add(PuzzleData level, int side, std::string_view grid);
    std::string_view LettersOf(int level) const;
};

// The name of a section's illustration: "A1" to "S19", and "KA1" to "KJ10".
std::string MainPictureName(int section);
std::string KidsPictureName(int puzzle);

} // namespace qorn
