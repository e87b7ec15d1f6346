// Putting web addresses together.
#pragma once

#include <string>

namespace qorn::WebAddress {

// The folder may end in a slash or not.
std::string Join(std::string_view folder, std::string_view path);

// Adds the local time as a query, so that no cache on the way answers in the server's place.
std::string Uncached(std::string_view address);

// Makes any text safe as one value of a query.
std::string PercentEncode(std::string_view text);

} // namespace qorn::WebAddress
