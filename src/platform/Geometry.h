// Points, rectangles and colours: the values that every layer passes around.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qorn {

// Products and quotients of two vectors go component by component: (2, 3) * (4, 5) is (8, 15). Dot
// gives the sum, 23.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(float x, float y) : x(x), y(y) {}

    // Exact, with no tolerance: two results that differ by a rounding error are unequal.
    constexpr bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vec2 operator/(Vec2 other) const { return {x / other.x, y / other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr Vec2& operator*=(float factor) { return *this = *this * factor; }
};

constexpr float Dot(Vec2 a, Vec2 b)
{
    return a.x * b.x + a.y * b.y;
}

inline float Length(Vec2 v)
{
    return std::sqrt(Dot(v, v));
}

// The zero vector stays zero.
inline Vec2 Normalised(Vec2 v)
{
    const float length = Length(v);
    // Dividing by a length of zero would give NaN. A length that is itself NaN fails the
    // comparison too, and gives zero.
    return length > 0 ? v / length : Vec2{};
}

constexpr float Radians(float degrees)
{
    return degrees * (std::numbers::pi_v<float> / 180);
}

// The left and bottom edges are inside, the right and top edges outside.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    // Expects min to be the lower left corner. Corners the wrong way round give a negative size,
    // which IsEmpty reports and in which Contains finds no point.
    static constexpr Rect FromCorners(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    // Centre (5, 5) and size (4, 2) give the corners (3, 4) and (7, 6).
    static constexpr Rect Around(Vec2 centre, Vec2 size) { return FromCorners(centre - size / 2, centre + size / 2); }

    constexpr bool operator==(const Rect&) const = default;
    constexpr Vec2 Min() const { return {x, y}; }
    constexpr Vec2 Max() const { return {x + width, y + height}; }
    constexpr Vec2 Size() const { return {width, height}; }
    constexpr Vec2 Centre() const { return Min() + Size() / 2; }
    // Of two rectangles side by side, from 0 to 10 and from 10 to 20, a point at x = 10 is in the
    // second alone, so neighbours never both claim it.
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }

    // Without area when the two do not overlap.
    constexpr Rect Intersection(const Rect& other) const
    {
        const Vec2 min{std::max(x, other.x), std::max(y, other.y)};
        const Vec2 max{std::min(Max().x, other.Max().x), std::min(Max().y, other.Max().y)};
        // For {0, 0, 4, 4} and {6, 1, 2, 2} the corners come out as (6, 1) and (4, 3). The width
        // of -2 is raised to 0, giving {6, 1, 0, 2}.
        return {min.x, min.y, std::max(max.x - min.x, 0.0f), std::max(max.y - min.y, 0.0f)};
    }
    constexpr bool IsEmpty() const { return width <= 0 || height <= 0; }

    // The smallest rectangle that holds both, even where one has no area.
    constexpr Rect Union(const Rect& other) const
    {
        // An empty rectangle still counts by its position: a default one joined with {5, 5, 1, 1}
        // gives {0, 0, 6, 6}. Use Cover where empty ones should be ignored.
        return FromCorners({std::min(x, other.x), std::min(y, other.y)},
                           {std::max(Max().x, other.Max().x), std::max(Max().y, other.Max().y)});
    }
};

struct PixelSize {
    int width = 0;
    int height = 0;

    constexpr bool operator==(const PixelSize&) const = default;
    constexpr Vec2 AsVec2() const { return {static_cast<float>(width), static_cast<float>(height)}; }
};

// Straight alpha, each channel from 0 to 1.
struct Colour {
    // Unlike the other values here, a default colour is not all zero but opaque white.
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    // Takes channels from 0 to 255 and does not clamp them: 51 becomes 0.2, and 510 would become
    // 2.
    static constexpr Colour FromBytes(float r, float g, float b, float a = 255)
    {
        return {r / 255, g / 255, b / 255, a / 255};
    }

    constexpr bool operator==(const Colour&) const = default;
    // Replaces the alpha; it does not multiply the one already there.
    constexpr Colour WithAlpha(float alpha) const { return {r, g, b, alpha}; }
};

namespace Colours {
inline constexpr Colour white{1, 1, 1, 1};
inline constexpr Colour black{0, 0, 0, 1};
inline constexpr Colour red{1, 0, 0, 1};
inline constexpr Colour green{0, 1, 0, 1};
inline constexpr Colour blue{0, 0, 1, 1};
inline constexpr Colour yellow{1, 0.92f, 0.016f, 1};
inline constexpr Colour grey{0.5f, 0.5f, 0.5f, 1};
// Black underneath: a channel by channel fade from white to this passes through grey. Fade to
// WithAlpha(0) to keep the hue.
inline constexpr Colour clear{0, 0, 0, 0};
} // namespace Colours

} // namespace qorn
