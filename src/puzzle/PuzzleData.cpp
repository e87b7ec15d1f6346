/*
 * Works out the geometry of placed words, the four spellings of a word, and the storage of quick
 * levels in one shared string. Placement derives everything from its two end cells, so a caller
 * has to check IsStraight before it relies on the cells between them.
 */
#include "puzzle/PuzzleData.h"

#include "support/TextUtils.h"

#include <algorithm>
#include <cstdlib>

namespace qorn {
namespace {

int Sign(int value)
{
    return (value > 0) - (value < 0);
}

std::string PictureName(int section, int sectionsAcross)
{
    return static_cast<char>('A' + section % sectionsAcross) + std::to_string(section / sectionsAcross + 1);
}

} // namespace

WordAxis Placement::Axis() const
{
    // A single cell counts as vertical.
    if (start.x == end.x)
        return WordAxis::VERTICAL;
    return start.y == end.y ? WordAxis::HORIZONTAL : WordAxis::DIAGONAL;
}

bool Placement::IsStraight() const
{
    // From (0,0) to (3,1) the length is 4 and the step (1,1), so the walk ends at (3,3) and the
    // test fails.
    return At(Length() - 1) == end;
}

int Placement::Length() const
{
    return std::max(std::abs(end.x - start.x), std::abs(end.y - start.y)) + 1;
}

GridCell Placement::Step() const
{
    return {Sign(end.x - start.x), Sign(end.y - start.y)};
}

bool Placement::IsWithin(GridCell corner, int side) const
{
    const auto inside = [&](GridCell cell) {
        return cell.x >= corner.x && cell.x < corner.x + side && cell.y >= corner.y && cell.y < corner.y + side;
    };
    return inside(start) && inside(end);
}

PuzzleWord::PuzzleWord(std::string_view asWritten, Placement where) : written(asWritten), place(where)
{
    for (const char character : written) {
        const char plain = character == space ? ' ' : ToUpper(character);
        text += plain;
        if (character != space)
            letters += plain;
        // A mystery letter adds two characters to display but one to text; IsMystery relies on
        // that difference.
        if (ToUpper(character) != character)
            display += "- ";
        else
            display += plain;
    }
}

void QuickPuzzles::Add(PuzzleData level, int side, std::string_view grid)
{
    // The padding starts each level at a multiple of lettersPerLevel. The grid must not be longer
    // than that, or the subtraction wraps round.
    letters.append(grid).append(QuickSet::lettersPerLevel - grid.size(), 'A');
    sides.push_back(side);
    levels.push_back(std::move(level));
}

std::string_view QuickPuzzles::LettersOf(int level) const
{
    return std::string_view(letters).substr(level * QuickSet::lettersPerLevel, sides[level] * sides[level]);
}

std::string MainPictureName(int section)
{
    return PictureName(section, MainSet::sectionsAcross);
}

std::string KidsPictureName(int puzzle)
{
    return 'K' + PictureName(puzzle, KidsSet::sectionsAcross);
}

} // namespace qorn
