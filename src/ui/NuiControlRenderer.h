// A layer that controls are created on: one batch, the font or atlas that it draws from, and its camera.
// Just before its batch is written, it re-syncs those of its controls that have changed. It must outlive them.
//
//     auto& mainBlend = NuiControlRenderer::Create("mainBlend", DrawLayer::MainPictures, mainCamera, atlas);
//     auto& gridBlend = NuiControlRenderer::Create("gridBlend", DrawLayer::GridBars, gridCamera, atlas,
//     &mainCamera.camera);
#pragma once

#include "ui/CompoundTexture.h"
#include "ui/DrawLayer.h"
#include "ui/NuiCamera.h"
#include "ui/SpriteBatch.h"

namespace qorn {

class NuiBaseControl;

class NuiControlRenderer : public NuiComponent {
public:
    // Renderers of one layer are drawn in the order of their making.
    static NuiControlRenderer& Create(std::string name, DrawLayer layer, NuiCamera& renderingCamera,
                                      std::shared_ptr<CompoundTexture> compoundTexture,
                                      const Camera* primaryCamera = nullptr);

    NuiControlRenderer(NuiCamera& renderingCamera, std::shared_ptr<CompoundTexture> compoundTexture,
                       const Camera* primaryCamera = nullptr, std::optional<Material> customMaterial = {});

    NuiCamera& renderingCamera;
    const Camera* const primaryCamera; // the full-screen camera, where the rendering one fills only a part
    const std::shared_ptr<CompoundTexture> compoundTexture;

    SpriteBatch& spriteBatch() const { return *batch; }
    const Material& material() const { return batch->material(); }
    void SetMaterial(Material material) { batch->SetMaterial(std::move(material)); }

    // Each throws when the renderer has no such thing.
    const TextureAtlas& textureAtlas() const;
    const FontSheet& fontSheet() const;
    Nui::Frame FrameOf(std::string_view textureName) const;

    Vec2 orthoSize() const { return viewSize; }
    Vec2 halfOrthoSize() const { return viewSize / 2; }
    void CalculateOrthoSizes();

protected:
    void Awake() override;
    void Update() override;

private:
    friend class NuiBaseControl;

    std::optional<Material> customMaterial;
    SpriteBatch* batch = nullptr;
    Vec2 viewSize;
    std::vector<NuiBaseControl*> awaitingSync;
};

} // namespace qorn
