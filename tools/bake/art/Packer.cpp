/*
 * Places rectangles one by one, largest first, and does so once for each of four meanings of
 * "largest", keeping the lowest sheet. An attempt begins with a single free box as wide as the
 * sheet. Each rectangle takes a place from the free boxes, and that place is cut out of all the
 * boxes it touches, so later rectangles cannot land on it.
 */
#include "bake/art/Packer.h"

#include "bake/Fail.h"

#include <algorithm>
#include <numeric>
#include <tuple>

namespace qorn::bake {
namespace {

// Rounds up: 13 becomes 16 at an alignment of 4, and 16 stays 16.
int Aligned(int length, int alignment)
{
    return (length + alignment - 1) / alignment * alignment;
}

struct Box {
    int left, top, right, bottom;

    bool Holds(Size size) const { return right - left >= size.width && bottom - top >= size.height; }
    // The comparisons are strict, so boxes that only share an edge do not overlap.
    bool Overlaps(const Box& o) const { return left < o.right && o.left < right && top < o.bottom && o.top < bottom; }
    bool Contains(const Box& o) const
    {
        return left <= o.left && top <= o.top && right >= o.right && bottom >= o.bottom;
    }
};

// The unused part of a sheet, kept as all its largest empty boxes, which may overlap.
class FreeSpace {
public:
    // The depth only has to exceed any real sheet; the height reported comes from the places
    // taken.
    explicit FreeSpace(int width) : boxes{{0, 0, width, 1 << 20}} {}

    // Takes the highest place that is large enough, and of those the leftmost.
    Box Take(Size size)
    {
        // False sorts before true, so boxes with enough room come first. If the winner lacks room,
        // they all do.
        const Box room = std::ranges::min(
            boxes, {}, [&](const Box& box) { return std::tuple(!box.Holds(size), box.top, box.left); });
        if (!room.Holds(size))
            Fail("a picture of {} x {} is too large for its sheet", size.width, size.height);
        const Box taken{room.left, room.top, room.left + size.width, room.top + size.height};
        Remove(taken);
        return taken;
    }

private:
    void Remove(const Box& taken)
    {
        std::vector<Box> remains;
        for (const Box& box : boxes) {
            if (!box.Overlaps(taken))
                continue;
            // Four strips, left, right, above and below, each as long as the old box allows.
            // Taking 40 x 20 from the corner of a 100 x 100 box leaves 60 x 100 on the right and
            // 100 x 80 below; the other two are empty and are dropped later.
            remains.push_back({box.left, box.top, taken.left, box.bottom});
            remains.push_back({taken.right, box.top, box.right, box.bottom});
            remains.push_back({box.left, box.top, box.right, taken.top});
            remains.push_back({box.left, taken.bottom, box.right, box.bottom});
        }
        // The old boxes must go before the pieces are compared, or each piece would be found
        // inside the box it was cut from and be lost.
        std::erase_if(boxes, [&](const Box& box) { return box.Overlaps(taken); });
        for (const Box& piece : remains)
            if (piece.Holds({1, 1}) && std::ranges::none_of(boxes, [&](const Box& box) { return box.Contains(piece); }))
                boxes.push_back(piece);
    }

    std::vector<Box> boxes;
};

using Measure = int (*)(Size);

Packing PackLargestFirst(std::span<const Size> sizes, int sheetWidth, int margin, int alignment, Measure measure)
{
    // Sorts indices, not sizes, so that the corners can be stored in the caller's order.
    std::vector<std::size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, std::greater{}, [&](std::size_t i) { return measure(sizes[i]); });

    Packing packing{{sheetWidth, 0}, std::vector<Point>(sizes.size())};
    FreeSpace space(sheetWidth);
    for (const std::size_t i : order) {
        // Both margins are added before rounding: a width of 10 with margins of 4 takes 20 at an
        // alignment of 4. Sizes rounded this way keep the left and top of every later place on a
        // multiple too.
        const Box box = space.Take(
            {Aligned(sizes[i].width + 2 * margin, alignment), Aligned(sizes[i].height + 2 * margin, alignment)});
        packing.corners[i] = {box.left + margin, box.top + margin};
        packing.sheet.height = std::max(packing.sheet.height, box.bottom);
    }
    return packing;
}

} // namespace

Packing Pack(std::span<const Size> sizes, int sheetWidth, int margin, int alignment)
{
    // No one order is best for every set of pictures.
    constexpr Measure measures[] = {
        [](Size size) { return size.width; },
        [](Size size) { return size.height; },
        [](Size size) { return size.width + size.height; },
        [](Size size) { return size.width * size.height; },
    };
    std::vector<Packing> attempts;
    for (const Measure measure : measures)
        attempts.push_back(PackLargestFirst(sizes, sheetWidth, margin, alignment, measure));
    // Among equally low sheets the first attempt wins.
    return std::ranges::min(attempts, {}, [](const Packing& packing) { return packing.sheet.height; });
}

} // namespace qorn::bake
