// The main scene's cameras, and the layers that every screen makes its controls on.
//
// Screens are laid out for 2:3, in 682.67 x 1024 units. A narrower screen keeps that width and shows more height;
// a wider one keeps the height and shows more width.
#pragma once

#include "engine/Single.h"
#include "ui/NuiControlRenderer.h"

namespace qorn {

class Renderers : public Component, public Single<Renderers> {
public:
    // The main atlas and the font are shared with whatever has read them already.
    Renderers(std::shared_ptr<TextureAtlasAsset> mainAtlas, std::shared_ptr<FontSheetAsset> gameFont);

    // Over the whole screen; it draws every layer but the grid's.
    NuiCamera& mainCamera;
    Camera& referenceCamera;

    // The window on the letters and the map. The board moves and zooms it.
    NuiCamera& gridCamera;

    const std::shared_ptr<TextureAtlasAsset> atlas;
    const std::shared_ptr<TextureAtlasAsset> gridAtlas;  // what the grid draws, smaller than its size, with mipmaps
    const std::shared_ptr<TextureAtlasAsset> popupAtlas; // what only the popups draw, read when the first one opens
    const std::shared_ptr<TextureAtlasAsset> trophies;   // a sheet of its own, read when a trophy is first drawn
    const std::shared_ptr<FontSheetAsset> font;

    // Back to front.
    NuiControlRenderer& backgroundBlendRenderer;
    NuiControlRenderer& gridBlendRenderer; // tint panels and bars, told apart by depth, from the grid's sheet
    NuiControlRenderer& gridFontRenderer;
    NuiControlRenderer& mainBlendRenderer;
    NuiControlRenderer& fontRenderer;
    NuiControlRenderer& fadeBlendRenderer;
    NuiControlRenderer& popupArtRenderer; // the popups' pictures, under what else their layer shows
    NuiControlRenderer& popupBlendRenderer;
    NuiControlRenderer& popupFontRenderer;
    NuiControlRenderer& popupFrontArtRenderer; // the popups' pictures over their text: store, stickers, trophy sets
    NuiControlRenderer& popupTrophyRenderer;
    NuiControlRenderer& trophyArtRenderer; // the trophies themselves, over the rest of their layer
    NuiControlRenderer& trophyFontRenderer;
    NuiControlRenderer& fadeOblongRenderer;

    float realAspectRatio = 0;      // of the screen
    float realorthographicSize = 0; // of the reference camera, before it was fitted to the screen
    float orthosizescalefactor = 1; // above 1 on a screen narrower than 2:3
    float HUDBoxOffset = 0;         // how far the top edge stands above a 2:3 screen's, and the HUD with it
    Rect BaseGridRect;              // the grid camera's viewport at rest

    void SetupGridCamera();

    // For the screen's present shape. Controls keep their places in the cameras' units; those that stand at an edge of
    // the screen are moved by their screens when they hear onFitted.
    void FitToScreen();
    Signal<> onFitted;

    // The screen's edges in the main camera's units, with the origin in the middle, as the cameras were last fitted.
    // Whatever must reach an edge asks here.
    const Rect& ScreenEdges() const { return screenEdges; }

    // For each axis, how much something of `size`, centred, must be stretched to reach both edges; never below 1.
    Vec2 ScaleToSpan(Vec2 size) const;

    // The grid camera shows its world in `band`, a share of the screen. Unclipped, it draws over the whole screen
    // instead, with every point of its world on the same pixel as in the band.
    void ShowGridBand(const Rect& band, bool clipped);

protected:
    void Awake() override;
    void OnScreenResized() override { FitToScreen(); }

private:
    void FitCameras();

    Rect screenEdges;
};

} // namespace qorn
