// A texture together with the text that describes it: a font or an atlas. Renderers share them.
//
//     const auto atlas = TextureAtlasAsset::Load("Atlas");
#pragma once

#include "engine/MeshRenderer.h"
#include "ui/FontSheet.h"
#include "ui/TextureAtlas.h"

namespace qorn {

class NuiAsset {
public:
    virtual ~NuiAsset() = default;
    virtual void OnEnable() {}
    virtual void OnDisable() {}
};

class CompoundTexture : public NuiAsset {
public:
    std::optional<Material> material;
    std::optional<std::string> textAsset;
    bool loadFromResources = false;
    std::string materialResource;
    std::string textAssetResource;
    bool ignore2xResource = false; // kept with the scene's settings; the loading does not consult it
    bool x2 = false;               // the texture has two pixels to a unit

    void OnEnable() override;
    void OnDisable() override;

    // Loads and parses afresh.
    void refresh();
    void loadResources();
    std::shared_ptr<Texture> texture() const { return material ? material->texture : nullptr; }

protected:
    // Enables the asset on the texture and the text of that name. Throws a FatalError when either is missing, or the
    // texture is damaged.
    void LoadNamed(std::string_view name);

    // The names under which a resource is looked for, best first.
    virtual std::vector<std::string> Candidates(const std::string& resourceName) const;
};

class FontSheetAsset : public CompoundTexture {
public:
    static std::shared_ptr<FontSheetAsset> Load(std::string_view name);

    // Null unless the asset is enabled and complete.
    const FontSheet* theFontSheet() const { return font.get(); }
    void createFontSheet();

    void OnEnable() override;
    void OnDisable() override;

private:
    std::unique_ptr<FontSheet> font;
};

class TextureAtlasAsset : public CompoundTexture {
public:
    static std::shared_ptr<TextureAtlasAsset> Load(std::string_view name);

    // Null unless the asset is enabled and complete.
    const TextureAtlas* theTextureAtlas() const { return atlas.get(); }
    void createTextureAtlas();

    void OnEnable() override;
    void OnDisable() override;

private:
    std::unique_ptr<TextureAtlas> atlas;
};

} // namespace qorn
