// A drawing is an SVG template with its blanks filled in, and the size at which to paint it.
// The blanks are `{{name}}`, `{{name|fallback}}` and, for whole numbers, `{{name-4}}`.
#pragma once

#include "bake/art/Image.h"

#include <map>
#include <string>

namespace qorn::bake {

using Values = std::map<std::string, std::string>;

struct Drawing {
    std::string name;
    std::filesystem::path file;
    Size size;
    Values values;
};

std::string FillIn(const std::filesystem::path& file, const Values& values);

// The template also gets the size, as `w` and `h`. Safe to call from several threads.
Image Paint(const Drawing& drawing);

} // namespace qorn::bake
