#pragma once

#include <string_view>

namespace qorn {

// Whether the address begins with "http://" or "https://", in either case, and holds no control character.
bool IsWebAddress(std::string_view url);

} // namespace qorn
