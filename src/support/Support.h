#pragma once

namespace qorn {

// Gives the running engine the support library's single instances, which stay through every change of scene.
// Call it once, before anything else is created. The two tables start empty.
void InstallSupport();

} // namespace qorn
