// What a player could read and press just now, for scripted play and tests. Both lists are in the order of
// creation, in screen pixels from the bottom left. They walk the whole scene, and know nothing of what covers what,
// except that no control can be pressed through a modal canvas.
#pragma once

#include "platform/Geometry.h"

#include <string>
#include <vector>

namespace qorn {

struct VisibleText {
    std::string id;
    std::string text; // a block's is whole, and not wrapped
    Rect pixels;
};

struct PressableControl {
    std::string id;
    Vec2 pixel; // the middle of the part that is on screen
};

std::vector<VisibleText> VisibleTexts();
std::vector<PressableControl> PressableControls();

} // namespace qorn
