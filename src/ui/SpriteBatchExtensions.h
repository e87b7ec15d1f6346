// The shorter ways of making a sprite: from a rectangle or a centre and size for the corners, from a rectangle or a
// pair of corners for the UVs, and white where no colour is given. A rectangle's corners run (xMin, yMin),
// (xMin, yMax), (xMax, yMax), (xMax, yMin). Every sprite made here is shown.
#pragma once

#include "ui/SpriteBatch.h"

namespace qorn::SpriteBatchExtensions {

inline constexpr Rect wholeTexture{0, 0, 1, 1};

SPRITE& CreateSprite(SpriteBatch& batch, const Quad& positions, const Quad& uvs, Colour colour, float depth,
                     int priority);
SPRITE& CreateSprite(SpriteBatch& batch, const Quad& positions, const Rect& uvRect, Colour colour, float depth,
                     int priority);
SPRITE& CreateSprite(SpriteBatch& batch, const Rect& rect, const Rect& uvRect, Colour colour, float depth,
                     int priority);
SPRITE& CreateSprite(SpriteBatch& batch, const Quad& positions, Vec2 minUV, Vec2 maxUV, Colour colour, float depth,
                     int priority);
SPRITE& CreateSprite(SpriteBatch& batch, const Rect& rect, const Rect& uvRect, float depth, int priority);
SPRITE& CreateSprite(SpriteBatch& batch, const Rect& rect, Vec2 minUV, Vec2 maxUV, float depth, int priority);
SPRITE& CreateSprite(SpriteBatch& batch, Vec2 position, Vec2 size, const Rect& uvRect, float depth, int priority);
SPRITE& CreateSprite(SpriteBatch& batch, Vec2 position, Vec2 size, Vec2 minUV, Vec2 maxUV, float depth, int priority);
SPRITE& CreateSprite(SpriteBatch& batch, const Rect& rect, float depth, int priority);
SPRITE& CreateSprite(SpriteBatch& batch, Vec2 position, Vec2 size, float depth, int priority);

} // namespace qorn::SpriteBatchExtensions
