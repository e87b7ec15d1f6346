// Playing the puzzle in view, through touches alone. Each throws a DriveError when it cannot be done.
#pragma once

#include "drive/Driver.h"

namespace qorn {

struct PuzzleWord;

bool IsOnStartMenu();
bool IsPuzzleInView();

// A popup, lesson, dialog or power-up is showing or waiting. Only once the game has booted.
bool IsAnythingInTheWay();

// Null when none is left. Secret words come first, since a section's last word leads back to the map.
const PuzzleWord* NextToFind();

// One try at a word of the list, whatever is in the way. Tells whether it is now found.
bool DragAcross(Driver& driver, const PuzzleWord* word);

// Drags across that word of the list, which may be written with or without its spaces.
void FindWord(Driver& driver, std::string_view word);

// Finds every word in view, dismissing what comes between. What the last word brings up is left showing.
void Solve(Driver& driver);

// Closes lessons and popups as a player would, until none is showing or waiting.
void Dismiss(Driver& driver);

} // namespace qorn
