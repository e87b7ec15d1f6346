// For as long as it lives, reads the screen each time a finger is about to come down. It throws a DriveError at a
// missing message, and at word labels that overlap while the board is at rest.
#pragma once

#include "drive/Driver.h"

namespace qorn {

class Proofreader {
public:
    // A hint shakes a label into its neighbours for a moment.
    enum class Labels { MustBeApart, MayBeShaking };

    Proofreader(Driver& driver, Labels labels);
    ~Proofreader() { driver.beforeTouch = nullptr; }

    Proofreader(const Proofreader&) = delete;
    Proofreader& operator=(const Proofreader&) = delete;

private:
    Driver& driver;
};

} // namespace qorn
