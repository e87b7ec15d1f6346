// What the trophy pages share with the news of a found trophy.
#pragma once

#include "popups/PopupControls.h"

namespace qorn {

// Shows trophy 0 to 44 at full size on its glow.
void ShowTrophy(PopupControls& ui, int trophy, Vec2 position);

// Has the next page of a trophy set celebrate, if the trophy last found completed its set.
void seeIfSetSpecialBackgroundFlag();

} // namespace qorn
