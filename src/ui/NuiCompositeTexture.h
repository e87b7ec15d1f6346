// Two further ways to hold a font or an atlas: as an asset that prefers a resource in the device's language
// ("Atlas-French" before "Atlas"), and as a component that is handed its texture and its descriptor.
#pragma once

#include "ui/CompoundTexture.h"
#include "ui/Nui.h"

namespace qorn {

std::vector<std::string> LocalisedResourceNames(const std::string& resourceName, bool x2);

template <typename Asset>
class NuiCompositeTextureAsset : public Asset {
protected:
    std::vector<std::string> Candidates(const std::string& resourceName) const override
    {
        return LocalisedResourceNames(resourceName, this->x2);
    }
};

using NuiFontSheetAsset = NuiCompositeTextureAsset<FontSheetAsset>;
using NuiTextureAtlasAsset = NuiCompositeTextureAsset<TextureAtlasAsset>;

template <typename Descriptor>
class NuiCompositeTexture : public NuiComponent {
public:
    NuiCompositeTexture(std::shared_ptr<Texture> texture, std::string_view textAsset)
        : texture(std::move(texture)), descriptor(textAsset)
    {
    }

    const std::shared_ptr<Texture> texture;
    const Descriptor descriptor;
};

using NuiFontSheet = NuiCompositeTexture<FontSheet>;
using NuiTextureAtlas = NuiCompositeTexture<TextureAtlas>;

} // namespace qorn
