// What Example does in each frame.
#include "board/Grid.h"
#include "board/Words.h"
#include "engine/Engine.h"
#include "popups/Popup.h"
#include "progress/Calendar.h"
#include "progress/Edition.h"
#include "progress/Offers.h"
#include "progress/PlayerProgress.h"
#include "progress/Quests.h"
#include "puzzle/TextDataCreator.h"
#include "shell/Example.h"
#include "shell/FrontEnd.h"
#include "shell/hud/Info.h"
#include "shell/lessons/Tutorials.h"

namespace qorn {
namespace {

constexpr int flashingSeconds = 10;

void LookForOffers()
{
    Offers::comp().SeeIfPromoteASaleOrSpecialOfferPopup();
    Offers::comp().DealWithGivingDailyRewards();
}

} // namespace

void Example::Update()
{
    if (!ready)
        return;
    const float dt = Time().deltaTime;
    Grid::comp().TimeDoingNothing.Add(Time().exactDeltaTime);
    Offers::comp().KeepUpWithTheDay(); // before a popup can show it
    Popup::comp().processPopup();
    Tutorials::comp().processTutorial();
    FrontEnd::comp().processFade();
    Player().SaveProgress();
    TickTokens(Time().exactScaledRealDeltaTime);
    advertTime = std::max(advertTime - dt, 0.0f);
    WatchTheCalendar();

    switch (gameStatus) {
    case GameStatus::START_MENU: return UpdateStartMenu();
    case GameStatus::PLAYING_GAME: return UpdatePlay();
    case GameStatus::MAP_SELECTION: return UpdateMap();
    }
}

// The date turns at midnight, and a running offer ends at its last second, wherever the player is; a sale ends only as
// the date turns. This is where the game notices: each moment is due in the first frame at or after it, and is set
// again from the record.
void Example::WatchTheCalendar()
{
    const PlayerProgress& player = Player();
    const auto setFromRecord = [](Countdown& moment, bool running, int secondsLeft) {
        if (running)
            moment.Start(WallSecondsUntil(secondsLeft));
        else
            moment.Stop();
    };
    setFromRecord(calendar.dayTurns, true, Calendar::day - LocalNow().SecondOfDay());
    setFromRecord(calendar.offerEnds, player.IsSpecialOfferRunning(), player.SpecialOfferSecondsLeft());
    if (player.IsSaleRunning() && player.salepromotiontimer > Time().time)
        calendar.salePromotedAgain.Start(player.salepromotiontimer - Time().time);
    else
        calendar.salePromotedAgain.Stop();
}

void Example::TickTokens(double dt)
{
    for (int seconds = tokentimeDelta.Take(dt); seconds > 0; --seconds) {
        if (allowRegenUpdateFlag)
            Player().DecTokenTime();
        Info::comp().UpDateTokenText();
    }
    // Only a count below the most that regenerates has a countdown beside it.
    if (Player().Tokens >= Player().MaxRegenTokens)
        tokentimeDelta.Stop();
}

// The offerwall is tried once a second, until it has shown once.
void Example::UpdateStartMenu()
{
    if (DoneTapjoyPlacementOnBootup || !Player().TapjoyOn || !Player().HasPlayerBeatenFirstPuzzle())
        return;
    if (DelayOnTapjoyPlacementOnBootup.IsRunning() && !DelayOnTapjoyPlacementOnBootup.IsDue())
        return;
    DoneTapjoyPlacementOnBootup = showPlacement("MainMenuAfterBootup");
    DelayOnTapjoyPlacementOnBootup.Start(1);
}

void Example::UpdateMap()
{
    Grid& grid = Grid::comp();
    Info::comp().AnimateVCText();
    grid.ScrollAroundGrid();
    grid.DealWithToggleViewMode();
    StartRequestedTimeTrial();

    if (!PlayMode::comp().kidsMode) {
        // The chest clears the mark as it notes the bonus, so quitting before then loses nothing. Where spent tokens
        // do not come back there is nothing to make up for.
        if (Player().oldSave == -1 && Edition::Current().tokenTopUps && Popup::comp().IsIdle())
            Popup::comp().QueueAPopup(popupid::SHOW_BONUSTOKENS_REWARD);
        if (allowRegenUpdateFlag)
            LookForOffers();
    }
    grid.selection.Clear();
}

void Example::UpdatePlay()
{
    Grid& grid = Grid::comp();
    Info& info = Info::comp();

    allowRegenUpdateFlag |= !PlayMode::comp().kidsMode;
    LookForOffers();

    flashTTTime &= TTStatus == TimeTrial::Running;
    if (InTimeTrial() && grid.viewModeAim > 0)
        EndTimeTrial();
    StartRequestedTimeTrial();

    info.AnimateVCText();
    grid.DealWithToggleViewMode();
    grid.ScrollAroundGrid();
    grid.HighlightTouchedWordInGrid();
    grid.UpdateMeshForGridText();
    grid.HighlightWordsInGrid();
    info.DealWithGoldenGrid();
    if (PlayMode::comp().goMode)
        info.DealWithGoHint();
    else
        info.DealWithHint();

    // Some popups restart the clock as they close, wherever they were shown.
    if (!updateTimeFlag || grid.IsHeadingForMap())
        return;
    if (TTStatus == TimeTrial::Running)
        RunTimeTrial(Time().exactDeltaTime);
    else
        RunPuzzleClock(Time().exactDeltaTime);
}

void Example::RunPuzzleClock(double dt)
{
    for (int seconds = timeDelta.Take(dt); seconds > 0; --seconds)
        CountSecondOfPlay();

    if (timeDelta5.Take(dt) > 0) {
        timeDelta5.Restart(); // what went past the tick is not carried over
        Quests::comp().QuestTimeProgressed();
        Player().SetMainTimeSave();
    }
    // Only the main puzzle shows its clock; a quest may be beaten at any tick.
    if (!PlayMode::comp().IsMain())
        timeDelta.Stop();
}

void Example::CountSecondOfPlay()
{
    PlayerProgress& player = Player();
    player.IncMainTime();
    if (!Words::comp().nameMode)
        for (const int section : Grid::comp().validGrids)
            if (section >= 0 && !player.IsThisPuzzleLocked(section) && !player.IsSectionComplete(section))
                player.IncPuzzleTime(section);
    Info::comp().UpDateTimeText();
}

void Example::StartRequestedTimeTrial()
{
    if (TTStatus != TimeTrial::Requested)
        return;
    Grid& grid = Grid::comp();
    TTStatus = TimeTrial::Running;
    grid.setWordsForTT(); // first, or the list would be made from the last trial's finds
    grid.SetPuzzleMode();
    TTTime = TextDataCreator::comp().getTTTime(grid.CurrentSection());
    Info::comp().UpDateTTTimeText();
    Words::comp().updateWordLabels();
    Info::comp().UpDateProgressText();
}

void Example::RunTimeTrial(double dt)
{
    if (const int seconds = timeDelta.Take(dt); seconds > 0) {
        TTTime = std::max(TTTime - seconds, 0);
        flashTTTime = TTTime <= flashingSeconds;
        Info::comp().UpDateTTTimeText();
    }

    const TextDataCreator& puzzles = TextDataCreator::comp();
    const int section = Grid::comp().CurrentSection();
    if (std::ranges::all_of(std::span(tempWordStatus).first(puzzles.getNumWords(section)), std::identity())) {
        TTStatus = TimeTrial::Won;
        Player().setPuzzleTime(section, puzzles.getTTTime(section) - TTTime);
        Popup::comp().QueueAPopup(popupid::PUZZLE_TIME_TRIAL_WON);
    } else if (TTTime <= 0) {
        TTStatus = TimeTrial::Lost;
        Popup::comp().QueueAPopup(popupid::PUZZLE_TIME_TRIAL_LOST);
    }
}

void Example::EndTimeTrial()
{
    if (std::exchange(TTStatus, TimeTrial::None) == TimeTrial::None)
        return;
    flashTTTime = false;
    Info::comp().UpDateTimeText();
    Words::comp().Refresh();
    Info::comp().UpDateProgressText();
}

} // namespace qorn
