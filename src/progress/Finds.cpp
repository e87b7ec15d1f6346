// The player record's words, names, sections, trophies and goal flags.
#include "progress/Achievements.h"
#include "progress/PlayerProgress.h"
#include "progress/Quests.h"
#include "puzzle/TextDataCreator.h"
#include "support/ConfigHandler.h"

namespace qorn {
namespace {

// The way of finding words is reported once the player has had time to settle on one.
constexpr int wordsBeforeReportingInput = 20;
constexpr int freeKidsPuzzles = 9;

PuzzleSet Playing()
{
    return PlayMode::comp().Current();
}

bool Within(const auto& values, int index)
{
    return index >= 0 && index < std::ssize(values);
}

bool IsSet(const auto& flags, int index)
{
    // The range test comes first, so an index outside the flags reads as not set and never touches
    // them.
    return Within(flags, index) && flags[index];
}

// False when the flag was set already, or does not exist.
bool SetOnce(auto& flags, int index)
{
    if (!Within(flags, index) || flags[index])
        return false;
    flags[index] = true;
    return true;
}

void Unlock(auto& locks, int index)
{
    if (Within(locks, index))
        locks[index] = false;
}

// Nothing for quick levels, which have no status.
template <typename Session>
auto Statuses(Session& session)
{
    using Span = std::span<std::remove_reference_t<decltype(session.MiniPuzzleStatus[0])>>;
    // The span type is deduced from the session, so a const record yields read-only statuses and
    // one body serves both uses. The empty span makes every index fail Within and every loop over
    // it do nothing.
    if (Playing() == PuzzleSet::Quick)
        return Span();
    return Playing() == PuzzleSet::Kids ? Span(session.KidsPuzzleStatus) : Span(session.MiniPuzzleStatus);
}

// The first section with its neighbours to the sides, those above and below too, or the whole ring.
int StartingSections()
{
    const int configured = ConfigInt("InitialOpenedPuzzles");
    // The configured number is rounded to a shape the ring can have: 2 gives 3, 5 gives 5 and 12
    // gives 9.
    return configured < 4 ? 3 : configured < 8 ? 5 : 9;
}

} // namespace

// Only the first find of a word in the mode being played goes beyond the flag. A repeat returns
// false before any coins, counts, quests or listeners are touched, so it cannot be rewarded twice.
bool PlayerProgress::SetWordFound(int wnum, WordDirectionType worddir, std::string_view wordstring, int pnum)
{
    const PuzzleSet set = Playing();
    // The count rises only when SetOnce has just set the flag, which keeps the two in step. The
    // raised count is not zero, so the expression is then true.
    const auto record = [wnum](auto& flags, int& count) { return SetOnce(flags, wnum) && ++count; };
    const bool isNew = set == PuzzleSet::Quick  ? record(GoWordsFound, NumberOfGoWordsFound)
                       : set == PuzzleSet::Kids ? record(KidsWordsFound, NumberOfKidsWordsFound)
                                                : record(WordsFound, NumberOfWordsFound);
    if (!isNew)
        return false;

    SetNeedToSave(SAVE_WORDS);
    ++wordscompletedtoday;
    // Must follow the setting of the flag, since the status is counted from the flags, and precede
    // the quests and listeners, so that they find the section up to date.
    UpdateStatusOfThisPuzzle(pnum);
    if (set == PuzzleSet::Main) {
        IncreaseCoins(RewardForFindingWord);
        // Word numbers from sectionWords upwards are the secret words. The number kept is their
        // place among the secrets: sectionWords + 2 is kept as 2.
        if (wnum >= MainSet::sectionWords)
            LastSecretWordFound = wnum - MainSet::sectionWords;
    }
    LastWordDirectionType = worddir;
    LastWordFound = wordstring;
    Quests::comp().DealWithQuestsAfterWordFound();
    onAnythingFound();
    onWordFound();
    return true;
}

bool PlayerProgress::SetNameFound(int wnum, WordDirectionType worddir, std::string_view wordstring)
{
    // Names have one set of flags for all modes and pay coins in each of them. They belong to no
    // section, so no status is worked out, and onWordFound is not raised.
    if (!SetOnce(RealNamesFound, wnum))
        return false;

    SetNeedToSave(SAVE_REALNAMESFOUND);
    ++NumberOfNamesFound;
    ++wordscompletedtoday;
    IncreaseCoins(RewardForFindingWord);
    LastWordDirectionType = worddir;
    LastWordFound = wordstring;
    onAnythingFound();
    return true;
}

void PlayerProgress::RevealQuickLetter(int word, int position)
{
    // The flags form one row of maxWordLength letters for each word. Without the test on position,
    // a position of maxWordLength would mark the first letter of the next word.
    if (position < QuickSet::maxWordLength && SetOnce(GoWordsHintsUsed, word * QuickSet::maxWordLength + position))
        SetNeedToSave(SAVE_WORDS);
}

bool PlayerProgress::IsQuickLetterRevealed(int word, int position) const
{
    return position < QuickSet::maxWordLength && IsSet(GoWordsHintsUsed, word * QuickSet::maxWordLength + position);
}

void PlayerProgress::ClearGoWordsFound()
{
    // NumberOfGoWordsFound is left alone, so it runs on from level to level. That is why
    // GetNumberOfWordsFound counts the flags themselves for quick levels.
    GoWordsFound.reset();
    GoWordsHintsUsed.reset();
    SetNeedToSave(SAVESETTINGS | SAVE_WORDS);
}

void PlayerProgress::IncreaseCountOnWordsFoundProperly(bool tapper)
{
    ++(tapper ? wordsfoundbytapping : wordsfoundbydragging);
    // Testing for equality reports the input method once, at the twentieth word, and not again at
    // the twenty-first.
    if (++wordsfoundproperly == wordsBeforeReportingInput)
        onAnalyticsEvent(ProgressEvent::FE_PLAYER_INPUT_METHOD);
}

bool PlayerProgress::hasWordBeenFound(int wnum) const
{
    if (Playing() == PuzzleSet::Quick)
        return IsSet(GoWordsFound, wnum);
    return Playing() == PuzzleSet::Kids ? IsSet(KidsWordsFound, wnum) : IsMainWordFound(wnum);
}

bool PlayerProgress::IsMainWordFound(int word) const
{
    return IsSet(WordsFound, word);
}

bool PlayerProgress::hasNameBeenFound(int wnum) const
{
    return IsSet(RealNamesFound, wnum);
}

int PlayerProgress::GetNumberOfWordsFound() const
{
    if (Playing() == PuzzleSet::Quick)
        return static_cast<int>(GoWordsFound.count());
    return Playing() == PuzzleSet::Kids ? NumberOfKidsWordsFound : NumberOfWordsFound;
}

int PlayerProgress::GetNumberOfSecretWordsFound() const
{
    int found = 0;
    if (Playing() == PuzzleSet::Main)
        for (int word = MainSet::sectionWords; word < MainSet::words; ++word)
            found += WordsFound[word];
    return found;
}

bool PlayerProgress::allStandardWordsFound() const
{
    if (Playing() == PuzzleSet::Kids)
        return NumberOfKidsWordsFound == KidsSet::words;
    // NumberOfWordsFound includes the secret words, so they are taken off before the comparison.
    // In a quick level the answer is false.
    return Playing() == PuzzleSet::Main && NumberOfWordsFound - GetNumberOfSecretWordsFound() == MainSet::sectionWords;
}

bool PlayerProgress::seeIfWholePuzzleFinished() const
{
    // Secret words and names are asked for only in the main puzzle; the kids' puzzle is finished
    // with its standard words. A quick level never counts as finished here.
    return allStandardWordsFound() && (Playing() == PuzzleSet::Kids || (allSecretWordsFound() && allNamesFound()));
}

SectionStatus PlayerProgress::WorkOutStatus(int pnum) const
{
    const TextDataCreator& puzzles = TextDataCreator::comp();
    // The words of a section have consecutive numbers in the whole puzzle, so the first number and
    // the length cover them all. hasWordBeenFound goes by the mode being played, so pnum must be a
    // section of that mode. A section without words gives None, not Complete.
    const int first = puzzles.GetWordNumInWholePuzzle(pnum, 0);
    const int words = puzzles.getNumWords(pnum);
    int found = 0;
    for (int word = first; word < first + words; ++word)
        found += hasWordBeenFound(word);
    return found == 0 ? SectionStatus::None : found < words ? SectionStatus::Some : SectionStatus::Complete;
}

void PlayerProgress::SetupMiniPuzzleStatus()
{
    for (const PuzzleSet set : {PuzzleSet::Main, PuzzleSet::Kids}) {
        // Statuses and WorkOutStatus both go by the current mode, so each set is made current
        // while its sections are worked out. The span must be taken after the switch, or it would
        // belong to the wrong set.
        const PlayMode::Scoped mode(set);
        const auto statuses = Statuses(*this);
        for (int section = 0; section < std::ssize(statuses); ++section)
            statuses[section] = WorkOutStatus(section);
    }
}

void PlayerProgress::UpdateStatusOfThisPuzzle(int pnum)
{
    const auto statuses = Statuses(*this);
    if (!Within(statuses, pnum))
        return;
    statuses[pnum] = WorkOutStatus(pnum);
    if (statuses[pnum] == SectionStatus::Complete)
        LastThemedPuzzleCompleted = pnum;
}

SectionStatus PlayerProgress::GetStatusOfThisPuzzle(int pnum) const
{
    const auto statuses = Statuses(*this);
    return Within(statuses, pnum) ? statuses[pnum] : SectionStatus::None;
}

bool PlayerProgress::IsMainSectionComplete(int section) const
{
    // Reads the main statuses whatever is being played, unlike GetStatusOfThisPuzzle, which
    // follows the mode.
    return Within(MiniPuzzleStatus, section) && MiniPuzzleStatus[section] == SectionStatus::Complete;
}

int PlayerProgress::GetNumberOfSectionsCompleted() const
{
    return static_cast<int>(std::ranges::count(Statuses(*this), SectionStatus::Complete));
}

bool PlayerProgress::HasPlayerBeatenFirstPuzzle() const
{
    return IsSectionComplete(Playing() == PuzzleSet::Kids ? 0 : MainSet::firstSection);
}

bool PlayerProgress::IsThisPuzzleLocked(int pnum) const
{
    if (Playing() == PuzzleSet::Quick)
        return false;
    // A section number outside the locks counts as locked, the opposite default to IsSet, so a
    // number that does not exist never looks open.
    const auto locked = [pnum](const auto& locks) { return !Within(locks, pnum) || locks[pnum]; };
    return Playing() == PuzzleSet::Kids ? locked(KidsPuzzlesLocked) : locked(MiniPuzzlesLocked);
}

int PlayerProgress::HowManyPuzzlesUnlocked() const
{
    if (Playing() == PuzzleSet::Quick)
        return 0;
    // A set bit means locked, so the bits are flipped before they are counted.
    return static_cast<int>(Playing() == PuzzleSet::Kids ? (~KidsPuzzlesLocked).count() : (~MiniPuzzlesLocked).count());
}

void PlayerProgress::OpenMiniPuzzle(int pnum)
{
    if (Playing() == PuzzleSet::Kids)
        Unlock(KidsPuzzlesLocked, pnum);
    else if (Playing() == PuzzleSet::Main)
        Unlock(MiniPuzzlesLocked, pnum);
    onLocksChanged();
    SetNeedToSave(SAVE_LOCKED);
    // Set before the analytics event, so that its handler can read which section was opened.
    // Listeners to onLocksChanged have run by then and saw the previous value.
    LastSectionUnlocked = pnum;
    onAnalyticsEvent(ProgressEvent::FE_THEMED_SECTION_UNLOCKED);
}

bool PlayerProgress::AreFirstNewPuzzlesOpen() const
{
    return !IsThisPuzzleLocked(Playing() == PuzzleSet::Kids ? 1 : MainSet::firstSection + 1);
}

bool PlayerProgress::OnlyLockedSectionsAvailable() const
{
    // True is possible only while no more sections are open than the player began with. With five
    // to begin with, a sixth open section answers false at once, whatever is left to solve. After
    // that, one open section that is not complete is enough for false.
    if (Playing() == PuzzleSet::Quick ||
        HowManyPuzzlesUnlocked() > (Playing() == PuzzleSet::Kids ? freeKidsPuzzles : StartingSections()))
        return false;
    const auto statuses = Statuses(*this);
    for (int section = 0; section < std::ssize(statuses); ++section)
        if (statuses[section] != SectionStatus::Complete && !IsThisPuzzleLocked(section))
            return false;
    return true;
}

void PlayerProgress::SetUsedMysteryReveal(int pnum)
{
    if (SetOnce(MiniPuzzlesUsedMysteryReveal, pnum))
        SetNeedToSave(SAVE_LOCKED);
}

bool PlayerProgress::HaveTheyUsedMysteryRevealOnThisPuzzle(int pnum) const
{
    // In a quick level the reveal counts as used up, whatever the flags say.
    return Playing() == PuzzleSet::Quick || IsSet(MiniPuzzlesUsedMysteryReveal, pnum);
}

void PlayerProgress::SetPlayerOwnsTrophy(int tnum)
{
    if (!SetOnce(DoesPlayerOwnTrophies, tnum))
        return;
    SetNeedToSave(SAVE_TROPHIES);
    LastTrophyFound = tnum;
}

bool PlayerProgress::OwnsTrophy(int trophy) const
{
    return IsSet(DoesPlayerOwnTrophies, trophy);
}

void PlayerProgress::SetHasBeatenQuest(int qnum, int status)
{
    // A beaten quest is final: a later call cannot put another status over it. Until then one
    // status may replace another.
    if (!Within(HasPlayerBeatenQuests, qnum) || IsQuestBeaten(qnum))
        return;
    SetNeedToSave(SAVE_QUESTS);
    HasPlayerBeatenQuests[qnum] = status;
    LastQuestBeaten = qnum;
}

int PlayerProgress::GetHasPlayerBeatenQuests(int qnum) const
{
    return Within(HasPlayerBeatenQuests, qnum) ? HasPlayerBeatenQuests[qnum] : 0;
}

void PlayerProgress::SetStandInQuest(int qnum)
{
    if (SetOnce(StandInQuests, qnum))
        SetNeedToSave(SAVE_QUESTS);
}

bool PlayerProgress::IsStandInQuest(int qnum) const
{
    return IsSet(StandInQuests, qnum);
}

void PlayerProgress::SetStandInQuestsMarked()
{
    // The exchange returns the former value, so a save is asked for only when the mark is first
    // made.
    if (!std::exchange(StandInQuestsMarked, true))
        SetNeedToSave(SAVE_QUESTS);
}

int PlayerProgress::GetNumberOfQuestsBeaten() const
{
    // Counts only entries equal to questBeaten; a quest holding some other status adds nothing.
    return static_cast<int>(std::ranges::count(HasPlayerBeatenQuests, questBeaten));
}

void PlayerProgress::SetAchievementWon(int row)
{
    // The flag belongs to a row of the table, not to one of the ten achievements, so a group of
    // words sets one flag for each of its rows.
    if (!SetOnce(AchievementsWon, row))
        return;
    SetNeedToSave(SAVE_ACHIEVEMENTS);
    LastAchievementWon = row;
}

bool PlayerProgress::GetAchievementWon(int row) const
{
    return IsSet(AchievementsWon, row);
}

int PlayerProgress::getNumberOfAchievements() const
{
    int won = 0;
    // Goes through the ten achievements and not their rows, so a group counts once, and only when
    // every row is won: three rows out of four add nothing.
    for (int index = 0; index < Achievements::count; ++index)
        won += Achievements::comp().IsWon(index);
    return won;
}

} // namespace qorn
