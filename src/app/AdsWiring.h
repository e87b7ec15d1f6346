#pragma once

namespace qorn {

class App;

// Puts the advert networks, the waterfall and the facade in the main scene. The privacy flow must be there already.
void WireAds(App& app);

} // namespace qorn
