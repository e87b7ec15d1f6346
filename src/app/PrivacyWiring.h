// Consent, analytics and cross-promotion, with their settings:
//
//     privacy       documentUrl, locationUrl; without the latter, standInCountry ("DE", or "US-CA" with a region)
//     analytics     disabled, appId
//     attribution   key
//     moreGames     catalogueUrl, testCatalogueUrl, trackingUrl
#pragma once

namespace qorn {

class App;

// As early as can be, so that the country is known by the time that the consent flow starts.
void LoadPrivacyConfig(App& app);

// After the player's record, the screens and the central controller have been spawned.
void WirePrivacy(App& app);

} // namespace qorn
