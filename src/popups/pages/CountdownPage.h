// A page with a time running down on it.
#pragma once

#include "popups/PopupPage.h"

#include <utility>

namespace qorn {

class CountdownPage : public PopupPage {
protected:
    // True in the first frame after a drawing, and when the seconds have changed: the text is due to be written.
    bool Ticked(int seconds) { return std::exchange(secondsShown, seconds) != seconds; }

private:
    void Leave() final { secondsShown.reset(); }

    std::optional<int> secondsShown;
};

} // namespace qorn
