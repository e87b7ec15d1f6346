// The first scene's only job: wait until the remote data is settled, then load the main scene.
#pragma once

#include "engine/Component.h"
#include "engine/Single.h"

namespace qorn {

class Boot : public Component, public Single<Boot> {
public:
    explicit Boot(bool devSkipDownload) : Component(Stage::Never), devSkipDownload(devSkipDownload) {}

protected:
    void Start() override { StartTask(Run()); }

private:
    Task Run() const;

    const bool devSkipDownload;
};

} // namespace qorn
