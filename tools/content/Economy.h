// What a section asks and pays. Target times follow how hard its words are to spot; costs and rewards grow gently with
// its distance from the first section.
#pragma once

#include "puzzle/PuzzleData.h"

namespace qorn::content {

// Steps from the first section, diagonal ones included: 0 to 10.
int DistanceFromStart(int section);

void SetTimesCostsAndRewards(MainPuzzle& puzzle);

} // namespace qorn::content
