/*
 * Builds four inactive template objects, each with a renderer and a sprite component, and keeps
 * pointers to them in one spawned component. The templates differ in layer, camera and texture.
 */
#include "ui/SpriteExample.h"

#include "ui/DrawLayer.h"

namespace qorn {
namespace {

KestruneSprite* CreateTemplate(const std::string& name, DrawLayer layer, const NuiCamera& camera,
                               std::shared_ptr<Texture> texture)
{
    // The parent is named in the plural, so "glyph" hangs under "glyphs", and it is the parent
    // that is given the layer's order.
    SceneObject& parent = SceneObject::Create(name + "s");
    parent.layer = LayerOrder(layer);

    SceneObject& object = SceneObject::Create(name, &parent);
    object.SetActive(false);
    object.Add<MeshRenderer>(&camera.camera, Material{std::move(texture)});
    return &object.Add<KestruneSprite>();
}

} // namespace

SpriteExample& SpriteExample::Create(const NuiCamera& mainCamera, const NuiCamera& gridCamera,
                                     const TextureAtlasAsset& atlas, std::shared_ptr<FontSheetAsset> font)
{
    auto& example = Spawn<SpriteExample>("SpriteExample");
    example.spriteToClone = CreateTemplate("glyph", DrawLayer::GridLetters, gridCamera, font->texture());
    example.FullPictureSpriteToClone =
        CreateTemplate("illustration", DrawLayer::SectionIllustration, mainCamera, nullptr);
    example.MainAtlasSpriteToClone = CreateTemplate("map icon", DrawLayer::GridLetters, gridCamera, atlas.texture());
    example.TrophyAtlasSpriteToClone = CreateTemplate("letter", DrawLayer::GridLetters, gridCamera, atlas.texture());
    // Moved last, because the glyph template above still reads the font's texture.
    example.fontSheetAsset = std::move(font);
    return example;
}

} // namespace qorn
