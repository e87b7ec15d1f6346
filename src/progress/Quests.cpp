#include "progress/Quests.h"

#include "progress/Calendar.h"
#include "progress/PlayerProgress.h"
#include "progress/TableRows.h"
#include "puzzle/TextDataCreator.h"
#include "support/Data.h"
#include "support/TextHandler.h"

#include <fmt/format.h>

namespace qorn {
namespace {

using enum QuestType;

constexpr std::string_view kindNames[] = {"INVALIDTYPE",
                                          "FINDXHORIZONTAL",
                                          "FINDXVERTICAL",
                                          "FINDXDIAGONAL",
                                          "FINDXWORDS",
                                          "FINDWORDBEGINNINGWITH",
                                          "FINDWORDENDINGWITH",
                                          "FINDWORDSTARTANDENDWITH",
                                          "COMPLETETHEMEDSECTION",
                                          "FINDSECRETMESSAGEWORD",
                                          "FINDATROPHY",
                                          "COMPLETEATROPHYSET",
                                          "FINDXDIAGONALINAROW",
                                          "FINDTHEWORDXXX",
                                          "USEGOLDENFRAME",
                                          "COMPLETEXXXPUZZLE",
                                          "COMPLETETOPROW",
                                          "COMPLETEBOTTOMROW",
                                          "COMPLETELEFTCOLUMN",
                                          "COMPLETERIGHTCOLUMN",
                                          "USEHINT",
                                          "PLAYFORXMOREMINUTES",
                                          "TIMEDCOMPLETETHEMED",
                                          "FINDXHORIZONTALINAROW",
                                          "FINDXVERTICALINAROW",
                                          "EARNXCOINS"};
// Checks the count only, taking EARNXCOINS as the last kind: two names in swapped order would
// still pass.
static_assert(std::size(kindNames) == static_cast<std::size_t>(EARNXCOINS) + 1);

constexpr int wordsInReplacementQuest = 20;
constexpr int coinsBetweenBanners = 5;

// With inARow set, a word in another direction puts the progress back to 0; without it, such a
// word changes nothing.
struct DirectionQuest {
    QuestType type;
    WordDirectionType direction;
    bool inARow;
};

constexpr DirectionQuest directionQuests[] = {
    {FINDXHORIZONTAL, WordDirectionType::HORIZONTAL, false},
    {FINDXHORIZONTALINAROW, WordDirectionType::HORIZONTAL, true},
    {FINDXVERTICAL, WordDirectionType::VERTICAL, false},
    {FINDXVERTICALINAROW, WordDirectionType::VERTICAL, true},
    {FINDXDIAGONAL, WordDirectionType::DIAGONAL, false},
    {FINDXDIAGONALINAROW, WordDirectionType::DIAGONAL, true},
};

// A row or column along the edge of the map.
struct EdgeQuest {
    QuestType type;
    int first;
    int step;

    // Visits first, first + step and so on, sectionsAcross sections in all. Rows and columns share
    // that length, so a column is covered whole only if the map is as tall as it is wide.
    int CountSections(auto wanted) const
    {
        int count = 0;
        for (int i = 0; i < MainSet::sectionsAcross; ++i)
            count += wanted(first + i * step);
        return count;
    }

    int Completed() const
    {
        return CountSections([](int section) { return Player().IsMainSectionComplete(section); });
    }
    // Runs the same walk with an equality test, so the layout of an edge is worked out in one
    // place.
    bool Holds(int section) const
    {
        return CountSections([section](int other) { return other == section; }) > 0;
    }
};

// On a map four across, the right column starts at 3 and steps by 4, which gives sections 3, 7, 11
// and 15.
constexpr EdgeQuest edgeQuests[] = {
    {COMPLETETOPROW, 0, 1},
    {COMPLETEBOTTOMROW, MainSet::sections - MainSet::sectionsAcross, 1},
    {COMPLETELEFTCOLUMN, 0, MainSet::sectionsAcross},
    {COMPLETERIGHTCOLUMN, MainSet::sectionsAcross - 1, MainSet::sectionsAcross},
};

// Gives a pointer into the fixed table, or null when the type has no rule there; callers use the
// null to fall through to other kinds of quest.
template <typename Rule, std::size_t Size>
const Rule* RuleFor(const Rule (&rules)[Size], QuestType type)
{
    const Rule* found = std::ranges::find(rules, type, &Rule::type);
    return found == std::end(rules) ? nullptr : found;
}

// For these M1 is the number of a word or section, not a count.
bool NamesOneThing(const QuestData& quest)
{
    return quest.type == FINDTHEWORDXXX || quest.type == COMPLETEXXXPUZZLE;
}

// A beaten row gives questBeaten, 65535, instead of a count, so callers that show or compare the
// value have to allow for it.
int Progress(int row)
{
    return Player().GetHasPlayerBeatenQuests(row);
}

bool OwnsSetOfLastTrophy()
{
    // Integer division rounds down to the first trophy of the set: with five to a set, trophy 13
    // gives 10, and 10 to 14 are checked.
    const int first = Player().LastTrophyFound / MainSet::trophiesPerSet * MainSet::trophiesPerSet;
    for (int trophy = first; trophy < first + MainSet::trophiesPerSet; ++trophy)
        if (!Player().OwnsTrophy(trophy))
            return false;
    return true;
}

// Drops both the plain space and the puzzle's own space character, so that a phrase matches
// whichever of them it was written with.
std::string WithoutSpaces(std::string word)
{
    std::erase_if(word, [](char letter) { return letter == ' ' || letter == PuzzleWord::space; });
    return word;
}

// Hours are left out, so it suits times below one hour: 125 seconds gives 02:05.
std::string MinutesAndSeconds(int seconds)
{
    return fmt::format("{:02}:{:02}", seconds % Calendar::hour / Calendar::minute, seconds % Calendar::minute);
}

} // namespace

void Quests::setupQuests()
{
    Data::LoadTable("QORN_Quests", [this](std::string_view table) { return Load(table); });
}

bool Quests::Load(std::string_view table)
{
    const std::vector<TableRow> rows = ReadRows(table, questdata.size(), 7);
    // Has to come before the transform, so that a short table leaves the quests as they were.
    // There are 3 * 19 = 57 of them, and the transform writes one for each row returned, so
    // ReadRows must not return more than it was asked for.
    if (rows.size() < questdata.size())
        return false;
    std::ranges::transform(rows, questdata.begin(), [](const TableRow& cells) {
        return QuestData{
            .slot = NumberIn(cells[0]),
            .number = NumberIn(cells[1]),
            .type = KindIn<QuestType>(cells[2], kindNames),
            .subtype = std::string(cells[3]),
            .title = std::string(cells[4]),
            .M1 = NumberIn(cells[5]),
            .M2 = NumberIn(cells[6]),
        };
    });
    return true;
}

int Quests::findFirstNonCompleteQuestGroup() const
{
    int row = 0;
    while (row < std::ssize(questdata) && Player().IsQuestBeaten(row))
        ++row;
    // With rows 0 to 6 beaten, row 7 stops the search and 7 / 3 gives group 2. With all 57 beaten,
    // 57 / 3 gives 19, which equals groups and is no valid group.
    return row / slots;
}

// The group is fixed beforehand, so what finishes one group does not also count towards the next.
template <typename Visit>
void Quests::ForEachOpenQuest(Visit visit)
{
    const int group = findFirstNonCompleteQuestGroup();
    if (!PlayMode::comp().IsMain() || group == groups)
        return;
    // Whether a row is beaten is asked just before its visit, so a quest that an earlier visit has
    // beaten is passed over.
    for (int row = group * slots; row < (group + 1) * slots; ++row)
        if (!Player().IsQuestBeaten(row))
            visit(row);
}

bool Quests::hasPlayerBeatenQuestInSlot(int slot) const
{
    const int group = findFirstNonCompleteQuestGroup();
    if (!PlayMode::comp().IsMain() || group == groups)
        return true;
    const int row = group * slots + slot;
    const QuestData& quest = questdata.at(row);
    // Progress that has reached the target counts even before the row is marked as beaten, as with
    // an edge quest that checkIfTopBottomOrSideRow has filled. The kinds that name one thing are
    // left out: for section 0, a progress of 0 would already pass.
    return Player().IsQuestBeaten(row) || (!NamesOneThing(quest) && Progress(row) >= quest.M1);
}

std::string Quests::findNameofValidQuestforSlotNum(int slot, bool forcereportcompleted, bool showlastgroup) const
{
    const int group = findFirstNonCompleteQuestGroup();
    if (group == groups)
        return Message("nomorequestsMess");
    // In group 4, slot 1 is row 13, or row 10 when the last group is wanted. The max keeps the
    // first group from asking for group -1.
    return Describe((showlastgroup ? std::max(group - 1, 0) : group) * slots + slot, forcereportcompleted);
}

std::string Quests::Describe(int row, bool asComplete) const
{
    // The numbers in the quests refer to words and sections of the main puzzle, so the lookups
    // below need its mode, whichever one is being played.
    const PlayMode::Scoped mode(PuzzleSet::Main);
    const QuestData& quest = questdata.at(row);
    const std::string& title = Message(quest.title);
    // The cap makes a beaten quest read 20/20 rather than 65535/20. With asComplete the target is
    // shown before the record has reached it, which SetQuestBeaten relies on.
    const int done = asComplete ? quest.M1 : std::min(Progress(row), quest.M1);
    switch (quest.type) {
    case INVALIDTYPE: return title;
    case FINDTHEWORDXXX: return title + TextDataCreator::comp().getWordInWholePuzzle(quest.M1);
    case COMPLETEXXXPUZZLE:
        return title + TextDataCreator::comp().getName(quest.M1) + Message("questthesectionendMess");
    case PLAYFORXMOREMINUTES:
        return fmt::format("{} ({} / {})", title, MinutesAndSeconds(done), MinutesAndSeconds(quest.M1));
    default: return quest.M1 == 1 ? title : fmt::format("{} ({}/{})", title, done, quest.M1);
    }
}

// Stores the count without beating the quest, even when the edge is full. ApplyCompletedSection
// counts again and can then beat it.
void Quests::checkIfTopBottomOrSideRow(int slot)
{
    ForEachOpenQuest([&](int row) {
        if (const EdgeQuest* edge = RuleFor(edgeQuests, questdata[row].type); edge && row % slots == slot)
            SetQuestProgressedNoInfo(row, edge->Completed());
    });
}

void Quests::ensureCurrentQuestsAreBeatable()
{
    PlayerProgress& player = Player();
    const bool marked = player.StandInQuestsMarked; // beating a quest here may finish the group and come back
    // Stays false when no quest was visited, as in the other modes, so that an older save is not
    // marked before its quests have been looked at.
    bool examined = false;
    ForEachOpenQuest([&](int row) {
        examined = true;
        QuestData& quest = questdata[row];
        if (!player.IsStandInQuest(row) && KeepOrBeat(row, marked))
            return;
        // Slot and number are kept. Progress carries over, so a quest left at 12 needs 8 more
        // words, and one at 20 or above is set to 19 below.
        quest = {quest.slot, quest.number, FINDXWORDS, "NULL", "extraquestMess", wordsInReplacementQuest, 0};
        player.SetStandInQuest(row);
        // Short of the target, or it would look beaten and could not be skipped.
        if (Progress(row) >= quest.M1)
            player.SetHasBeatenQuest(row, quest.M1 - 1);
    });
    if (examined)
        player.SetStandInQuestsMarked(); // an older save's open quests have now been told apart
}

// Beats a quest whose target a newer table has lowered to what the player has done, or below. False when the quest
// needs a stand-in: the rest of the puzzle cannot supply what it still needs.
bool Quests::KeepOrBeat(int row, bool standInsMarked)
{
    const QuestData& quest = questdata[row];
    const TextDataCreator& puzzles = TextDataCreator::comp();
    const int done = Progress(row);
    // A quest for 50 with 47 done asks the puzzle for 3 more. For a named word or section the
    // number itself is passed on.
    const int required = NamesOneThing(quest) ? quest.M1 : quest.M1 - done;
    // The second test is needed because the number of a word or section may be 0, which would
    // otherwise look like a target already met.
    if (required > 0 || NamesOneThing(quest))
        return puzzles.checkValidQuest(quest.type, required, quest.subtype);
    if (done == 0)
        return false;

    // A save from before stand-ins were marked cannot say whose progress this is. There it is taken for the quest's
    // own only while the quest could go on.
    if (!standInsMarked && !puzzles.checkValidQuest(quest.type, 1, quest.subtype))
        return false;
    SetQuestBeaten(row);
    return true;
}

void Quests::DealWithQuestsAfterWordFound()
{
    if (Player().AreFirstNewPuzzlesOpen())
        ForEachOpenQuest([this](int row) { ApplyWord(row); });
}

void Quests::ApplyWord(int row)
{
    const QuestData& quest = questdata[row];
    // Direction kinds are settled here and return early; the switch below is for kinds that depend
    // on the word or its letters.
    if (const DirectionQuest* rule = RuleFor(directionQuests, quest.type)) {
        if (Player().LastWordDirectionType == rule->direction)
            CountOne(row);
        else if (rule->inARow)
            SetQuestProgressedNoInfo(row, 0);
        return;
    }

    // An empty word is harmless below: it starts and ends with nothing, and indexing it at 0 gives
    // a null character.
    const std::string word = WithoutSpaces(Player().LastWordFound);
    const char letter = quest.subtype[0];
    switch (quest.type) {
    case FINDXWORDS: CountOne(row); break;
    case FINDWORDBEGINNINGWITH:
        if (word.starts_with(letter))
            CountOne(row);
        break;
    case FINDWORDENDINGWITH:
        if (word.ends_with(letter))
            CountOne(row);
        break;
    case FINDWORDSTARTANDENDWITH:
        // LEVEL passes with "?" or "L". One such word beats the quest at once, whatever its
        // target.
        if (word.ends_with(word[0]) && (letter == '?' || letter == word[0]))
            SetQuestBeaten(row);
        break;
    case FINDTHEWORDXXX:
        // Both sides lose their spaces, so a phrase matches however its gaps are written.
        if (word == WithoutSpaces(TextDataCreator::comp().getWordInWholePuzzle(quest.M1)))
            SetQuestBeaten(row);
        break;
    default: break;
    }
}

void Quests::EventHappened(QuestType event)
{
    ForEachOpenQuest([&](int row) { ApplyEvent(row, event); });
}

void Quests::ApplyEvent(int row, QuestType event)
{
    const QuestType type = questdata[row].type;
    switch (event) {
    // Has no test of the type, because a completed section can advance edge, named, themed and
    // timed quests alike.
    case COMPLETETHEMEDSECTION: ApplyCompletedSection(row); break;
    case EARNXCOINS:
        if (type == event)
            ApplyCoins(row);
        break;
    case FINDATROPHY:
        // The last trophy of a set counts for both kinds, so LastTrophyFound has to be up to date
        // before the event is sent.
        if (type == event || (type == COMPLETEATROPHYSET && OwnsSetOfLastTrophy()))
            CountOne(row);
        break;
    case FINDSECRETMESSAGEWORD:
    case USEGOLDENFRAME:
    case USEHINT:
        if (type == event)
            CountOne(row);
        break;
    default: break;
    }
}

void Quests::ApplyCompletedSection(int row)
{
    const QuestData& quest = questdata[row];
    // The caller has to record the completed section before sending the event, or the one before
    // it would be judged.
    const int section = Player().LastThemedPuzzleCompleted;

    // An edge is counted afresh: the word that completed the section may just have brought this quest in.
    if (const EdgeQuest* edge = RuleFor(edgeQuests, quest.type)) {
        // Tested before Holds, so a full edge is beaten even when the section just completed lies
        // elsewhere. Otherwise a section off the edge leaves the progress alone and raises no
        // banner.
        if (edge->Completed() >= quest.M1)
            SetQuestBeaten(row);
        else if (edge->Holds(section))
            SetQuestProgressed(row, edge->Completed());
    } else if (quest.type == COMPLETEXXXPUZZLE && section == quest.M1) {
        SetQuestBeaten(row);
    } else if (quest.type == COMPLETETHEMEDSECTION ||
               (quest.type == TIMEDCOMPLETETHEMED && Player().getPuzzleTime(section) < quest.M2)) {
        // The limit itself is too slow: with M2 at 120, a time of 119 seconds counts and 120 does
        // not.
        CountOne(row);
    }
}

void Quests::ApplyCoins(int row)
{
    const int earned = Progress(row) + Player().lastCoinsReward;
    // Progress shares its number with the beaten mark, so a target above 65535 is taken as met at
    // 65535. Below the target a banner is raised when the total is a multiple of five: going from
    // 10 to 15 raises one, from 12 to 17 does not.
    if (earned >= std::min(questdata[row].M1, PlayerRecord::questBeaten))
        SetQuestBeaten(row);
    else if (earned % coinsBetweenBanners == 0)
        SetQuestProgressed(row, earned);
    else
        SetQuestProgressedNoInfo(row, earned);
}

void Quests::QuestTimeProgressed()
{
    ForEachOpenQuest([this](int row) {
        if (questdata[row].type != PLAYFORXMOREMINUTES)
            return;
        // The target is in seconds here. At 60, the twelfth tick makes 55 + 5 = 60, which is no
        // longer below it, and beats the quest.
        if (const int played = Progress(row) + secondsPerTick; played < questdata[row].M1)
            SetQuestProgressedNoInfo(row, played);
        else
            SetQuestBeaten(row);
    });
}

// With a target of 3 the record goes 1, 2, beaten; the target itself is not stored as progress. A
// target of 1 is beaten by the first event.
void Quests::CountOne(int row)
{
    if (const int done = Progress(row) + 1; done < questdata[row].M1)
        SetQuestProgressed(row, done);
    else
        SetQuestBeaten(row);
}

void Quests::SetQuestBeaten(int row)
{
    // Keeps a second call from queuing the popup again or announcing the group twice.
    if (Player().IsQuestBeaten(row))
        return;

    const int group = findFirstNonCompleteQuestGroup();
    questinfostring = Describe(row, true);
    Player().SetHasBeatenQuest(row, PlayerRecord::questBeaten);
    // The group changes only when this was its last open quest; beating one of the others leaves
    // the current group as it is.
    if (findFirstNonCompleteQuestGroup() != group) {
        ensureCurrentQuestsAreBeatable();
        for (int slot = 0; slot < slots; ++slot)
            checkIfTopBottomOrSideRow(slot);
        Player().LastQuestBeaten = row; // counting the next group's edges has moved it
        onGroupFinished(group);
    }
    Player().onPopupWanted(ProgressPopup::QUEST_BEATEN);
}

// The text is refreshed before the signal, so that a listener finds the new progress in
// questprogressinfostring.
void Quests::SetQuestProgressed(int row, int value)
{
    SetQuestProgressedNoInfo(row, value);
    onProgress();
}

void Quests::SetQuestProgressedNoInfo(int row, int value)
{
    // The record is written first because Describe reads the progress back from it. The text is
    // refreshed here as well; only the signal is left out.
    Player().SetHasBeatenQuest(row, value);
    questprogressinfostring = Describe(row, false);
}

} // namespace qorn
