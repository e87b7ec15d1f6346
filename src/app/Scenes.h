// The game's two scenes: "Boot", which gets things ready, and "Main", which is the game itself.
#pragma once

namespace qorn {

class App;

void RegisterScenes(App& app);

} // namespace qorn
