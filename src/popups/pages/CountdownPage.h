// A page with a time running down on it.
#pragma once

#include "engine/Engine.h"
#include "popups/PopupPage.h"

#include <utility>

namespace qorn {

class CountdownPage : public PopupPage {
protected:
    // True in the first frame after a drawing, and when the seconds have changed: the text is due to be written.
    // The count read from the wall clock changes as the clock's second turns.
    bool Ticked(int seconds)
    {
        if (seconds > 0)
            nextSecond.Start(WallSecondsUntil(1));
        else
            nextSecond.Stop();
        return std::exchange(secondsShown, seconds) != seconds;
    }

private:
    void Leave() final
    {
        secondsShown.reset();
        nextSecond.Stop();
    }

    std::optional<int> secondsShown;
    Countdown nextSecond{Timeline::Wall};
};

} // namespace qorn
