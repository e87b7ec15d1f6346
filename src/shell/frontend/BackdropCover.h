// The start menu's drifting bars cover the screen, but for a window much wider or taller than usual, and the board's
// background beneath them would be drawn for nothing: a whole screen of pixels in every frame. It is left out while
// the bars cover it. This looks once a frame, after the frame's changes and before its controls are drawn.
#pragma once

#include "engine/Component.h"
#include "engine/Single.h"

namespace qorn {

class BackdropCover : public Component, public Single<BackdropCover> {
public:
    BackdropCover() : Component(Stage::CameraEvents) {}

protected:
    void Update() override;
};

} // namespace qorn
