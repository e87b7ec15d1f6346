// A score, read from the notation that content/sound/README.md describes.
#pragma once

#include "bake/sound/Instrument.h"

#include <istream>
#include <string>
#include <vector>

namespace qorn::bake {

struct Note {
    double start; // in beats, as is the length
    double length;
    Pitch pitch;
};

struct Voice {
    const Instrument* instrument;
    double level;
    double pan; // -1 is left, 1 is right
    std::vector<Note> notes;
    double end = 0; // in beats, closing rests included
};

struct Score {
    double tempo = 60;
    double room = 0;
    std::vector<Voice> voices;
};

// Throws std::runtime_error, "FILE:LINE: what is wrong", for a malformed score.
Score ReadScore(std::istream& text, const std::string& fileName);

} // namespace qorn::bake
