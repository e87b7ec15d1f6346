/*
 * Builds the placeholders out of canvas elements: a full-screen advert, a banner strip and an
 * offerwall dialog, besides a coroutine that calls back after a delay. The full-screen advert
 * shows itself as it is constructed. Its owner then feeds it progress if it is a video, asks
 * whether it has been closed and discards it. Closing merely hides the canvas, so discarding is a
 * separate step. The banner and the offerwall hand their canvas to the caller.
 */
#include "standins/AdvertScreens.h"

#include "ui/canvas/CanvasDialog.h"

#include <fmt/format.h>

namespace qorn {
namespace {

constexpr Colour backdrop = Colour::FromBytes(24, 20, 64);
constexpr Colour highlight = Colour::FromBytes(255, 214, 74);

constexpr Vec2 posterSize{600, 400};
constexpr Vec2 barSize{520, 20};
constexpr float barY = -80;
constexpr float bannerHeight = 60;
constexpr float standardBannerWidth = 480;

Canvas& CreateHidingCanvas()
{
    Canvas& canvas = Canvas::Create("PlaceholderAdvert");
    // The close button is given this same handler, so both ways out end in the state that IsClosed
    // looks for.
    canvas.onBack = [&canvas] { canvas.Hide(); };
    return canvas;
}

} // namespace

// The action is taken by value, so that the coroutine still owns it after the wait.
Task CallAfter(float seconds, std::function<void()> action)
{
    co_await RealSeconds(seconds);
    action();
}

PlaceholderAdvert::PlaceholderAdvert(Kind kind) : canvas(CreateHidingCanvas())
{
    const bool video = kind == Kind::Video;
    CanvasElement& root = canvas.root;
    root.Add<CanvasImage>(Vec2{}, root.size, backdrop);
    root.Add<CanvasButton>("advertClose", Vec2{0, -240}, Vec2{320, 80}, CanvasColours::pink, "Close", canvas.onBack);

    auto& poster = root.Add<CanvasImage>(Vec2{0, 70}, posterSize, CanvasColours::heading, 36);
    poster.Add<CanvasText>(Vec2{0, video ? 120.0f : 70.0f}, Vec2{540, 80},
                           video ? "Placeholder video" : "Placeholder advert", 68, highlight);
    poster.Add<CanvasText>(Vec2{0, video ? 20.0f : -45.0f}, Vec2{480, 110},
                           video ? "A rewarded video would play here. Nothing is being advertised."
                                 : "A full-screen advert would show here. Nothing is being advertised.",
                           38, Colours::white);
    if (video) {
        poster.Add<CanvasImage>(Vec2{0, barY}, barSize, backdrop, barSize.y / 2);
        bar = &poster.Add<CanvasImage>(Vec2{}, Vec2{}, CanvasColours::green, barSize.y / 2);
        countdown = &poster.Add<CanvasText>(Vec2{0, -135}, Vec2{520, 50}, "", 40, Colours::white);
    }
    canvas.Show();
}

// For a video only, as an interstitial has neither bar nor countdown. The whole length must not be
// zero, since it divides.
void PlaceholderAdvert::ShowProgress(float secondsPlayed, float secondsInAll)
{
    bar->size = {std::lerp(barSize.y, barSize.x, secondsPlayed / secondsInAll), barSize.y};
    // Keeps the left end in place while the bar grows. Halfway it is 270 wide and sits at -125, so
    // its left end is at -260, like that of the track.
    bar->position = {(bar->size.x - barSize.x) / 2, barY};
    // Rounded up, so 4.2 seconds left reads as 5, and 0 appears only at the very end.
    countdown->text = fmt::format("Ends in {}", std::ceil(secondsInAll - secondsPlayed));
}

bool PlaceholderAdvert::IsClosed() const
{
    return !canvas.IsVisible();
}

void PlaceholderAdvert::Discard()
{
    canvas.Discard();
}

Canvas& ShowPlaceholderBanner(MediationSdk::BannerSize size, BannerPosition position)
{
    Canvas& canvas = Canvas::Create("PlaceholderBanner", Canvas::Kind::Banner);
    const Vec2 screen = canvas.root.size;
    const Vec2 area{size == MediationSdk::BannerSize::Smart ? screen.x : standardBannerWidth, bannerHeight};
    // Positions count from the centre. On a screen 1000 high the strip sits at 470 and just
    // touches the edge at 500.
    const float edge = (screen.y - area.y) / 2;

    auto& strip = canvas.root.Add<CanvasImage>(Vec2{0, position == BannerPosition::Top ? edge : -edge}, area, backdrop);
    strip.Add<CanvasText>(Vec2{}, area, "Placeholder banner advert", 38, highlight);
    canvas.Show();
    return canvas;
}

Canvas& ShowPlaceholderOfferwall(int balance, int offer, std::function<void(int earned)> onClosed)
{
    return ShowDialog(
        "Placeholder offerwall",
        fmt::format("Offers from advertisers would be listed here. This one asks nothing of you.\n\nBalance: {}",
                    balance),
        {{"offerwallEarn", fmt::format("Earn {}", offer), [=] { onClosed(offer); }, CanvasColours::green},
         {"advertClose", "Close", [=] { onClosed(0); }}});
}

} // namespace qorn
