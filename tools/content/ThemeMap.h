// Gives every section of the main puzzle its theme.
#pragma once

#include "content/Dice.h"
#include "content/Sources.h"

namespace qorn::content {

// The sections that touch this one, at a side or a corner: those that can share the window with it.
std::vector<int> Neighbours(int section);

// By section. Pinned themes keep their places, and no two neighbours are of one family.
std::vector<const Theme*> ArrangeThemes(const std::vector<Theme>& themes, Dice& dice);

} // namespace qorn::content
