/*
 * Fills the three puzzle tables through one loader, then answers lookups from them. Getters that
 * depend on the mode ask PlayMode at the time of the call, so the same index can give another
 * answer after the mode changes. Lookups go through ElementOrEmpty, which turns a bad index into a
 * shared empty element, and chained lookups rely on this instead of checking at each step.
 * Questions about progress go through Player(), which has an answer even when no player is set. A
 * setup must run before its table has anything to give.
 */
#include "puzzle/TextDataCreator.h"

#include "engine/Guard.h"
#include "platform/Log.h"
#include "puzzle/PuzzleParser.h"
#include "support/Data.h"
#include "support/TextHandler.h"
#include "support/Try.h"

#include <algorithm>

namespace qorn {
namespace {

constexpr int untimedSeconds = 600; // the target where a mode has none
constexpr int flatPrice = 1;        // every cost and reward outside the main puzzle, and for a premium player
constexpr int coordsPerWord = 4;

// Answers no to every question, so that a missing player reads as one who has found, finished and
// bought nothing.
class NewPlayer : public PlayerFacts {
public:
    bool IsPremium() const override { return false; }
    bool IsMainWordFound(int) const override { return false; }
    bool IsMainSectionComplete(int) const override { return false; }
    bool OwnsTrophy(int) const override { return false; }
    bool IsQuickLetterRevealed(int, int) const override { return false; }
};

// The game cannot be played without its puzzles, so it stops when the built-in table is missing or damaged, as it
// does for a missing picture.
template <typename Table>
void Load(std::string_view name, Parsed<Table> (&parse)(std::string_view), PuzzleTablesInAdvance* inAdvance,
          Table& table)
{
    // Keeps the last parse error beyond the callback and is not cleared by a later success. That
    // is how the end of Load can tell that one text was refused before another was accepted.
    std::string fault;
    const Data::Table found = Data::OfferTable(name, [&](std::string_view text) {
        // A result read in advance is used as it is, even when it holds an error; the text is
        // parsed here only when there is no such result.
        std::optional<Parsed<Table>> early = inAdvance ? inAdvance->Take<Table>(text) : std::nullopt;
        Parsed<Table> parsed = early ? std::move(*early) : parse(text);
        // The table is replaced only after a full parse, so a refused text leaves its earlier
        // contents alone.
        if (parsed.table)
            table = std::move(*parsed.table);
        else
            fault = std::move(parsed.error);
        return parsed.table.has_value();
    });
    if (found == Data::Table::Missing)
        throw FatalError(fmt::format("The puzzle table {}.txt is missing from the game's resources.", name));
    if (found == Data::Table::Refused)
        throw FatalError(fmt::format("The puzzle table {}.txt in the game's resources is damaged ({}).", name, fault));
    if (!fault.empty())
        LogWarning("{}: {}", name, fault); // of the download that was refused
}

// The empty element is static, one for each list type, so the returned reference stays valid. For
// a list of int it is 0. Negative indexes are covered too, which InMainModeOnly uses by passing
// -1.
template <typename List>
const typename List::value_type& ElementOrEmpty(const List& list, int index)
{
    static const typename List::value_type empty{};
    return index >= 0 && index < std::ssize(list) ? list[index] : empty;
}

template <typename List>
const typename List::value_type& InMainModeOnly(const List& list, int index)
{
    return ElementOrEmpty(list, PlayMode::comp().IsMain() ? index : -1);
}

int Coordinate(const PuzzleWord& word, int coord)
{
    const auto& [start, end] = word.place;
    // The array lives only until the end of this statement, so the number has to be returned by
    // value; a reference to it would dangle. A coord outside 0 to 3 gives 0.
    return ElementOrEmpty(std::array{start.x, start.y, end.x, end.y}, coord);
}

} // namespace

void TextDataCreator::setupText()
{
    Load(MainSet::table, ParseMainPuzzle, inAdvance, main);
}

void TextDataCreator::setupKidsText()
{
    Load(KidsSet::table, ParseKidsPuzzles, inAdvance, kids);
}

void TextDataCreator::setupGoData()
{
    Load(QuickSet::table, ParseQuickPuzzles, inAdvance, quick);
}

const PlayerFacts& TextDataCreator::Player() const
{
    static const NewPlayer newPlayer;
    return player ? *player : newPlayer;
}

std::span<const PuzzleData> TextDataCreator::Puzzles() const
{
    // Kids mode is tested before go mode here and in getLetter. The two must keep the same order,
    // or words and letters could come from different tables.
    const PlayMode& mode = PlayMode::comp();
    return mode.kidsMode ? kids.sections : mode.goMode ? quick.levels : main.sections;
}

const PuzzleData& TextDataCreator::Puzzle(int puzzle) const
{
    return ElementOrEmpty(Puzzles(), puzzle);
}

const PuzzleWord& TextDataCreator::Word(int puzzle, int wordNum) const
{
    // A missing section has no words, so one bad index in either place ends in the same empty
    // word.
    return ElementOrEmpty(Puzzle(puzzle).words, wordNum);
}

char TextDataCreator::getLetter(int num) const
{
    const PlayMode& mode = PlayMode::comp();
    const std::string& letters = mode.kidsMode ? kids.letters : mode.goMode ? quick.letters : main.letters;
    return num >= 0 && num < std::ssize(letters) ? letters[num] : 'A';
}

const std::string& TextDataCreator::getName(int puzzle) const
{
    // The quick table may hold up to 1000 levels, but those from 500 on get this message in place
    // of their own name.
    if (PlayMode::comp().Current() == PuzzleSet::Quick && puzzle >= QuickSet::levels)
        return Message("comingsoonMess");
    return Puzzle(puzzle).name;
}

// Sets displaydifflag on each call, so a caller must read the flag before asking for another word.
// In the quick set the flag is true for any word that has text, even when all its letters are
// revealed.
std::string TextDataCreator::getDisplayWord(int puzzle, int wordNum)
{
    const PuzzleWord& word = Word(puzzle, wordNum);
    if (PlayMode::comp().Current() != PuzzleSet::Quick) {
        displaydifflag = word.IsMystery();
        return word.display;
    }

    displaydifflag = !word.text.empty();
    std::string shown = word.text;
    // Letter positions count the spaces. With letters 0 and 4 of "AB CD" revealed, the result is
    // "A* *D".
    for (int i = 0; i < std::ssize(shown); ++i)
        if (shown[i] != ' ' && !Player().IsQuickLetterRevealed(wordNum, i))
            shown[i] = '*';
    return shown;
}

int TextDataCreator::getCoords(int puzzle, int coord) const
{
    // Coord 9 is word 2, value 1: the y of its start.
    return Coordinate(Word(puzzle, coord / coordsPerWord), coord % coordsPerWord);
}

int TextDataCreator::GetWordNumInWholePuzzle(int puzzle, int wordNum) const
{
    const bool isMain = PlayMode::comp().IsMain();
    // In the other modes a puzzle past the end has number 0 and never reaches the index check
    // below.
    if (!isMain && puzzle >= std::ssize(Puzzles()))
        return 0;
    Toolbox::Try::CatchIndexOutOfRangeException(isMain ? "2" : "1", Puzzles(), puzzle, false);
    return Puzzle(puzzle).firstwordiswordnumXinwholepuzzle + wordNum;
}

// Takes off the size of each section passed until the number falls inside one. With sections of 5
// and 4 words, number 7 becomes word 2 of the second. A negative number stops at the first section
// and reads as empty text.
const std::string& TextDataCreator::getWordInWholePuzzle(int wordNum) const
{
    static const std::string pastTheEnd = "ERROR";
    for (const PuzzleData& puzzle : Puzzles()) {
        if (wordNum < std::ssize(puzzle.words))
            return ElementOrEmpty(puzzle.words, wordNum).text;
        wordNum -= static_cast<int>(puzzle.words.size());
    }
    return pastTheEnd;
}

int TextDataCreator::GetGoPuzzleSize(int pnum) const
{
    return ElementOrEmpty(quick.sides, pnum);
}

const PuzzleWord& TextDataCreator::SecretWord(int n) const
{
    return InMainModeOnly(main.secretWords, n);
}

int TextDataCreator::getStoryCoords(int n, int coord) const
{
    return Coordinate(SecretWord(n), coord);
}

const PuzzleWord& TextDataCreator::HiddenName(int n) const
{
    return InMainModeOnly(main.names, n);
}

const std::string& TextDataCreator::getNameWord(int n) const
{
    return ElementOrEmpty(main.names, n).text;
}

int TextDataCreator::getNameCoords(int n, int coord) const
{
    return Coordinate(HiddenName(n), coord);
}

const TrophyData& TextDataCreator::Trophy(int n) const
{
    return InMainModeOnly(main.trophies, n);
}

std::string TextDataCreator::getTrophyWordNoSpaces(int n) const
{
    std::string word = Trophy(n).word;
    std::erase(word, PuzzleWord::space);
    return word;
}

std::string TextDataCreator::getTrophyWordToPrint(int n) const
{
    std::string word = Trophy(n).word;
    std::ranges::replace(word, PuzzleWord::space, ' ');
    return word;
}

// The trophy's number is its place in the table, and the first match decides.
int TextDataCreator::IsWordATrophyWord(int wnum) const
{
    const auto found = std::ranges::find(main.trophies, std::optional(wnum), &TrophyData::wordnuminwholepuzzle);
    if (!PlayMode::comp().IsMain() || found == main.trophies.end())
        return -1;
    const int trophy = static_cast<int>(found - main.trophies.begin());
    return Player().OwnsTrophy(trophy) ? -1 : trophy;
}

int TextDataCreator::getTTTime(int puzzle) const
{
    return PlayMode::comp().IsMain() ? ElementOrEmpty(main.targetSeconds, puzzle) : untimedSeconds;
}

int TextDataCreator::Price(std::span<const int> table, int index) const
{
    // The flat price applies before the index is looked at, so it holds for any index. Otherwise
    // an index outside the table costs 0.
    return PlayMode::comp().IsMain() && !Player().IsPremium() ? ElementOrEmpty(table, index) : flatPrice;
}

std::string TextDataCreator::removespaces(std::string_view word)
{
    // Goes through PuzzleWord so that the result follows the same rule as the letters of the
    // stored words.
    return PuzzleWord(word, {}).letters;
}

} // namespace qorn
