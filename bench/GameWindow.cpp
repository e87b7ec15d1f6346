// The game in its real window, put together as build/qorn does it. It reports its first frame of the start menu;
// given "rest", it goes on to the board and reports what resting there costs, shown and minimised, and then the
// memory once every popup page has been shown; then how long a press takes to show, and what resting costs on the
// map and on the start menu.
//
//     qorn-bench-game DATA-FOLDER [rest]
#include "Probe.h"
#include "app/App.h"
#include "board/Grid.h"
#include "platform/desktop/Desktop.h"
#include "popups/Popup.h"
#include "popups/PopupKind.h"
#include "shell/Example.h"
#include "ui/Inspection.h"

#include <SDL.h>
#define GL_GLEXT_PROTOTYPES
#include <GL/glcorearb.h>

#include <atomic>
#include <random>
#include <thread>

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

    // Gives the share of one core that it took. A game at rest may wait for hours, as it should: an event at the end
    // of the time wakes it, as the player would.
    double Play(double seconds)
    {
        const double start = MonotonicSeconds();
        const double processorAtStart = ProcessorSeconds();
        playsUntil = start + seconds;
        const SDL_TimerID wake = SDL_AddTimer(static_cast<Uint32>(std::ceil(seconds * 1000)), PushWake, this);
        while (MonotonicSeconds() < playsUntil)
            Step();
        SDL_RemoveTimer(wake);
        return (ProcessorSeconds() - processorAtStart) / (MonotonicSeconds() - start);
    }

private:
    // SDL's timers count whole milliseconds, and may fire a little before the time is up by our clock: a game woken
    // then would rest again with nothing left to wake it. So the timer wakes it again a millisecond later, until the
    // time is up. It runs on SDL's timer thread, and may still be running as Play returns.
    static Uint32 PushWake(Uint32, void* game)
    {
        SDL_Event wake{.type = SDL_USEREVENT};
        SDL_PushEvent(&wake);
        return MonotonicSeconds() < static_cast<const Game*>(game)->playsUntil ? 1 : 0;
    }

    std::atomic<double> playsUntil = 0;
    Desktop desktop;
    App app;
};

// Where a mouse at that point, in pixels from the bottom left, is to SDL.
SDL_Event Mouse(Uint32 type, Vec2 pixel)
{
    return {.button = {.type = type,
                       .button = SDL_BUTTON_LEFT,
                       .x = static_cast<int>(pixel.x),
                       .y = windowHeight - static_cast<int>(pixel.y)}};
}

Vec2 PixelOf(std::string_view id)
{
    const auto controls = PressableControls();
    const auto control = std::ranges::find(controls, id, &PressableControl::id);
    if (control == controls.end())
        throw std::runtime_error(fmt::format("{} cannot be pressed", id));
    return control->pixel;
}

void Click(std::string_view id)
{
    const Vec2 pixel = PixelOf(id);
    for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event event = Mouse(type, pixel);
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

// A finger goes down on the pause button at a moment that the game cannot foresee, as a player's would, and the time
// until the first frame that shows it is presented is taken. Gives the median and the longest, in milliseconds.
std::array<double, 2> PressLatency(Game& game)
{
    constexpr int presses = 40;
    const Vec2 button = PixelOf("pauseButton");
    std::mt19937 random(1);
    std::vector<double> milliseconds;
    for (int press = 0; press < presses; ++press) {
        game.Play(1.5);
        const DrawList before = Engine::comp().compositor.List();
        std::atomic<double> pressed = 0;
        std::jthread finger([&pressed, button, delay = std::uniform_int_distribution(0, 100)(random)] {
            std::this_thread::sleep_for(std::chrono::milliseconds(delay));
            SDL_Event down = Mouse(SDL_MOUSEBUTTONDOWN, button);
            pressed = MonotonicSeconds();
            SDL_PushEvent(&down);
        });
        const double giveUp = MonotonicSeconds() + 2;
        for (;;) {
            game.Step();
            const double shown = MonotonicSeconds();
            if (pressed > 0 && Engine::comp().compositor.List() != before) {
                milliseconds.push_back((shown - pressed) * 1000);
                break;
            }
            if (shown > giveUp)
                throw std::runtime_error("a press on the board showed nothing");
        }
        finger.join(); // before the release, which must follow the press
        SDL_Event up = Mouse(SDL_MOUSEBUTTONUP, button);
        SDL_PushEvent(&up);
        game.Play(0.5);
        Popup::comp().DismissNow(PuzzleClock::Stopped);
    }
    std::ranges::sort(milliseconds);
    return {milliseconds[milliseconds.size() / 2], milliseconds.back()};
}

void Pinch()
{
    SDL_Event wheel{.wheel = {.type = SDL_MOUSEWHEEL, .y = 1}};
    SDL_PushEvent(&wheel);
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
    const std::array latency = PressLatency(game);
    Tell(SDL_WINDOWEVENT_MINIMIZED);
    game.Play(1);
    Report(game.Play(5));
    Tell(SDL_WINDOWEVENT_RESTORED);
    game.Play(1);
    ShowEveryPage(game);
    game.Play(3); // as on the board, once what the pages freed has been given back
    Report(ResidentMebibytes());

    for (const double figure : latency)
        Report(figure);
    game.Play(1);
    if (Popup::comp().doingPopup)
        Popup::comp().DismissNow(PuzzleClock::Stopped);
    Pinch();
    game.Play(1);
    if (!Grid::comp().IsHeadingForMap())
        Grid::comp().SetMapMode(); // where a pinch leaves the board as it is
    game.Play(5);
    if (!Grid::comp().IsHeadingForMap())
        throw std::runtime_error("the game did not open the map");
    Report(game.Play(10));
    Popup::comp().ReturnToStartMenu();
    game.Play(6);
    if (Example::comp().gameStatus != GameStatus::START_MENU)
        throw std::runtime_error("the game did not go back to the start menu");
    Report(game.Play(10));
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
