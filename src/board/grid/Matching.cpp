// Finding a word: matching the selection against the list, and all that a find sets off.
#include "board/Grid.h"

#include "board/Words.h"
#include "popups/OwedRewards.h"
#include "popups/Popup.h"
#include "progress/Achievements.h"
#include "progress/PlayerProgress.h"
#include "progress/Quests.h"
#include "puzzle/TextDataCreator.h"
#include "shell/Example.h"
#include "shell/Sfx.h"
#include "shell/hud/Info.h"
#include "shell/lessons/Tutorials.h"

namespace qorn {
namespace {

// Matches the selected line against the word list and carries out what a find brings: the record,
// coins, popups, sounds and labels. A finger comes in through HighlightTouchedWordInGrid and
// BounceOutWord, a word given to the player through GiveWord, and both end in Find, which chooses
// the path for a trial, a name or a word. Each path first tries to mark the word as found and
// gives up with false if it can't, so nothing is paid or announced for a refused find. Outside
// trials the mark goes into the player's record; in a trial it goes into a temporary list that
// setWordsForTT clears.
WordDirectionType DirectionOf(const Placement& line)
{
    if (line.start.y == line.end.y)
        return WordDirectionType::HORIZONTAL;
    return line.start.x == line.end.x ? WordDirectionType::VERTICAL : WordDirectionType::DIAGONAL;
}

// Finishing the last of the words, the secret message and the names outranks each of them.
void AnnounceAllFound(popupid kind)
{
    Popup::comp().QueueAPopup(Player().seeIfWholePuzzleFinished() ? popupid::EVERYTHING_FOUND : kind);
}

void Celebrate(const ListedWord& entry, popupid popup, QuestType event)
{
    Popup::comp().QueueAPopup(popup);
    Achievements::comp().seeIfAchievement(entry.word->letters);
    Quests::comp().EventHappened(event);
}

// The player's record is not touched.
bool FindInTrial(const ListedWord& entry)
{
    // The secret test comes first, so a secret word is turned away without being marked. The
    // exchange marks the word and gives its former state: false at the first find, which goes on,
    // and true at a repeat, which stops here.
    if (entry.IsSecret() || std::exchange(Example::comp().tempWordStatus[entry.wordOrder], true))
        return false;
    Words::comp().colorWordLabels();
    Info::comp().UpDateProgressText();
    Sfx::Play("fanfare3");
    return true;
}

bool FindName(const ListedWord& entry, WordDirectionType direction)
{
    if (!Player().SetNameFound(entry.wordnumberinPuzzle, direction, entry.word->letters))
        return false;
    // This lists the words afresh, which is why Find works on a copy of the entry.
    Words::comp().Refresh();
    Info::comp().UpDateProgressText();
    Sfx::Play(Player().allNamesFound() ? "fanfare1" : "fanfare3");
    if (Player().allNamesFound())
        AnnounceAllFound(popupid::ALL_NAMES_FOUND);
    return true;
}

// This and the next give the coins that they paid.
int RewardSecretWord(const ListedWord& entry)
{
    if (!entry.IsSecret())
        return 0;
    Player().IncreaseCoins(Player().RewardForSecretMessageWord);
    Celebrate(entry, popupid::SECRET_WORD_FOUND, QuestType::FINDSECRETMESSAGEWORD);
    if (Player().allSecretWordsFound())
        AnnounceAllFound(popupid::ALL_SECRET_WORDS_FOUND);
    return Player().RewardForSecretMessageWord;
}

int RewardTrophyWord(const ListedWord& entry)
{
    // A trophy's number may be 0, so only a negative result means that the word is none.
    const int trophy = TextDataCreator::comp().IsWordATrophyWord(entry.wordnumberinPuzzle);
    if (trophy < 0)
        return 0;
    Player().IncreaseCoins(Player().RewardForTrophyWord);
    Player().SetPlayerOwnsTrophy(trophy);
    Celebrate(entry, popupid::TROPHY_WORD_FOUND, QuestType::FINDATROPHY);
    return Player().RewardForTrophyWord;
}

void SeeIfLevelBeaten(int level)
{
    if (Player().GetNumberOfWordsFound() != TextDataCreator::comp().getNumWords(level))
        return;
    // Progress moves only when the level just beaten is the furthest one reached. With GoProgress
    // at 5, beating level 4 sets it to 6, while beating level 2 again leaves it at 5. The popup
    // comes in both cases.
    if (Player().GoProgress == level + 1)
        Player().SetGoProgress(level + 2);
    Popup::comp().QueueAPopup(popupid::THEMED_SECTION_BEATEN);
}

void FlyCoins(int coins, Vec2 from)
{
    // Limits the flight, not the payment: 30 coins with the doubler ask for 60, and the smaller of
    // 60 and the capacity is sent. Zero coins send none.
    for (int left = std::min(Player().CoinDoubler ? 2 * coins : coins, FlyingRewards::capacity); left > 0; --left)
        Tutorials::comp().GenerateACoin(from.x, from.y, 0);
}

bool FindWord(const ListedWord& entry, WordDirectionType direction, std::optional<Vec2> finger)
{
    PlayerProgress& player = Player();
    // The gate for all that follows: when the record refuses the word, no label, coin or popup
    // changes.
    if (!player.SetWordFound(entry.wordnumberinPuzzle, direction, entry.word->letters, entry.puzzleNum))
        return false;
    Words::comp().colorWordLabels();

    // The sum is for the coins that fly; the secret and trophy rewards are paid inside their own
    // functions. A word can earn both on top of the basic reward.
    int coins = player.RewardForFindingWord + RewardSecretWord(entry);
    // RewardSecretWord has then queued a popup of its own, and this flag keeps the check for
    // standard words below from queueing another.
    const bool messageCompleted = entry.IsSecret() && player.allSecretWordsFound(); // and announced
    coins += RewardTrophyWord(entry);
    if (PlayMode::comp().goMode) {
        SeeIfLevelBeaten(entry.puzzleNum);
    } else {
        // A secret word carries a marker in puzzleNum instead of a section number, so it must not
        // be looked up as a section.
        if (!entry.IsSecret() && player.IsSectionComplete(entry.puzzleNum)) {
            if (PlayMode::comp().IsMain())
                OwedRewards::comp().EarnForSection(entry.puzzleNum);
            Celebrate(entry, popupid::THEMED_SECTION_BEATEN, QuestType::COMPLETETHEMEDSECTION);
        }
        if (finger)
            FlyCoins(coins, *finger);
    }

    Achievements::comp().seeIfAchievement(entry.word->letters);
    // Each later secret word reminds the player of the rest of the message.
    if (!messageCompleted && player.allStandardWordsFound())
        AnnounceAllFound(popupid::ALL_STANDARD_WORDS_FOUND);
    Info::comp().UpDateProgressText();
    Info::comp().UpDateVCText();
    Sfx::Play("fanfare3");
    return true;
}

// Coins fly only from a finger.
// NOLINTNEXTLINE(performance-unnecessary-value-param): the entry is a copy, since a find may rebuild the list
bool Find(ListedWord entry, WordDirectionType direction, std::optional<Vec2> finger)
{
    // The trial is tested before the kind of entry, so while one runs, names are marked in the
    // trial too and the record stays as it is.
    if (Example::comp().TTStatus == TimeTrial::Running)
        return FindInTrial(entry);
    return entry.IsName() ? FindName(entry, direction) : FindWord(entry, direction, finger);
}

} // namespace

void Grid::HighlightTouchedWordInGrid()
{
    if (viewMode != puzzleView)
        return bars.HideSelection();

    // Goes before the drawing, because a match clears the selection, and the marks and bar below
    // should show only what is left of it.
    BounceOutWord();
    if (const std::optional<Placement>& marked = selection.marked()) {
        tiles.Highlight(marked->start);
        tiles.Highlight(marked->end);
    }

    const std::optional<Placement>& line = selection.lastgood();
    if (!line)
        return bars.HideSelection();
    bars.ShowSelection(Letters(), *line);
    for (int i = 0; i < line->Length(); ++i)
        tiles.Highlight(line->At(i));
}

void Grid::BounceOutWord()
{
    for (const Placement& line : selection.PossibleWords()) {
        if (CheckIfWordIsInWordList(line)) {
            Player().IncreaseCountOnWordsFoundProperly(selection.tapper());
            // The line may lie inside the selection, so it is used before Clear. The return then
            // ends a loop over something that has just changed, and allows one find per call.
            tiles.Pop(line);
            selection.Clear();
            return;
        }
    }
    selection.RestartIfCrooked();
}

// A word is known by its letters, in either order, wherever they stand.
bool Grid::CheckIfWordIsInWordList(const Placement& line)
{
    // Selections match nothing during a lesson, so no word can be found by finger then.
    if (Tutorials::comp().doingTutorial)
        return false;

    const std::vector<ListedWord>& list = Words::comp().wordList;
    // Swapping the ends reads the line backwards: a drag that spells TAC also matches CAT. Locked
    // entries are passed over, and the first match in list order is taken.
    const auto match = std::ranges::find_if(list, [&](const ListedWord& entry) {
        const std::string_view letters = entry.word->letters;
        return !entry.locked && (tiles.Spells(line, letters) || tiles.Spells({line.end, line.start}, letters));
    });
    if (match == list.end())
        return false;

    // The direction is that of the line drawn, not of the listed place, as the same letters may
    // stand elsewhere.
    return Find(*match, DirectionOf(line), gesture.currenttouchpos);
}

bool Grid::GiveWord(int wordnum)
{
    const ListedWord& entry = Words::comp().wordList.at(wordnum);
    // An index outside the list throws in at() above. A locked or refused word gives false and
    // pops no tiles.
    if (entry.locked || !Find(entry, GetWordDir(wordnum), std::nullopt))
        return false;
    BounceAWordOutOfTheGrid(wordnum);
    return true;
}

WordDirectionType Grid::GetWordDir(int wordnum) const
{
    return DirectionOf(Words::comp().wordList.at(wordnum).place);
}

void Grid::BounceAWordOutOfTheGrid(int wordnum)
{
    tiles.Pop(Words::comp().wordList.at(wordnum).place);
}

void Grid::setWordsForTT()
{
    // Without this, FindInTrial would refuse the words found in an earlier trial.
    Example::comp().tempWordStatus = {};
}

} // namespace qorn
