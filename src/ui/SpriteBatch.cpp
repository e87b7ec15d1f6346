/*
 * Creating or destroying a sprite edits the owned list at once and raises flags, while the mesh
 * waits for Update. Update sorts the list by priority, gathers what the flags and the sprites' own
 * dirty marks say, and redoes no more than that calls for: the draw order, the vertices or
 * neither. Awake must run first, since OnDisable and Update use the mesh it adds.
 */
#include "ui/SpriteBatch.h"

#include "engine/SceneObject.h"

namespace qorn {

SPRITE& SpriteBatch::CreateSprite(const Quad& positions, const Quad& uvs, Colour colour, float depth, int priority,
                                  bool hidden)
{
    listChanged = refreshRequired = true;
    sortRequired = sortingEnabled;
    return *sprites.emplace_back(
        std::make_unique<SPRITE>(nextSpriteId++, priority, positions, uvs, colour, depth, hidden));
}

void SpriteBatch::DestroySprite(const SPRITE& sprite)
{
    // drawOrder still holds the raw pointer after this, so listChanged has to be set for Update to
    // rebuild it before WriteMesh reads it.
    std::erase_if(sprites, [&sprite](const auto& owned) { return owned.get() == &sprite; });
    listChanged = refreshRequired = true;
}

void SpriteBatch::Awake()
{
    mesh = &Object().Add<MeshRenderer>(&camera);
    mesh->SetEnabled(false);
}

void SpriteBatch::OnEnable()
{
    RefreshRequired();
}

void SpriteBatch::OnDisable()
{
    mesh->SetEnabled(false);
}

void SpriteBatch::Update()
{
    // Ids are unique in a batch, so equal priorities keep their order of creation although this
    // sort is not stable.
    if (std::exchange(sortRequired, false))
        std::ranges::sort(sprites, {}, [](const auto& sprite) { return std::pair(sprite->priority, sprite->id); });
    if (!std::exchange(refreshRequired, false))
        return;

    bool changed = std::exchange(listChanged, false);
    bool orderChanged = changed;
    for (const auto& sprite : sprites) {
        changed |= sprite->IsDirty();
        // A move or a new tint needs fresh vertices but leaves the order as it was.
        orderChanged |= sprite->IsDirtyFlagSet(SPRITE::Depth);
        sprite->ClearDirtyFlags();
    }
    if (orderChanged)
        SortBackToFront();
    if (changed)
        WriteMesh();
    mesh->SetEnabled(!mesh->vertices.empty());
}

void SpriteBatch::SortBackToFront()
{
    drawOrder.clear();
    for (const auto& sprite : sprites)
        drawOrder.push_back(sprite.get());
    std::ranges::stable_sort(drawOrder, std::greater{}, &SPRITE::depth);
}

void SpriteBatch::WriteMesh()
{
    mesh->vertices.clear();
    for (const SPRITE* sprite : drawOrder) {
        if (sprite->hidden())
            continue;
        const Colour32 colour = sprite->colour();
        for (std::size_t corner = 0; corner < sprite->positions().size(); ++corner)
            mesh->vertices.push_back({sprite->positions()[corner], sprite->uvs()[corner], colour});
    }
}

} // namespace qorn
