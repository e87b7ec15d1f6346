/*
 * Builds a slider from a button, the thumb, inside a touch area, the track, and turns a finger's
 * moves into a value. A press on the thumb starts a drag; the track, which covers the whole
 * length, then reports the moves and the end. Drag works out the value, ChangeValue stores and
 * announces it, and the next Sync moves the thumb to match.
 */
#include "ui/NuiSlider.h"

namespace qorn {

NuiSlider& NuiSlider::Create(std::string id, NuiControlRenderer& renderer, Vec2 localPosition,
                             Nui::Orientation orientation, float length, const NuiButton::TextureNames& textureNames,
                             float depth)
{
    NuiButton& thumb = NuiButton::Create("button", renderer, {}, textureNames, depth);
    auto& slider = NuiBaseControl::Create<NuiSlider>(std::move(id), &renderer, localPosition);
    slider.thumb = &thumb;
    slider.SetDepth(depth);
    slider.CreateTrack(orientation, length);
    slider.ListenForDrags();
    return slider;
}

NuiSlider& NuiSlider::Create(std::string id, NuiControlRenderer& renderer, Vec2 localPosition,
                             Nui::Orientation orientation, float length, std::string_view textureName, float depth)
{
    return Create(std::move(id), renderer, localPosition, orientation, length, textureName, textureName, depth);
}

NuiSlider& NuiSlider::Create(std::string id, NuiControlRenderer& renderer, Vec2 localPosition,
                             Nui::Orientation orientation, float length, std::string_view up, std::string_view down,
                             float depth)
{
    return Create(std::move(id), renderer, localPosition, orientation, length, up, down, up, depth);
}

NuiSlider& NuiSlider::Create(std::string id, NuiControlRenderer& renderer, Vec2 localPosition,
                             Nui::Orientation orientation, float length, std::string_view up, std::string_view down,
                             std::string_view locked, float depth)
{
    return Create(std::move(id), renderer, localPosition, orientation, length,
                  NuiButton::TextureNames{up, down, locked}, depth);
}

// The thumb can travel the length less its own size. A length of 200 with a thumb 40 wide leaves
// 160, so halfTravel is 80 and the slider is 200 wide and as high as the thumb.
void NuiSlider::CreateTrack(Nui::Orientation orientation, float length)
{
    axis = orientation == Nui::Orientation::Horizontal ? Vec2{1, 0} : Vec2{0, 1};
    const float travel = length - Dot(thumb->size(), axis);
    halfTravel = travel / 2;
    SetSize(thumb->size() + axis * travel);

    track = &NuiTouchArea::Create("touch area", *renderer, {}, size());
    track->SetParent(this);
    thumb->SetParent(track);
}

void NuiSlider::ListenForDrags()
{
    // Only the thumb sets the grip, so a finger that lands on the track beside it drags nothing.
    // The grip keeps the thumb from jumping to the finger: with the thumb at 20 and the finger at
    // 25, it is -5.
    Listen(thumb->onTouchBegan, [this](NuiButton&, const CustomTouch& touch) {
        grip = Dot(thumb->localPosition(), axis) - AlongTrack(touch);
    });
    Listen(track->onTouchMoved, [this](NuiTouchArea&, const CustomTouch& touch) { Drag(touch); });
    for (auto* ending : {&track->onTouchEnded, &track->onTouchAborted, &track->onTouchCanceled})
        Listen(*ending, [this](NuiTouchArea&, const CustomTouch&) { grip.reset(); });
}

float NuiSlider::AlongTrack(const CustomTouch& touch) const
{
    return Dot(NuiHelper::ConvertTouchPosToOrthoPos(touch.position, *renderer), axis);
}

void NuiSlider::Drag(const CustomTouch& touch)
{
    if (!grip)
        return;
    // With halfTravel 80 and grip -5, a finger at 45 gives 80 - 5 + 45 = 120 of 160, a value of
    // 0.75. Without any travel the value is 0, which avoids a division by zero.
    const float fromStart = halfTravel + *grip + AlongTrack(touch);
    ChangeValue(halfTravel > 0 ? std::clamp(fromStart / (2 * halfTravel), 0.0f, 1.0f) : 0);
}

void NuiSlider::SetCurrentValue(float newValue)
{
    if (!grip)
        ChangeValue(newValue);
}

void NuiSlider::ChangeValue(float newValue)
{
    // The value is stored before the handlers run, so they read the new one.
    if (std::exchange(value, newValue) == newValue)
        return;
    SyncRequired();
    onValueChanged(*this);
}

void NuiSlider::SetHidden(bool on)
{
    NuiBaseControl::SetHidden(on);
    thumb->SetHidden(on);
    track->SetHidden(on);
}

void NuiSlider::SetDisabled(bool on)
{
    NuiBaseControl::SetDisabled(on);
    thumb->SetDisabled(on);
    track->SetDisabled(on);
}

void NuiSlider::SetLocked(bool on)
{
    NuiBaseControl::SetLocked(on);
    thumb->SetLocked(on);
    track->SetLocked(on);
}

void NuiSlider::Sync()
{
    // A finger let go by hiding, disabling or locking raises no event, so the grip has to be
    // dropped here; otherwise SetCurrentValue would stay ignored.
    if (IgnoresTouches())
        grip.reset();
    thumb->SetLocalPosition(axis * std::lerp(-halfTravel, halfTravel, std::clamp(value, 0.0f, 1.0f)));
    // Thumb and track grow by the same reach. Their edges meet at either end, and a press in the
    // thumb's margin must be on the track too for its moves to arrive.
    thumb->SetUpTouchOffset(reach);
    thumb->SetDownTouchOffset(reach);
    track->SetInactiveTouchOffset(reach);
    track->SetActiveTouchOffset(reach);
}

} // namespace qorn
