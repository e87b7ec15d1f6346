// The templates from which stand-alone sprites are cloned. Each is switched off, under a parent of its own.
//
//     KestruneSprite& icon = SpriteExample::comp().MainAtlasSpriteToClone->Clone("3,4");
#pragma once

#include "ui/CompoundTexture.h"
#include "ui/KestruneSprite.h"
#include "ui/NuiCamera.h"

namespace qorn {

class SpriteExample : public Component, public Single<SpriteExample> {
public:
    static SpriteExample& Create(const NuiCamera& mainCamera, const NuiCamera& gridCamera,
                                 const TextureAtlasAsset& atlas, std::shared_ptr<FontSheetAsset> font);

    SpriteExample() : Component(Stage::Never) {}

    std::shared_ptr<FontSheetAsset> fontSheetAsset;
    KestruneSprite* spriteToClone = nullptr;            // a glyph on the board
    KestruneSprite* FullPictureSpriteToClone = nullptr; // a section's illustration, which brings its own texture
    KestruneSprite* MainAtlasSpriteToClone = nullptr;   // an icon of the map
    KestruneSprite* TrophyAtlasSpriteToClone = nullptr; // a letter tile
};

} // namespace qorn
