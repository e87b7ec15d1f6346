/*
 * The overloads turn short arguments into fuller ones and pass them along, until the one that
 * takes two quads reaches the batch. Those without a colour all go through the form with two
 * rectangles, which adds white. The batch owns the new sprite, so the reference returned is good
 * for as long as the batch keeps it.
 */
#include "ui/SpriteBatchExtensions.h"

namespace qorn::SpriteBatchExtensions {

SPRITE& CreateSprite(SpriteBatch& batch, const Quad& positions, const Quad& uvs, Colour colour, float depth,
                     int priority)
{
    return batch.CreateSprite(positions, uvs, colour, depth, priority, false);
}

SPRITE& CreateSprite(SpriteBatch& batch, const Quad& positions, const Rect& uvRect, Colour colour, float depth,
                     int priority)
{
    return CreateSprite(batch, positions, QuadOf(uvRect), colour, depth, priority);
}

// Both quads come from QuadOf, so their corners run in the same order and each position meets its
// own UV.
SPRITE& CreateSprite(SpriteBatch& batch, const Rect& rect, const Rect& uvRect, Colour colour, float depth, int priority)
{
    return CreateSprite(batch, QuadOf(rect), QuadOf(uvRect), colour, depth, priority);
}

// UVs (0, 0.5) and (0.5, 1) become the corners (0, 0.5), (0, 1), (0.5, 1) and (0.5, 0.5), so the
// positions have to be given in that same order.
SPRITE& CreateSprite(SpriteBatch& batch, const Quad& positions, Vec2 minUV, Vec2 maxUV, Colour colour, float depth,
                     int priority)
{
    return CreateSprite(batch, positions, Rect::FromCorners(minUV, maxUV), colour, depth, priority);
}

SPRITE& CreateSprite(SpriteBatch& batch, const Rect& rect, const Rect& uvRect, float depth, int priority)
{
    return CreateSprite(batch, rect, uvRect, Colours::white, depth, priority);
}

SPRITE& CreateSprite(SpriteBatch& batch, const Rect& rect, Vec2 minUV, Vec2 maxUV, float depth, int priority)
{
    return CreateSprite(batch, rect, Rect::FromCorners(minUV, maxUV), depth, priority);
}

// The position is the centre: (10, 20) with size (4, 6) covers x from 8 to 12 and y from 17 to 23.
SPRITE& CreateSprite(SpriteBatch& batch, Vec2 position, Vec2 size, const Rect& uvRect, float depth, int priority)
{
    return CreateSprite(batch, Rect::Around(position, size), uvRect, depth, priority);
}

SPRITE& CreateSprite(SpriteBatch& batch, Vec2 position, Vec2 size, Vec2 minUV, Vec2 maxUV, float depth, int priority)
{
    return CreateSprite(batch, Rect::Around(position, size), Rect::FromCorners(minUV, maxUV), depth, priority);
}

SPRITE& CreateSprite(SpriteBatch& batch, const Rect& rect, float depth, int priority)
{
    return CreateSprite(batch, rect, wholeTexture, depth, priority);
}

SPRITE& CreateSprite(SpriteBatch& batch, Vec2 position, Vec2 size, float depth, int priority)
{
    return CreateSprite(batch, Rect::Around(position, size), wholeTexture, depth, priority);
}

} // namespace qorn::SpriteBatchExtensions
