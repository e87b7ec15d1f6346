// One textured, tinted quad of a SpriteBatch. It notes what has changed since the batch last wrote it.
#pragma once

#include "platform/Geometry.h"

#include <array>
#include <string>

namespace qorn {

// Bottom left, top left, top right, bottom right, before any rotation.
using Quad = std::array<Vec2, 4>;

constexpr Quad QuadBetween(Vec2 min, Vec2 max)
{
    return {min, Vec2{min.x, max.y}, max, Vec2{max.x, min.y}};
}

constexpr Quad QuadOf(const Rect& rect)
{
    return QuadBetween(rect.Min(), rect.Max());
}

class SPRITE {
public:
    enum DirtyFlags { None = 0, Positions = 1, UVs = 2, Tint = 4, Depth = 8, Hidden = 16, All = 255 };

    SPRITE(int id, int priority, const Quad& positions, const Quad& uvs, Colour colour, float depth, bool hidden)
        : id(id), priority(priority), own{positions, uvs, colour, depth, hidden}
    {
    }

    const int id; // rises in the order of creation within a batch
    const int priority;

    const Quad& positions() const { return own.positions; }
    const Quad& uvs() const { return own.uvs; }
    Colour colour() const { return own.colour; }
    float depth() const { return own.depth; }
    bool hidden() const { return own.hidden; }

    void SetPositions(const Quad& positions);
    void SetUVs(const Quad& uvs);
    void SetColour(Colour colour);
    void SetDepth(float depth);
    void SetHidden(bool hidden);

    bool IsDirty() const { return dirty != None; }
    bool IsDirtyFlagSet(int flags) const { return (dirty & flags) == flags; }
    void ClearDirtyFlags() { dirty = None; }

    // The upright box round the four corners.
    Vec2 GetMin() const;
    Vec2 GetMax() const;
    Rect GetRect() const { return Rect::FromCorners(GetMin(), GetMax()); }

    std::string ToString() const;

private:
    template <typename T>
    void Change(T& field, const T& value, DirtyFlags flag);

    struct {
        Quad positions;
        Quad uvs;
        Colour colour;
        float depth;
        bool hidden;
    } own;
    int dirty = None;
};

} // namespace qorn
