// Info: the mystery reveal's button, the hint and the golden grid. What a found word sets off is the board's business.
#include "shell/hud/Info.h"

#include "board/Grid.h"
#include "board/Words.h"
#include "engine/Engine.h"
#include "popups/Popup.h"
#include "progress/PlayerProgress.h"
#include "progress/Quests.h"
#include "puzzle/PlayMode.h"
#include "shell/Example.h"
#include "shell/Sfx.h"
#include "shell/lessons/Tutorials.h"

namespace qorn {
namespace {

constexpr int premiumHintSeconds = 30;

constexpr float goldenSkip = 0.9f; // of the wait after an entry that needed no finding

// Takes the delay as a positive number and sets the lesson's timer that far below zero. The
// general lesson on the power-ups is put off as well, whichever button was pressed.
void NotePowerUpPressed(tutorialid itsLesson, float postponedSeconds)
{
    Sfx::Play("select");
    Player().Settouchedhintorgoldengrid();
    Tutorials::comp().SetALessonsTimer(itsLesson, -postponedSeconds);
    Tutorials::comp().SetALessonsTimer(tutorialid::HINTS_AND_GOLDEN_GRID, -120);
}

// Gives an index into wordList, the first findable entry in the list's order. There is none when
// all are dealt with, or while the grid is on its way to the map.
std::optional<int> FirstWordToFind()
{
    const std::vector<ListedWord>& list = Words::comp().wordList;
    const auto entry = std::ranges::find_if(list, &ListedWord::IsFindable);
    if (entry == list.end() || Grid::comp().IsHeadingForMap())
        return std::nullopt;
    return static_cast<int>(entry - list.begin());
}

// The premium edition pays in time, and in the others the first puzzle's hints are free.
bool PayForHint()
{
    // True means that the hint may be given, whether it was paid for or free. False leaves the
    // balance untouched.
    PlayerProgress& player = Player();
    if (player.Premium) {
        for (int second = 0; second < premiumHintSeconds; ++second)
            Example::CountSecondOfPlay();
    } else if (player.HasPlayerBeatenFirstPuzzle() || PlayMode::comp().goMode) {
        // Looked at again here because the hint is given a step after it was asked for, and
        // InitiateHint makes no check of its own. A balance equal to the cost is enough.
        if (player.Coins < player.getcostperhint())
            return false;
        player.SpendCoins(player.getcostperhint());
    }
    return true;
}

void GiveWord(int index)
{
    // A hint during a running time trial does not count towards the quest.
    if (Example::comp().TTStatus != TimeTrial::Running)
        Quests::comp().EventHappened(QuestType::USEHINT);
    Grid::comp().GiveWord(index);
}

// A space comes with the letter after it, and the last letter finds the word.
void GiveLetter(int index)
{
    Words& words = Words::comp();
    // Revealed letters are kept under the word's wordOrder, while BounceWord and GiveWord take its
    // index in the list. The two numbers must not be mixed up.
    const int word = words.wordList[index].wordOrder;
    const std::string& text = words.wordList[index].word->text;
    const int length = static_cast<int>(text.size());

    // Finds the first letter still hidden. In "ICE AGE" with three letters shown, position stops
    // at 3, the space; that is revealed, then the A at 4, and position ends at 5. Once the last E
    // is revealed position is 7, the length, and the word is found.
    int position = 0;
    while (position < length && Player().IsQuickLetterRevealed(word, position))
        ++position;
    if (text[position] == ' ')
        Player().RevealQuickLetter(word, position++);
    Player().RevealQuickLetter(word, position++);

    words.Refresh();
    words.BounceWord(index);
    if (position >= length)
        Grid::comp().GiveWord(index);
}

} // namespace

// Reveals nothing and takes no payment; it works out the cost and queues the popup.
void Info::PressReveal()
{
    NotePowerUpPressed(tutorialid::MYSTERY_HINT_SECOND_PUZZLE, 3000);
    goldengridcost = Words::comp().getWords();
    Popup::comp().QueueAPopup(popupid::REVEAL_MYSTERY_WORDS);
}

// Ends in one of three ways: a popup about using a hint, the hint itself, or a popup about too few
// coins. Premium passes the test of the balance because PayForHint charges it time.
void Info::PressHint()
{
    NotePowerUpPressed(tutorialid::HINTS_LESSON_FIRST_PUZZLE, 1200);
    const PlayerProgress& player = Player();
    const bool confirmed = PlayMode::comp().goMode ? player.ShowGoHintPopup : player.ShowHintPopup && !player.Premium;
    if (!confirmed)
        Popup::comp().QueueAPopup(popupid::USE_HINT);
    else if (player.Premium || player.Coins >= player.getcostperhint())
        InitiateHint();
    else
        Popup::comp().QueueAPopup(popupid::NOT_ENOUGH_COINS);
}

void Info::InitiateHint(std::function<void()> onPaid)
{
    // A request made while a power-up runs is dropped, and its onPaid is never called.
    if (IsPowerUpRunning())
        return;
    hintSteps = 0;
    hintStep.Restart();
    newHintWord = true;
    onHintPaid = std::move(onPaid);
}

void Info::DealWithHint()
{
    RunHint(GiveWord);
}

// Shares its steps with DealWithHint, so only one of the two should be called in a frame, or the
// hint would run at double speed.
void Info::DealWithGoHint()
{
    RunHint(GiveLetter);
}

void Info::RunHint(void (*give)(int index))
{
    // Returns before time is taken from the step, which is what makes the hint stand still under a
    // popup.
    if (hintSteps == notRunning || Popup::comp().doingPopup)
        return;
    hintSteps += hintStep.Take(Time().exactDeltaTime);
    // The exchange lets this branch run once per hint, even if no word is found or the payment
    // fails. The word comes after 0.25 seconds and the end after 0.5. Should one long frame cover
    // both steps, the word is given now and the hint ends in the next frame.
    if (hintSteps >= 1 && std::exchange(newHintWord, false)) {
        const std::optional<int> index = FirstWordToFind();
        // The search comes first, so that nothing is paid when there is no word to give.
        if (!index || !PayForHint())
            return;
        if (onHintPaid)
            onHintPaid();
        give(*index);
    } else if (hintSteps >= 2) {
        hintSteps = notRunning;
        SeeIfShowCoinDoublerAdvert();
    }
}

void Info::SeeIfShowCoinDoublerAdvert()
{
    PlayerProgress& player = Player();
    if (player.Premium || player.CoinDoubler || PlayMode::comp().goMode)
        return;
    // A negative count is taken as no showings. With amounts of 100 and 50, say, and two showings
    // so far, the threshold is 200 and the advert opens from 201 coins spent.
    const long long shown = std::max(player.NumTimesShownDoublerAdvert, 0);
    const long long threshold =
        ConfigAmount("CoinsToUseBeforeFirstDoublerAdvert") + shown * ConfigAmount("CoinsToUseBeforeNextDoublerAdvert");
    if (player.TotalCoinsSpent <= threshold)
        return;
    Popup::comp().Open(popupid::SPECIALS_ADVERT);
    player.SetNumTimesShownDoublerAdvert(player.NumTimesShownDoublerAdvert + 1);
}

void Info::InitiateGoldenGrid()
{
    if (IsPowerUpRunning())
        return;
    goldenEntries = 0;
    goldenStep.Restart();
}

void Info::DealWithGoldenGrid()
{
    Popup& popup = Popup::comp();
    if (!IsGoldenGridRunning() || popup.doingPopup)
        return;
    const int before = goldenEntries;
    goldenEntries += std::min(goldenStep.Take(Time().exactDeltaTime), 1); // a long frame deals with no more than one
    // One step more than there are entries. With three words, steps one to three deal with entries
    // 0 to 2, and the fourth ends the run and gives the buttons back.
    if (goldenEntries > Words::comp().numWords()) {
        goldenEntries = notRunning;
        Quests::comp().EventHappened(QuestType::USEGOLDENFRAME);
        return popup.restoreDisabledButtons();
    }

    // In every frame, since each popup that comes between switches them on again as it goes.
    popup.DisableLotsOfButtons();
    // before is the index of the entry whose step has just ended. If it needed no finding, 0.9 of
    // the next wait is used up at once, which leaves about 0.03 seconds instead of 0.33.
    if (goldenEntries > before && !Grid::comp().GiveWord(before)) {
        goldenStep.Restart();
        goldenStep.Take(goldenSkip * goldenStepSeconds);
    }
}

} // namespace qorn
