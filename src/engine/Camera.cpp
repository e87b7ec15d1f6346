/*
 * Converts points between a camera's world and screen pixels by finding the same relative place in
 * two rectangles, its view and its viewport in pixels.
 */
#include "engine/Camera.h"

#include "engine/Engine.h"

namespace qorn {
namespace {
Vec2 Remap(Vec2 point, const Rect& from, const Rect& to)
{
    return to.Min() + (point - from.Min()) / from.Size() * to.Size();
}
} // namespace

float Camera::Aspect() const
{
    const Rect pixels = PixelRect();
    // An empty viewport counts as square, which avoids dividing by a zero height.
    return fixedAspect.value_or(pixels.IsEmpty() ? 1 : pixels.width / pixels.height);
}

Rect Camera::View() const
{
    return Rect::Around(Object().Position(), ViewSize());
}

Rect Camera::PixelRect() const
{
    const Vec2 screen = ScreenSize().AsVec2();
    return {viewport.x * screen.x, viewport.y * screen.y, viewport.width * screen.x, viewport.height * screen.y};
}

Vec2 Camera::WorldToScreen(Vec2 world) const
{
    return Remap(world, View(), PixelRect());
}

Vec2 Camera::ScreenToWorld(Vec2 screen) const
{
    return Remap(screen, PixelRect(), View());
}

} // namespace qorn
