// Turns a score into sound. The same score always gives the same samples.
#pragma once

#include "bake/sound/Score.h"
#include "bake/sound/Sound.h"

namespace qorn::bake {

// The sound lasts to the end of the last rest or the last release, and starts and ends in silence.
Stereo Perform(const Score& score);

} // namespace qorn::bake
