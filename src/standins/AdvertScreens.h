// What the advert stand-ins share: how the settings steer them, and the placeholders that they show.
#pragma once

#include "engine/Task.h"
#include "engine/Timers.h"
#include "platform/sdk/MediationSdk.h"

namespace qorn {

class Canvas;
class CanvasImage;
class CanvasText;

struct AdvertBehaviour {
    enum class Outcome {
        Ready,
        NoFill,     // there is nothing to show
        Failure,    // there seems to be, but it does not come up
        EarlyClose, // it comes up and closes by itself before its time
    };

    Outcome outcome = Outcome::Ready;
    float delaySeconds = 0; // that loading takes

    // An advert that closes by itself does so after it has been up for so long.
    static constexpr double earlyCloseSeconds = 0.5;
    bool ClosesBy(double seconds) const { return outcome == Outcome::EarlyClose && seconds >= earlyCloseSeconds; }

    // Falls due as the advert closes by itself, if it does.
    void StartClosing(Countdown& closes) const
    {
        if (outcome == Outcome::EarlyClose)
            closes.Start(earlyCloseSeconds);
    }
};

// In real time, and never in the same frame.
Task CallAfter(float seconds, std::function<void()> action);

// A whole screen with a close button, and for a video a bar and a countdown. The back key closes it too.
class PlaceholderAdvert {
public:
    enum class Kind { Interstitial, Video };

    explicit PlaceholderAdvert(Kind kind);

    void ShowProgress(float secondsPlayed, float secondsInAll);
    bool IsClosed() const;
    void Discard();

private:
    Canvas& canvas;
    CanvasImage* bar = nullptr;
    CanvasText* countdown = nullptr;
};

// A strip at an edge of the screen, no taller than the room that the game leaves for it.
Canvas& ShowPlaceholderBanner(MediationSdk::BannerSize size, BannerPosition position);

// A wall with one offer, which is taken by pressing it. It calls back once, with what was earned.
Canvas& ShowPlaceholderOfferwall(int balance, int offer, std::function<void(int earned)> onClosed);

} // namespace qorn
