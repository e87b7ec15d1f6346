// The `complete` command, and the two small modes. The main puzzle is in CompleteMain.cpp.
#include "drive/Complete.h"

#include "drive/Controls.h"
#include "drive/Play.h"
#include "drive/Proofreader.h"
#include "drive/Script.h"
#include "drive/Travel.h"
#include "popups/Popup.h"
#include "progress/PlayerProgress.h"
#include "support/TextHandler.h"
#include "ui/Inspection.h"

namespace qorn {
namespace {

constexpr double screenChangeSeconds = 3;

// Where they are for sale, the kids button opens the store, whose first button buys them.
void PressKidsButton(Driver& driver)
{
    PressControl(driver, "kidsbutton");
    driver.Wait(screenChangeSeconds);
    if (!Popup::comp().IsShowing(popupid::STORE_SPECIALS))
        return;
    for (const char* button : {"popupbutton", "storeConfirm"}) {
        PressControl(driver, button);
        driver.Wait(screenChangeSeconds);
    }
}

// The column runs up to the newest level by itself.
void PickQuickLevel(Driver& driver, int level)
{
    constexpr double columnSeconds = 30;
    PressControl(driver, "goMenuButton");
    driver.Wait(columnSeconds);
    for (const VisibleText& label : VisibleTexts())
        if (label.text == Message("LevelMess") + std::to_string(level))
            driver.Tap(label.pixels.Centre());
    if (!driver.WaitUntil(IsPuzzleInView, screenChangeSeconds))
        throw DriveError("level {} cannot be picked", level);
}

void Complete(Driver& driver, Arguments& arguments)
{
    constexpr std::pair<std::string_view, void (*)(Driver&)> modes[] = {
        {"main", CompleteMain}, {"kids", CompleteKids}, {"quick", CompleteQuick}};
    const auto* mode = std::ranges::find(modes, arguments.Word(), [](const auto& row) { return row.first; });
    if (mode == std::end(modes))
        throw DriveError("expected main, kids or quick");

    const std::size_t errorsBefore = driver.errors.size();
    const Proofreader proofreader(driver, Proofreader::Labels::MustBeApart);
    mode->second(driver);
    if (driver.errors.size() > errorsBefore)
        throw DriveError("an error was logged: {}", driver.errors[errorsBefore]);
}

constexpr Command commands[] = {{"complete", Complete}};

} // namespace

void CompleteKids(Driver& driver)
{
    GoToStartMenu(driver);
    if (!FindControl("kidsbutton")) { // a newcomer is shown it after the main puzzle's first section
        PressControl(driver, "mainmenubutton");
        driver.Wait(screenChangeSeconds);
        Solve(driver);
        GoToStartMenu(driver);
    }

    Pursue(driver, "open the kids puzzles", std::not_fn(IsOnStartMenu), [&] { PressKidsButton(driver); });
    for (int puzzle = 0; puzzle < KidsSet::sections; ++puzzle) {
        if (Player().IsSectionComplete(puzzle))
            continue;
        EnterSection(driver, puzzle);
        Solve(driver);
    }
    Dismiss(driver);
}

void CompleteQuick(Driver& driver)
{
    GoToStartMenu(driver);
    if (Player().GoProgress <= QuickSet::levels)
        PickQuickLevel(driver, Player().GoProgress);

    // Each level leads on to the next.
    for (int level = Player().GoProgress; level <= QuickSet::levels; ++level)
        Pursue(
            driver, fmt::format("finish level {}", level), [&] { return Player().GoProgress > level; },
            [&] { Solve(driver); });
}

std::span<const Command> CompleteCommands()
{
    return commands;
}

} // namespace qorn
