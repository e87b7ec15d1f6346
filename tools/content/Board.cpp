/*
 * Builds a letter grid by trial and undo. TryPlaceSection takes the words one at a time; PlaceBest
 * scores the possible places and lets TryWrite try them from the best down. TryWrite puts the
 * letters in and takes them out again if IsSpoilt finds an unwanted word. The stack of placed
 * words drives every undo, so words come off in the reverse of the order in which they went on.
 * Fill comes last and gives the remaining cells random letters under the same check.
 */
#include "content/Board.h"

#include "content/Rules.h"

#include <algorithm>
#include <stdexcept>

namespace qorn::content {
namespace {

constexpr char empty = '.';

// What makes one place for a word better than another.
constexpr int crossingBonus = 40;            // for half the words: if all sought one they would huddle
constexpr int repeatedDirectionPenalty = 30; // for each word of the section that already runs that way
constexpr int crowdingPenalty = 4;           // for each letter alongside
constexpr int whim = 30;
constexpr int diagonalWhim = 34; // diagonals have fewer places to draw for

// In a thousand letters of English, A to Z.
constexpr std::array letterShares{82, 16, 30, 42, 120, 22, 21, 52, 70, 2,  9, 42, 25,
                                  67, 75, 21, 1,  62,  64, 88, 29, 10, 22, 2, 20, 1};

// Takes shares off the roll until it falls below zero. A roll of 85 loses 82 for A and leaves 3,
// then loses 16 for B and stops there. The range is the sum of the table, so the shares need not
// add up to a round number.
char RandomLetter(Dice& dice)
{
    int roll = dice.Below(std::accumulate(letterShares.begin(), letterShares.end(), 0));
    char letter = 'A';
    while ((roll -= letterShares[letter - 'A']) >= 0)
        ++letter;
    return letter;
}

// Opposite directions share a bit, since a word and its reverse lie along the same line.
std::uint8_t LineBit(GridCell step)
{
    return step.y == 0 ? 1 : step.x == 0 ? 2 : step.x == step.y ? 4 : 8;
}

// Equal ends stand for a word without a place.
bool HasPlace(const PuzzleWord& word)
{
    return word.place.start != word.place.end;
}

} // namespace

// The board keeps a reference to the blocked words, so their finder must outlive it. The size of
// lines is taken from letters, which therefore has to be declared before it.
Board::Board(GridShape shape, const WordFinder& blocked)
    : shape(shape), blocked(blocked), letters(shape.Side() * shape.Side(), empty), lines(letters.size()),
      sections(shape.Sections())
{
}

bool Board::TryPlaceSection(int section, std::vector<PuzzleWord>& words, std::span<const GridCell> directions,
                            Dice& dice)
{
    // The section must be in place before the first word is written, because IsSpoilt searches
    // with its finder. The finder and the places share the order of the words.
    sections[section] = {WordFinder(words), std::vector<std::optional<Placement>>(words.size())};

    // The hardest to place go first.
    std::vector<int> order = dice.Shuffled(static_cast<int>(words.size()));
    // Words with a fixed place come first, then the longest. The sort is stable, so words of equal
    // rank keep their shuffled order.
    std::ranges::stable_sort(order, std::greater(),
                             [&](int i) { return std::pair(HasPlace(words[i]), words[i].letters.size()); });

    if (!std::ranges::all_of(order, [&](int i) { return PlaceBest(section, i, words[i], directions, dice); })) {
        RemoveSection(section);
        return false;
    }
    // The board keeps places in the whole grid, while the caller gets them relative to the
    // section's corner.
    for (std::size_t i = 0; i < words.size(); ++i)
        words[i].place = *sections[section].places[i] - shape.Origin(section);
    return true;
}

void Board::RemoveSection(int section)
{
    // Takes one word off the stack for each place, whichever word that is, so nothing may have
    // been placed after this section.
    for (const auto& place : sections[section].places)
        if (place)
            EraseLastWord();
    sections[section] = {};
}

bool Board::PlaceBest(int section, int index, const PuzzleWord& word, std::span<const GridCell> directions, Dice& dice)
{
    std::vector<Candidate> candidates = HasPlace(word) ? std::vector<Candidate>{{0, word.place + shape.Origin(section)}}
                                                       : Candidates(section, word.letters, directions, dice);
    while (!candidates.empty()) {
        const auto best = std::ranges::max_element(candidates, {}, &Candidate::score);
        // Set before the attempt, so that IsSpoilt takes the word's own letters for its proper
        // place and not for a second one.
        sections[section].places[index] = best->place;
        if (TryWrite(word.letters, best->place))
            return true;
        candidates.erase(best);
    }
    // RemoveSection counts the places, so a word that was not written must not keep one.
    sections[section].places[index].reset();
    return false;
}

std::vector<Board::Candidate> Board::Candidates(int section, std::string_view word,
                                                std::span<const GridCell> directions, Dice& dice) const
{
    const GridView view = ViewOf(section);
    // Drawn once for the word, so that all its candidates are judged alike.
    const int bonus = dice.Below(2) == 0 ? crossingBonus : 0;
    std::vector<Candidate> candidates;
    for (const GridCell step : directions) {
        const auto repeats = static_cast<int>(std::ranges::count_if(
            sections[section].places, [&](const auto& place) { return place && place->Step() == step; }));
        for (int cell = 0; cell < view.side * view.side; ++cell) {
            const GridCell start = view.corner + GridCell{cell % view.side, cell / view.side};
            const Placement place{start, start + step * static_cast<int>(word.size() - 1)};
            // The start lies in the section and the word is straight, so checking its end is
            // enough to keep it inside.
            const auto crossings = view.Contains(place.end) ? Crossings(word, start, step) : std::nullopt;
            if (!crossings)
                continue;
            // With the bonus drawn, a crossing word with one repeated direction and three letters
            // alongside gets 40 - 30 - 12 = -2 before the whim.
            const int merit = (*crossings > 0 ? bonus : 0) - repeats * repeatedDirectionPenalty -
                              Crowding(view, place) * crowdingPenalty;
            candidates.push_back({merit + dice.Below(place.Axis() == WordAxis::DIAGONAL ? diagonalWhim : whim), place});
        }
    }
    return candidates;
}

// Nothing when the word would overwrite a letter, or run along another word so that their bars would merge.
std::optional<int> Board::Crossings(std::string_view word, GridCell start, GridCell step) const
{
    int crossings = 0;
    for (int i = 0; i < std::ssize(word); ++i) {
        const int index = Index(start + step * i);
        if (letters[index] == empty)
            continue;
        // A shared cell needs the same letter and a word on a different line.
        if (letters[index] != word[i] || (lines[index] & LineBit(step)))
            return std::nullopt;
        ++crossings;
    }
    return crossings;
}

int Board::Crowding(const GridView& view, const Placement& place) const
{
    constexpr std::array<GridCell, 4> sides{{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};
    const GridCell step = place.Step();
    int neighbours = 0;
    // Cells that already hold a letter are crossings and do not count as crowding. The word itself
    // is not written yet, so its own letters add nothing.
    for (GridCell cell = place.start; cell != place.end + step; cell = cell + step)
        if (!view.HasLetter(cell))
            for (const GridCell side : sides)
                neighbours += view.HasLetter(cell + side) ? 1 : 0;
    return neighbours;
}

bool Board::HasRoomFor(const PuzzleWord& word) const
{
    // No crossings at all is still room: the optional then holds 0, and only an empty one refuses.
    return word.place.IsWithin({}, shape.Side()) && Crossings(word.letters, word.place.start, word.place.Step());
}

bool Board::TryPlace(const PuzzleWord& word)
{
    return HasRoomFor(word) && TryWrite(word.letters, word.place);
}

bool Board::TryWrite(std::string_view word, const Placement& place)
{
    placed.push_back(place);
    for (int i = 0; i < place.Length(); ++i) {
        letters[Index(place.At(i))] = word[i];
        lines[Index(place.At(i))] |= LineBit(place.Step());
    }
    // Checks only after the whole word is written, since an unwanted word may need several of the
    // new letters.
    for (int i = 0; i < place.Length(); ++i) {
        if (IsSpoilt(place.At(i))) {
            EraseLastWord();
            return false;
        }
    }
    return true;
}

void Board::EraseLastWord()
{
    const Placement place = placed.back();
    placed.pop_back();
    for (int i = 0; i < place.Length(); ++i) {
        const int index = Index(place.At(i));
        // Crossings let no two words share a line in a cell, so this clears just the word's own
        // bit. If a horizontal and a vertical word cross, the bits are 3; taking the vertical one
        // leaves 1, and the letter stays.
        lines[index] ^= LineBit(place.Step());
        if (lines[index] == 0)
            letters[index] = empty;
    }
}

bool Board::IsSpoilt(GridCell cell) const
{
    // A blocked word is allowed where it is part of a placed word.
    for (const Reading& reading : blocked.FindThrough(Whole(), cell))
        if (std::ranges::none_of(placed, [&](const Placement& word) { return LiesInside(reading.place, word); }))
            return true;

    const int index = shape.SectionAt(cell);
    const Section& section = sections[index];
    return std::ranges::any_of(section.finder.FindThrough(ViewOf(index), cell), [&](const Reading& reading) {
        const auto& proper = section.places[reading.word];
        // A word of the section that has no place yet must not appear by chance either.
        return !proper || !LiesInside(reading.place, *proper);
    });
}

std::string Board::Fill(Dice& dice)
{
    constexpr int maxDraws = 1000;
    // An unwanted word is complete only when its last cell is filled, so checking each new letter
    // finds it.
    for (int index = 0; index < std::ssize(letters); ++index) {
        if (letters[index] != empty)
            continue;
        int draws = 0;
        do {
            if (++draws > maxDraws)
                throw std::runtime_error("no letter will do for one of the cells");
            letters[index] = RandomLetter(dice);
        } while (IsSpoilt({index % shape.Side(), index / shape.Side()}));
    }
    return letters;
}

} // namespace qorn::content
