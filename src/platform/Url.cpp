/*
 * Judges an address by its text alone, as the gate before both CurlHttp's downloads and
 * DesktopDevice::OpenUrl.
 */
#include "platform/Url.h"

#include <algorithm>
#include <cctype>

namespace qorn {

bool IsWebAddress(std::string_view url)
{
    const auto hasScheme = [url](std::string_view scheme) {
        return url.size() > scheme.size() && std::ranges::equal(url.substr(0, scheme.size()), scheme, {},
                                                                [](unsigned char c) { return std::tolower(c); });
    };
    return (hasScheme("http://") || hasScheme("https://")) &&
           std::ranges::none_of(url, [](unsigned char c) { return std::iscntrl(c); });
}

} // namespace qorn
