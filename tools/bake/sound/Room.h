// Reverberation: the one room in which all the music and effects are played.
#pragma once

#include "bake/sound/Sound.h"

namespace qorn::bake {

// Adds the room's echoes at `level`. The sound keeps its length, so it needs silence at its end for them to die in.
void Reverberate(Stereo& sound, float level);

} // namespace qorn::bake
