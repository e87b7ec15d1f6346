// The game in its real window, put together as build/qorn does it. It reports its first frame of the start menu;
// given "rest", it goes on to the board and reports what resting there costs, shown and minimised.
//
//     qorn-bench-game DATA-FOLDER [rest]
#include "Probe.h"
#include "app/App.h"
#include "platform/desktop/Desktop.h"
#include "shell/Example.h"
#include "ui/Inspection.h"

#include <SDL.h>
#define GL_GLEXT_PROTOTYPES
#include <GL/glcorearb.h>

namespace qorn::bench {
namespace {

class Game {
public:
    explicit Game(const char* dataFolder)
        : desktop(dataFolder, PixelSize{windowWidth, windowHeight}, false), app(desktop.AsPlatform(), {}, false)
    {
    }

    void Step()
    {
        desktop.BeginFrame();
        app.Step();
    }

    // Gives the share of one core that it took.
    double Play(double seconds)
    {
        const double start = MonotonicSeconds();
        const double processorAtStart = ProcessorSeconds();
        while (MonotonicSeconds() < start + seconds)
            Step();
        return (ProcessorSeconds() - processorAtStart) / (MonotonicSeconds() - start);
    }

private:
    Desktop desktop;
    App app;
};

void Click(std::string_view id)
{
    const auto controls = PressableControls();
    const auto control = std::ranges::find(controls, id, &PressableControl::id);
    if (control == controls.end())
        throw std::runtime_error(fmt::format("{} cannot be pressed", id));
    for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event event{.button = {.type = type,
                                   .button = SDL_BUTTON_LEFT,
                                   .x = static_cast<int>(control->pixel.x),
                                   .y = windowHeight - static_cast<int>(control->pixel.y)}};
        SDL_PushEvent(&event);
    }
}

void Minimise()
{
    SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}};
    SDL_PushEvent(&event);
}

void Rest(Game& game)
{
    game.Play(3);
    Click("mainmenubutton");
    game.Play(6);
    if (Example::comp().gameStatus == GameStatus::START_MENU)
        throw std::runtime_error("the game did not leave the start menu");
    Report(game.Play(10));
    Report(ResidentMebibytes());
    Minimise();
    game.Play(1);
    Report(game.Play(5));
}

} // namespace
} // namespace qorn::bench

int main(int argc, char** argv)
try {
    using namespace qorn;
    using namespace qorn::bench;
    if (argc < 2)
        throw std::runtime_error("name a data folder");
    Game game(argv[1]);
    while (!Example::instance())
        game.Step();
    glFinish();
    Report(MonotonicSeconds());
    if (argc > 2)
        Rest(game);
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return EXIT_FAILURE;
}
