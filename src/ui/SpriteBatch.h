// Turns a list of sprites into one mesh, and so one draw call. The mesh holds the visible ones only: greater
// depth first, and equal depths in the list's order. It is written at most once a frame, and only after a change.
#pragma once

#include "engine/MeshRenderer.h"
#include "ui/Sprite.h"

namespace qorn {

class SpriteBatch : public Component {
public:
    explicit SpriteBatch(const Camera& camera) : Component(Stage::Batches), camera(camera) {}

    // Whether a new sprite takes its place in the list by priority, lowest first, or simply goes last.
    bool sortingEnabled = true;

    // The sprite stays where it is until it is destroyed. SpriteBatchExtensions has shorter forms.
    SPRITE& CreateSprite(const Quad& positions, const Quad& uvs, Colour colour, float depth, int priority = 0,
                         bool hidden = false);
    void DestroySprite(const SPRITE& sprite);

    // Changes to sprites reach the mesh only after this.
    void RefreshRequired() { refreshRequired = true; }

    const Material& material() const { return mesh->material; }
    void SetMaterial(Material material) { mesh->material = std::move(material); }
    const MeshRenderer& meshRenderer() const { return *mesh; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    void SortBackToFront();
    void WriteMesh();

    const Camera& camera;
    MeshRenderer* mesh = nullptr;
    std::vector<std::unique_ptr<SPRITE>> sprites;
    std::vector<const SPRITE*> drawOrder;
    int nextSpriteId = 1;
    bool sortRequired = false;
    bool refreshRequired = false;
    bool listChanged = false;
};

} // namespace qorn
