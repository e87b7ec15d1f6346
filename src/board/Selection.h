// The letters that the player has marked, by dragging from the first to the last or by tapping the two in turn.
// Its cells are those of the board's window.
#pragma once

#include "puzzle/PuzzleData.h"

namespace qorn {

class Selection {
public:
    // The straight lines that the player may mean, likeliest first.
    struct Candidates {
        std::array<Placement, 3> lines;
        int count = 0;

        const Placement* begin() const { return lines.data(); }
        const Placement* end() const { return lines.data() + count; }
    };

    // From the first letter marked to the latest. It need not be straight.
    const std::optional<Placement>& marked() const { return span; }

    // What the bar covers: while the finger is off the straight, the last line that was.
    const std::optional<Placement>& lastgood() const { return straight; }

    // Its end was set by a second tap.
    bool tapper() const { return tapped; }

    void Press(GridCell cell);
    void DragTo(GridCell cell);

    // A single letter stays marked, to wait for a second tap. True when the touch was a failed attempt at a word.
    bool Lift();

    // A drag means what it covers. A second tap is often a cell out, so lines to its neighbours count too.
    Candidates PossibleWords() const;

    // Once none of them has matched: a second tap that is out of line with the first becomes the new first.
    void RestartIfCrooked();

    void Mark(const Placement& line);
    void Clear() { *this = {}; }

    // Keeps to its letters when the window moves by so many cells, for as long as they stay in it.
    void FollowWindow(GridCell moved);

private:
    std::optional<Placement> span;
    std::optional<Placement> straight;
    bool tapped = false;
    bool takenBack = false; // this touch came down on the marked letter
};

} // namespace qorn
