/*
 * Builds the scene's cameras, atlases and control renderers, and fits them to the screen's shape
 * at the start and after each resize. FitCameras works out the sizes that all else depends on, the
 * renderers then recalculate theirs, and onFitted tells the screens last. The grid camera has a
 * viewport of its own, which is fitted separately from the reference camera and can be changed
 * later through ShowGridBand.
 */
#include "shell/Renderers.h"

#include "ui/SpriteExample.h"
#include "ui/TouchBox.h"

namespace qorn {
namespace {

constexpr float referenceAspect = 0.666667f;
constexpr float referenceHalfHeight = 512;
constexpr float referenceWidth = 682;

// The band of the screen's height that holds the grid, and the share of the reference width that it fills.
constexpr float gridBandBottom = 0.215f;
// The band runs from 0.215 to 0.215 + 0.648 = 0.863 of the screen's height.
constexpr float gridBandHeight = 0.648f;
constexpr float gridWidthShare = 0.97f;
// Half the height that the grid camera shows, in its own units, whatever the size of its viewport.
constexpr float gridHalfHeight = 332;

} // namespace

// Members are initialised in the order the class declares them, not the order written here. The
// cameras, atlases and font must therefore stay declared before the renderers that are made from
// them, and mainCamera before referenceCamera.
Renderers::Renderers(std::shared_ptr<TextureAtlasAsset> mainAtlas, std::shared_ptr<FontSheetAsset> gameFont)
    : Component(Stage::Never), mainCamera(NuiCamera::Create("referenceCamera", referenceHalfHeight)),
      referenceCamera(mainCamera.camera),
      gridCamera(NuiCamera::Create("gridCamera", gridHalfHeight, {0, gridBandBottom, 1, gridBandHeight})),
      atlas(std::move(mainAtlas)), gridAtlas(TextureAtlasAsset::Load("GridAtlas")),
      popupAtlas(TextureAtlasAsset::Load("PopupAtlas")), trophies(TextureAtlasAsset::Load("Trophies")),
      font(std::move(gameFont)),
      backgroundBlendRenderer(NuiControlRenderer::Create("backgroundBlend", DrawLayer::Background, mainCamera, atlas)),
      gridBlendRenderer(
          NuiControlRenderer::Create("gridBlend", DrawLayer::GridBars, gridCamera, gridAtlas, &referenceCamera)),
      gridFontRenderer(
          NuiControlRenderer::Create("gridFont", DrawLayer::GridLetters, gridCamera, font, &referenceCamera)),
      mainBlendRenderer(NuiControlRenderer::Create("mainBlend", DrawLayer::MainPictures, mainCamera, atlas)),
      fontRenderer(NuiControlRenderer::Create("mainFont", DrawLayer::MainFont, mainCamera, font)),
      fadeBlendRenderer(NuiControlRenderer::Create("fadeBlend", DrawLayer::Dim, mainCamera, atlas)),
      popupArtRenderer(NuiControlRenderer::Create("popupArt", DrawLayer::PopupPictures, mainCamera, popupAtlas)),
      popupBlendRenderer(NuiControlRenderer::Create("popupBlend", DrawLayer::PopupPictures, mainCamera, atlas)),
      popupFontRenderer(NuiControlRenderer::Create("popupFont", DrawLayer::PopupFont, mainCamera, font)),
      popupFrontArtRenderer(
          NuiControlRenderer::Create("popupFrontArt", DrawLayer::TrophyPictures, mainCamera, popupAtlas)),
      popupTrophyRenderer(NuiControlRenderer::Create("popupTrophy", DrawLayer::TrophyPictures, mainCamera, atlas)),
      trophyArtRenderer(NuiControlRenderer::Create("trophyArt", DrawLayer::TrophyPictures, mainCamera, trophies)),
      trophyFontRenderer(NuiControlRenderer::Create("trophyFont", DrawLayer::TrophyFont, mainCamera, font)),
      fadeOblongRenderer(NuiControlRenderer::Create("fadeOblong", DrawLayer::FadeBars, mainCamera, atlas))
{
}

void Renderers::Awake()
{
    FitToScreen();
    SpriteExample::Create(mainCamera, gridCamera, *gridAtlas, font);
}

void Renderers::FitToScreen()
{
    // Must come first: the touch boxes take the reference camera's new view size, and onFitted
    // comes last so that its listeners find the new screen edges.
    FitCameras();
    TouchBox::SetOrthoSize(referenceCamera.ViewSize());
    // All the renderers of this class are listed by hand; a new one must be added here to follow a
    // resize.
    for (NuiControlRenderer* renderer :
         {&backgroundBlendRenderer, &gridBlendRenderer, &gridFontRenderer, &mainBlendRenderer, &fontRenderer,
          &fadeBlendRenderer, &popupArtRenderer, &popupBlendRenderer, &popupFontRenderer, &popupFrontArtRenderer,
          &popupTrophyRenderer, &trophyArtRenderer, &trophyFontRenderer, &fadeOblongRenderer})
        renderer->CalculateOrthoSizes();
    onFitted();
}

Vec2 Renderers::ScaleToSpan(Vec2 size) const
{
    // A size of 512 x 2048 on a view of 768 x 1024 gives 1.5 and 0.5, and the 0.5 is raised to 1.
    // Neither side of the size may be zero.
    const Vec2 stretch = screenEdges.Size() / size;
    return {std::max(1.0f, stretch.x), std::max(1.0f, stretch.y)};
}

void Renderers::FitCameras()
{
    // Put back to 512 before anything is read, or each resize would multiply the size left by the
    // one before.
    referenceCamera.orthographicSize = referenceHalfHeight;
    realAspectRatio = referenceCamera.Aspect();
    realorthographicSize = referenceCamera.orthographicSize;
    // A 9:16 screen gives 0.6667 / 0.5625, about 1.185, so the half height grows from 512 to about
    // 607 and HUDBoxOffset becomes about 95. A 3:4 screen gives about 0.89, and the half height
    // stays at 512.
    orthosizescalefactor = referenceAspect / realAspectRatio;
    // Reads realAspectRatio and realorthographicSize, so both must be set by now.
    SetupGridCamera();
    if (orthosizescalefactor > 1)
        referenceCamera.orthographicSize *= orthosizescalefactor;
    screenEdges = referenceCamera.View();
    HUDBoxOffset = referenceCamera.orthographicSize - realorthographicSize;
}

// Worked out afresh from the screen's shape, whatever the board has since made of the viewport.
void Renderers::SetupGridCamera()
{
    Rect viewport{0, gridBandBottom, 0, gridBandHeight};
    // The reference width as a share of the screen's width at the unfitted size. At 3:4 the screen
    // is 768 units wide, so this is 682 / 768 * 0.97, about 0.86.
    viewport.width = referenceWidth / (realorthographicSize * 2 * realAspectRatio) * gridWidthShare;
    // On a screen narrower than 2:3 the grid shrinks to leave the same margins at the sides.
    if (viewport.width > gridWidthShare) {
        // At 9:16 the width comes to about 1.15. It is cut to 0.97 and the height by the same
        // ratio, from 0.648 to about 0.547, which keeps the shape; the bottom rises to about 0.265
        // so that the grid stays centred in its band.
        const float height = gridBandHeight * gridWidthShare / viewport.width;
        viewport = {0, gridBandBottom + (gridBandHeight - height) / 2, gridWidthShare, height};
    }
    viewport.x = (1 - viewport.width) / 2;
    BaseGridRect = gridCamera.camera.viewport = viewport;
}

void Renderers::ShowGridBand(const Rect& band, bool clipped)
{
    Camera& camera = gridCamera.camera;
    camera.viewport = band;
    camera.orthographicSize = gridHalfHeight;
    camera.Object().localPosition = {};
    if (clipped)
        return;
    // A band 0.5 high and centred at 0.4 makes the half height 332 / 0.5 = 664 and lifts the
    // camera by 0.1 * 2 * 664 = 132.8, which puts the world's origin at 0.4 of the screen again.
    // Only the vertical place is corrected, so the band must be centred from side to side, as
    // SetupGridCamera leaves it.
    camera.viewport = {0, 0, 1, 1};
    camera.orthographicSize /= band.height;
    camera.Object().localPosition = {0, (0.5f - band.Centre().y) * 2 * camera.orthographicSize};
}

} // namespace qorn
