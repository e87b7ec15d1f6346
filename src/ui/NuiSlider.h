// A thumb that is dragged along an invisible, straight track, giving a value from 0 to 1.
#pragma once

#include "ui/NuiButton.h"
#include "ui/NuiTouchArea.h"

namespace qorn {

// Holds the parts and state of a slider, which leaves its drawing and touch handling to a button
// and a touch area. Both pointers are null until Create has set them, and the colour accessors and
// the three state setters go straight through them, so a slider has to come from Create. The value
// is kept apart from the thumb's position, which follows at the next re-sync.
class NuiSlider : public NuiBaseControl {
public:
    static constexpr std::string_view className = "NuiSlider";

    // The pictures are the thumb's, as for a button.
    static NuiSlider& Create(std::string id, NuiControlRenderer& renderer, Vec2 localPosition,
                             Nui::Orientation orientation, float length, const NuiButton::TextureNames& textureNames,
                             float depth);
    static NuiSlider& Create(std::string id, NuiControlRenderer& renderer, Vec2 localPosition,
                             Nui::Orientation orientation, float length, std::string_view textureName, float depth);
    // The locked thumb shows the up picture.
    static NuiSlider& Create(std::string id, NuiControlRenderer& renderer, Vec2 localPosition,
                             Nui::Orientation orientation, float length, std::string_view up, std::string_view down,
                             float depth);
    static NuiSlider& Create(std::string id, NuiControlRenderer& renderer, Vec2 localPosition,
                             Nui::Orientation orientation, float length, std::string_view up, std::string_view down,
                             std::string_view locked, float depth);

    // Raised by drags and by SetCurrentValue alike, but only when the value differs from the last
    // one.
    Signal<NuiSlider&> onValueChanged;

    float currentValue() const { return value; }

    // Ignored during a drag.
    void SetCurrentValue(float newValue);

    Colour upColour() const { return thumb->upColour(); }
    Colour downColour() const { return thumb->downColour(); }
    Colour lockedColour() const { return thumb->lockedColour(); }
    void SetUpColour(Colour colour) { thumb->SetUpColour(colour); }
    void SetDownColour(Colour colour) { thumb->SetDownColour(colour); }
    void SetLockedColour(Colour colour) { thumb->SetLockedColour(colour); }

    // One offset serves the thumb, held or not, and the track.
    Nui::TouchOffset touchOffset() const { return reach; }
    void SetTouchOffset(Nui::TouchOffset offset) { Change(reach, offset); }

    void SetHidden(bool on) override;
    void SetDisabled(bool on) override;
    void SetLocked(bool on) override;

protected:
    void Sync() override;

private:
    // Needs the thumb, whose size sets the travel, and must run before ListenForDrags, which needs
    // the track.
    void CreateTrack(Nui::Orientation orientation, float length);
    void ListenForDrags();
    float AlongTrack(const CustomTouch& touch) const;
    void Drag(const CustomTouch& touch);
    void ChangeValue(float newValue);

    NuiButton* thumb = nullptr;
    NuiTouchArea* track = nullptr;
    // Either (1, 0) or (0, 1), so that a dot product with it picks the coordinate along the track.
    Vec2 axis;
    // The thumb's greatest distance from the middle: value 0 puts it at -halfTravel, 1 at
    // +halfTravel.
    float halfTravel = 0;
    float value = 0.5f;
    Nui::TouchOffset reach;
    std::optional<float> grip; // during a drag, from the finger to the thumb
};

} // namespace qorn
