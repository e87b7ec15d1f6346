#include "app/App.h"
#include "app/Options.h"
#include "platform/desktop/Desktop.h"
#include "platform/desktop/Locations.h"
#include "platform/desktop/SdlWindow.h"

namespace qorn {
namespace {

void Play(const Options& options)
{
    Settings settings = options.settingsFile ? Settings::Load(*options.settingsFile) : Settings();
    Desktop desktop(options.dataFolder ? *options.dataFolder : DefaultDataFolder(), options.size, options.developer);
    App app(desktop.AsPlatform(), std::move(settings), options.developer);
    while (!app.IsQuitting()) {
        desktop.BeginFrame();
        app.Step();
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
        // A player who started the game from the desktop sees no terminal.
        fmt::print(stderr, "{}\n", error.what());
        ShowMessageBox(error.what());
        return EXIT_FAILURE;
    }
}
