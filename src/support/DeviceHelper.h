// Which phone the game runs on. No platform of this build reports a model, so every answer starts as unknown or false.
#pragma once

#include "engine/Component.h"
#include "engine/Single.h"

namespace qorn::Toolbox {

class DeviceHelper : public Component, public Single<DeviceHelper> {
public:
    // The models of a family stand together.
    enum class DeviceId {
        Unknown,
        iPhone5S,
        iPhone6,
        iPhone6Plus,
        iPhone6s,
        iPhone6sPlus,
        iPhoneSE,
        iPhone7,
        iPhone7Plus,
        iPhone8,
        iPhone8Plus,
        iPhoneSE2G,
        iPhoneX,
        iPhoneXR,
        iPhoneXS,
        iPhoneXSMax,
        iPhone11,
        iPhone11Pro,
        iPhone11ProMax,
        iPhone12Mini,
        iPhone12,
        iPhone12Pro,
        iPhone12ProMax,
        iPhone13Unknown,
    };

    static constexpr bool HasNotch = false;
    static constexpr bool IsDeviceSimulator = false;

    explicit DeviceHelper(DeviceId device = DeviceId::Unknown) : Component(Stage::Never), Device(device) {}

    DeviceId Device;
    bool IsXFamily = Device >= DeviceId::iPhoneX && Device <= DeviceId::iPhoneXSMax;
    bool Is11Family = Device >= DeviceId::iPhone11 && Device <= DeviceId::iPhone11ProMax;
    bool Is12Family = Device >= DeviceId::iPhone12Mini && Device <= DeviceId::iPhone12ProMax;
    bool Is13Family = Device == DeviceId::iPhone13Unknown;
    bool IsiOS12OrHigher = false;
    bool IsiOS13OrHigher = false;
    bool IsiOS14OrHigher = false;
    bool IsiOS14Point5OrHigher = false;
    bool IsiOS15OrHigher = false;
};

namespace DeviceSimulatorHelper {

constexpr bool IsRunningInDeviceSimulator()
{
    return DeviceHelper::IsDeviceSimulator;
}

} // namespace DeviceSimulatorHelper
} // namespace qorn::Toolbox
