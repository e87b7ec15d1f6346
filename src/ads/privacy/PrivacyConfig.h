// What the consent flow works from: a document of rules and texts, and the player's country. The game carries a
// document of its own, which a newer one from the server replaces and which is then cached. The country is asked
// for once a run. Nobody waits for either: `refresh` says that something has changed.
#pragma once

#include "engine/Component.h"
#include "engine/Single.h"
#include "support/OrderedMap.h"

#include <optional>

namespace qorn::Common::Modules {

// How often a popup may appear.
struct PlatformConfig {
    bool on = true;
    unsigned maxShowCount = 0;          // in the player's lifetime; 0 is no limit
    unsigned interSessionFrequency = 1; // in every n-th session; 0 is the first only
    unsigned intraSessionFrequency = 1; // at every n-th request of a session; 0 is the first only

    void Fields(auto& field)
    {
        field("on", on);
        field("maxShowCount", maxShowCount);
        field("interSessionFrequency", interSessionFrequency);
        field("intraSessionFrequency", intraSessionFrequency);
    }
};

struct PlatformConfigOverrides {
    std::optional<unsigned> maxShowCount;
    std::optional<unsigned> interSessionFrequency;
    std::optional<unsigned> intraSessionFrequency;

    void ApplyTo(PlatformConfig& caps) const;
};

struct PopupConfig {
    struct Localisation {
        std::vector<std::string> strings;

        // Null past the end.
        const std::string* GetString(std::size_t index) const
        {
            return index < strings.size() ? &strings[index] : nullptr;
        }

        void Fields(auto& field) { field("strings", strings); }
    };

    std::string id;                         // names its count of showings
    OrderedMap<PlatformConfig> google;      // by bundle id, or under the empty key for every game
    OrderedMap<Localisation> localisations; // by language, in lower case
    unsigned intraSessionCounter = 0;       // requests since the document came into force

    // Null when the popup has no caps for this game.
    PlatformConfig* Caps();
    PlatformConfig& GetPlatformConfigToModify();

    void Fields(auto& field)
    {
        field("id", id);
        field("google", google);
        field("localisations", localisations);
    }
};

struct ConfigObject {
    // A country's code, to a region's code or to the empty text for the whole country.
    using Locations = std::optional<OrderedMap<std::string>>;

    bool killSwitch = false;
    std::string version;
    std::string privacyPolicyUrl;
    std::string termsAndConditionsUrl;
    Locations optInLocations;   // targeted adverts need consent
    Locations ccpaLocations;    // the player must be able to refuse them
    Locations ignoredLocations; // no popup shows; without this list, none shows anywhere
    PopupConfig privacyPolicyPopupConfig;
    PopupConfig privacyPolicyAndTargetedAdsPopupConfig;
    PopupConfig viewPopupConfig;
    PopupConfig revokePopupConfig;

    // Only a later version with the same major number does.
    bool Supersedes(const ConfigObject& other) const;

    void Fields(auto& field)
    {
        field("killSwitch", killSwitch);
        field("version", version);
        field("privacyPolicyUrl", privacyPolicyUrl);
        field("termsAndConditionsUrl", termsAndConditionsUrl);
        field("optInLocations", optInLocations);
        field("ccpaLocations", ccpaLocations);
        field("ignoredLocations", ignoredLocations);
        field("privacyPolicyPopupConfig", privacyPolicyPopupConfig);
        field("privacyPolicyAndTargetedAdsPopupConfig", privacyPolicyAndTargetedAdsPopupConfig);
        field("viewPopupConfig", viewPopupConfig);
        field("revokePopupConfig", revokePopupConfig);
    }
};

struct CorrabelLocationObject {
    struct Country {
        std::string code;
        std::string region;

        void Fields(auto& field)
        {
            field("code", code);
            field("region", region);
        }
    };

    Country country;

    void Fields(auto& field) { field("country", country); }
};

class PrivacyConfig : public Component, public Single<PrivacyConfig> {
public:
    // An empty address is never asked.
    struct Servers {
        std::string documentUrl; // the folder that holds the document
        std::string locationUrl;
    };

    // No country has this code. Where there is no lookup to ask, the stand-in lookup gives it, and the built-in
    // document lets it pass without a popup, so that the stand-ins can run. No real network may start on it, since
    // it would take consent for not needed.
    static constexpr std::string_view madeUpCountry = "ZZ";

    explicit PrivacyConfig(Servers servers) : Component(Stage::Never), servers(std::move(servers)) {}

    static bool IsMadeUpLocation();

    ConfigObject configObject;
    std::optional<CorrabelLocationObject> corrabelLocationObject;
    bool refresh = false;

    // A popup's texts in that language, or else in English; where it has too few, those of the built-in document.
    const std::vector<std::string>& GetStrings(PopupConfig ConfigObject::*popup, std::string_view language) const;

private:
    void Awake() override;
    bool Adopt(std::string_view document);
    Task GetConfigJson();
    Task GetLocationJson();

    const Servers servers;
    ConfigObject builtIn;
};

} // namespace qorn::Common::Modules
