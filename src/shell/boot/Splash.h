// The logo on a plain ground. It stays up through the change of scene, until the main scene has built its screens.
#pragma once

#include "engine/Component.h"
#include "engine/Single.h"

#include <memory>

namespace qorn {

class TextureAtlasAsset;

class Splash : public Component, public Single<Splash> {
public:
    struct Layout {
        float logoScale;
        float logoY;
    };

    Splash() : Component(Stage::Never) {}

    static Layout LayoutFor(float screenAspect);

    // Does nothing when there is no splash.
    static void Destroy();

    // The main atlas, read for the logo; null until the splash has started.
    const std::shared_ptr<TextureAtlasAsset>& Atlas() const { return atlas; }

protected:
    void Awake() override;
    void Start() override;

private:
    std::shared_ptr<TextureAtlasAsset> atlas;
};

} // namespace qorn
