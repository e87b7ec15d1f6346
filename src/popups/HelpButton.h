// The help button at the foot of a popup opens the support desk, and tells its staff who is asking.
#pragma once

#include <string>
#include <vector>

namespace qorn {

void OpenSupportDesk();

// How the desk files a player who has spent that much, in price tiers.
std::vector<std::string> SupportTags(int lifetimeIAPvalue);

} // namespace qorn
