#pragma once

namespace qorn {

class App;

// Gives a developer the control panel and all its pages, and anyone else nothing. The services must exist by now.
void WirePanel(App& app);

} // namespace qorn
