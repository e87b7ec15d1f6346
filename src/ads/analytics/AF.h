// The game's door to the attribution service, which drops every event until Init has been called.
#pragma once

#include "engine/Component.h"
#include "engine/Single.h"
#include "platform/sdk/AnalyticsSdk.h"

namespace qorn::Common {

class AF : public Component, public Single<AF>, public AttributionSdk::Receiver {
public:
    AF(AttributionSdk& sdk, std::string key) : Component(Stage::Never), Key(std::move(key)), sdk(sdk) {}

    const std::string Key;
    bool IsInitialised = false;

    // This platform has no sandbox.
    void Init(bool isDebug, bool isSandbox);
    std::string GetAppsFlyerId() { return sdk.InstallationId(); }

    void TrackRichEvent(const std::string& name, const SdkParameters& parameters = {});

    // From keys and values in turn. One that is left over is ignored.
    void TrackRichEvent(const std::string& name, const std::vector<std::string>& keysAndValues);

    static void DumpDic(const SdkParameters& parameters);

private:
    AttributionSdk& sdk;
};

} // namespace qorn::Common
