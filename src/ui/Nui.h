// The small values and the base classes that the whole toolkit shares.
#pragma once

#include "engine/Component.h"
#include "engine/Single.h"
#include "platform/Geometry.h"

namespace qorn {

namespace Nui {

enum class HorizontalAnchor { Centre, Left, Right };
enum class VerticalAnchor { Centre, Bottom, Top };
enum class Orientation { Horizontal, Vertical };
enum class Alignment { FlushLeft, Centered, FlushRight, Justified };

// How far a touch rectangle reaches beyond what is drawn. Negative values shrink it.
struct TouchOffset {
    float top = 0;
    float left = 0;
    float bottom = 0;
    float right = 0;

    constexpr TouchOffset() = default;
    constexpr explicit TouchOffset(float all) : TouchOffset(all, all, all, all) {}
    constexpr TouchOffset(float top, float left, float bottom, float right)
        : top(top), left(left), bottom(bottom), right(right)
    {
    }

    constexpr bool operator==(const TouchOffset&) const = default;
    constexpr Rect Grow(const Rect& rect) const
    {
        return Rect::FromCorners(rect.Min() - Vec2{left, bottom}, rect.Max() + Vec2{right, top});
    }
};

// One picture of an atlas, as a control shows it.
struct Frame {
    Vec2 minUV;
    Vec2 maxUV{1, 1};
    Vec2 size;
};

// A change whose squared length is below this is no change.
inline constexpr float negligible = 1e-10f;

constexpr bool IsNear(Vec2 a, Vec2 b)
{
    return Dot(a - b, a - b) < negligible;
}

} // namespace Nui

class NuiComponent : public Component {
protected:
    explicit NuiComponent(Stage stage = Stage::Never) : Component(stage) {}
};

// What is common to all controls. It is made when first asked for, and lasts as long as the engine.
class NuiShared : public NuiComponent, public Single<NuiShared> {
public:
    static NuiShared& Get();

    int nextInstanceId = 1;
    float globalTextScale = 1;
    Vec2 touchSpaceSize;
};

} // namespace qorn
