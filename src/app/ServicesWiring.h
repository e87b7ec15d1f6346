#pragma once

namespace qorn {

class App;

// Puts the store, the support desk, notifications, game services and sharing in the main scene, each over its
// stand-in, and connects them to the screens. The adverts and analytics must be there already.
void WireServices(App& app);

} // namespace qorn
