// Tells when a camera has moved, so that touch rectangles can follow what is drawn.
#pragma once

#include "engine/Camera.h"
#include "ui/Nui.h"

namespace qorn {

class NuiCamera : public NuiComponent {
public:
    // A new scene object that carries a Camera and this.
    static NuiCamera& Create(std::string name, float orthographicSize, Rect viewport = {0, 0, 1, 1});

    explicit NuiCamera(Camera& camera) : NuiComponent(Stage::CameraEvents), camera(camera) {}

    Camera& camera;
    Signal<NuiCamera&> onPositionChanged;

protected:
    void Start() override;
    void Update() override;

private:
    Vec2 previousPosition;
};

} // namespace qorn
