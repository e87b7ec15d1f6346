// The zoom and pan of the section map. It zooms in on a section when told to, and out again when left alone.
#pragma once

#include "board/BoardGeometry.h"

namespace qorn {

class MapZoom {
public:
    float mapzoomMode = 0; // from the whole map, 0, to zoomed in, 1
    float mapzoomModeAim = 0;
    float mapzoomModeTimer = 0; // seconds until it zooms out
    Vec2 pan;

    bool IsZoomedIn() const { return mapzoomMode == 1; }

    void ZoomIn();
    void ZoomOut();

    // Holds it at the zoom at which a smaller map fills the board.
    void Fit(int iconsAcross);

    void PanBy(Vec2 moved);
    void CountDown(float seconds);

    // While the zoom changes, the pan keeps the icon `focus` in view.
    void Advance(float seconds, GridCell focus);

private:
    Vec2 panAim;
};

} // namespace qorn
