// The colours of the five visual styles: pink, blue, green, yellow and grey. Every screen takes its colours from here.
#pragma once

#include "platform/Geometry.h"

namespace qorn {

struct Palette {
    Colour wordhighlightedcol;  // the bars over found words
    Colour wordhighlightnowcol; // the selection bar
    Colour letteringridcol;
    Colour wordinlistcol;
    Colour puzzletitlecol;
    Colour wordinlistfoundcol;
    Colour secretwordinlistfoundcol;

    // The same in every style.
    Colour hudboxcolup{0, 0, 0, 0.4f};
    Colour hudboxcoldown{0, 0, 0, 0.5f};
    Colour hudtextcol = Colours::white;
    Colour popupbuttoncolup{0, 0.3f, 1, 0.55f};
    Colour popupbuttoncoldown{0, 0.3f, 1, 0.3f};
    Colour popuptextcol = Colours::white;
    Colour popuptextcol2 = Colours::black;
    Colour questpopupcol{0.5f, 0.5f, 0.5f, 0.95f};
    Colour backgroundsquarecol = Colours::grey; // the tint of every other section
    Colour letteringridhighlightedcol = Colours::white;
    Colour secretwordinlistcol = Colours::red;
};

// The player's style, from 0.
int CurrentStyle();
const Palette& CurrentPalette();

} // namespace qorn
