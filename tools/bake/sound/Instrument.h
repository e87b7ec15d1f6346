// The instruments that a score can name. Each is a few decaying sine waves and some breath under one envelope.
#pragma once

#include "bake/sound/Sound.h"

#include <array>
#include <string_view>

namespace qorn::bake {

struct Partial {
    double ratio = 1; // of the note's frequency
    double level = 0;
    double halfLife = 1; // seconds
};

struct Instrument {
    std::string_view name;
    double attack;  // seconds
    double release; // seconds that a note sounds on after its written length
    std::array<Partial, 4> partials;
    double breath = 0; // level of the noise around the note's frequency
};

// A pitch that slides from one frequency to the other over the note's length; in hertz.
struct Pitch {
    double from;
    double to;
};

// Null for an unknown name.
const Instrument* FindInstrument(std::string_view name);

// One note and its release. It starts and ends in silence.
Mono Play(const Instrument& instrument, Pitch pitch, double seconds);

} // namespace qorn::bake
