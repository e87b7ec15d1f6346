/*
 * Keeps a four-vertex mesh in step with a sprite's public fields. Awake finds or adds the
 * renderer, Initialise gives its mesh four vertices, and the update methods write positions, UVs
 * and colours into them. Clone copies the scene object's placement and then lets each component
 * copy itself.
 */
#include "ui/KestruneSprite.h"

namespace qorn {
namespace {

// From the top left, clockwise.
std::array<Vec2, 4> Corners(Vec2 min, Vec2 max)
{
    // Positions and UVs both take this order, which pairs each corner with its part of the
    // picture.
    return {Vec2{min.x, max.y}, max, Vec2{max.x, min.y}, min};
}

// Stops at the shorter of the two lists, so a mesh without vertices is left alone.
void Write(std::vector<Vertex>& vertices, Vec2 Vertex::*field, const std::array<Vec2, 4>& corners)
{
    for (std::size_t i = 0; i < std::min(vertices.size(), corners.size()); ++i)
        vertices[i].*field = corners[i];
}

} // namespace

KestruneSprite& KestruneSprite::Clone(std::string name) const
{
    const SceneObject& original = Object();
    SceneObject& copy = SceneObject::Create(std::move(name), original.Parent());
    copy.localPosition = original.localPosition;
    copy.localRotation = original.localRotation;
    copy.localScale = original.localScale;
    copy.layer = original.layer;
    copy.depth = original.depth;
    for (const Component* component : original.Components())
        component->CopyTo(copy);
    return *copy.Get<KestruneSprite>();
}

void KestruneSprite::CopyTo(SceneObject& copy) const
{
    // The mesh pointer is not copied, since the twin's Awake looks up the renderer of its own
    // object.
    auto& twin = copy.Add<KestruneSprite>();
    twin.origin = origin;
    twin.size = size;
    twin.minUV = minUV;
    twin.maxUV = maxUV;
    twin.color = color;
}

void KestruneSprite::Awake()
{
    mesh = Object().Get<MeshRenderer>();
    if (!mesh)
        mesh = &Object().Add<MeshRenderer>();
}

void KestruneSprite::Initialise()
{
    mesh->vertices.resize(4);
    UpdateMesh();
}

void KestruneSprite::Reset()
{
    origin = minUV = {};
    size = maxUV = {1, 1};
    color = Colours::white;
    Initialise();
}

void KestruneSprite::UpdateMesh()
{
    UpdateMeshVertices();
    UpdateMeshUVs();
    UpdateMeshColors();
}

void KestruneSprite::UpdateMeshVertices()
{
    // Size (2, 2) with origin (1, 0) spans (-2, -1) to (0, 1).
    Write(mesh->vertices, &Vertex::position, Corners(-size / 2 - origin, size / 2 - origin));
}

void KestruneSprite::UpdateMeshUVs()
{
    Write(mesh->vertices, &Vertex::uv, Corners(minUV, maxUV));
}

void KestruneSprite::UpdateMeshColors()
{
    for (Vertex& vertex : mesh->vertices)
        vertex.colour = color;
}

} // namespace qorn
