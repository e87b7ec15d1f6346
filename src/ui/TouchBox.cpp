/*
 * Follows one finger at a time through a rectangle. Update first checks that the captured finger
 * is still among the touches, then lets a touch that begins inside capture the box, or passes the
 * captured finger's phase on as an event. The finger is kept until it ends, is cancelled, vanishes
 * or moves outside, or until the box is switched on or off. Hit tests depend on the touch space
 * size, which all boxes share, so it has to be set before touches arrive.
 */
#include "ui/TouchBox.h"

#include "engine/Camera.h"
#include "platform/Log.h"
#include "ui/Nui.h"
#include "ui/NuiHelper.h"

namespace qorn {

Vec2 TouchBox::orthoSize()
{
    return NuiShared::Get().touchSpaceSize;
}

void TouchBox::SetOrthoSize(Vec2 size)
{
    NuiShared::Get().touchSpaceSize = size;
}

void TouchBox::SetDisabled(bool value)
{
    if (std::exchange(isDisabled, value) != value)
        finger.reset();
}

void TouchBox::Update(std::span<const CustomTouch> touches)
{
    // An id that begins again belongs to a new finger.
    const auto carriesOn = [this](const CustomTouch& touch) {
        // If finger 3 is held and 3 begins again, the old hold is cancelled first, and the box is
        // then free to capture the new touch.
        return touch.fingerId == finger && touch.phase != TouchPhase::Began;
    };
    if (finger && std::ranges::none_of(touches, carriesOn))
        ReleaseVanishedFinger();
    if (isDisabled)
        return;

    for (const CustomTouch& touch : touches) {
        if (touch.phase == TouchPhase::Began) {
            Begin(touch);
            return;
        }
        if (touch.fingerId == finger)
            Follow(touch);
    }
}

bool TouchBox::Contains(Vec2 position) const
{
    return rect.Contains(NuiHelper::ConvertTouchPosToOrthoPos(position, orthoSize()));
}

bool TouchBox::Hits(const CustomTouch& touch) const
{
    return Contains(touch.position);
}

void TouchBox::Begin(const CustomTouch& touch)
{
    // While one finger is held, a second one coming down inside is ignored.
    if (finger || !Hits(touch))
        return;
    finger = touch.fingerId;
    TriggerEvent(onTouchBegan, touch);
}

void TouchBox::Follow(const CustomTouch& touch)
{
    switch (touch.phase) {
    case TouchPhase::Began: break;
    case TouchPhase::Moved:
        // Leaving releases the finger, so sliding back in tells nothing until a touch begins
        // inside again.
        if (Hits(touch))
            TriggerEvent(onTouchMovedInside, touch);
        else
            Release(onTouchMovedInsideToOutside, touch);
        break;
    case TouchPhase::Stationary:
        if (Hits(touch))
            TriggerEvent(onTouchStationaryInside, touch);
        break;
    case TouchPhase::Ended: Release(onTouchEnded, touch); break;
    case TouchPhase::Canceled: Release(onTouchCanceled, touch); break;
    }
}

void TouchBox::Release(Event& event, const CustomTouch& touch)
{
    // The event goes out before the reset, so its listeners can still read touchFingerId().
    TriggerEvent(event, touch);
    finger.reset();
}

void TouchBox::ReleaseVanishedFinger()
{
    LogInfo("missedEnd");
    // There is no real touch to pass on, so this one carries just the id and the phase, and its
    // position means nothing to a listener.
    Release(onTouchCanceled, {.fingerId = *finger, .phase = TouchPhase::Canceled});
}

// Touch space has its origin in the middle with y upwards, so the origin moves to the top left and
// y is turned over before scaling. With a view of 10 by 8 on 1000 by 800 pixels, a box at (-5, 3)
// of 2 by 1 has its top left at (0, 0) and covers 200 by 100 pixels.
Rect TouchBoxHelper::GUIBoxRectFromTouchBoxRect(const Rect& touchBoxRect, const Camera& camera)
{
    const Vec2 view = camera.ViewSize();
    const Vec2 pixelsPerUnit = camera.PixelRect().Size() / view;
    const Vec2 topLeft{view.x / 2 + touchBoxRect.x, view.y / 2 - touchBoxRect.Max().y};
    return Rect::FromCorners(topLeft * pixelsPerUnit, (topLeft + touchBoxRect.Size()) * pixelsPerUnit);
}

void TouchBoxHelper::DrawTouchBoxGUIBox(const BoxPainter& paint, const TouchBox& box, const Camera& camera,
                                        std::string_view text)
{
    paint(GUIBoxRectFromTouchBoxRect(box.rect, camera), text);
}

} // namespace qorn
