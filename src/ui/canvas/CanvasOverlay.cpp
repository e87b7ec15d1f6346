/*
 * Stands between the engine's input and the canvases that are showing. Each frame it gives the
 * back key, the wheel and the touches to the canvas they belong to and removes what was taken from
 * the input frame, so that later readers don't see it. Everything rests on the order of `showing`:
 * banners first, then modal canvases, each kind with the last raised in front.
 */
#include "engine/Engine.h"
#include "engine/Guard.h"
#include "ui/CompoundTexture.h"
#include "ui/canvas/Canvas.h"

namespace qorn {

CanvasOverlay::CanvasOverlay() : CanvasOverlay(FontSheetAsset::Load("Font")) {}

CanvasOverlay::CanvasOverlay(std::shared_ptr<FontSheetAsset> gameFont)
    : Component(Stage::TouchSnapshot), white(Engine::comp().resources.LoadExpectedTexture("White")),
      roundedPanel(Engine::comp().resources.LoadExpectedTexture("RoundedPanel")), font(std::move(gameFont))
{
}

const FontSheet& CanvasOverlay::Font() const
{
    return *font->theFontSheet();
}

const std::shared_ptr<Texture>& CanvasOverlay::FontTexture() const
{
    return font->material->texture;
}

bool CanvasOverlay::IsModalShowing()
{
    const CanvasOverlay* overlay = instance();
    // Modal canvases stand behind all banners in the list, so looking at the last entry is enough.
    return overlay && !overlay->showing.empty() && overlay->showing.back()->kind == Canvas::Kind::Modal;
}

void CanvasOverlay::Raise(Canvas& canvas)
{
    // Raising a canvas that already shows moves it instead of listing it twice.
    std::erase(showing, &canvas);
    const bool modal = canvas.kind == Canvas::Kind::Modal;
    // A banner goes just before the first modal canvas, or to the end if there is none.
    showing.insert(modal ? showing.end() : std::ranges::find(showing, Canvas::Kind::Modal, &Canvas::kind), &canvas);

    float depth = 0;
    for (Canvas* each : showing) {
        // Depths run 0, -1, -2 from back to front.
        each->Object().depth = depth--;
        // A button held when a modal canvas appears is released, so lifting the finger no longer
        // clicks it.
        if (modal)
            each->LetGo();
    }
}

void CanvasOverlay::Update()
{
    InputFrame& input = Engine::comp().input;
    // The key is used up even if the canvas has no onBack. With no modal canvas showing it is left
    // for the game. The handler is copied, since it may change the canvas that holds it.
    if (IsModalShowing() && std::exchange(input.backPressed, false))
        if (const std::function<void()> onBack = showing.back()->onBack)
            onBack();

    if (input.wheel)
        if (Canvas* canvas = CanvasAt(input.wheel->position)) {
            // The wheel is taken wherever a canvas covers the pointer, even if nothing there
            // scrolls.
            canvas->Turn(*input.wheel);
            input.wheel.reset();
        }

    // A finger that vanishes has let go.
    if (input.touches.empty()) {
        takenFingers.clear();
        for (Canvas* canvas : showing)
            canvas->LetGo();
    }
    // The predicate does the work: Take hands the touch to its canvas, once for each touch and in
    // their order.
    std::erase_if(input.touches, [this](const Touch& touch) { return Take(touch); });
}

Canvas* CanvasOverlay::CanvasAt(Vec2 pixel) const
{
    // Searched from the front. A modal canvas covers every pixel, so nothing beneath it is
    // reached.
    const auto found = std::find_if(showing.rbegin(), showing.rend(), [pixel](Canvas* c) { return c->Covers(pixel); });
    return found != showing.rend() ? *found : nullptr;
}

// A finger that has been taken is kept from the game until it lifts, even if its canvas has gone.
bool CanvasOverlay::Take(const Touch& touch)
{
    const auto holds = [&touch](const Canvas* c) { return c->grip && c->grip->fingerId == touch.fingerId; };
    // Removed here and added again below unless the finger lifts, so an id is listed at most once.
    const bool wasTaken = std::erase(takenFingers, touch.fingerId) > 0;
    const bool begins = touch.phase == TouchPhase::Began;
    const bool ends = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;

    Canvas* canvas = nullptr;
    // Only a new touch is placed by position. Later ones go to the canvas that holds the finger,
    // wherever it has moved.
    if (begins)
        canvas = CanvasAt(touch.position);
    else if (const auto holder = std::ranges::find_if(showing, holds); holder != showing.end())
        canvas = *holder;

    // Settled before Handle, which may discard the canvas. An id seen before doesn't count for a
    // new touch, since ids may be used again.
    const bool taken = canvas || IsModalShowing() || (wasTaken && !begins);
    if (taken && !ends)
        takenFingers.push_back(touch.fingerId);
    if (canvas)
        Guard(canvas->Object().name, [&] { canvas->Handle(touch); });
    return taken;
}

void CanvasOverlay::ListTexts(std::vector<VisibleText>& texts) const
{
    for (Canvas* canvas : showing)
        canvas->ListTexts(texts);
}

void CanvasOverlay::ListButtons(std::vector<PressableControl>& controls) const
{
    for (Canvas* canvas : showing) {
        // Going back to front, each modal canvas drops the game's controls and those of the
        // canvases below it. Texts are kept, as they can still be seen.
        if (canvas->kind == Canvas::Kind::Modal)
            controls.clear();
        canvas->ListButtons(controls);
    }
}

} // namespace qorn
