/*
 * Passes on moves and wheel turns over a rectangle, on top of the events that touchable controls
 * share.
 */
#include "ui/NuiTouchArea.h"

namespace qorn {

NuiTouchArea& NuiTouchArea::Create(std::string id, NuiControlRenderer& renderer, Vec2 localPosition, Vec2 size)
{
    auto& area = NuiBaseControl::Create<NuiTouchArea>(std::move(id), &renderer, localPosition);
    area.SetSize(size);
    area.CreateTouchBoxes();
    // Relayed without a held state, so a move leaves that state as it was.
    area.Relay(area.box.onTouchMovedInside, area.onTouchMoved);
    area.Relay(area.box.onTouchStationaryInside, area.onTouchNotMoved);
    return area;
}

void NuiTouchArea::Update()
{
    // Runs first because it re-syncs the box, which the wheel is then tested against.
    NuiTouchable::Update();
    const std::optional<CustomWheel> wheel = CustomInput::wheel();
    // The wheel is taken only after these checks, so a turn that is not for this area stays
    // available to others.
    if (!onWheel || !wheel || IgnoresTouches() || box.disabled() || !box.Contains(wheel->position))
        return;
    CustomInput::TakeWheel();
    onWheel(wheel->notches);
}

std::optional<Rect> NuiTouchArea::TouchRect() const
{
    const Rect local = AnchoredRect(size() * scale());
    return Rect::FromCorners(position() + local.Min(), position() + local.Max());
}

} // namespace qorn
