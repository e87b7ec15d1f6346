// A rectangle of the canvas overlay, placed against its parent's. y runs upwards.
#pragma once

#include "platform/Geometry.h"

namespace qorn {

struct LayoutRect {
    Vec2 anchorMin{0.5f, 0.5f}; // in fractions of the parent; anchors that stand apart stretch with it
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f}; // in fractions of this rectangle
    Vec2 anchoredPosition;  // of the pivot, from the matching point between the anchors
    Vec2 sizeDelta;         // the size, less the distance between the anchors

    constexpr Vec2 Size(Vec2 parentSize) const { return AnchorSpan(parentSize) + sizeDelta; }

    constexpr Rect Within(const Rect& parent) const
    {
        const Vec2 min = parent.Min() + parent.Size() * anchorMin + anchoredPosition - sizeDelta * pivot;
        return Rect::FromCorners(min, min + Size(parent.Size()));
    }

    constexpr void SetAnchoredPosition(float x, float y) { anchoredPosition = {x, y}; }
    constexpr void SetAnchoredPositionX(float value) { anchoredPosition.x = value; }
    constexpr void SetAnchoredPositionY(float value) { anchoredPosition.y = value; }
    constexpr void OffsetAnchoredPositionX(float offset) { anchoredPosition.x += offset; }
    constexpr void OffsetAnchoredPositionY(float offset) { anchoredPosition.y += offset; }

    // Keeps the anchors. The parent's size matters only where they stand apart.
    constexpr void SetSize(float w, float h, Vec2 parentSize) { sizeDelta = Vec2{w, h} - AnchorSpan(parentSize); }

private:
    constexpr Vec2 AnchorSpan(Vec2 parentSize) const { return parentSize * (anchorMax - anchorMin); }
};

} // namespace qorn
