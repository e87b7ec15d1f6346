/*
 * Keeps the colours of each visual style in a constant table and looks up the row for the player's
 * current one. The style is read from the player's record at each call, so a change takes effect
 * the next time a caller asks.
 */
#include "board/Palette.h"

#include "progress/PlayerProgress.h"

namespace qorn {
namespace {

// The player's style number is the index here, so moving a row changes what that number looks
// like. Colours that a row leaves out come from the defaults in Palette.
constexpr std::array<Palette, PlayerRecord::visualStyles> styles{{
    {.wordhighlightedcol{1, 0.25f, 1, 0.4f},
     .wordhighlightnowcol{0, 0, 1},
     .letteringridcol{0.2f, 0.1f, 0.2f},
     .wordinlistcol{0.25f, 0, 0.25f},
     .puzzletitlecol{0.25f, 0, 0.25f},
     .wordinlistfoundcol{0.6f, 0.6f, 1},
     .secretwordinlistfoundcol{0.3f, 0.3f, 1}},

    {.wordhighlightedcol{0.5f, 0.5f, 1, 0.5f},
     .wordhighlightnowcol{1, 0.5f, 0},
     .letteringridcol{0, 0, 0.1f},
     .wordinlistcol{0, 0, 0.25f},
     .puzzletitlecol{0, 0, 0.25f},
     .wordinlistfoundcol{1, 0.5f, 0},
     .secretwordinlistfoundcol{1, 0.7f, 0}},

    {.wordhighlightedcol{0.25f, 1, 0.25f, 0.5f},
     .wordhighlightnowcol = Colour::FromBytes(255, 235, 4),
     .letteringridcol{0, 0.1f, 0},
     .wordinlistcol{0, 0.25f, 0},
     .puzzletitlecol{0, 0.25f, 0},
     .wordinlistfoundcol{0.8f, 0.8f, 0.5f},
     .secretwordinlistfoundcol{0.8f, 0.8f, 0.3f}},

    {.wordhighlightedcol{1, 0.8f, 0, 0.5f},
     .wordhighlightnowcol{1, 0, 0},
     .letteringridcol{0.1f, 0.1f, 0},
     .wordinlistcol{0.5f, 0.3f, 4.0f / 255},
     .puzzletitlecol{0.25f, 0.25f, 0},
     .wordinlistfoundcol{0.8f, 0.8f, 0.5f},
     .secretwordinlistfoundcol{0.8f, 0.8f, 0.3f}},

    {.wordhighlightedcol{0.5f, 0.5f, 0.5f, 0.5f},
     .wordhighlightnowcol{0.5f, 0.5f, 0.5f},
     .letteringridcol{0.1f, 0.1f, 0.1f},
     .wordinlistcol{0.2f, 0.2f, 0.2f},
     .puzzletitlecol{0.2f, 0.2f, 0.2f},
     .wordinlistfoundcol{0.7f, 0.7f, 0.7f},
     .secretwordinlistfoundcol{0.6f, 0.6f, 0.6f}},
}};

} // namespace

int CurrentStyle()
{
    // A number out of range takes the nearest style, so the index into the table is always valid:
    // -1 gives the first.
    return std::clamp(Player().visualstyle, 0, PlayerRecord::visualStyles - 1);
}

// The reference stays valid, but goes on naming the old style after the player picks another.
const Palette& CurrentPalette()
{
    return styles[CurrentStyle()];
}

} // namespace qorn
