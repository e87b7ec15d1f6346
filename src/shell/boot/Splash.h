// The logo on a plain ground. It stays up through the change of scene, until the main scene has built its screens.
#pragma once

#include "engine/Component.h"
#include "engine/Single.h"

namespace qorn {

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

protected:
    void Awake() override;
    void Start() override;
};

} // namespace qorn
