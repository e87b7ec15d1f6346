// Reads the publisher's catalogue, and picks from it what one game promotes on this store in one language.
// The catalogue comes from the network, so nothing in it is trusted.
#pragma once

#include "platform/Graphics.h"
#include "support/OrderedMap.h"

namespace qorn::Common {

struct PromotedGame {
    std::string gameId;
    std::string googleStoreUrl;
    std::string googleBundleId;
    std::string icon; // the plain name of a picture file, safe to join to a folder
    int iconVersion = 0;
    bool alert = false;
    bool isCurrentLanguageSupported = false;
    std::string title;
    std::string info;
    std::string extra;

    std::shared_ptr<Texture> iconTexture;
    bool isInstalled = false;
};

struct Promotion {
    std::string title;
    int revision = 0;
    std::vector<PromotedGame> displayedGames; // those in the player's language first
};

// Without games when the catalogue is malformed or has none for this game. `language` is in lower case.
Promotion ReadCatalogue(std::string_view json, std::string_view gameId, std::string_view language);

} // namespace qorn::Common
