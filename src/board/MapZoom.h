// The zoom and pan of the section map. It zooms in on a section when told to, and out again when left alone.
#pragma once

#include "board/BoardGeometry.h"
#include "engine/Timers.h"

namespace qorn {

class MapZoom {
public:
    MapZoom();

    float mapzoomMode = 0; // from the whole map, 0, to zoomed in, 1
    float mapzoomModeAim = 0;
    Vec2 pan;

    bool IsZoomedIn() const { return mapzoomMode == 1; }
    bool IsMoving() const { return mapzoomMode != mapzoomModeAim || pan != panAim; }

    void ZoomIn();
    void ZoomOut();

    // Holds it at the zoom at which a smaller map fills the board.
    void Fit(int iconsAcross);

    // On a screen wider than the map, the zoomed map pans less far, so that each of its ends can meet the screen's.
    void SetShownWidth(float width);

    void PanBy(Vec2 moved);

    // Seconds in which it was left alone, after which it zooms out. Only those that it is given count.
    void CountDown(double seconds);

    // While the zoom changes, the pan keeps the icon `focus` in view.
    void Advance(float seconds, GridCell focus);

private:
    void WaitToZoomOut();

    Vec2 panAim;
    Tick patience;
    bool waiting = false; // to zoom out
    float margin = 0;     // at each side, between the whole map and the edge of the board
};

} // namespace qorn
