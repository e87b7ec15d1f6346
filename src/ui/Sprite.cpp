/*
 * Keeps a sprite's values and records in dirty which of them have changed. The setters go through
 * Change, which stores a value and sets its flag only if it differs, and the flags add up over
 * several calls. Positions and UVs must first differ by more than a tolerance.
 */
#include "ui/Sprite.h"

#include "ui/Nui.h"

#include <fmt/core.h>

namespace qorn {
namespace {

bool AreNear(const Quad& a, const Quad& b)
{
    return std::ranges::equal(a, b, Nui::IsNear);
}

std::string Describe(const Quad& quad, int decimals)
{
    std::string text;
    // The {2} inside each number's format is the third argument, the count of decimals.
    for (const Vec2 corner : quad)
        text += fmt::format("({0:.{2}f}, {1:.{2}f})", corner.x, corner.y, decimals);
    return text;
}

} // namespace

template <typename T>
void SPRITE::Change(T& field, const T& value, DirtyFlags flag)
{
    if (field != value) {
        field = value;
        dirty |= flag;
    }
}

void SPRITE::SetPositions(const Quad& positions)
{
    // On a near match the stored corners stay as they are, so small steps are measured from the
    // last stored place and take effect once they add up past the tolerance.
    if (!AreNear(own.positions, positions))
        Change(own.positions, positions, Positions);
}

void SPRITE::SetUVs(const Quad& uvs)
{
    if (!AreNear(own.uvs, uvs))
        Change(own.uvs, uvs, UVs);
}

void SPRITE::SetColour(Colour colour)
{
    Change(own.colour, colour, Tint);
}

void SPRITE::SetDepth(float depth)
{
    Change(own.depth, depth, Depth);
}

void SPRITE::SetHidden(bool hidden)
{
    Change(own.hidden, hidden, Hidden);
}

Vec2 SPRITE::GetMin() const
{
    // The lowest x and y are sought separately, so for a turned quad the result may be no corner
    // at all: (1, 0), (2, 1), (1, 2) and (0, 1) give (0, 0).
    return {std::ranges::min(own.positions, {}, &Vec2::x).x, std::ranges::min(own.positions, {}, &Vec2::y).y};
}

Vec2 SPRITE::GetMax() const
{
    return {std::ranges::max(own.positions, {}, &Vec2::x).x, std::ranges::max(own.positions, {}, &Vec2::y).y};
}

std::string SPRITE::ToString() const
{
    const auto& [r, g, b, a] = own.colour;
    return fmt::format("[SPRITE] m_Id={}, m_Priority={}, m_Positions={}, m_UVs={}, "
                       "m_Colour=RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f}), m_Depth={}, m_Hidden={}",
                       id, priority, Describe(own.positions, 1), Describe(own.uvs, 2), r, g, b, a, own.depth,
                       own.hidden);
}

} // namespace qorn
