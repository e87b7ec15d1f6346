#pragma once

#include "ui/NuiBaseControl.h"

namespace qorn {

// Hangs a control that has just been made under its parent: `label = Under(box, NuiText::Create(...))`.
template <typename Control>
Control* Under(NuiBaseControl& parent, Control& control)
{
    control.SetParent(parent);
    return &control;
}

} // namespace qorn
