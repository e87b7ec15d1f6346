#pragma once

namespace qorn {

class App;

// Puts the rules in the main scene and connects them to the screens. The board listens for its own news.
void WireProgress(App& app);

} // namespace qorn
