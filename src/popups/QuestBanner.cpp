#include "popups/QuestBanner.h"

#include "board/Grid.h"
#include "engine/Engine.h"
#include "popups/Placed.h"
#include "shell/Renderers.h"
#include "support/TextHandler.h"

namespace qorn {
namespace {

// In the banner's own time, which runs faster than the game's.
constexpr float duration = 2.5f;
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
    container = &NuiContainer::Create("questprogressContainer", {0, offScreenY});
    container->SetParent(root);

    // On the overlay's upper layers, so that it passes over an open popup's title.
    background =
        &NuiPicture::Create("questprogressbackground", renderers.popupTrophyRenderer, {}, "Button_Menu_An.png", 0);
    background->SetParent(container);
    const auto line = [&](const char* id, float y, std::string_view text) {
        NuiFlowingText& made = NuiFlowingText::Create(id, renderers.trophyFontRenderer, {0, y}, textWidth, text,
                                                      textScale, CurrentPalette().popuptextcol, 0);
        made.SetParent(container);
        return &made;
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
    if (IsRunning())
        Slide();
    else if (!waiting.empty())
        ShowNext();
}

void QuestBanner::ShowNext()
{
    timeLeft = duration;
    Show(container).Y(offScreenY + Grid::comp().HUDBoxOffset);
    background->SetColour(CurrentPalette().questpopupcol);
    Edit(progress).Says(waiting.Take(0)).Scale(textScale).Fit(textWidth);
}

void QuestBanner::Slide()
{
    const float slid = std::min({duration - timeLeft, slideTime, timeLeft}) / slideTime;
    container->SetLocalPositionY(std::lerp(offScreenY, restingY, slid) + Grid::comp().HUDBoxOffset);
    timeLeft -= pace * Time().deltaTime;
    if (!IsRunning())
        Hide(container);
}

} // namespace qorn
