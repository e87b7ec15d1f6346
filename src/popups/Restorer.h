// The popup's pages share one set of controls and change them freely. This remembers how a control looked when it was
// made, so that the next page finds it so again.
#pragma once

#include "popups/Placed.h"
#include "ui/Controls.h"

#include <functional>

namespace qorn {

// What a control of each class has to get back, beyond what all have.
inline auto OwnLook(NuiBaseControl&)
{
    return [] {};
}

inline auto OwnLook(NuiMultiPicture& picture)
{
    return [&picture] { picture.SetTextureIndex(0); };
}

inline auto OwnLook(NuiText& line)
{
    return [&line, text = line.text()] { line.SetText(text); };
}

inline auto OwnLook(NuiFlowingText& block)
{
    return [&block, text = block.text(), width = block.width(), spacing = block.lineSpacingScale(),
            alignment = block.alignment()] {
        Edit(&block).Says(text).Wrap(width).Spacing(spacing)->SetAlignment(alignment);
    };
}

inline auto OwnLook(NuiButton& button)
{
    return [&button, up = button.upColour(), down = button.downColour(), locked = button.lockedColour()] {
        button.SetUpColour(up);
        button.SetDownColour(down);
        button.SetLockedColour(locked);
    };
}

// A function that gives the control its present look again, and hides it.
template <typename Control>
std::function<void()> Restorer(Control& control)
{
    return [&control, ownLook = OwnLook(control), position = control.localPosition(), scale = control.scale(),
            rotation = control.localRotation(), colour = control.colour(), anchor = control.horizontalAnchor()] {
        control.SetLocalPosition(position);
        control.SetScale(scale);
        control.SetLocalRotation(rotation);
        control.SetColour(colour);
        control.SetHorizontalAnchor(anchor);
        control.SetLocked(false);
        control.SetDisabled(false);
        control.SetHiddenRecursive(true);
        ownLook();
    };
}

} // namespace qorn
