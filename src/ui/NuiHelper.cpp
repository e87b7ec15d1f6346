/*
 * Turns world rectangles and touch positions into touch space. The forms that take a renderer read
 * the camera's numbers and hand them to the forms that do the sums.
 */
#include "ui/NuiHelper.h"

#include "engine/SceneObject.h"
#include "ui/NuiControlRenderer.h"

namespace qorn::NuiHelper {

Vec2 OrthoSize(const Camera& camera)
{
    return camera.ViewSize();
}

Vec2 OrthoSize(const NuiControlRenderer& renderer)
{
    // Touch space spans the whole screen, so the full-screen camera gives the size where there is
    // one.
    return OrthoSize(renderer.primaryCamera ? *renderer.primaryCamera : renderer.renderingCamera.camera);
}

Rect TransformTouchBoxRect(const Rect& rect, const NuiControlRenderer& renderer)
{
    const Camera& camera = renderer.renderingCamera.camera;
    return TransformTouchBoxRect(rect, camera.viewport, camera.Object().Position(), OrthoSize(renderer));
}

Rect TransformTouchBoxRect(const Rect& rect, const Rect& cameraRect, Vec2 cameraPos, Vec2 orthoSize)
{
    // With a viewport of {0.5, 0, 0.5, 1} and a view 800 wide, the centre lies 0.25 * 800 = 200
    // right of the middle. For a camera at x = 1000, a rectangle starting at 950 then starts at
    // 950 + 200 - 1000 = 150.
    const Vec2 viewportCentre = (cameraRect.Centre() - Vec2{0.5f, 0.5f}) * orthoSize;
    const Vec2 min = rect.Min() + viewportCentre - cameraPos;
    return {min.x, min.y, rect.width, rect.height};
}

Vec2 ConvertTouchPosToOrthoPos(Vec2 pos, const NuiControlRenderer& renderer)
{
    return ConvertTouchPosToOrthoPos(pos, OrthoSize(renderer));
}

Vec2 ConvertTouchPosToOrthoPos(Vec2 pos, Vec2 orthoSize)
{
    // A position of 1 is the edge of the screen, half a view from the middle: 0.5 in a view 800
    // wide gives 200.
    return pos * orthoSize / 2;
}

} // namespace qorn::NuiHelper
