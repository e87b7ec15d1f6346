// The sprites of the section map: an icon for each section, which shows how far the player has got with it.
// The kids map uses the top left ten by ten of them.
#pragma once

#include "board/BoardGeometry.h"
#include "engine/Timers.h"
#include "ui/KestruneSprite.h"
#include "ui/Nui.h"

namespace qorn {

class SectionMap {
public:
    enum class Icon { Locked, Open, Started, Complete, Starred };

    void Create();
    void SetHidden(bool value);
    void SetIcon(GridCell place, Icon icon);
    const KestruneSprite& SpriteAt(GridCell place) const { return *icons[Index(place)]; }

    // The icon `current` blinks, and shows even while the rest are hidden.
    void Draw(const MapLayout& layout, float alpha, GridCell current);

private:
    static int Index(GridCell place) { return place.y * MainSet::sectionsAcross + place.x; }

    std::array<KestruneSprite*, MainSet::sections> icons{};
    std::array<Nui::Frame, 5> pictures;
    bool hidden = true;
    Countdown nextBlink;
};

} // namespace qorn
