// What the menus and the progress pages want of the outside services. app/ connects each; one that is not connected
// behaves as a service that is not there.
#pragma once

#include "engine/Signal.h"

#include <optional>
#include <string>
#include <variant>

namespace qorn {

// Which part of the support desk to open, and what its staff are told about the player.
struct HelpRequest {
    std::optional<std::string> article; // or else the list of all
    std::vector<std::pair<std::string, std::variant<int, std::string>>> metadata;
    std::vector<std::string> tags;
};

struct MenuOutlets {
    Signal<const HelpRequest&> onHelpWanted;

    // The platform's game services.
    std::function<bool()> areGameServicesAvailable = [] { return false; };
    Signal<> onAchievementsViewWanted;
    Signal<std::string_view /*platform id*/, int /*per cent*/> onAchievementWon;

    // The catalogue of other games. A fetch that failed is forgotten each time the pause menu offers it afresh.
    std::function<bool()> isMoreGamesReady = [] { return false; };
    Signal<> onMoreGamesRetryWanted;

    // Privacy. The setting is nothing where the player is not offered it. A change must call `done` in the end.
    Signal<> onTermsWanted;
    Signal<> onPrivacyPolicyWanted;
    std::function<std::optional<bool>()> targetedAdsSetting = [] { return std::nullopt; };
    std::function<void(bool wanted, std::function<void()> done)> changeTargetedAds;
};

} // namespace qorn
