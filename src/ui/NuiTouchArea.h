// An invisible, upright rectangle that follows one finger. Rotation and the anchor offset do not move it.
// Its other events (began, ended, aborted, cancelled) are in NuiTouchable.h.
#pragma once

#include "ui/NuiTouchable.h"

namespace qorn {

class NuiTouchArea : public NuiTouchable<NuiTouchArea> {
public:
    static constexpr std::string_view className = "NuiTouchArea";

    static NuiTouchArea& Create(std::string id, NuiControlRenderer& renderer, Vec2 localPosition, Vec2 size);

    TouchEvent onTouchMoved;
    TouchEvent onTouchNotMoved;

    // For a surface that scrolls: it takes the mouse wheel turned over it, for as long as it would take a finger.
    std::function<void(float notches)> onWheel;

    bool HoldsFinger() const { return held; }

    Nui::TouchOffset inactiveTouchOffset() const { return freeOffset; }
    Nui::TouchOffset activeTouchOffset() const { return heldOffset; }
    void SetInactiveTouchOffset(Nui::TouchOffset value) { Change(freeOffset, value); }
    void SetActiveTouchOffset(Nui::TouchOffset value) { Change(heldOffset, value); }

protected:
    std::optional<Rect> TouchRect() const override;
    void Update() override;
};

} // namespace qorn
