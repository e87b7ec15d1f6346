// For as long as it lives, reads the screen each time a finger is about to come down. It throws a DriveError at a
// missing message, at word labels that overlap while the board is at rest, and once an error has been logged.
#pragma once

#include "drive/Driver.h"

namespace qorn {

class Proofreader {
public:
    explicit Proofreader(Driver& driver);
    ~Proofreader() { driver.beforeTouch = nullptr; }

    Proofreader(const Proofreader&) = delete;
    Proofreader& operator=(const Proofreader&) = delete;

    void Read() const;

private:
    Driver& driver;
    const std::size_t errorsBefore;
};

} // namespace qorn
