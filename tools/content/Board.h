// A grid in the making. It refuses any letter that would spell a blocked word, or one of a section's words in a second
// place, so a finished board needs no cleaning.
#pragma once

#include "content/Dice.h"
#include "content/WordFinder.h"

namespace qorn::content {

class Board {
public:
    Board(GridShape shape, const WordFinder& blocked);

    // Lays out a section's words along the given directions and sets their places; a word that has one keeps it.
    // When they do not all fit, the board and the words stay as they were.
    bool TryPlaceSection(int section, std::vector<PuzzleWord>& words, std::span<const GridCell> directions, Dice& dice);

    // Takes back the section that was placed last.
    void RemoveSection(int section);

    // A word that belongs to no section, placed in the whole grid. Where it has room it may still spoil the board.
    bool HasRoomFor(const PuzzleWord& word) const;
    bool TryPlace(const PuzzleWord& word);

    // Fills the empty cells with letters as common as they are in English, and gives the whole grid.
    std::string Fill(Dice& dice);

private:
    struct Section {
        WordFinder finder;
        std::vector<std::optional<Placement>> places; // of its words, in the whole grid
    };

    struct Candidate {
        int score;
        Placement place;
    };

    GridView Whole() const { return {letters, shape.Side()}; }
    GridView ViewOf(int section) const { return {letters, shape.Side(), shape.Origin(section), shape.sectionSide}; }
    int Index(GridCell cell) const { return cell.y * shape.Side() + cell.x; }

    bool PlaceBest(int section, int index, const PuzzleWord& word, std::span<const GridCell> directions, Dice& dice);
    std::vector<Candidate> Candidates(int section, std::string_view word, std::span<const GridCell> directions,
                                      Dice& dice) const;
    std::optional<int> Crossings(std::string_view word, GridCell start, GridCell step) const;
    int Crowding(const GridView& view, const Placement& place) const;
    bool TryWrite(std::string_view word, const Placement& place);
    void EraseLastWord();
    bool IsSpoilt(GridCell cell) const;

    GridShape shape;
    const WordFinder& blocked;
    std::string letters;
    std::vector<std::uint8_t> lines; // for each cell, a bit for each of the four lines along which a word passes
    std::vector<Placement> placed;
    std::vector<Section> sections;
};

} // namespace qorn::content
