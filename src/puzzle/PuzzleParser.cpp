/*
 * Turns the text of a puzzle table into plain values, or into a message about the first fault met.
 * Table cuts the text into lines and hands out rows by tag, Row reads and checks single cells, and
 * Square compares a word with the letters of the grid. ReadMain, ReadKids and ReadQuick build
 * their results from these, and a Malformed thrown below them ends in Parse, which makes it the
 * error of a Parsed. PuzzleTablesInAdvance runs the same three parsers ahead of need and holds the
 * results until Take.
 */
#include "puzzle/PuzzleParser.h"

#include "platform/Concurrent.h"
#include "support/TextUtils.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <span>

namespace qorn {
namespace {

constexpr int namesPerRow = 10;
constexpr int mostPerSection = 1'000'000; // of a time, a cost or a reward, so that no sum of them can overflow

// Unwinds the reading of a table. It never leaves this file.
struct Malformed {
    std::string why;
};

// One line of a table, cut into cells. Cell 0 is its tag.
class Row {
public:
    // The cells are views into the table's text, which has to outlive the row. The index counts
    // from 0 among the rows with the same tag and serves only for messages.
    Row(std::string_view line, int index) : cells(Cells(line)), index(index) {}

    [[noreturn]] void Fail(std::string_view why) const
    {
        throw Malformed{fmt::format("{} row {}: {}", cells.front(), index, why)};
    }

    std::string_view Text(int cell) const
    {
        if (cell >= std::ssize(cells))
            Fail(fmt::format("cell {} is missing", cell));
        return cells[cell];
    }

    int Number(int cell) const { return ParseInt(Text(cell)).value_or(0); }

    // Text that is not a number counts as 0, so it fails a range that starts at 1 but passes one
    // that starts at 0.
    int Number(int cell, int least, int most) const
    {
        const int number = Number(cell);
        if (number < least || number > most)
            Fail(fmt::format("\"{}\" is not from {} to {}", Text(cell), least, most));
        return number;
    }

    std::string_view Letters(int count) const
    {
        const std::string_view letters = Text(1);
        if (std::ssize(letters) != count || !std::ranges::all_of(letters, [](char c) { return c >= 'A' && c <= 'Z'; }))
            Fail(fmt::format("it needs {} letters from A to Z", count));
        return letters;
    }

    // The column and row of the first letter, then those of the last: "3,4,7,4" is a word of five
    // letters along row 4. A part that is not a number becomes 0, and it is left to Square::Spells
    // to find that the word does not lie there.
    Placement Coordinates(int cell) const
    {
        const auto parts = Split(Text(cell), ",", EmptyPieces::Drop);
        if (parts.size() != 4)
            Fail(fmt::format("\"{}\" is not four coordinates", Text(cell)));
        const auto number = [&](int part) { return ParseInt(parts[part]).value_or(0); };
        return {{number(0), number(1)}, {number(2), number(3)}};
    }

private:
    std::vector<std::string_view> cells;
    int index;
};

// A table's lines, cut once; each kind of row is then picked out by its tag.
class Table {
public:
    // A byte order mark left in place would keep the first line from beginning with its tag.
    explicit Table(std::string_view text) : lines(Kestrune::TextUtils::Lines(WithoutByteOrderMark(text))) {}

    std::vector<Row> Rows(std::string_view tag, int least, int most) const
    {
        std::vector<Row> rows;
        // A tag is matched as a prefix, so no tag may be the beginning of another. STORYCOORDS is
        // not picked up as COORDS, because it only ends that way.
        for (const std::string_view line : lines)
            if (line.starts_with(tag))
                rows.emplace_back(line, static_cast<int>(rows.size()));
        if (std::ssize(rows) < least || std::ssize(rows) > most)
            throw Malformed{fmt::format("{} rows are tagged {}: too {}", rows.size(), tag,
                                        std::ssize(rows) < least ? "few" : "many")};
        return rows;
    }

    std::vector<Row> Rows(std::string_view tag, int count) const { return Rows(tag, count, count); }

    // When a tag occurs several times, the last row counts; when it is absent, the table is
    // malformed.
    Row LastRow(std::string_view tag) const { return Rows(tag, 1, std::numeric_limits<int>::max()).back(); }

private:
    std::vector<std::string_view> lines;
};

// The square of letters in which a word's coordinates count.
struct Square {
    std::string_view letters;
    int stride;
    GridCell corner;
    int side;

    bool Spells(const PuzzleWord& word) const
    {
        const Placement& place = word.place;
        // These tests must come before the loop, which indexes both strings without a check: the
        // first keeps the cells inside the square, and the last keeps i inside the word.
        if (!place.IsWithin({}, side) || !place.IsStraight() || place.Length() != std::ssize(word.letters))
            return false;
        for (int i = 0; i < place.Length(); ++i) {
            const GridCell cell = corner + place.At(i);
            // With rows of 100 letters and a corner at (20,10), the cell (3,2) of the square is
            // letter 12 * 100 + 23 = 1223.
            if (letters[cell.y * stride + cell.x] != word.letters[i])
                return false;
        }
        return true;
    }
};

// The cell is that of the coordinates, since the word may stand in another column of its own row.
// Spaces do not count towards the least length.
PuzzleWord ReadWord(std::string_view written, const Row& coordinates, int cell, const Square& square)
{
    PuzzleWord word(written, coordinates.Coordinates(cell));
    if (std::ssize(word.letters) < minWordLength)
        coordinates.Fail(fmt::format("{} is too short", written));
    if (!square.Spells(word))
        coordinates.Fail(fmt::format("{} does not lie at {}", written, coordinates.Text(cell)));
    return word;
}

PuzzleData ReadPuzzle(const Row& words, const Row& coordinates, int maxWords, const Square& square)
{
    PuzzleData puzzle{.name = std::string(words.Text(2))};
    // The count is checked before it is used to reserve memory or to find cells.
    const int count = words.Number(1, 1, maxWords);
    puzzle.words.reserve(count);
    for (int i = 0; i < count; ++i)
        puzzle.words.push_back(ReadWord(words.Text(3 + i), coordinates, 1 + i, square));
    return puzzle;
}

std::string ReadGrid(const Table& table, int side)
{
    std::string letters;
    for (const Row& row : table.Rows("GRIDLINE", side))
        letters += row.Letters(side);
    return letters;
}

// Row i of WORDDATA and row i of COORDS both describe section i, so the order of the rows in the
// table matters.
std::vector<PuzzleData> ReadSections(const Table& table, std::string_view letters, GridShape shape, int totalWords)
{
    const auto words = table.Rows("WORDDATA", shape.Sections());
    const auto coordinates = table.Rows("COORDS", shape.Sections());
    std::vector<PuzzleData> sections;
    int wordsSoFar = 0;
    for (int i = 0; i < shape.Sections(); ++i) {
        const Square square{letters, shape.Side(), shape.Origin(i), shape.sectionSide};
        PuzzleData& section =
            sections.emplace_back(ReadPuzzle(words[i], coordinates[i], MainSet::maxSectionWords, square));
        // Sections of 5, 7 and 6 words start at 0, 5 and 12. The reference to the section holds
        // only until the next one is added to the vector.
        section.firstwordiswordnumXinwholepuzzle = wordsSoFar;
        wordsSoFar += static_cast<int>(section.words.size());
    }
    // Each row may hold any count within its limit, so only the sum shows whether the whole puzzle
    // has the number of words that it should.
    if (wordsSoFar != totalWords)
        throw Malformed{fmt::format("the WORDDATA rows hold {} words, not {}", wordsSoFar, totalWords)};
    return sections;
}

std::vector<PuzzleWord> ReadSecretWords(const Table& table, const Square& grid)
{
    const Row words = table.LastRow("STORYDATA");
    const Row coordinates = table.LastRow("STORYCOORDS");
    std::vector<PuzzleWord> message;
    message.reserve(MainSet::secretWords);
    // Upper case removes the marks of mystery letters, so none of these words is a mystery. The
    // words start in cell 2 and their places in cell 1.
    for (int i = 0; i < MainSet::secretWords; ++i)
        message.push_back(ReadWord(ToUpper(words.Text(2 + i)), coordinates, 1 + i, grid));
    return message;
}

std::vector<PuzzleWord> ReadNames(const Table& table, const Square& grid)
{
    const auto words = table.Rows("TENNAMES", MainSet::names / namesPerRow);
    const auto coordinates = table.Rows("TENCOORDS", MainSet::names / namesPerRow);
    std::vector<PuzzleWord> names;
    for (std::size_t row = 0; row < words.size(); ++row)
        for (int cell = 1; cell <= namesPerRow; ++cell)
            names.push_back(ReadWord(ToUpper(words[row].Text(cell)), coordinates[row], cell, grid));
    return names;
}

TrophyData ReadTrophy(const Row& row, std::span<const PuzzleData> sections)
{
    // The range of puzzlenum is what allows it to index the sections below.
    TrophyData trophy{.collectionnum = row.Number(1),
                      .collectionname = std::string(row.Text(2)),
                      .puzzlenum = row.Number(3, 0, MainSet::sections - 1),
                      .word = std::string(row.Text(7))};
    const PuzzleData& section = sections[trophy.puzzlenum];
    // A match at index 3 of a section that starts at 40 gives 43. If the section holds the word
    // twice, the later one is kept. The section's words are put in upper case for the comparison
    // but the trophy's is not, so it has to be in upper case in the table.
    for (int i = 0; i < std::ssize(section.words); ++i)
        if (ToUpper(section.words[i].written) == trophy.word)
            trophy.wordnuminwholepuzzle = section.firstwordiswordnumXinwholepuzzle + i;
    return trophy;
}

// One number for each section, laid out like the map.
std::array<int, MainSet::sections> ReadMap(const Table& table, std::string_view tag)
{
    const auto rows = table.Rows(tag, MainSet::sectionsAcross);
    std::array<int, MainSet::sections> numbers{};
    // With 19 sections across, section 20 is in row 1, cell 2, as cell 0 holds the tag.
    for (int i = 0; i < MainSet::sections; ++i)
        numbers[i] = rows[i / MainSet::sectionsAcross].Number(1 + i % MainSet::sectionsAcross, 0, mostPerSection);
    return numbers;
}

MainPuzzle ReadMain(std::string_view text)
{
    const Table table(text);
    MainPuzzle puzzle{.letters = ReadGrid(table, MainSet::side)};
    // This square views the letters inside the puzzle, so they must be complete before it is made
    // and stay unchanged while words are read.
    const Square grid{puzzle.letters, MainSet::side, {}, MainSet::side};
    puzzle.sections = ReadSections(table, puzzle.letters, MainSet::shape, MainSet::sectionWords);
    puzzle.secretWords = ReadSecretWords(table, grid);
    puzzle.names = ReadNames(table, grid);
    // Trophies look up their words in the sections, which must therefore be read first.
    for (const Row& row : table.Rows("TROPHYDATA", MainSet::trophies))
        puzzle.trophies.push_back(ReadTrophy(row, puzzle.sections));
    puzzle.targetSeconds = ReadMap(table, "PUZZLETIME");
    puzzle.tokenCosts = ReadMap(table, "TOKENCOST");
    puzzle.sectionRewards = ReadMap(table, "SECTIONREWARDS");
    const Row questRewards = table.LastRow("QUESTREWARDS");
    for (int i = 0; i < MainSet::questRewards; ++i)
        puzzle.questRewards[i] = questRewards.Number(1 + i, 0, mostPerSection);
    return puzzle;
}

KidsPuzzles ReadKids(std::string_view text)
{
    const Table table(text);
    KidsPuzzles puzzles{.letters = ReadGrid(table, KidsSet::side)};
    puzzles.sections = ReadSections(table, puzzles.letters, KidsSet::shape, KidsSet::words);
    return puzzles;
}

QuickPuzzles ReadQuick(std::string_view text)
{
    const Table table(text);
    // The number of PUZZLESIZE rows sets the number of levels, and the other three tags must then
    // have exactly as many.
    const auto sizes = table.Rows("PUZZLESIZE", QuickSet::levels, QuickSet::capacity);
    const int count = static_cast<int>(sizes.size());
    const auto grids = table.Rows("LETTERGRID", count);
    const auto words = table.Rows("WORDDATA", count);
    const auto coordinates = table.Rows("COORDS", count);

    QuickPuzzles puzzles;
    for (int i = 0; i < count; ++i) {
        const int side = sizes[i].Number(1, QuickSet::minSide, QuickSet::maxSide);
        // The side has passed its range by now, so it decides how many letters the row must hold.
        // The view lasts as long as the table's text, and Add copies from it.
        const std::string_view letters = grids[i].Letters(side * side);
        PuzzleData level = ReadPuzzle(words[i], coordinates[i], QuickSet::maxWords, {letters, side, {}, side});
        // Spaces count here, unlike in the least length: "ICE CREAM" is 9 long.
        for (const PuzzleWord& word : level.words)
            if (std::ssize(word.text) > QuickSet::maxWordLength)
                words[i].Fail(fmt::format("{} is too long", word.written));
        puzzles.Add(std::move(level), side, letters);
    }
    return puzzles;
}

// The parameter hides the class Table within this function. Only Malformed becomes an error
// message; any other exception, such as a lack of memory, passes through to the caller. The result
// holds its own strings, so the text may go afterwards.
template <typename Table>
Parsed<Table> Parse(Table (&read)(std::string_view), std::string_view text)
{
    try {
        return {.table = read(text)};
    } catch (Malformed& malformed) {
        return {.error = std::move(malformed.why)};
    }
}

} // namespace

Parsed<MainPuzzle> ParseMainPuzzle(std::string_view text)
{
    return Parse(ReadMain, text);
}

Parsed<KidsPuzzles> ParseKidsPuzzles(std::string_view text)
{
    return Parse(ReadKids, text);
}

Parsed<QuickPuzzles> ParseQuickPuzzles(std::string_view text)
{
    return Parse(ReadQuick, text);
}

PuzzleTablesInAdvance::PuzzleTablesInAdvance(std::optional<std::string> mainText, std::optional<std::string> kidsText,
                                             std::optional<std::string> quickText)
{
    // The text moves into its slot before the reading starts, because the thread parses it there
    // and Take compares it later. An absent text leaves the slot empty, and Take then gives
    // nothing.
    const auto keep = [](std::optional<std::string>& text, auto& early) {
        if (text)
            early.emplace().text = std::move(*text);
    };
    keep(mainText, main);
    keep(kidsText, kids);
    keep(quickText, quick);
    // One thread for all three: starting one can hold up its caller for a millisecond or more, and the three are
    // read long before the splash has been drawn. Without a thread, they are read when the first is wanted.
    reading = StartConcurrently([this] {
        // An exception here skips the tables that follow, but those already parsed keep their
        // results.
        if (main)
            main->parsed = ParseMainPuzzle(main->text);
        if (kids)
            kids->parsed = ParseKidsPuzzles(kids->text);
        if (quick)
            quick->parsed = ParseQuickPuzzles(quick->text);
    });
}

// The thread must not outlive what it fills. Tables left to be read on this thread are not read now.
PuzzleTablesInAdvance::~PuzzleTablesInAdvance()
{
    // Waiting for a deferred reading would run it here, only to throw the results away. The wait
    // of zero seconds merely asks which kind it is.
    if (reading.valid() && reading.wait_for(std::chrono::seconds{0}) != std::future_status::deferred)
        reading.wait();
}

// A table that could not be read in advance, for want of memory say, is read again by whoever wants it.
void PuzzleTablesInAdvance::WaitForReading()
{
    // The future is no longer valid once its result has been fetched, so only the first Take
    // waits.
    if (!reading.valid())
        return;
    try {
        // A deferred reading runs now, on the calling thread. If it throws, the slots it did not
        // fill have no parsed result, and Take returns nothing for them.
        reading.get();
    } catch (const std::exception&) {
    }
}

} // namespace qorn
