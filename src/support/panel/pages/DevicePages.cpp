#include "support/panel/pages/DevicePages.h"

#include "engine/Engine.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Window.h"
#include "support/AndroidUtils.h"
#include "support/TextUtils.h"

namespace qorn::Common::Support {
namespace {

using LoadingPriority = Handheld::LoadingPriority;

constexpr std::size_t formatsPerLine = 5;
constexpr int frameRates[2][3] = {{5, 10, 12}, {15, 30, 60}};
constexpr LoadingPriority loadingPriorities[2][2] = {{LoadingPriority::Low, LoadingPriority::BelowNormal},
                                                     {LoadingPriority::Normal, LoadingPriority::High}};

std::string_view NameOf(LoadingPriority priority)
{
    switch (priority) {
    case LoadingPriority::Low: return "Low";
    case LoadingPriority::BelowNormal: return "BelowNormal";
    case LoadingPriority::Normal: return "Normal";
    default: return "High";
    }
}

// A path is long, so it stands under its name.
std::string Lines(const DeviceFacts& facts, std::initializer_list<std::string_view> names)
{
    std::string lines;
    for (const std::string_view name : names) {
        const bool below = name.ends_with("Path") && name != "consoleLogPath";
        lines += fmt::format("{}{}{}\n", name, below ? '\n' : '=', facts.Get(name));
    }
    return lines;
}

std::string FormatList(std::string_view heading, std::span<const std::string> formats)
{
    std::string list = fmt::format("{}\n", heading);
    for (std::size_t i = 0; i < formats.size(); ++i)
        list += formats[i] + ((i + 1) % formatsPerLine == 0 ? '\n' : '\t');
    return formats.size() % formatsPerLine == 0 ? list : list + '\n';
}

int WholeNumberOrZero(std::string_view text)
{
    return ParseInt(text).value_or(0);
}

} // namespace

void DeviceControlPanel::Init()
{
    width = std::to_string(ScreenSize().width);
    height = std::to_string(ScreenSize().height);
}

void DeviceControlPanel::Draw(const Rect&)
{
    const Vec2 line = CP::LO(1, 0.05f);
    Gui::TextField("width", width, line);
    Gui::TextField("height", height, line);
    const PixelSize wanted{WholeNumberOrZero(width), WholeNumberOrZero(height)};
    if (HidingButton(fmt::format("Set resolution to\n{}x{}", wanted.width, wanted.height), line,
                     wanted.width > 0 && wanted.height > 0))
        Host().window.SetFullScreenResolution(wanted);

    DeviceFacts facts;
    facts.Set("width", ScreenSize().width);
    facts.Set("height", ScreenSize().height);
    facts.Set("orientation", ScreenSize().width > ScreenSize().height ? "LandscapeLeft" : "Portrait");
    facts.Set("touchCount", Engine::comp().input.touches.size());
    Host().window.Describe(facts);
    handheld.Describe(facts);
    Gui::Box("[Screen]\n" +
                 Lines(facts, {"width", "height", "dpi", "orientation", "autorotateToLandscapeLeft",
                               "autorotateToLandscapeRight", "autorotateToPortrait", "autorotateToPortraitUpsideDown"}),
             CP::LO(0.99f, 0.25f));
    Gui::Box("[Input]\n" + Lines(facts, {"acceleration", "accelerationEventCount", "touchCount", "touchSupported"}),
             CP::LO(0.99f, 0.15f));
}

void VelmoraApplicationControlPanel::Init()
{
    advertising.RequestAdvertisingIdentifier([this](const std::string& id, bool tracking, const std::string& error) {
        advertisingId = id;
        trackingEnabled = tracking;
        advertisingIdError = error;
    });

    DeviceFacts facts;
    facts.Set("backgroundLoadingPriority", NameOf(handheld.backgroundLoadingPriority));
    facts.Set("consoleLogPath", "(standard error)");
    facts.Set("dataPath", Host().resourceFolder.string());
    facts.Set("identifier", AndroidUtils::comp().bundleid);
    facts.Set("persistentDataPath", Host().dataFolder.string());
    facts.Set("productName", "Qorn");
    facts.Set("streamingAssetsPath", Host().resourceFolder.string());
    facts.Set("systemLanguage", Host().device.SystemLanguage());
    facts.Set("targetFrameRate", Host().window.targetFrameRate);
    facts.Set("temporaryCachePath", Host().dataFolder.string());
    facts.Set("velmoraVersion", QORN_VERSION);
    facts.Set("version", QORN_VERSION);
    Host().device.Describe(facts);
    handheld.Describe(facts);
    staticInfoString = Lines(facts, {"backgroundLoadingPriority",
                                     "buildGUID",
                                     "cloudProjectId",
                                     "companyName",
                                     "consoleLogPath",
                                     "dataPath",
                                     "identifier",
                                     "installerName",
                                     "installMode",
                                     "isMobilePlatform",
                                     "persistentDataPath",
                                     "platform",
                                     "productName",
                                     "sandboxType",
                                     "streamingAssetsPath",
                                     "systemLanguage",
                                     "targetFrameRate",
                                     "temporaryCachePath",
                                     "velmoraVersion",
                                     "version"});
}

void VelmoraApplicationControlPanel::Draw(const Rect&)
{
    {
        const Gui::ScrollView view("Facts", Gui::ScrollView::Style::Box, CP::PH(0.5f));
        Gui::Label(staticInfoString);
    }
    Gui::Box(LiveInfo(), CP::LO(0.99f, 0.13f));
    if (Gui::Button("Quit", CP::LO(0.33f, 0.04f)))
        Engine::comp().Quit();
    if (HidingButton("Capture screenshot", CP::LO(0.33f, 0.04f)))
        StartTask(CaptureScreenshot());

    Gui::TextField("url", url, CP::LO(1, 0.04f));
    if (Gui::Button("Open url\n" + url, CP::LO(1, 0.04f), !url.empty()) && !Host().device.OpenUrl(url))
        LogWarning("\"{}\" cannot be opened", url);
    DrawFrameRates();
    DrawLoadingPriorities();
}

std::string VelmoraApplicationControlPanel::LiveInfo() const
{
    std::string info;
    if (!advertisingId.empty())
        info += fmt::format("advertisingId={}\ntrackingEnabled={}\n", advertisingId, CP::Text(trackingEnabled));
    if (!advertisingIdError.empty())
        info += fmt::format("advertisingIdError={}\n", advertisingIdError);
    return info + fmt::format("internetReachability={}\nrunInBackground=True\ntargetFrameRate={}\n",
                              Host().device.IsNetworkReachable() ? "Reachable" : "NotReachable",
                              Host().window.targetFrameRate);
}

void VelmoraApplicationControlPanel::DrawFrameRates()
{
    int& target = Host().window.targetFrameRate;
    for (const auto& rates : frameRates) {
        const Gui::Row row;
        for (const int rate : rates)
            if (Gui::Button(fmt::format("Set targetFrameRate\n{}", rate), CP::LO(0.33f, 0.04f), rate != target))
                target = rate;
    }
}

void VelmoraApplicationControlPanel::DrawLoadingPriorities()
{
    for (const auto& priorities : loadingPriorities) {
        const Gui::Row row;
        for (const LoadingPriority priority : priorities)
            if (Gui::Button(fmt::format("Set backgroundLoadingPriority\n{}", NameOf(priority)), CP::LO(0.49f, 0.04f),
                            priority != handheld.backgroundLoadingPriority))
                handheld.SetBackgroundLoadingPriority(priority);
    }
}

// By the end of the frame the game has been drawn without the panel.
Task VelmoraApplicationControlPanel::CaptureScreenshot()
{
    co_await EndOfFrame();
    const DateTime now = LocalNow();
    const std::string name = fmt::format("{:02}{:02}{:02}{:02}{:02}{:02}.png", now.year - 2000, now.month, now.day,
                                         now.hour, now.minute, now.second);
    if (const std::optional<std::string> png = Host().graphics.Screenshot(Engine::comp().compositor.List()))
        WriteFile(Host().dataFolder / name, *png);
    else
        LogWarning("This device cannot take a screenshot");
}

void VelmoraSystemInfoControlPanel::Init()
{
    DeviceFacts facts;
    facts.Set("deviceModel", Host().device.Model());
    facts.Set("deviceUniqueIdentifier", Host().device.UniqueIdentifier());
    facts.Set("operatingSystem", Host().device.OperatingSystem());
    Host().device.Describe(facts);
    Host().graphics.Describe(facts);
    // clang-format off
    staticInfoString = Lines(facts, {
        "batteryLevel", "batteryStatus", "graphicsMultiThreaded", "operatingSystemFamily", "processorFrequency",
        "supportsAudio", "deviceModel", "deviceName", "deviceType", "deviceUniqueIdentifier", "graphicsDeviceID",
        "graphicsDeviceName", "graphicsDeviceVendor", "graphicsDeviceVendorID", "graphicsDeviceVersion",
        "graphicsMemorySize", "graphicsShaderLevel", "maxTextureSize", "npotSupport", "operatingSystem",
        "processorCount", "processorType", "supportedRenderTargetCount", "supportsAccelerometer", "supportsGyroscope",
        "supportsInstancing", "supportsLocationService", "supportsShadows", "supportsVibration"});
    // clang-format on
    staticInfoString += fmt::format("systemMemorySize={}Mb\n\n{}\n{}\n", facts.Get("systemMemorySize"),
                                    FormatList("[Supported Texture Formats]", facts.textureFormats),
                                    FormatList("[Supported RenderTexture Formats]", facts.renderTextureFormats));
}

void VelmoraSystemInfoControlPanel::Draw(const Rect&)
{
    Gui::Box(staticInfoString, CP::LO(0.99f, 0.99f));
}

void VelmoraHandheldControlPanel::Draw(const Rect&)
{
    const Vec2 size = CP::LO(0.49f, 0.05f);
    DrawActivityIndicator(size);
    DrawMovie(size);

    const Gui::Row row;
    if (Gui::Button("Vibrate", size))
        handheld.Vibrate();
    if (Gui::Button("Clear shader cache", size))
        handheld.ClearShaderCache();
}

void VelmoraHandheldControlPanel::DrawActivityIndicator(Vec2 size)
{
    const std::string styles[] = {"DontShow (-1)", "Large (0)", "InversedLarge (1)", "Small (2)", "InversedSmall (3)"};
    Gui::Label(fmt::format("Activity indicator style=\"{}\"", handheld.activityIndicatorStyle), size);
    if (int entry = handheld.activityIndicatorStyle + 1; Gui::SelectionGrid(entry, styles, 5, CP::LO(0.99f / 5, 0.05f)))
        handheld.activityIndicatorStyle = entry - 1;

    const Gui::Row row;
    if (Gui::Button("Start activity indicator", size, !activityIndicatorOn)) {
        activityIndicatorOn = true;
        handheld.StartActivityIndicator();
    }
    if (Gui::Button("Stop activity indicator", size, activityIndicatorOn)) {
        activityIndicatorOn = false;
        handheld.StopActivityIndicator();
    }
}

void VelmoraHandheldControlPanel::DrawMovie(Vec2 size)
{
    const std::string controlModes[] = {"Full", "Minimal", "CancelOnInput", "Hidden"};
    const std::string scalingModes[] = {"None", "AspectFit", "AspectFill", "Fill"};
    const bool hasPath = !moviePath.empty();
    Gui::SelectionGrid(movieControlMode, controlModes, 4, CP::LO(0.99f / 4, 0.05f), hasPath);
    Gui::SelectionGrid(movieScalingMode, scalingModes, 4, CP::LO(0.99f / 4, 0.05f), hasPath);
    Gui::TextField("moviePath", moviePath, size);

    const Gui::Row row;
    if (Gui::Button(fmt::format("Play movie \"{}\"\n{} {}", moviePath, controlModes[movieControlMode],
                                scalingModes[movieScalingMode]),
                    size, hasPath)) {
        const bool played = handheld.PlayFullScreenMovie(moviePath, Colours::black,
                                                         static_cast<Handheld::MovieControlMode>(movieControlMode),
                                                         static_cast<Handheld::MovieScalingMode>(movieScalingMode));
        movieResult = played ? "Ok" : "Failed";
    }
    Gui::Label(movieResult, size);
}

} // namespace qorn::Common::Support
