// Opens a page of a social network: in the network's own app where that is installed, and otherwise on the web.
#pragma once

#include <string>

namespace qorn {

bool IsAppInstalled(std::string_view bundleID);
void OpenFacebookPage(const std::string& appAddress, const std::string& webAddress);
void OpenTwitterPage(const std::string& appAddress, const std::string& webAddress);

} // namespace qorn
