// The shapes of the three sets of puzzles. Saves number words and sections by these figures, so they cannot change.
#pragma once

#include <string_view>

namespace qorn {

// A cell of a letter grid, counted from the top left.
struct GridCell {
    int x = 0;
    int y = 0;

    bool operator==(const GridCell&) const = default;
    constexpr GridCell operator+(GridCell other) const { return {x + other.x, y + other.y}; }
    constexpr GridCell operator-(GridCell other) const { return {x - other.x, y - other.y}; }
    constexpr GridCell operator*(int factor) const { return {x * factor, y * factor}; }
};

// A square grid of letters, cut into square sections that are numbered row by row.
struct GridShape {
    int sectionSide;
    int sectionsAcross;

    constexpr int Side() const { return sectionSide * sectionsAcross; }
    constexpr int Sections() const { return sectionsAcross * sectionsAcross; }
    constexpr int SectionAt(GridCell cell) const
    {
        return cell.y / sectionSide * sectionsAcross + cell.x / sectionSide;
    }

    // The section's column and row, and its top left cell.
    constexpr GridCell PlaceOf(int section) const { return {section % sectionsAcross, section / sectionsAcross}; }
    constexpr GridCell Origin(int section) const { return PlaceOf(section) * sectionSide; }
};

inline constexpr int minWordLength = 3;

namespace MainSet {
inline constexpr std::string_view table = "QORN_puzzle";
inline constexpr GridShape shape{.sectionSide = 13, .sectionsAcross = 19};
inline constexpr int sectionSide = shape.sectionSide; // also the side of the board's window
inline constexpr int sectionsAcross = shape.sectionsAcross;
inline constexpr int side = shape.Side();
inline constexpr int sections = shape.Sections();
inline constexpr int firstSection = 161;
inline constexpr int maxSectionWords = 20;
inline constexpr int sectionWords = 4940; // secret word n is word number sectionWords + n
inline constexpr int secretWords = 60;
inline constexpr int words = sectionWords + secretWords;
inline constexpr int names = 750;
inline constexpr int trophySets = 15;
inline constexpr int trophiesPerSet = 3;
inline constexpr int trophies = trophySets * trophiesPerSet;
inline constexpr int questRewards = 20;
} // namespace MainSet

namespace KidsSet {
inline constexpr std::string_view table = "QORN_kidspuzzle";
inline constexpr GridShape shape{.sectionSide = 10, .sectionsAcross = 10};
inline constexpr int sectionSide = shape.sectionSide;
inline constexpr int sectionsAcross = shape.sectionsAcross;
inline constexpr int side = shape.Side();
inline constexpr int sections = shape.Sections();
inline constexpr int words = 1000;
} // namespace KidsSet

namespace QuickSet {
inline constexpr std::string_view table = "QORN_gopuzzle";
inline constexpr int levels = 500;
inline constexpr int capacity = 1000; // levels that a table may hold
inline constexpr int minSide = 4;
inline constexpr int maxSide = 9;
inline constexpr int lettersPerLevel = maxSide * maxSide; // level i's letters start at i times this
inline constexpr int maxWords = 10;
inline constexpr int maxWordLength = 10; // spaces included
} // namespace QuickSet

} // namespace qorn
