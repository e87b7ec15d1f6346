/*
 * Finds the part of the screen, in fractions of it, in which two draw lists differ. ChangedArea
 * sets aside the quads that match at the start and at the end of both lists, then covers the
 * bounds of what remains in either.
 */
#include "platform/Graphics.h"

#include <algorithm>
#include <span>

namespace qorn {
namespace {

constexpr std::size_t verticesPerQuad = 4;
constexpr Rect wholeScreen{0, 0, 1, 1};

// A quad of a list, with what it is drawn with.
class Quad {
public:
    // `call` is looked up through `list` and `first`, so those two must stay declared before it.
    Quad(const DrawList& list, std::size_t index) : list(list), first(index * verticesPerQuad), call(CallOf(first)) {}

    bool operator==(const Quad& other) const
    {
        return call.textureSerial == other.call.textureSerial && call.clip == other.call.clip &&
               std::equal(Corners(), Corners() + verticesPerQuad, other.Corners());
    }

    // As much of the screen as it can touch.
    Rect Bounds() const
    {
        Vec2 min = Corners()[0].position;
        Vec2 max = min;
        for (const Vertex& corner : std::span(Corners(), verticesPerQuad)) {
            min = {std::min(min.x, corner.position.x), std::min(min.y, corner.position.y)};
            max = {std::max(max.x, corner.position.x), std::max(max.y, corner.position.y)};
        }
        // Positions run from -1 to 1 across the screen: -1 becomes 0, 0 becomes 0.5 and 1 becomes
        // 1, the scale on which the clip is applied.
        const auto toFractions = [](Vec2 position) { return (position + Vec2{1, 1}) / 2; };
        return Rect::FromCorners(toFractions(min), toFractions(max)).Intersection(call.clip);
    }

private:
    const Vertex* Corners() const { return list.vertices.data() + first; }

    const DrawCall& CallOf(std::size_t vertex) const
    {
        // Needs the calls sorted by first vertex, with the first at 0. With calls from 0, 8 and
        // 12, vertex 8 finds 12, and the one before it is the call from 8.
        const auto after =
            std::ranges::upper_bound(list.calls, static_cast<std::uint32_t>(vertex), {}, &DrawCall::firstVertex);
        return *std::prev(after);
    }

    const DrawList& list;
    const std::size_t first;
    const DrawCall& call;
};

std::size_t QuadCount(const DrawList& list)
{
    return list.vertices.size() / verticesPerQuad;
}

// Of the quads from `first` to the end of the list, leaving the last `kept`.
Rect BoundsOfQuads(const DrawList& list, std::size_t first, std::size_t kept)
{
    Rect bounds;
    // Written as a sum because the counts are unsigned: a subtraction could wrap round.
    for (std::size_t index = first; index + kept < QuadCount(list); ++index)
        bounds = Cover(bounds, Quad(list, index).Bounds());
    return bounds;
}

} // namespace

Rect Cover(const Rect& one, const Rect& other)
{
    if (one.IsEmpty())
        return other;
    if (other.IsEmpty())
        return one;
    return one.Union(other);
}

Rect ChangedArea(const DrawList& before, const DrawList& after)
{
    if (before.background != after.background)
        return wholeScreen;
    const std::size_t shared = std::min(QuadCount(before), QuadCount(after));
    std::size_t same = 0;
    while (same < shared && Quad(before, same) == Quad(after, same))
        ++same;
    std::size_t sameAtEnd = 0;
    // The sum keeps a quad from being matched from both ends. From A B C to A X B C, one matches
    // at the start and two at the end, leaving X alone.
    while (same + sameAtEnd < shared &&
           Quad(before, QuadCount(before) - 1 - sameAtEnd) == Quad(after, QuadCount(after) - 1 - sameAtEnd))
        ++sameAtEnd;
    // Both lists count: where a quad has gone, the screen changes as much as where one has
    // appeared.
    return Cover(BoundsOfQuads(before, same, sameAtEnd), BoundsOfQuads(after, same, sameAtEnd));
}

} // namespace qorn
