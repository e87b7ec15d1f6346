/*
 * Ranks the unfinished sections and the listed words by what the quests ask for. Quests are
 * handled as row numbers, which QuestAt turns into their data. For a section, Needs answers for
 * one quest and Urgency turns the answers into a rank, of which AdvisedSection takes the lowest.
 * Runs of words in one direction play no part in that choice; they steer AdvisedWord through
 * AxisOfRun.
 */
#include "drive/QuestAdvice.h"

#include "board/Words.h"
#include "progress/PlayerProgress.h"
#include "progress/Quests.h"
#include "puzzle/TextDataCreator.h"

namespace qorn {
namespace {

using enum QuestType;

const QuestData& QuestAt(int row)
{
    return Quests::comp().questdata.at(row);
}

std::optional<WordAxis> AxisOfRun(const QuestData& quest)
{
    switch (quest.type) {
    case FINDXHORIZONTALINAROW: return WordAxis::HORIZONTAL;
    case FINDXVERTICALINAROW: return WordAxis::VERTICAL;
    case FINDXDIAGONALINAROW: return WordAxis::DIAGONAL;
    default: return std::nullopt;
    }
}

// Trophies are taken in their order, which finishes one set after another.
bool HoldsNextTrophy(int section)
{
    // Stops at the first trophy not owned: with 0, 1 and 3 owned, it is 2.
    int trophy = 0;
    while (Player().OwnsTrophy(trophy))
        ++trophy;
    // The bound is tested first, so that the table is not read past its end once all are owned.
    return trophy < MainSet::trophies && TextDataCreator::comp().mainPuzzle().trophies[trophy].puzzlenum == section;
}

// Whether the quest cannot be left to chance, and this section serves it.
bool Needs(const QuestData& quest, int section)
{
    constexpr int last = MainSet::sectionsAcross - 1;
    const GridCell place = MainSet::shape.PlaceOf(section);
    const PuzzleData& puzzle = TextDataCreator::comp().mainPuzzle().sections[section];
    const int firstWord = puzzle.firstwordiswordnumXinwholepuzzle;
    const auto hasLetterAtBothEnds = [&](const PuzzleWord& word) {
        return word.letters.starts_with(quest.subtype) && word.letters.ends_with(quest.subtype);
    };

    switch (quest.type) {
    case COMPLETEXXXPUZZLE: return section == quest.M1;
    // M1 counts words through the whole puzzle. If the section starts at word 40 and has 12 words,
    // it serves 40 to 51.
    case FINDTHEWORDXXX: return quest.M1 >= firstWord && quest.M1 < firstWord + std::ssize(puzzle.words);
    case FINDWORDSTARTANDENDWITH: return std::ranges::any_of(puzzle.words, hasLetterAtBothEnds);
    case FINDATROPHY:
    case COMPLETEATROPHYSET: return HoldsNextTrophy(section);
    case COMPLETETOPROW: return place.y == 0;
    case COMPLETEBOTTOMROW: return place.y == last;
    case COMPLETELEFTCOLUMN: return place.x == 0;
    case COMPLETERIGHTCOLUMN: return place.x == last;
    default: return false;
    }
}

// The lower, the sooner.
int Urgency(int section, const std::vector<int>& open)
{
    // Ranks run from 0, needed by an open quest, through 1, needed by none and unlocked, and 2,
    // the same but locked, to 3, held back for a quest that is not open.
    const auto needed = [section](const QuestData& quest) { return Needs(quest, section); };
    // The open quests must be asked before the whole table, which contains them too and would give
    // them a 3.
    if (std::ranges::any_of(open, needed, QuestAt))
        return 0;
    if (std::ranges::any_of(Quests::comp().questdata, needed))
        return 3;
    return Player().IsThisPuzzleLocked(section) ? 2 : 1;
}

} // namespace

std::vector<int> OpenQuests()
{
    std::vector<int> rows;
    const int group = Quests::comp().findFirstNonCompleteQuestGroup();
    // A group past the last one yields an empty list. With three slots to a group, group 2 would
    // cover rows 6 to 8.
    for (int slot = 0; slot < Quests::slots && group < Quests::groups; ++slot)
        if (const int row = group * Quests::slots + slot; !Player().IsQuestBeaten(row))
            rows.push_back(row);
    return rows;
}

bool IsQuestOpen(QuestType type)
{
    return std::ranges::any_of(OpenQuests(), [type](int row) { return QuestAt(row).type == type; });
}

std::optional<int> AdvisedSection()
{
    if (!Player().HasPlayerBeatenFirstPuzzle())
        return MainSet::firstSection;

    std::vector<int> left;
    for (int section = 0; section < MainSet::sections; ++section)
        if (!Player().IsMainSectionComplete(section))
            left.push_back(section);
    // The minimum of an empty range is undefined, so this must stay ahead of it.
    if (left.empty())
        return std::nullopt;
    // Of equal ranks the first wins, which is the lowest section number. The open quests are
    // gathered once, for all the sections.
    return std::ranges::min(left, {}, [open = OpenQuests()](int section) { return Urgency(section, open); });
}

const PuzzleWord* AdvisedWord()
{
    const std::vector<int> open = OpenQuests();
    const PuzzleWord* advised = nullptr;
    for (const ListedWord& entry : Words::comp().wordList) {
        const auto continuesRun = [&](int row) { return AxisOfRun(QuestAt(row)) == entry.place.Axis(); };
        // The first findable word is the fallback, and each later one that continues an open run
        // replaces it. With a horizontal run open and findable words vertical, horizontal,
        // horizontal, the third is advised.
        if (entry.IsFindable() && (!advised || std::ranges::any_of(open, continuesRun)))
            advised = entry.word;
    }
    return advised;
}

} // namespace qorn
