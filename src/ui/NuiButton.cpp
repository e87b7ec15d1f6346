/*
 * Builds push buttons and draws the one quad that suits their current look. The shorter Create
 * overloads fill in missing names and pass on to the one that takes TextureNames, which looks up
 * the frames, spawns the control and calls Init. SyncSprites then picks a frame by shownSet and
 * CurrentLook. NuiMultiButton shares both and differs in bringing several sets.
 */
#include "ui/NuiButton.h"

namespace qorn {

NuiButton& NuiButton::Create(std::string id, NuiControlRenderer& renderer, Vec2 localPosition,
                             const TextureNames& textureNames, float depth)
{
    FrameSet frames;
    // The names are looked up before the control is spawned, so a missing one throws without
    // leaving a half-made button behind.
    std::ranges::transform(textureNames, frames.begin(), [&](std::string_view name) { return renderer.FrameOf(name); });

    auto& button = NuiBaseControl::Create<NuiButton>(std::move(id), &renderer, localPosition);
    button.Init({frames}, depth);
    return button;
}

NuiButton& NuiButton::Create(std::string id, NuiControlRenderer& renderer, Vec2 localPosition,
                             std::string_view textureName, float depth)
{
    return Create(std::move(id), renderer, localPosition, textureName, textureName, depth);
}

NuiButton& NuiButton::Create(std::string id, NuiControlRenderer& renderer, Vec2 localPosition, std::string_view up,
                             std::string_view down, float depth)
{
    // The locked look borrows the up picture, and can still differ by its colour.
    return Create(std::move(id), renderer, localPosition, up, down, up, depth);
}

NuiButton& NuiButton::Create(std::string id, NuiControlRenderer& renderer, Vec2 localPosition, std::string_view up,
                             std::string_view down, std::string_view locked, float depth)
{
    return Create(std::move(id), renderer, localPosition, TextureNames{up, down, locked}, depth);
}

void NuiButton::Init(std::vector<FrameSet> sets, float depth)
{
    frameSets = std::move(sets);
    // Throws when there are no sets, as when a NuiMultiButton is given an empty list.
    SetSize(frameSets.at(0)[Up].size);
    SetDepth(depth);
    CreateQuad();
    CreateTouchBoxes();
    // Both signals feed one event, so it fires whether the finger rests or moves.
    Relay(box.onTouchStationaryInside, onTouchActive);
    Relay(box.onTouchMovedInside, onTouchActive);
}

void NuiButton::SyncSprites()
{
    // An index outside the sets throws here, at the re-sync, and not in SetIndex.
    if (hidden())
        HideQuadsFrom(0);
    else
        SyncQuad(frameSets.at(shownSet)[CurrentLook()], colours[CurrentLook()]);
}

NuiMultiButton& NuiMultiButton::Create(std::string id, NuiControlRenderer& renderer, Vec2 localPosition,
                                       const std::vector<TextureNames>& textureNames, float depth)
{
    const auto atPixelSize = [&renderer](std::string_view name) {
        // Leaves out the halving that FrameOf does: a picture 200 pixels wide in a
        // double-resolution atlas stays 200 here and would be 100 there.
        const TextureAtlas::SubTexture& picture = renderer.textureAtlas().Require(name);
        return Nui::Frame{picture.uvMin, picture.uvMax, picture.frame.Size()};
    };
    std::vector<FrameSet> sets;
    // Sets keep the order of textureNames, so index 0 shows the first.
    for (const TextureNames& names : textureNames)
        std::ranges::transform(names, sets.emplace_back().begin(), atPixelSize);

    auto& button = NuiBaseControl::Create<NuiMultiButton>(std::move(id), &renderer, localPosition);
    button.Init(std::move(sets), depth);
    return button;
}

} // namespace qorn
