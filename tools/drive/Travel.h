// Getting about the game through touches alone, from wherever it stands and whatever comes up on the way.
// Each throws a DriveError when it cannot get there.
#pragma once

#include "drive/Driver.h"
#include "puzzle/PuzzleSets.h"

namespace qorn {

// Dismisses whatever is in the way and takes a step, over and over, until the goal is reached.
void Pursue(Driver& driver, std::string_view goal, const std::function<bool()>& reached,
            const std::function<void()>& step);

// With its three buttons ready to be pressed.
void GoToStartMenu(Driver& driver);

// Opens the pause menu, and presses the buttons that bear these messages in turn.
void WalkMenus(Driver& driver, std::initializer_list<std::string_view> captions);

// By way of the map. It pays for a locked one, and moves the clock on until it can.
void EnterSection(Driver& driver, int section);

// Drags the window over the main puzzle until that cell is its top left one.
void ScrollTo(Driver& driver, GridCell corner);

void SetNameMode(Driver& driver, bool on);

} // namespace qorn
