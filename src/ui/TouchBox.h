// A rectangle in touch space that captures a finger which comes down inside it, and tells what that finger does.
#pragma once

#include "ui/CustomInput.h"

#include <optional>

namespace qorn {

class Camera;

class TouchBox {
public:
    using Event = Signal<TouchBox&, const CustomTouch&>;

    explicit TouchBox(Rect rect = {}) : rect(rect) {}

    // The size of touch space. The scene sets it once, to its reference camera's ViewSize().
    static Vec2 orthoSize();
    static void SetOrthoSize(Vec2 size);

    Rect rect;
    Event onTouchBegan;
    Event onTouchEnded; // wherever the finger lifts
    Event onTouchStationaryInside;
    Event onTouchMovedInside;
    Event onTouchMovedInsideToOutside;
    Event onTouchCanceled; // also when the finger vanishes without ending

    std::optional<int> touchFingerId() const { return finger; }
    bool disabled() const { return isDisabled; }

    // A change lets the finger go, without an event.
    void SetDisabled(bool value);

    // A position as a touch's.
    bool Contains(Vec2 position) const;

    void Update(std::span<const CustomTouch> touches);
    void Update(const CustomTouch& touch) { Update({&touch, 1}); }
    void TriggerEvent(Event& event, CustomTouch touch) { event(*this, touch); }

private:
    bool Hits(const CustomTouch& touch) const;
    void Begin(const CustomTouch& touch);
    void Follow(const CustomTouch& touch);
    void Release(Event& event, const CustomTouch& touch);
    void ReleaseVanishedFinger();

    std::optional<int> finger;
    bool isDisabled = false;
};

// For looking at touch boxes in a debugging overlay, whose pixels are counted from the top left.
namespace TouchBoxHelper {

using BoxPainter = std::function<void(const Rect& pixels, std::string_view text)>;

Rect GUIBoxRectFromTouchBoxRect(const Rect& touchBoxRect, const Camera& camera);
void DrawTouchBoxGUIBox(const BoxPainter& paint, const TouchBox& box, const Camera& camera, std::string_view text = {});

} // namespace TouchBoxHelper
} // namespace qorn
