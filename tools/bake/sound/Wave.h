// The WAV file format: 16-bit stereo.
#pragma once

#include "bake/sound/Sound.h"

#include <string>

namespace qorn::bake {

// The bytes of the file. Throws std::range_error if the sound clips.
std::string EncodeWave(const Stereo& sound);

} // namespace qorn::bake
