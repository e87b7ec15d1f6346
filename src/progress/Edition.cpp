/*
 * Decides which features the player's edition has: the Premium flag of the tuning turns all four
 * off, and otherwise the defaults of the struct leave them on. Current works this out anew at each
 * call, so no copy can go stale.
 */
#include "progress/Edition.h"

#include "progress/PlayerProgress.h"

#include <algorithm>
#include <utility>

namespace qorn {

std::optional<bool> Edition::Has(std::string_view feature) const
{
    static constexpr std::pair<std::string_view, bool Edition::*> features[] = {
        {"store", &Edition::store},
        {"dailyRewards", &Edition::dailyRewards},
        {"adverts", &Edition::adverts},
        {"tokenTopUps", &Edition::tokenTopUps},
    };
    const auto found = std::ranges::find(features, feature, &std::pair<std::string_view, bool Edition::*>::first);
    if (found == std::end(features))
        return std::nullopt;
    return this->*found->second;
}

Edition Edition::Of(const Tuning& tuning)
{
    if (tuning.Premium)
        return {.store = false, .dailyRewards = false, .adverts = false, .tokenTopUps = false};
    return {};
}

Edition Edition::Current()
{
    return Of(Player());
}

} // namespace qorn
