// The control panel's pages about the machine and the running program.
#pragma once

#include "platform/Handheld.h"
#include "platform/sdk/AdvertisingIdSource.h"
#include "support/panel/ControlPanelPage.h"

namespace qorn::Common::Support {

class DeviceControlPanel : public ControlPanelPage {
public:
    explicit DeviceControlPanel(const Handheld& handheld) : handheld(handheld) {}

    void Init() override;
    void Draw(const Rect& rect) override;

private:
    const Handheld& handheld;
    std::string width; // the resolution, as it is being typed
    std::string height;
};

class VelmoraApplicationControlPanel : public ControlPanelPage {
public:
    VelmoraApplicationControlPanel(Handheld& handheld, AdvertisingIdSource& advertising)
        : handheld(handheld), advertising(advertising)
    {
    }

    void Init() override;
    void Draw(const Rect& rect) override;

private:
    std::string LiveInfo() const;
    void DrawFrameRates();
    void DrawLoadingPriorities();
    Task CaptureScreenshot();

    Handheld& handheld;
    AdvertisingIdSource& advertising;
    std::string staticInfoString;
    std::string url = "https://example.com/";
    std::string advertisingId;
    bool trackingEnabled = false;
    std::string advertisingIdError;
};

class VelmoraSystemInfoControlPanel : public ControlPanelPage {
public:
    void Init() override;
    void Draw(const Rect& rect) override;

private:
    std::string staticInfoString;
};

class VelmoraHandheldControlPanel : public ControlPanelPage {
public:
    explicit VelmoraHandheldControlPanel(Handheld& handheld) : handheld(handheld) {}

    void Draw(const Rect& rect) override;

private:
    void DrawActivityIndicator(Vec2 size);
    void DrawMovie(Vec2 size);

    Handheld& handheld;
    bool activityIndicatorOn = false;
    std::string moviePath = "demoVid.mp4";
    std::string movieResult;
    int movieControlMode = static_cast<int>(Handheld::MovieControlMode::CancelOnInput);
    int movieScalingMode = static_cast<int>(Handheld::MovieScalingMode::Fill);
};

// These have nothing to show on this platform, so they are not pages and the panel never lists them.
class DebugLogControlPanel : public Component {};
class EveryplayControlPanel : public Component {};
class VelmoraNotificationServicesControlPanel : public Component {};

} // namespace qorn::Common::Support

namespace qorn::Common {

class iOSControlPanel : public Component {
public:
    std::string scheme;
    std::string key;
};

} // namespace qorn::Common
