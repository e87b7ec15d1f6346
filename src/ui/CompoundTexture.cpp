#include "ui/CompoundTexture.h"

#include "engine/Engine.h"
#include "engine/Guard.h"

#include <algorithm>

namespace qorn {

void CompoundTexture::OnEnable()
{
    if (loadFromResources) {
        x2 = false;
        loadResources();
    }
}

void CompoundTexture::OnDisable()
{
    if (loadFromResources) {
        material.reset();
        textAsset.reset();
    }
}

void CompoundTexture::refresh()
{
    OnDisable();
    OnEnable();
}

void CompoundTexture::loadResources()
{
    Resources& resources = Engine::comp().resources;
    const auto loadFirst = [this](const std::string& resourceName, auto load) -> decltype(load(resourceName)) {
        for (const std::string& name : Candidates(resourceName))
            if (auto found = load(name))
                return found;
        return {};
    };
    const auto found =
        loadFirst(materialResource, [&](const std::string& name) { return resources.LoadTexture(name); });
    material = found ? std::optional(Material{found}) : std::nullopt;
    textAsset = loadFirst(textAssetResource, [&](const std::string& name) { return resources.LoadText(name); });
}

void CompoundTexture::LoadNamed(std::string_view name)
{
    loadFromResources = true;
    materialResource = textAssetResource = name;
    OnEnable();
    if (!material) {
        const Resources& resources = Engine::comp().resources;
        const bool damaged = std::ranges::any_of(Candidates(materialResource),
                                                 [&](const std::string& file) { return resources.HasTexture(file); });
        throw FatalError(fmt::format("The texture of {} {} the game's resources.", name,
                                     damaged ? "is damaged in" : "is missing from"));
    }
    if (!textAsset)
        throw FatalError(fmt::format("The descriptor of {} is missing from the game's resources.", name));
}

std::vector<std::string> CompoundTexture::Candidates(const std::string& resourceName) const
{
    if (x2)
        return {resourceName + "@2x", resourceName};
    return {resourceName};
}

std::shared_ptr<FontSheetAsset> FontSheetAsset::Load(std::string_view name)
{
    auto asset = std::make_shared<FontSheetAsset>();
    asset->LoadNamed(name);
    return asset;
}

void FontSheetAsset::createFontSheet()
{
    if (material && textAsset)
        font = std::make_unique<FontSheet>(*textAsset, textAssetResource + ".fnt");
}

void FontSheetAsset::OnEnable()
{
    CompoundTexture::OnEnable();
    createFontSheet();
}

void FontSheetAsset::OnDisable()
{
    font.reset();
    CompoundTexture::OnDisable();
}

std::shared_ptr<TextureAtlasAsset> TextureAtlasAsset::Load(std::string_view name)
{
    auto asset = std::make_shared<TextureAtlasAsset>();
    asset->LoadNamed(name);
    return asset;
}

void TextureAtlasAsset::createTextureAtlas()
{
    if (material && textAsset)
        atlas = std::make_unique<TextureAtlas>(*textAsset, textAssetResource + ".json");
}

void TextureAtlasAsset::OnEnable()
{
    CompoundTexture::OnEnable();
    createTextureAtlas();
}

void TextureAtlasAsset::OnDisable()
{
    atlas.reset();
    CompoundTexture::OnDisable();
}

} // namespace qorn
