// Sound effects, played by name over whatever is sounding already.
#pragma once

#include "engine/Component.h"
#include "engine/Single.h"
#include "support/Assets.h"

namespace qorn {

class Sfx : public Component, public Single<Sfx> {
public:
    explicit Sfx(ObjectListAsset clips) : Component(Stage::Never), clips(std::move(clips)) {}

    // At the player's effects volume. An unknown name plays nothing.
    static void Play(std::string_view clipName);

    float volumeScale = 1;

private:
    ObjectListAsset clips;
};

} // namespace qorn
