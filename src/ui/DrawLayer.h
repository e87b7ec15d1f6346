// The game's layers, back to front. Inside one, greater depth is drawn first.
#pragma once

namespace qorn {

enum class DrawLayer {
    Background,
    GridPanels,
    GridBars,
    GridLetters, // and the map's icons
    MainPictures,
    MainFont,
    Dim,
    PopupPictures,
    SectionIllustration,
    PopupFont,
    TrophyPictures,
    TrophyFont,
    FadeBars,
    CanvasOverlay,
    Splash,
    ControlPanel,
};

// The value for SceneObject::layer. The gaps leave room for whatever must lie between two layers.
constexpr int LayerOrder(DrawLayer layer)
{
    return static_cast<int>(layer) * 10;
}

} // namespace qorn
