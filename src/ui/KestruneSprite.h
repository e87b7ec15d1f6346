// A single quad that stands in the scene by itself, outside any batch: the board's letters, the map's icons.
// Write its fields, then call the matching update. It is moved, scaled, shown and hidden through its scene object.
#pragma once

#include "engine/MeshRenderer.h"
#include "engine/SceneObject.h"

namespace qorn {

class KestruneSprite : public Component {
public:
    // It draws through the MeshRenderer that its scene object already carries.
    KestruneSprite() : Component(Stage::Never) {}

    // An active copy under the same parent, in the same layer. It has a material of its own.
    KestruneSprite& Clone(std::string name) const;

    Vec2 origin; // the quad is centred on minus this
    Vec2 size{1, 1};
    Vec2 minUV;
    Vec2 maxUV{1, 1};
    Colour color;

    MeshRenderer& meshRenderer() const { return *mesh; }

    void Initialise();
    void Reset();

    // Until the sprite has started these do nothing; it then starts with the fields as they stand.
    void UpdateMesh();
    void UpdateMeshVertices();
    void UpdateMeshUVs();
    void UpdateMeshColors();

    void CopyTo(SceneObject& copy) const override;

protected:
    void Awake() override;
    void Start() override { Initialise(); }

private:
    MeshRenderer* mesh = nullptr;
};

} // namespace qorn
