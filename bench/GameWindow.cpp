// The game in its real window, put together as build/qorn does it. It reports its first frame of the start menu;
// given "rest", it goes on to the board and reports what resting there costs, shown and minimised, and then the
// memory once every popup page has been shown.
//
//     qorn-bench-game DATA-FOLDER [rest]
#include "Probe.h"
#include "app/App.h"
#include "platform/desktop/Desktop.h"
#include "popups/Popup.h"
#include "popups/PopupKind.h"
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

void Tell(Uint8 windowEvent)
{
    SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = windowEvent}};
    SDL_PushEvent(&event);
}

// Each kind of popup that has a page, shown over the board for a moment; a page of the pause menu over that menu.
void ShowEveryPage(Game& game)
{
    constexpr double shown = 0.1;
    Popup& popup = Popup::comp();
    for (const PopupKind& kind : PopupKind::All()) {
        if (!popup.HasPage(kind.id))
            continue;
        const bool page = kind.shownAs == PopupKind::ShownAs::Page;
        popup.Open(page ? popupid::MAIN_GAME_PAUSE : kind.id, page);
        game.Step();
        if (page)
            popup.Push(kind.id);
        game.Play(shown);
        popup.DismissNow(PuzzleClock::Stopped);
        game.Play(shown);
    }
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
    Tell(SDL_WINDOWEVENT_MINIMIZED);
    game.Play(1);
    Report(game.Play(5));
    Tell(SDL_WINDOWEVENT_RESTORED);
    game.Play(1);
    ShowEveryPage(game);
    Report(ResidentMebibytes());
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
