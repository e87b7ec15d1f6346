/*
 * Makes a sprite for each section and lays them out afresh from the layout passed to Draw. Create
 * has to run first, as the other methods follow the sprite pointers that it fills in. SetIcon
 * changes only a sprite's picture, while Draw settles its place, scale, alpha and whether it
 * shows, using the flag that SetHidden leaves.
 */
#include "board/SectionMap.h"

#include "engine/Engine.h"
#include "shell/Renderers.h"
#include "ui/SpriteExample.h"

#include <fmt/core.h>

namespace qorn {
namespace {

// In the order of SectionMap::Icon, whose values index the pictures loaded from these names.
constexpr std::array iconNames{"Icon_Map_Al", "Icon_Map_Ao", "Icon_Map_Ap", "Icon_Map_Ac", "Icon_Map_Acs"};
constexpr double blinksPerSecond = 2;

// The inverse of SectionMap::Index, which counts along each row in turn.
constexpr GridCell PlaceOf(int index)
{
    return {index % MainSet::sectionsAcross, index / MainSet::sectionsAcross};
}

} // namespace

// The large pictures are drawn at the size of the small ones, which would blur when the map zooms in.
void SectionMap::Create()
{
    const NuiControlRenderer& renderer = Renderers::comp().gridBlendRenderer;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        pictures[i] = renderer.FrameOf(fmt::format("{}_Large.png", iconNames[i]));
        pictures[i].size = renderer.FrameOf(fmt::format("{}.png", iconNames[i])).size;
    }

    for (int i = 0; i < std::ssize(icons); ++i) {
        icons[i] =
            &SpriteExample::comp().MainAtlasSpriteToClone->Clone(fmt::format("{},{}", PlaceOf(i).x, PlaceOf(i).y));
        // SetIcon reads `pictures`, so the loop above must come first.
        SetIcon(PlaceOf(i), Icon::Locked);
    }
    SetHidden(true);
}

// Icons come back with the next Draw, which knows where they belong.
void SectionMap::SetHidden(bool value)
{
    hidden = value;
    if (hidden)
        for (KestruneSprite* icon : icons)
            icon->Object().SetActive(false);
}

void SectionMap::SetIcon(GridCell place, Icon icon)
{
    const Nui::Frame& picture = pictures[static_cast<std::size_t>(icon)];
    KestruneSprite& sprite = *icons[Index(place)];
    sprite.minUV = picture.minUV;
    sprite.maxUV = picture.maxUV;
    sprite.size = picture.size;
    sprite.Initialise();
}

void SectionMap::Draw(const MapLayout& layout, float alpha, GridCell current)
{
    // Odd half blinks are the lit ones. At 1.3 seconds this is 5.2, so the icon is lit, and the
    // countdown below gets 0.8 / 4 = 0.2 seconds, up to the change at 1.5.
    const double halfBlinks = Time().time * blinksPerSecond * 2;
    const bool blinkedOn = static_cast<long>(halfBlinks) % 2 == 1;
    // A negative column means that no icon is current: no place equals it, so nothing blinks.
    if (current.x >= 0)
        nextBlink.Start((std::floor(halfBlinks) + 1 - halfBlinks) / (blinksPerSecond * 2));
    else
        nextBlink.Stop();
    for (int i = 0; i < std::ssize(icons); ++i) {
        const GridCell place = PlaceOf(i);
        SceneObject& object = icons[i]->Object();
        // The current icon heeds neither `hidden` nor the layout's side; the others need to lie
        // within that side, which may be less than the full map.
        object.SetActive(place == current ? blinkedOn : !hidden && place.x < layout.side && place.y < layout.side);
        object.localPosition = layout.CentreOf(place);
        object.localScale = {layout.Scale(), layout.Scale()};
        // The exchange stores the new alpha and yields the old one, so the mesh is updated only
        // for an icon whose alpha has changed.
        if (std::exchange(icons[i]->color.a, alpha) != alpha)
            icons[i]->UpdateMeshColors();
    }
}

} // namespace qorn
