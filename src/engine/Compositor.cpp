/*
 * Builds the frame's draw list from the registered meshes and reports which area differs from the
 * last frame. Compose sorts the meshes, skips those with nothing to show, and passes the rest to
 * Append with their camera's projection. Append turns vertices into screen positions and extends
 * the last draw call where it can, so the drawing order decides how well calls merge.
 */
#include "engine/Compositor.h"

#include "engine/Camera.h"
#include "engine/MeshRenderer.h"
#include "engine/SceneObject.h"

#include <tuple>

namespace qorn {

// Takes a camera's world to fractions of the screen.
struct Compositor::Projection {
    Projection() = default;
    explicit Projection(const Camera& camera) : camera(&camera)
    {
        const Rect view = camera.View();
        scale = camera.viewport.Size() / view.Size();
        // Chosen so that the view's lower left corner lands on the viewport's.
        offset = camera.viewport.Min() - view.Min() * scale;
    }

    Vec2 operator()(Vec2 world) const { return world * scale + offset; }

    const Camera* camera = nullptr;
    Vec2 scale;
    Vec2 offset;
};

void Compositor::Remove(const MeshRenderer& mesh)
{
    std::erase_if(meshes, [&mesh](const Entry& entry) { return entry.mesh == &mesh; });
}

Rect Compositor::Compose()
{
    // The last frame's list is kept for ChangedArea, and the older one is emptied and filled
    // again.
    std::swap(list, previous);
    list.background = background;
    list.vertices.clear();
    list.calls.clear();
    texturesInUse.clear();

    SortBackToFront();
    Projection projection;
    for (const auto& [mesh, serial] : meshes) {
        if (!mesh->IsActive() || !mesh->camera || mesh->vertices.empty())
            continue;
        // Neighbours mostly share a camera, so its projection is worked out only when the camera
        // changes.
        if (projection.camera != mesh->camera)
            projection = Projection(*mesh->camera);
        Append(*mesh, projection);
    }
    return ChangedArea(previous, list);
}

// The order seldom changes, and checking it is much cheaper than sorting.
void Compositor::SortBackToFront()
{
    const auto order = [](const Entry& entry) {
        const SceneObject& object = entry.mesh->Object();
        // Negating the depth puts the greatest first within a layer. The serial settles ties in
        // the order of adding, so equal meshes do not swap places.
        return std::tuple(object.layer, -object.depth, entry.serial);
    };
    if (!std::ranges::is_sorted(meshes, {}, order))
        std::ranges::sort(meshes, {}, order);
}

// A mesh that lies wholly outside its clip, such as spare pictures waiting off the screen, is left out, so that its
// texture is not read for nothing.
void Compositor::Append(const MeshRenderer& mesh, const Projection& projection)
{
    Rect clip = mesh.camera->viewport;
    if (mesh.clip)
        clip = clip.Intersection(Rect::FromCorners(projection(mesh.clip->Min()), projection(mesh.clip->Max())));

    const Transform world = mesh.Object().WorldTransform();
    // Fractions from 0 to 1 become positions from -1 to 1: 0.75 becomes 0.5. The axes are
    // directions, so they are scaled but not shifted.
    const Transform toScreen{projection(world.origin) * 2 - Vec2{1, 1}, world.xAxis * projection.scale * 2,
                             world.yAxis * projection.scale * 2};
    const std::size_t first = list.vertices.size();
    Vec2 low{INFINITY, INFINITY};
    Vec2 high{-INFINITY, -INFINITY};
    for (const Vertex& vertex : mesh.vertices) {
        const Vec2 position = toScreen.ToWorld(vertex.position);
        low = {std::min(low.x, position.x), std::min(low.y, position.y)};
        high = {std::max(high.x, position.x), std::max(high.y, position.y)};
        list.vertices.push_back({position, vertex.uv, vertex.colour});
    }
    const Rect drawn = Rect::FromCorners((low + Vec2{1, 1}) / 2, (high + Vec2{1, 1}) / 2);
    if (drawn.Intersection(clip).IsEmpty()) {
        // Takes back the vertices just added, so the next mesh starts where this one did.
        list.vertices.resize(first);
        return;
    }

    const Texture* texture = mesh.material.texture.get();
    // Only the last call is compared. Joining an earlier one would draw this mesh beneath those in
    // between.
    if (list.calls.empty() || list.calls.back().texture != texture || list.calls.back().clip != clip) {
        list.calls.push_back({texture, texture ? texture->serial : 0, clip, static_cast<std::uint32_t>(first)});
        texturesInUse.push_back(mesh.material.texture);
    }
    list.calls.back().vertexCount += static_cast<std::uint32_t>(mesh.vertices.size());
}

} // namespace qorn
