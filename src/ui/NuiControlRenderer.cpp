/*
 * Runs the re-sync of the controls drawn through one batch. Awake makes the batch and its
 * material; controls then add themselves to awaitingSync through SyncRequired, and Update works
 * through that list and empties it. The atlas and font lookups serve controls while they are made
 * and re-synced.
 */
#include "ui/NuiControlRenderer.h"

#include "engine/Guard.h"
#include "ui/NuiBaseControl.h"
#include "ui/NuiHelper.h"

namespace qorn {

NuiControlRenderer& NuiControlRenderer::Create(std::string name, DrawLayer layer, NuiCamera& renderingCamera,
                                               std::shared_ptr<CompoundTexture> compoundTexture,
                                               const Camera* primaryCamera)
{
    auto& renderer =
        Spawn<NuiControlRenderer>(std::move(name), renderingCamera, std::move(compoundTexture), primaryCamera);
    renderer.Object().layer = LayerOrder(layer);
    return renderer;
}

// The batch is in the same stage but younger, so it is written after the controls have re-synced.
NuiControlRenderer::NuiControlRenderer(NuiCamera& renderingCamera, std::shared_ptr<CompoundTexture> compoundTexture,
                                       const Camera* primaryCamera, std::optional<Material> customMaterial)
    : NuiComponent(Stage::Batches), renderingCamera(renderingCamera), primaryCamera(primaryCamera),
      compoundTexture(std::move(compoundTexture)), customMaterial(std::move(customMaterial))
{
}

const TextureAtlas& NuiControlRenderer::textureAtlas() const
{
    // The cast gives null both for no texture at all and for one of another kind, such as a font,
    // so both end in the throw.
    const auto* asset = dynamic_cast<const TextureAtlasAsset*>(compoundTexture.get());
    if (!asset || !asset->theTextureAtlas())
        throw std::logic_error(Object().name + " has no atlas");
    return *asset->theTextureAtlas();
}

const FontSheet& NuiControlRenderer::fontSheet() const
{
    const auto* asset = dynamic_cast<const FontSheetAsset*>(compoundTexture.get());
    if (!asset || !asset->theFontSheet())
        throw std::logic_error(Object().name + " has no font");
    return *asset->theFontSheet();
}

Nui::Frame NuiControlRenderer::FrameOf(std::string_view textureName) const
{
    const TextureAtlas::SubTexture& picture = textureAtlas().Require(textureName);
    // A picture of 200 by 80 pixels in a double-resolution atlas gets a size of 100 by 40. The
    // texture is not null here, or textureAtlas would have thrown.
    return {picture.uvMin, picture.uvMax, picture.frame.Size() / (compoundTexture->x2 ? 2.0f : 1.0f)};
}

void NuiControlRenderer::CalculateOrthoSizes()
{
    // The result is stored, so this has to be called again when the camera's view changes.
    viewSize = NuiHelper::OrthoSize(*this);
}

void NuiControlRenderer::Awake()
{
    // The quads are in world units.
    Object().localPosition = {};
    Object().localRotation = 0;
    Object().localScale = {1, 1};

    // The batch must exist before SetMaterial, which goes through it, and before a control makes
    // its first quad.
    batch = &Object().Add<SpriteBatch>(renderingCamera.camera);
    batch->sortingEnabled = false;
    // The fallback is built even when there is a custom material, so the null test is needed
    // either way.
    SetMaterial(customMaterial.value_or(Material{compoundTexture ? compoundTexture->texture() : nullptr}));
    CalculateOrthoSizes();
}

// By index: a block marks its lines, and a slider its thumb, as it re-syncs.
void NuiControlRenderer::Update()
{
    // Adding to the list can move its storage, which would break an iterator. The size is read
    // afresh each round, so controls marked during the loop are re-synced in this same pass.
    for (std::size_t i = 0; i < awaitingSync.size(); ++i) {
        NuiBaseControl& control = *awaitingSync[i];
        Guard(control.id(), [&control] { control.SyncIfRequired(); });
    }
    awaitingSync.clear();
}

} // namespace qorn
