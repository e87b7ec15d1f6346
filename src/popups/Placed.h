// Chained setters, so that a page's drawing reads like its layout:
//
//     Show(ui.chest.control).At(0, -10).Scale(0.8f).Picture(1);
//
// Each setter compiles only for the controls that have the property.
#pragma once

#include "ui/Controls.h"

namespace qorn {

template <typename Control>
class Placed {
public:
    explicit Placed(Control* control) : control(control) {}
    Control* operator->() const { return control; }

    Placed At(float x, float y) const { return control->SetLocalPosition({x, y}), *this; }
    Placed X(float x) const { return control->SetLocalPositionX(x), *this; }
    Placed Y(float y) const { return control->SetLocalPositionY(y), *this; }
    Placed Scale(float scale) const { return control->SetScale(scale), *this; }
    Placed Locked(bool locked = true) const { return control->SetLocked(locked), *this; }
    Placed Picture(int index) const { return control->SetTextureIndex(index), *this; }
    Placed Says(std::string_view text) const { return control->SetText(text), *this; }
    Placed Wrap(float width) const { return control->SetWidth(width), *this; }
    Placed Spacing(float lines) const { return control->SetLineSpacingScale(lines), *this; }

    // Of a button, these two change the look it has when up.
    Placed Tint(Colour colour) const
    {
        if constexpr (isButton)
            control->SetUpColour(colour);
        else
            control->SetColour(colour);
        return *this;
    }

    Placed Alpha(float alpha) const
    {
        if constexpr (isButton)
            return Tint(control->upColour().WithAlpha(alpha));
        else
            return Tint(control->colour().WithAlpha(alpha));
    }

    // Shrinks a text, if need be, until it is no wider than that. A flowing text then breaks only at line feeds.
    Placed Fit(float width) const
    {
        if constexpr (std::is_same_v<Control, NuiFlowingText>)
            control->SetWidth(neverWraps);
        const float natural = control->Width();
        return natural > width ? Scale(control->scale().x * width / natural) : *this;
    }

    // Puts the middle of a text, and not its top, at that height.
    Placed Middle(float y) const
    {
        float lines = 1;
        if constexpr (std::is_same_v<Control, NuiFlowingText>)
            lines += static_cast<float>(control->LineCount() - 1) * control->lineSpacingScale();
        return Y(y + lines * lineHeight * control->scale().y / 2);
    }

private:
    static constexpr bool isButton = std::is_base_of_v<NuiButton, Control>;
    static constexpr float lineHeight = 100;
    static constexpr float neverWraps = 10000;

    Control* control;
};

// Changes a control without showing or hiding it.
template <typename Control>
Placed<Control> Edit(Control* control)
{
    return Placed<Control>(control);
}

// These two take the control's descendants along.
template <typename Control>
Placed<Control> Show(Control* control, bool shown = true)
{
    control->SetHiddenRecursive(!shown);
    return Edit(control);
}

template <typename... Controls>
void Hide(Controls*... controls)
{
    (controls->SetHiddenRecursive(true), ...);
}

} // namespace qorn
