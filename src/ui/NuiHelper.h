// Between a camera's world and touch space, which is measured in world units from the middle of the screen.
#pragma once

#include "platform/Geometry.h"

namespace qorn {

class Camera;
class NuiControlRenderer;

namespace NuiHelper {

Vec2 OrthoSize(const Camera& camera);
Vec2 OrthoSize(const NuiControlRenderer& renderer);

Rect TransformTouchBoxRect(const Rect& rect, const NuiControlRenderer& renderer);
Rect TransformTouchBoxRect(const Rect& rect, const Rect& cameraRect, Vec2 cameraPos, Vec2 orthoSize);

// From a CustomTouch's position.
Vec2 ConvertTouchPosToOrthoPos(Vec2 pos, const NuiControlRenderer& renderer);
Vec2 ConvertTouchPosToOrthoPos(Vec2 pos, Vec2 orthoSize);

} // namespace NuiHelper
} // namespace qorn
