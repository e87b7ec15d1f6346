// The start menu's drifting bars cover the screen, but for a window much wider or taller than usual, and the board's
// background beneath them would be drawn for nothing: a whole screen of pixels in every frame. This leaves the
// background undrawn while the bars cover it. It looks once a frame, after the frame's changes and before its controls
// are drawn.
#pragma once

#include "engine/Component.h"
#include "engine/Single.h"

namespace qorn {

class BackgroundCulling : public Component, public Single<BackgroundCulling> {
public:
    BackgroundCulling() : Component(Stage::CameraEvents) {}

protected:
    void Update() override;
};

} // namespace qorn
