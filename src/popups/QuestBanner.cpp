#include "popups/QuestBanner.h"

#include "board/Grid.h"
#include "engine/Engine.h"
#include "popups/Placed.h"
#include "shell/Renderers.h"
#include "support/TextHandler.h"
#include "ui/Under.h"

namespace qorn {
namespace {

// In the banner's own time, which runs faster than the game's.
constexpr float slideTime = 0.25f;
constexpr float pace = 1.5f;

constexpr float offScreenY = 650;
constexpr float restingY = 450;
constexpr float textScale = 0.375f;
constexpr float textWidth = 520;

} // namespace

void QuestBanner::Create(NuiRoot& root)
{
    Renderers& renderers = Renderers::comp();
    container = Under(root, NuiContainer::Create("questprogressContainer", {0, offScreenY}));

    // On the overlay's upper layers, so that it passes over an open popup's title.
    background = Under(*container, NuiPicture::Create("questprogressbackground", renderers.popupTrophyRenderer, {},
                                                      "Button_Menu_An.png", 0));
    const auto line = [&](const char* id, float y, std::string_view text) {
        return Under(*container, NuiFlowingText::Create(id, renderers.trophyFontRenderer, {0, y}, textWidth, text,
                                                        textScale, CurrentPalette().popuptextcol, 0));
    };
    line("questprogresstext0", 42, Message("questprogressMess"));
    progress = line("questprogresstext1", 4, "");
    Hide(container);
}

void QuestBanner::Queue(std::string message)
{
    if (message.empty())
        return;
    if (waiting.full())
        waiting.Take(1);
    waiting.Push(std::move(message));
}

void QuestBanner::Step()
{
    if (IsRunning()) {
        Wake().StayAwake(); // it stands a while between two slides
        Slide();
    } else if (!waiting.empty()) {
        ShowNext();
        Wake().StayAwake(); // it slides in from the next frame
    }
}

void QuestBanner::ShowNext()
{
    clock.Start();
    shown = 0;
    Show(container).Y(offScreenY + Renderers::comp().HUDBoxOffset);
    background->SetColour(CurrentPalette().questpopupcol);
    Edit(progress).Says(waiting.Take(0)).Scale(textScale).Fit(textWidth);
}

void QuestBanner::Slide()
{
    // As it stood at the end of the frame before: it starts from off screen.
    const float slid = std::min({shown, slideTime, duration - shown}) / slideTime;
    container->SetLocalPositionY(std::lerp(offScreenY, restingY, slid) + Renderers::comp().HUDBoxOffset);
    shown = pace * static_cast<float>(clock.Seconds());
    if (!IsRunning())
        Hide(container);
}

} // namespace qorn
