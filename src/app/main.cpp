#include "app/App.h"
#include "app/Options.h"
#include "platform/Files.h"
#include "platform/desktop/CurlHttp.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/GlGraphics.h"
#include "platform/desktop/Locations.h"
#include "platform/desktop/SdlAudio.h"
#include "platform/desktop/SqliteStorage.h"
#include "platform/desktop/SystemClock.h"

#include <random>

namespace qorn {
namespace {

void Play(const Options& options)
{
    Settings settings = options.settingsFile ? Settings::Load(*options.settingsFile) : Settings();
    const std::filesystem::path resourceFolder = FindResourceFolder();
    const std::filesystem::path dataFolder = options.dataFolder ? *options.dataFolder : DefaultDataFolder();

    SystemClock clock;
    SdlWindow window(clock, options.size, options.developer);
    SqliteStorage storage(dataFolder, window);
    WindowGraphics graphics(window);
    if (auto icon = graphics.DecodeImage(ReadFile(resourceFolder / "AppIcon.png").value_or("")))
        window.surface.SetIcon(std::move(*icon));
    SdlAudio audio;
    CurlHttp http;
    DesktopDevice device;

    App app({clock, window, graphics, audio, http, device, storage, dataFolder, resourceFolder, std::random_device()()},
            std::move(settings), options.developer);
    while (!app.IsQuitting()) {
        window.WaitForNextFrame();
        app.Step();
        audio.Update();
    }
}

} // namespace
} // namespace qorn

int main(int argc, char** argv)
{
    using namespace qorn;
    const std::variant<Options, int> parsed = ParseOptions(Program::Game, argc, argv);
    if (const int* status = std::get_if<int>(&parsed))
        return *status;
    try {
        Play(std::get<Options>(parsed));
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
