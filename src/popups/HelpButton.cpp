/*
 * Picks the support tags for a player's spending: the first tier reached wins, so 12 gives "paid"
 * and "tier2".
 */
#include "popups/HelpButton.h"

namespace qorn {

std::vector<std::string> SupportTags(int lifetimeIAPvalue)
{
    constexpr std::pair<int, const char*> tiers[] = {{20, "big-spender"}, {10, "tier2"}, {4, "tier1"}, {1, "tier0"}};
    for (const auto& [least, tier] : tiers)
        if (lifetimeIAPvalue >= least)
            return {"paid", tier};
    if (lifetimeIAPvalue == 0)
        return {"non-payer"};
    // Only a negative value gets this far.
    return {};
}

} // namespace qorn
