/*
 * Lists the scene's texts and pressable places by walking its controls, then passes the list to
 * the canvas overlay. A control's bounds are tested in world units against the view of its own
 * rendering camera, and turned into pixels only when part of them is in view. A multiline block is
 * reported once, without the lines it consists of.
 */
#include "ui/Inspection.h"

#include "engine/Engine.h"
#include "ui/CustomInput.h"
#include "ui/NuiMultilineText.h"
#include "ui/canvas/Canvas.h"

namespace qorn {
namespace {

const Camera& CameraOf(const NuiBaseControl& control)
{
    return control.controlRenderer()->renderingCamera.camera;
}

Rect ToPixels(const Rect& world, const Camera& camera)
{
    return Rect::FromCorners(camera.WorldToScreen(world.Min()), camera.WorldToScreen(world.Max()));
}

std::optional<Rect> BoundsOfLines(const NuiMultilineText& block)
{
    // Stays empty when no line is drawn. The first rectangle starts the union, so no default one
    // at the origin can stretch it.
    std::optional<Rect> bounds;
    for (const NuiText* line : block.textControls())
        if (const std::optional<Rect> rect = line->DrawnRect())
            bounds = bounds.value_or(*rect).Union(*rect);
    return bounds;
}

// The parent's type alone is not enough: a text under a block that is not among its lines is still
// listed by itself.
bool IsLineOfBlock(const NuiText& text)
{
    const auto* block = dynamic_cast<const NuiMultilineText*>(text.parent());
    return block && std::ranges::count(block->textControls(), &text) > 0;
}

std::vector<PressableControl> GameControls()
{
    std::vector<PressableControl> controls;
    if (!CustomInput::instance() || !CustomInput::comp().IsActive())
        return controls;

    for (const NuiBaseControl* control : Engine::comp().world.FindAll<NuiBaseControl>()) {
        const std::optional<Rect> rect = control->PressableRect();
        if (!rect || !control->IsActive())
            continue;
        const Camera& camera = CameraOf(*control);
        // Clipped before the centre is taken: a control from x 8 to 12, in a view that ends at 10,
        // is pressed at 9.
        if (const Rect inView = rect->Intersection(camera.View()); !inView.IsEmpty())
            controls.push_back({control->id(), camera.WorldToScreen(inView.Centre())});
    }
    return controls;
}

} // namespace

std::vector<VisibleText> VisibleTexts()
{
    std::vector<VisibleText> texts;
    const auto note = [&texts](const NuiBaseControl& control, const std::string& text, std::optional<Rect> bounds) {
        const Camera& camera = CameraOf(control);
        // Leaves out texts that are not drawn, fully transparent or out of view.
        if (bounds && control.colour().a > 0 && !bounds->Intersection(camera.View()).IsEmpty())
            texts.push_back({control.id(), text, ToPixels(*bounds, camera)});
    };

    for (const NuiBaseControl* control : Engine::comp().world.FindAll<NuiBaseControl>()) {
        if (const auto* block = dynamic_cast<const NuiMultilineText*>(control))
            note(*block, block->text(), BoundsOfLines(*block));
        else if (const auto* text = dynamic_cast<const NuiText*>(control); text && !IsLineOfBlock(*text))
            note(*text, text->text(), text->DrawnRect());
    }
    if (const CanvasOverlay* overlay = CanvasOverlay::instance())
        overlay->ListTexts(texts);
    return texts;
}

std::vector<PressableControl> PressableControls()
{
    std::vector<PressableControl> controls = GameControls();
    // The overlay is handed the list with the game's controls already in it.
    if (const CanvasOverlay* overlay = CanvasOverlay::instance())
        overlay->ListButtons(controls);
    return controls;
}

} // namespace qorn
