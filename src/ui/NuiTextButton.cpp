/*
 * Makes a line of text pressable by giving it touch boxes, and recolours it for its current look
 * at each re-sync.
 */
#include "ui/NuiTextButton.h"

namespace qorn {

NuiTextButton& NuiTextButton::Create(std::string id, NuiControlRenderer& renderer, Vec2 localPosition,
                                     std::string_view text, Vec2 scale, const std::vector<Colour>& colours, float depth)
{
    auto& button = NuiBaseControl::Create<NuiTextButton>(std::move(id), &renderer, localPosition);
    button.Init(text, scale, Colours::white, depth);
    // Filling first covers the looks left out: white and grey give white for up, grey for down and
    // white for locked. The size check keeps the copy inside the array.
    if (!colours.empty() && colours.size() <= button.colours.size()) {
        button.colours.fill(colours.front());
        std::ranges::copy(colours, button.colours.begin());
    }
    button.CreateTouchBoxes();
    return button;
}

NuiTextButton& NuiTextButton::Create(std::string id, NuiControlRenderer& renderer, Vec2 localPosition,
                                     std::string_view text, float scale, const std::vector<Colour>& colours,
                                     float depth)
{
    return Create(std::move(id), renderer, localPosition, text, Vec2{scale, scale}, colours, depth);
}

void NuiTextButton::SyncSprites()
{
    // Has to come before SyncGlyphs, which draws with the control's colour. A colour set by other
    // means is replaced here.
    SetColour(colours[CurrentLook()]);
    SyncGlyphs();
}

} // namespace qorn
