// The controls on the screen, as a script finds and presses them.
#pragma once

#include "drive/Driver.h"

namespace qorn {

// Where to tap the control of that id, counting from 1 among those that can be pressed.
std::optional<Vec2> FindControl(std::string_view id, int nth = 1);

// False when it cannot be pressed.
bool PressIfThere(Driver& driver, std::string_view id);

// Throws a DriveError when it cannot be pressed.
void PressControl(Driver& driver, std::string_view id, int nth = 1);

} // namespace qorn
