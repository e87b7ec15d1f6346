// Playing a whole mode to its end, from wherever the game stands, through touches and the clock alone. Each ends
// on the map or the board, except that the last quick level leads to the start menu.
#pragma once

#include "drive/Driver.h"

namespace qorn {

// Every section, word, name, trophy, quest and achievement, with nothing bought.
void CompleteMain(Driver& driver);

// Buys the kids puzzles first, if they are for sale.
void CompleteKids(Driver& driver);

void CompleteQuick(Driver& driver);

} // namespace qorn
