// The main puzzle, played as by someone who reads the quests: they choose the next section and the order of its
// words. Secret words and names that no section showed whole are hunted down last.
#include "board/Grid.h"
#include "board/Words.h"
#include "drive/Complete.h"
#include "drive/Controls.h"
#include "drive/Play.h"
#include "drive/QuestAdvice.h"
#include "drive/Travel.h"
#include "popups/Popup.h"
#include "progress/PlayerProgress.h"
#include "progress/Quests.h"
#include "puzzle/TextDataCreator.h"

namespace qorn {
namespace {

using enum QuestType;

// A secret word or a name: it is placed in the whole grid, and may cross borders.
struct Quarry {
    const PuzzleWord* word;
    bool isName;
    int number;

    bool IsFound() const { return isName ? Player().hasNameBeenFound(number) : Player().IsMainWordFound(number); }
};

// The least move that brings the whole line into the window.
GridCell CornerThatShows(const Placement& line, GridCell corner)
{
    const auto along = [](int now, int start, int end) {
        return std::clamp(now, std::max(start, end) - MainSet::sectionSide + 1, std::min(start, end));
    };
    return {along(corner.x, line.start.x, line.end.x), along(corner.y, line.start.y, line.end.y)};
}

std::optional<Quarry> Nearest(bool isName)
{
    const MainPuzzle& puzzle = TextDataCreator::comp().mainPuzzle();
    const GridCell corner = Grid::comp().window.Corner();
    const auto distance = [corner](const Quarry& quarry) {
        return Length(InCells(CornerThatShows(quarry.word->place, corner) - corner));
    };

    std::optional<Quarry> nearest;
    int number = isName ? 0 : MainSet::sectionWords;
    for (const PuzzleWord& word : isName ? puzzle.names : puzzle.secretWords)
        if (const Quarry quarry{&word, isName, number++};
            !quarry.IsFound() && (!nearest || distance(quarry) < distance(*nearest)))
            nearest = quarry;
    return nearest;
}

void Hunt(Driver& driver, const Quarry& quarry)
{
    const Placement& line = quarry.word->place;
    for (int letter = 0; letter < line.Length(); ++letter)
        if (const int section = MainSet::shape.SectionAt(line.At(letter));
            Player().IsThisPuzzleLocked(section) || !IsPuzzleInView())
            EnterSection(driver, section);

    ScrollTo(driver, CornerThatShows(line, Grid::comp().window.Corner()));
    SetNameMode(driver, quarry.isName);
    Pursue(
        driver, fmt::format("find {}", quarry.word->text), [&] { return quarry.IsFound(); },
        [&] { DragAcross(driver, quarry.word); });
}

// The second button of its popup says yes. A hint asks only the first time.
void UsePowerUp(Driver& driver, std::string_view button, popupid question)
{
    PressControl(driver, button);
    driver.Wait(1);
    if (Popup::comp().IsShowing(question))
        PressControl(driver, "popupbutton", 2);
}

void MakeAMove(Driver& driver)
{
    const PlayerProgress& player = Player();
    if (IsQuestOpen(USEHINT) && player.Coins >= player.getcostperhint())
        UsePowerUp(driver, "hintButton", popupid::USE_HINT);
    else if (IsQuestOpen(USEGOLDENFRAME) && player.Coins >= player.costpermysteryreveal &&
             FindControl("goldengridButton"))
        UsePowerUp(driver, "goldengridButton", popupid::REVEAL_MYSTERY_WORDS);
    else
        DragAcross(driver, AdvisedWord());
}

void PlaySection(Driver& driver, int section)
{
    EnterSection(driver, section);
    SetNameMode(driver, false);
    Pursue(
        driver, fmt::format("complete section {}", section), [&] { return Player().IsSectionComplete(section); },
        [&] { MakeAMove(driver); });
}

// Among the names, where no section's own clock runs. Nothing moves there, so a few frames a second will do.
void PassTime(Driver& driver, int section)
{
    constexpr double frameSeconds = 0.25;
    constexpr int frames = 1000;
    EnterSection(driver, section);
    SetNameMode(driver, true);
    for (int frame = 0; frame < frames && IsQuestOpen(PLAYFORXMOREMINUTES); ++frame) {
        driver.clock.Advance(frameSeconds);
        driver.Step();
    }
}

void SkipQuest(Driver& driver, int row)
{
    Pursue(
        driver, fmt::format("skip quest {}", row), [&] { return Player().IsQuestBeaten(row); },
        [&] {
            WalkMenus(driver, {"progressMess", "questsMess"});
            PressIfThere(driver, fmt::format("quest{}background", row % Quests::slots + 1));
            PressIfThere(driver, "yesbutton");
        });
}

// False when nothing is left to do.
bool PlayOn(Driver& driver)
{
    Dismiss(driver);
    const std::vector<int> open = OpenQuests();
    const std::optional<int> section = AdvisedSection();
    const std::optional<Quarry> secret = Nearest(false);

    if (secret && (!section || IsQuestOpen(FINDSECRETMESSAGEWORD)))
        Hunt(driver, *secret);
    else if (IsQuestOpen(PLAYFORXMOREMINUTES) && (open.size() == 1 || !section))
        PassTime(driver, section.value_or(MainSet::firstSection));
    else if (section)
        PlaySection(driver, *section);
    else if (const std::optional<Quarry> name = Nearest(true))
        Hunt(driver, *name);
    else if (!open.empty())
        SkipQuest(driver, open.front());
    else
        return false;
    return true;
}

} // namespace

void CompleteMain(Driver& driver)
{
    constexpr int mostRounds = 2 * (MainSet::sections + MainSet::secretWords + MainSet::names);
    GoToStartMenu(driver);
    PressControl(driver, "mainmenubutton");
    driver.Wait(3);
    for (int rounds = 0; PlayOn(driver); ++rounds)
        if (rounds == mostRounds)
            throw DriveError("the play goes round in circles");
}

} // namespace qorn
