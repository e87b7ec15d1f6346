// The rules of the main puzzle, which must hold from every position of the window.
#include "content/Inspector.h"
#include "content/Windows.h"
#include "puzzle/WordLayout.h"
#include "puzzle/WordListing.h"

#include <cstdlib>
#include <map>

namespace qorn::content {
namespace {

constexpr GridShape shape = MainSet::shape;

int CountMysteries(std::span<const PuzzleWord> words)
{
    return static_cast<int>(std::ranges::count_if(words, &PuzzleWord::IsMystery));
}

std::vector<PuzzleWord> NamesAt(const MainPuzzle& puzzle, GridCell window)
{
    std::vector<ListedEntry> list;
    ListNames(puzzle, window, list);
    std::vector<PuzzleWord> names;
    names.reserve(list.size());
    for (const ListedEntry& entry : list)
        names.push_back(*entry.word);
    return names;
}

// The board gives a found word a bar while the word's middle is near the window's: within 14 cells, or within 8 across
// the word's own row or column. One cell more allows for a window at rest between two positions.
bool TakesABar(const Placement& inWindow)
{
    constexpr int along = 15;
    constexpr int across = 9;
    // Start plus end is twice the word's middle, and sectionSide - 1 is twice the middle of a
    // window whose cells run from 0. Doubled units keep half cells exact in integers, so the
    // limits below are doubled too.
    const GridCell twiceOffset = inWindow.start + inWindow.end - GridCell{1, 1} * (MainSet::sectionSide - 1);
    // A horizontal word may be 15 cells off in x but only 9 in y, and a vertical one the reverse;
    // any other may be 15 off in both. At a doubled y offset of 19, a horizontal word is out (19 >
    // 18) while a diagonal one is still in (19 <= 30).
    return std::abs(twiceOffset.x) <= 2 * (inWindow.Axis() == WordAxis::VERTICAL ? across : along) &&
           std::abs(twiceOffset.y) <= 2 * (inWindow.Axis() == WordAxis::HORIZONTAL ? across : along);
}

// Adding offset turns the words' coordinates into the window's, which TakesABar expects. For words
// placed on the whole grid it is minus the window's corner; for a section's words it is the
// section's origin minus that corner.
int CountBars(std::span<const PuzzleWord> words, GridCell offset)
{
    return static_cast<int>(
        std::ranges::count_if(words, [&](const PuzzleWord& word) { return TakesABar(word.place + offset); }));
}

int WordBarsAt(const MainPuzzle& puzzle, GridCell window)
{
    int bars = CountBars(puzzle.secretWords, GridCell{} - window);
    // Probes the window's corner and the points one section side to the right, below and both. The
    // steps are a full section long, so no section is counted twice, and probes beyond the right
    // or bottom edge are dropped before SectionAt sees them.
    for (const GridCell step : {GridCell{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
        if (const GridCell cell = window + step * shape.sectionSide; cell.x < shape.Side() && cell.y < shape.Side()) {
            const int section = shape.SectionAt(cell);
            bars += CountBars(puzzle.sections[section].words, shape.Origin(section) - window);
        }
    }
    return bars;
}

void CheckWindow(Inspector& inspector, const MainPuzzle& puzzle, GridCell window)
{
    // Messages name the section that holds the window's top left cell, since a window need not
    // line up with a section.
    const std::string& near = puzzle.sections[shape.SectionAt(window)].name;
    const std::vector<PuzzleWord> words = WordsAt(puzzle, window);
    inspector.Require(std::ssize(words) <= maxWordLabels, "near {}: too many words are listed", near);
    inspector.Require(CountMysteries(words) <= maxMysteryWordsInView, "near {}: too many mystery words are listed",
                      near);
    inspector.Require(WordBarsAt(puzzle, window) <= maxFoundWordBars, "near {}: too many bars are needed", near);
    inspector.Require(FitsWordList(words, inspector.standards.measure), "near {}: labels overlap in the word list",
                      near);
    inspector.CheckNoClashes(words);

    // Names have their own limits and go to CheckNoClashes as a separate list, so a name is not
    // compared with a section's word here.
    const std::vector<PuzzleWord> names = NamesAt(puzzle, window);
    inspector.Require(std::ssize(names) <= maxNamesInView, "near {}: too many names are listed", near);
    inspector.Require(CountBars(puzzle.names, GridCell{} - window) <= maxFoundWordBars,
                      "near {}: too many bars are needed for names", near);
    inspector.CheckNoClashes(names);
}

// The costs, rewards and target times run parallel to the sections, so one index reads them all.
void CheckSection(Inspector& inspector, const MainPuzzle& puzzle, int index)
{
    const PuzzleData& section = puzzle.sections[index];
    inspector.CheckFit(section.name, WordsAt(puzzle, shape.Origin(index)), Masking::MysteryLetters);
    inspector.CheckFit(section.name, section.words, Masking::MysteryLetters); // a time trial lists no secret word
    inspector.CheckTitle(section);
    inspector.CheckWordsStandOnce(section, {puzzle.letters, shape.Side(), shape.Origin(index), shape.sectionSide});

    const int maxTokenCost = inspector.standards.maxTokenCost;
    const int cost = puzzle.tokenCosts[index];
    inspector.Require(cost >= 1 && cost <= maxTokenCost, "{}: the cost is not from 1 to {} tokens", section.name,
                      maxTokenCost);
    inspector.Require(puzzle.sectionRewards[index] > 0, "{}: there is no reward", section.name);
    inspector.Require(puzzle.targetSeconds[index] > 0, "{}: there is no target time", section.name);
}

void CheckLessonSections(Inspector& inspector, const MainPuzzle& puzzle)
{
    const auto& firstWords = puzzle.sections[MainSet::firstSection].words;
    const std::vector<PuzzleWord> first = WordsAt(puzzle, shape.Origin(MainSet::firstSection));
    // Equal sizes mean that WordsAt added nothing to the section's own words, which rules out a
    // secret word in view.
    inspector.Require(CountMysteries(first) == 0 && first.size() == firstWords.size(),
                      "the first section lists a mystery or secret word");
    inspector.Require(std::ranges::all_of(firstWords, ReadsForwards),
                      "the first section has a word that runs backwards");
    inspector.Require(std::ranges::any_of(firstWords, SuitsFirstLesson),
                      "the first section has no short word in its top rows");

    const std::vector<PuzzleWord> second = WordsAt(puzzle, shape.Origin(MysteryLesson::section));
    // The letters alone are not enough: the word must be a mystery and run right to left along row
    // 1, from x 3 to x 0, because the lesson points at fixed tiles.
    const auto isTheExample = [](const PuzzleWord& word) {
        return word.letters == MysteryLesson::word && word.IsMystery() && word.place == MysteryLesson::place;
    };
    inspector.Require(std::ssize(second) == MysteryLesson::entries, "the mystery lesson needs {} entries",
                      MysteryLesson::entries);
    inspector.Require(std::ranges::any_of(second, isTheExample), "the mystery lesson needs {} in its place",
                      MysteryLesson::word);
    // The count includes the example itself, so a minimum of 2 asks for one more.
    inspector.Require(CountMysteries(second) >= MysteryLesson::mysteryWords,
                      "the mystery lesson needs another mystery word");
}

void CheckVocabulary(Inspector& inspector, const MainPuzzle& puzzle)
{
    std::map<std::string_view, int> uses;
    for (const PuzzleData& section : puzzle.sections) {
        for (const PuzzleWord& word : section.words) {
            // The count goes up before it is compared, so with a limit of 3 the fourth use is the
            // first to fail.
            inspector.Require(++uses[word.letters] <= maxUsesOfAWord, "{} is used more than {} times", word.text,
                              maxUsesOfAWord);
            inspector.Require(!word.IsMystery() || !IsAchievementWord(word.letters),
                              "{} is kept for an achievement, so must be shown", word.text);
        }
    }
    // Reading uses[word] enters a 0 for a word that no section holds, so a missing word fails just
    // as a repeated one does. Secret words and names are not counted here; CheckHiddenWords keeps
    // achievement words out of those.
    for (const std::string_view word : achievementWords)
        inspector.Require(uses[word] == 1, "{} must stand once for its achievement", word);
}

// Most sections have a few mystery words, and no direction is rare.
void CheckVariety(Inspector& inspector, const MainPuzzle& puzzle, std::span<const Placement> places)
{
    const auto hasMysteries = [](const PuzzleData& section) {
        const int count = CountMysteries(section.words);
        return count >= 1 && count <= 3;
    };
    inspector.Require(std::ranges::count_if(puzzle.sections, hasMysteries) > MainSet::sections / 2,
                      "too few sections have one to three mystery words");
    // Each of the eight directions needs at least a tenth of sectionWords, rounded down.
    for (const GridCell step : allDirections)
        inspector.Require(std::ranges::count(places, step, &Placement::Step) >= MainSet::sectionWords / 10,
                          "too few words run in the direction {},{}", step.x, step.y);
}

// Also appends each word's place to places, which the caller goes on to use. The places must be in
// whole-grid coordinates, as CrossesThirdSection looks up sections by cell.
void CheckHiddenWords(Inspector& inspector, std::span<const PuzzleWord> words, std::vector<Placement>& places)
{
    for (const PuzzleWord& word : words) {
        inspector.Require(!CrossesThirdSection(word.place), "{} passes through a third section", word.text);
        inspector.Require(!IsAchievementWord(word.letters), "{} is kept for an achievement", word.text);
        places.push_back(word.place);
    }
}

void CheckTrophies(Inspector& inspector, std::span<const TrophyData> trophies)
{
    std::set<std::string> seen;
    for (int i = 0; i < std::ssize(trophies); ++i) {
        const TrophyData& trophy = trophies[i];
        // Rounds i down to the first trophy of its set. If a set held 5, trophy 7 would be
        // compared with trophy 5 and need collection number 7 / 5 = 1, so trophies must come set
        // by set, with sets numbered from 0.
        const TrophyData& firstOfSet = trophies[i - i % MainSet::trophiesPerSet];
        inspector.Require(trophy.wordnuminwholepuzzle.has_value(), "the trophy {} is not a word of its section",
                          trophy.word);
        inspector.Require(seen.insert(trophy.word).second, "the trophy {} stands twice", trophy.word);
        inspector.Require(trophy.collectionnum == i / MainSet::trophiesPerSet &&
                              trophy.collectionname == firstOfSet.collectionname,
                          "the trophy {} is not with its set", trophy.word);
    }
}

} // namespace

Faults Validate(const MainPuzzle& puzzle, const Standards& standards)
{
    Inspector inspector(standards);
    inspector.CheckNames(puzzle.sections);
    for (int section = 0; section < MainSet::sections; ++section)
        CheckSection(inspector, puzzle, section);
    for (const GridCell window : AllWindows())
        CheckWindow(inspector, puzzle, window);
    CheckLessonSections(inspector, puzzle);
    CheckVocabulary(inspector, puzzle);
    CheckTrophies(inspector, puzzle.trophies);
    inspector.Require(std::ranges::min(puzzle.questRewards) > 0, "a group of quests has no reward");

    std::vector<Placement> places = PlacesOfWords(puzzle.sections, shape);
    // Must run before the hidden words join places, since it measures section words only. The
    // search for blocked words comes last because it takes the places of all three kinds.
    CheckVariety(inspector, puzzle, places);
    CheckHiddenWords(inspector, puzzle.secretWords, places);
    CheckHiddenWords(inspector, puzzle.names, places);
    inspector.CheckNothingBlocked("the grid", {puzzle.letters, shape.Side()}, places, standards.blocked);
    return inspector.faults();
}

} // namespace qorn::content
