// The words of one line of a script, taken from the left. A word that begins with # starts a comment, except inside
// double quotes. Whatever is missing or malformed is thrown as a DriveError.
#pragma once

#include "platform/Geometry.h"

#include <string_view>

namespace qorn {

class Arguments {
public:
    explicit Arguments(std::string_view line);

    bool IsEmpty() const { return left.empty(); }

    std::string_view Word();
    int Integer();
    double Seconds();
    Vec2 Point(); // as written: from the top left

    // All that is left, spaces included.
    std::string_view Rest();

private:
    double Number(double least, double most);

    std::string_view left;
};

} // namespace qorn
