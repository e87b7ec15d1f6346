// Playing the puzzle in view, through touches alone. Each throws a DriveError when it cannot be done.
#pragma once

#include "drive/Driver.h"

namespace qorn {

// Drags across that word of the list, which may be written with or without its spaces.
void FindWord(Driver& driver, std::string_view word);

// Finds every word in view, dismissing what comes between. What the last word brings up is left showing.
void Solve(Driver& driver);

// Closes lessons and popups as a player would, until none is showing or waiting.
void Dismiss(Driver& driver);

} // namespace qorn
