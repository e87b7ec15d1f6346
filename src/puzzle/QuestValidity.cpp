// Whether enough of the main puzzle is left for a quest to be beaten.
#include "puzzle/TextDataCreator.h"

namespace qorn {
namespace {

// Only beginsAndEnds looks for this subtype. The begins and ends tests compare the subtype with
// the word's letter as it stands.
constexpr std::string_view anyLetter = "?";

// Calls the test with 0 to size - 1, so callers add their own base number. A size of 0 counts
// nothing.
int CountIf(int size, auto&& test)
{
    int count = 0;
    for (int i = 0; i < size; ++i)
        count += test(i) ? 1 : 0;
    return count;
}

// Counts what the player has still to find, finish or win in the main puzzle. It keeps references
// only, so it must not outlive the puzzle or the player facts it was built from.
class Remaining {
public:
    Remaining(const MainPuzzle& puzzle, const PlayerFacts& player) : puzzle(puzzle), player(player) {}

    // Section words and secret words alike.
    int Words(auto&& test) const
    {
        // Secret words carry no first number of their own, so their numbering starts at 4940,
        // while a section brings its own. A wrong base would read other words' found flags.
        int count = Unfound(puzzle.secretWords, MainSet::sectionWords, test);
        for (const PuzzleData& section : puzzle.sections)
            count += Unfound(section.words, section.firstwordiswordnumXinwholepuzzle, test);
        return count;
    }

    int WordsAlong(WordAxis axis) const
    {
        return Words([axis](const PuzzleWord& word) { return word.place.Axis() == axis; });
    }

    int SecretWords() const
    {
        return CountIf(MainSet::secretWords, [&](int n) { return !player.IsMainWordFound(MainSet::sectionWords + n); });
    }

    // Walks section numbers from `first` in strides of `step`. Row 2 is 38, 39 and on to 56 with
    // step 1. Column 2 is 2, 21, 40 and on to 344 with step 19.
    int Sections(int first = 0, int step = 1, int count = MainSet::sections) const
    {
        return CountIf(count, [&](int i) { return !player.IsMainSectionComplete(first + i * step); });
    }

    int SectionsInRow(int row) const { return Sections(row * MainSet::sectionsAcross, 1, MainSet::sectionsAcross); }
    int SectionsInColumn(int column) const
    {
        return Sections(column, MainSet::sectionsAcross, MainSet::sectionsAcross);
    }

    int Trophies(int first = 0, int count = MainSet::trophies) const
    {
        return CountIf(count, [&](int i) { return !player.OwnsTrophy(first + i); });
    }

    // A set counts as left while at least one of its three trophies is not owned. Set 4 asks about
    // trophies 12 to 14.
    int TrophySets() const
    {
        return CountIf(MainSet::trophySets,
                       [&](int set) { return Trophies(set * MainSet::trophiesPerSet, MainSet::trophiesPerSet) > 0; });
    }

private:
    int Unfound(const std::vector<PuzzleWord>& words, int firstNumber, auto&& test) const
    {
        return CountIf(static_cast<int>(words.size()),
                       [&](int i) { return test(words[i]) && !player.IsMainWordFound(firstNumber + i); });
    }

    const MainPuzzle& puzzle;
    const PlayerFacts& player;
};

} // namespace

// What `required` means depends on the quest: a count for most, a word number for FINDTHEWORDXXX,
// a section number for COMPLETEXXXPUZZLE, and nothing for the row and column quests. The main
// puzzle is judged whatever the play mode is. An empty subtype matches no letter.
bool TextDataCreator::checkValidQuest(QuestType qt, int required, std::string_view subtype) const
{
    // The last row and the last column share the number 18, because the grid has as many sections
    // down as across.
    constexpr int lastLine = MainSet::sectionsAcross - 1;
    const Remaining left(main, Player());
    const auto isWanted = [&](char letter) { return subtype.starts_with(letter); };
    const auto begins = [&](const PuzzleWord& word) { return isWanted(word.letters.front()); };
    const auto ends = [&](const PuzzleWord& word) { return isWanted(word.letters.back()); };
    const auto beginsAndEnds = [&](const PuzzleWord& word) {
        return word.letters.front() == word.letters.back() && (subtype.starts_with(anyLetter) || begins(word));
    };

    using enum QuestType;
    switch (qt) {
    // The INAROW quests are judged by the same total as the plain ones; the order of finding plays
    // no part here.
    case FINDXHORIZONTAL:
    case FINDXHORIZONTALINAROW: return left.WordsAlong(WordAxis::HORIZONTAL) >= required;
    case FINDXVERTICAL:
    case FINDXVERTICALINAROW: return left.WordsAlong(WordAxis::VERTICAL) >= required;
    case FINDXDIAGONAL:
    case FINDXDIAGONALINAROW: return left.WordsAlong(WordAxis::DIAGONAL) >= required;
    case FINDWORDBEGINNINGWITH: return left.Words(begins) >= required;
    case FINDWORDENDINGWITH: return left.Words(ends) >= required;
    case FINDWORDSTARTANDENDWITH: return left.Words(beginsAndEnds) >= required;
    case COMPLETETHEMEDSECTION: return left.Sections() >= required;
    case FINDSECRETMESSAGEWORD: return left.SecretWords() >= required;
    case FINDATROPHY: return left.Trophies() >= required;
    case COMPLETEATROPHYSET: return left.TrophySets() >= required;
    // The range is tested before the player is asked, so a number outside the table gives false
    // and is never looked up. The range runs to 4999 and so takes in the secret words.
    case FINDTHEWORDXXX: return required >= 0 && required < MainSet::words && !Player().IsMainWordFound(required);
    case USEGOLDENFRAME: return !Player().IsPremium() && left.Sections() >= required;
    case COMPLETEXXXPUZZLE:
        return required >= 0 && required < MainSet::sections && !Player().IsMainSectionComplete(required);
    // One unfinished section in the line is enough, and `required` is not read.
    case COMPLETETOPROW: return left.SectionsInRow(0) > 0;
    case COMPLETEBOTTOMROW: return left.SectionsInRow(lastLine) > 0;
    case COMPLETELEFTCOLUMN: return left.SectionsInColumn(0) > 0;
    case COMPLETERIGHTCOLUMN: return left.SectionsInColumn(lastLine) > 0;
    // Quests without a case above do not depend on these counts and pass.
    default: return true;
    }
}

} // namespace qorn
