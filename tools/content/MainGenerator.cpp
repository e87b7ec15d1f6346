/*
 * Composes each section's words on one shared board, masks some of them, then hides the secret
 * words and names, and fills the rest. Trial changes go into the puzzle itself, are measured at
 * the windows they touch, and are undone or overwritten when they do not fit. The running tallies
 * of word uses, labels and mysteries must therefore be updated only for what is kept. All choices
 * come from one set of dice, so even the order of calls is part of the result.
 */
#include "content/MainGenerator.h"

#include "content/Composer.h"
#include "content/Economy.h"
#include "content/ThemeMap.h"
#include "content/Windows.h"
#include "puzzle/WordLayout.h"
#include "support/TextUtils.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace qorn::content {
namespace {

constexpr GridShape shape = MainSet::shape;
constexpr int fewerWords = MainSet::sectionWords / MainSet::sections; // the other sections have one more
constexpr int minMysteryLength = 5;
constexpr int triesPerSection = 2000; // for a secret word or a name

// Hides about a third of the letters: never the first, and never two together. A short word keeps its last letter too,
// or what is left would read as another word.
PuzzleWord Masked(const PuzzleWord& word, Dice& dice)
{
    std::string written = word.written;
    const int length = static_cast<int>(written.size());
    // The bound is for the last letter, whose right neighbour does not exist. The left one does,
    // since the caller tests i > 0 first.
    const auto isHidden = [&](int i) { return i < length && written[i] != word.written[i]; };
    // Two letters of 5, 6 or 7, three of 8. Any shuffle reaches this: each hidden letter rules out
    // at most itself and two neighbours, so the 7 candidates in a word of 8 always yield 3.
    int toHide = (length + 1) / 3;
    for (const int i : dice.Shuffled(length)) {
        if (toHide > 0 && i > 0 && (i < length - 1 || length >= minMysteryLength) && !isHidden(i - 1) &&
            !isHidden(i + 1)) {
            // Lower case is the mark of a hidden letter. The board keeps the real one.
            written[i] = ToLower(written[i]);
            --toHide;
        }
    }
    return {written, word.place};
}

// Whether the visible letters fit just one of the theme's words, counting those that were not
// chosen for the section. "SHoRe" fits both SHORE and SHARE, so it is refused. Words of another
// length never match, and the count includes the answer itself.
bool HasOneAnswer(const PuzzleWord& mystery, const Theme& theme)
{
    const auto agrees = [](char shown, char letter) { return shown == letter || shown != ToUpper(shown); };
    return std::ranges::count_if(theme.words, [&](const ThemeWord& word) {
               return std::ranges::equal(mystery.written, word.written, agrees);
           }) == 1;
}

bool IsLessonSection(int section)
{
    return section == MainSet::firstSection || section == MysteryLesson::section;
}

// Serves for one puzzle only, since Generate moves the result out.
class MainGenerator {
public:
    MainGenerator(const Sources& sources, std::span<const Theme* const> themes, const WordFinder& blocked, Dice& dice)
        : sources(sources), themes(themes), dice(dice), board(shape, blocked)
    {
    }

    MainPuzzle Generate()
    {
        ComposeSections();
        // Masking waits until all sections are composed, because a window can show words of
        // several sections and the labels are measured together.
        for (const int section : NearestFirst())
            MaskMysteryWords(section);
        HideSecretMessage();
        HideNames();
        // The filler takes the cells that are left, so every word must be on the board by now.
        puzzle.letters = board.Fill(dice);
        AddTrophies();
        // Has to follow the masking, as a mystery word adds to its section's target time.
        SetTimesCostsAndRewards(puzzle);
        return std::move(puzzle);
    }

private:
    // The sections that every player sees get first pick.
    std::vector<int> NearestFirst()
    {
        std::vector<int> order = dice.Shuffled(MainSet::sections);
        // The sort must be stable: it keeps the shuffled order among sections at the same
        // distance, and gives the same result with every library.
        std::ranges::stable_sort(order, {},
                                 [](int section) { return IsLessonSection(section) ? 0 : DistanceFromStart(section); });
        return order;
    }

    // The themes with the shortest words get the longer lists.
    std::vector<int> WordCounts()
    {
        // The average length of a theme's words in hundredths of a letter, to stay with integers:
        // 50 words with 312 letters give 624. The theme must have words. The lesson section gets
        // 0, which puts it first in line for a longer list.
        const auto bulk = [&](int section) {
            std::size_t letters = 0;
            for (const ThemeWord& word : themes[section]->words)
                letters += word.written.size();
            return section == MysteryLesson::section ? 0 : letters * 100 / themes[section]->words.size();
        };
        std::vector<int> order = dice.Shuffled(MainSet::sections);
        std::ranges::stable_sort(order, {}, bulk);
        std::vector<int> counts(MainSet::sections, fewerWords);
        // Hands out the remainder of the division: were there 73 words for 10 sections, three
        // would get 8 and seven 7.
        for (int i = 0; i < MainSet::sectionWords % MainSet::sections; ++i)
            ++counts[order[i]];
        return counts;
    }

    void ComposeSections()
    {
        // Required words are spoken for from the outset.
        puzzle.sections.resize(MainSet::sections);
        // The places are still empty; only the letters matter here. They count as uses and stand
        // in their sections, so a section composed earlier cannot take a word that a later
        // neighbour requires.
        for (int section = 0; section < MainSet::sections; ++section)
            for (const ThemeWord& word : themes[section]->words)
                if (word.required)
                    ++uses[puzzle.sections[section].words.emplace_back(word.written, Placement{}).letters];

        // Both this and NearestFirst draw from the dice, so their order must stay.
        const std::vector<int> counts = WordCounts();
        for (const int section : NearestFirst())
            ComposeSection(section, counts[section]);
    }

    // Lays out one section and books its words. `count` includes the required ones.
    void ComposeSection(int section, int count)
    {
        Recipe recipe{.words = count, .allows = [&](const PuzzleWord& word) { return IsFree(word, section); }};
        // The candidate is written into the puzzle because ListsFit reads the lists from there. A
        // refused one needs no undoing: the next candidate, or the final result, replaces it.
        recipe.accepts = [&](const std::vector<PuzzleWord>& words) {
            puzzle.sections[section].words = words;
            return ListsFit(WindowsOverlapping(section));
        };
        if (section == MainSet::firstSection)
            recipe.directions = readingDirections;
        if (section == MysteryLesson::section)
            recipe.fixedWord.emplace(MysteryLesson::word, MysteryLesson::place);

        // Lifts the reservation, or the required words would be counted twice when the whole list
        // is booked below. It must come before Compose, whose callbacks replace this list.
        for (const PuzzleWord& reserved : puzzle.sections[section].words)
            --uses[reserved.letters];
        PuzzleData composed = Compose(*themes[section], recipe, board, section, dice);
        for (const PuzzleWord& word : composed.words) {
            ++uses[word.letters];
            // The list works in cells of the whole grid, the section's words in cells of their own
            // section.
            wordList.Add({word.written, word.place + shape.Origin(section)});
        }
        puzzle.sections[section] = std::move(composed);
    }

    // Neighbours that are not composed yet hold just their required words, so the clash test works
    // in either order.
    bool IsFree(const PuzzleWord& word, int section)
    {
        for (const int neighbour : Neighbours(section))
            for (const PuzzleWord& other : puzzle.sections[neighbour].words)
                if (Clash(word.letters, other.letters))
                    return false;
        return uses[word.letters] < maxUsesOfAWord && !IsAchievementWord(word.letters);
    }

    // Whether the labels keep clear of one another at each of these positions, as the puzzle now stands.
    bool ListsFit(const std::vector<GridCell>& windows) const
    {
        return std::ranges::all_of(
            windows, [&](GridCell window) { return FitsWordList(WordsAt(puzzle, window), NominalWidth); });
    }

    // The theme's best words are the easiest to guess, so they are the ones that are masked.
    void MaskMysteryWords(int section)
    {
        if (section == MainSet::firstSection)
            return;
        const int most = DistanceFromStart(section) <= 2 ? 2 : 3;
        // One or two words up to distance 2, one to three beyond it, and a fixed number in the
        // lesson section. This is a goal, not a promise: if too few words can be masked, the
        // section has fewer.
        int wanted = section == MysteryLesson::section ? MysteryLesson::mysteryWords : 1 + dice.Below(most);
        for (const ThemeWord& source : themes[section]->words) {
            // The lesson's word is let through even if it is required or short.
            const bool isLesson = section == MysteryLesson::section && source.written == MysteryLesson::word;
            const bool suits = !source.required && std::ssize(source.written) >= minMysteryLength &&
                               source.written.find(PuzzleWord::space) == std::string::npos;
            // TryMask stands last because it draws from the dice; once enough words are masked, no
            // more draws are made.
            if (wanted > 0 && (isLesson || suits) && TryMask(section, source.written))
                --wanted;
        }
    }

    bool TryMask(int section, std::string_view written)
    {
        std::vector<PuzzleWord>& words = puzzle.sections[section].words;
        // The theme has more words than the section uses, so not finding one is ordinary.
        const auto word = std::ranges::find(words, written, &PuzzleWord::written);
        if (word == words.end())
            return false;
        const Placement place = word->place + shape.Origin(section);
        // The masked word takes its place in the list before the tests, since they measure the
        // list as it stands. `plain` keeps the original for the way back.
        const PuzzleWord plain = std::exchange(*word, Masked(*word, dice));
        // The count of mysteries in view must be below the limit, not at it, as this word is not
        // in the tally yet.
        if (HasOneAnswer(*word, *themes[section]) && mysteries.MostAlongside(place) < maxMysteryWordsInView &&
            FitsOnScreen(words) && ListsFit(WindowsShowing(place))) {
            mysteries.Add(place);
            return true;
        }
        *word = plain;
        // Each word gets one attempt; no other choice of hidden letters is tried.
        return false;
    }

    // No two start in neighbouring sections. Every other one crosses a border, and is seen only by scrolling.
    void HideSecretMessage()
    {
        std::vector<int> homes = dice.Shuffled(MainSet::sections);
        for (const std::string& written : sources.secretMessage) {
            // True when one, three or five words are already hidden, so the second, fourth and
            // sixth cross a border.
            const bool acrossBorder = puzzle.secretWords.size() % 2 == 1;
            const PuzzleWord word = Hide(written, homes, acrossBorder, wordList,
                                         [&](const PuzzleWord& secret) { return SuitsSecretWord(secret); });
            // Hide has already struck off the home itself; its neighbours go here. This shrinks
            // the choice quickly, and Hide throws when no home is left.
            for (const int neighbour : Neighbours(shape.SectionAt(word.place.start)))
                std::erase(homes, neighbour);
            puzzle.secretWords.push_back(word);
        }
    }

    bool SuitsSecretWord(const PuzzleWord& word)
    {
        const int first = shape.SectionAt(word.place.start);
        const int last = shape.SectionAt(word.place.end);
        if (IsLessonSection(first) || IsLessonSection(last))
            return false;
        // Added just for the measuring, so that WordsAt sees it, and taken out again whatever the
        // outcome. Hide's caller adds it for good.
        puzzle.secretWords.push_back(word);
        const bool fits = ListsFit(WindowsShowing(word.place)) &&
                          FitsTitlePreview(WordsAt(puzzle, shape.Origin(first)), NominalWidth);
        puzzle.secretWords.pop_back();
        return fits;
    }

    // The sections take turns, so each holds about as many as the next.
    void HideNames()
    {
        std::vector<int> homes;
        // Each round offers every section once. Two rounds are spare, as a home without room is
        // passed over: 100 names in 40 sections would get 2 + 2 rounds.
        for (int i = 0; i < MainSet::names / MainSet::sections + 2; ++i)
            std::ranges::copy(dice.Shuffled(MainSet::sections), std::back_inserter(homes));

        Listing nameList(maxNamesInView);
        for (const std::string& name : sources.names) {
            // Of every five names the first two cross a border and the other three stay within one
            // section.
            const bool acrossBorder = puzzle.names.size() % 5 < 2;
            puzzle.names.push_back(Hide(name, homes, acrossBorder, nameList, [](const PuzzleWord&) { return true; }));
        }
    }

    // Places a word in the first of `homes` that has room for it, and strikes that one off.
    PuzzleWord Hide(const std::string& written, std::vector<int>& homes, bool acrossBorder, Listing& list,
                    const std::function<bool(const PuzzleWord&)>& suits)
    {
        PuzzleWord word(written, {});
        for (auto home = homes.begin(); home != homes.end(); ++home) {
            for (int tries = 0; tries < triesPerSection; ++tries) {
                word.place = RandomPlace(*home, static_cast<int>(word.letters.size()));
                // Room is tested first, since a random place may run off the grid. The second test
                // rejects a word that crosses when it should stay, or stays when it should cross.
                if (!board.HasRoomFor(word) || (shape.SectionAt(word.place.end) != *home) != acrossBorder)
                    continue;
                // TryPlace comes last because it changes the board: a word it has laid must also
                // enter the list. The erase ends the use of `home`, so the return has to follow at
                // once.
                if (!CrossesThirdSection(word.place) && suits(word) && list.HasRoomFor(word) && board.TryPlace(word)) {
                    list.Add(word);
                    homes.erase(home);
                    return word;
                }
            }
        }
        throw std::runtime_error("there is no room to hide " + written);
    }

    Placement RandomPlace(int section, int length)
    {
        // One draw picks the cell: with a side of 10, cell 23 is column 3, row 2. The start is
        // always inside the section, but the end may lie anywhere, even outside the grid.
        const int cell = dice.Below(shape.sectionSide * shape.sectionSide);
        const GridCell start = shape.Origin(section) + GridCell{cell % shape.sectionSide, cell / shape.sectionSide};
        return {start, start + allDirections[dice.Below(allDirections.size())] * (length - 1)};
    }

    void AddTrophies()
    {
        for (const TrophySource& source : sources.trophies) {
            // The name must match exactly. The trophy stores the section's number, counted from 0.
            const auto section = std::ranges::find(puzzle.sections, source.theme, &PuzzleData::name);
            if (section == puzzle.sections.end())
                throw std::runtime_error("a trophy names the theme \"" + source.theme + "\", which does not exist");
            // Sets are filled in the order of the sources: with 5 to a set, trophies 0 to 4 belong
            // to set 0 and the sixth opens set 1.
            puzzle.trophies.push_back(
                {.collectionnum = static_cast<int>(puzzle.trophies.size()) / MainSet::trophiesPerSet,
                 .collectionname = source.collection,
                 .puzzlenum = static_cast<int>(section - puzzle.sections.begin()),
                 .word = source.word});
        }
    }

    // The sources, the themes and the dice belong to the caller and must outlive the generator.
    const Sources& sources;
    std::span<const Theme* const> themes;
    Dice& dice;
    Board board;
    MainPuzzle puzzle;
    // How many sections hold or have reserved each word.
    std::map<std::string, int> uses;
    // Section words and secret words share this list and its limit; the names have their own.
    Listing wordList{maxWordLabels};
    WindowTally mysteries;
};

} // namespace

MainPuzzle GenerateMainPuzzle(const Sources& sources, std::span<const Theme* const> themes, const WordFinder& blocked,
                              Dice& dice)
{
    return MainGenerator(sources, themes, blocked, dice).Generate();
}

} // namespace qorn::content
