// An orthographic camera: it shows the part of the world around its scene object in a rectangle of the screen.
#pragma once

#include "engine/Component.h"
#include "platform/Geometry.h"

#include <optional>

namespace qorn {

class Camera : public Component {
public:
    explicit Camera(float orthographicSize, Rect viewport = {0, 0, 1, 1})
        : Component(Stage::Never), orthographicSize(orthographicSize), viewport(viewport)
    {
    }

    float orthographicSize; // half the height of the view, in world units
    Rect viewport;          // in fractions of the screen, from the bottom left

    // Width over height. Follows the viewport until it is set.
    float Aspect() const;
    void SetAspect(float aspect) { fixedAspect = aspect; }

    Vec2 ViewSize() const { return Vec2{Aspect(), 1} * (2 * orthographicSize); }
    Rect View() const;
    Rect PixelRect() const;

    // Screen points are pixels from the bottom left, as touches give them.
    Vec2 WorldToScreen(Vec2 world) const;
    Vec2 ScreenToWorld(Vec2 screen) const;

private:
    std::optional<float> fixedAspect;
};

} // namespace qorn
