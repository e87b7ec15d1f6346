// The real program, in a real window on a virtual X display, worked by a real pointer. The machine may be slow, so
// each step is repeated until the save shows that it has worked.
#include "drive/Controls.h"
#include "drive/Script.h"
#include "drive/State.h"
#include "platform/Files.h"
#include "platform/desktop/SqliteStorage.h"
#include "platform/desktop/SystemClock.h"
#include "progress/PlayerProgress.h"

#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>

#include <csignal>
#include <thread>

#include <X11/Xlib.h> // last, for their macros
#include <X11/Xutil.h>

namespace qorn {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// A shell command that runs no longer than this object lives.
class Process {
public:
    explicit Process(const std::string& command) : id(fork())
    {
        if (id != 0)
            return;
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        execlp("sh", "sh", "-c", ("exec " + command).c_str(), nullptr);
        std::_Exit(EXIT_FAILURE);
    }

    ~Process()
    {
        if (!HasEnded() && kill(id, SIGTERM) == 0)
            waitpid(id, nullptr, 0);
    }

    bool HasEnded() { return ended = ended || waitpid(id, &status, WNOHANG) != 0; }

    const pid_t id;
    int status = -1;

private:
    bool ended = false;
};

bool Eventually(const std::function<bool()>& attempt)
{
    const auto deadline = std::chrono::steady_clock::now() + 5min;
    while (!attempt()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(300ms);
    }
    return true;
}

// Reads a copy, since a running game keeps its save to itself. One taken in mid-write reads as an earlier save.
PlayerRecord ReadSave(const fs::path& folder)
{
    const TemporaryFolder copy;
    std::error_code ignored;
    fs::copy(folder, copy.path, ignored);
    ManualWindow window;
    SqliteStorage storage(copy.path, window);
    PlayerRecord record;
    record.Read(Preferences(storage));
    return record;
}

// What a window manager sends for the close button.
void AskToClose(::Window window)
{
    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    XEvent event{.xclient = {.type = ClientMessage,
                             .window = window,
                             .message_type = XInternAtom(display, "WM_PROTOCOLS", False),
                             .format = 32}};
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    XSendEvent(display, window, False, NoEventMask, &event);
    XCloseDisplay(display);
}

// A letterboxed game leaves the window's top row black.
bool IsBlackAtTop(::Window window)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return true;
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; }); // a window not yet drawn reads as black
    XWindowAttributes attributes{};
    XGetWindowAttributes(display, window, &attributes);
    XImage* row = XGetImage(display, window, 0, 0, attributes.width, 1, AllPlanes, ZPixmap);
    bool black = true;
    for (int x = 0; row && x < attributes.width; ++x)
        black = black && (XGetPixel(row, x, 0) & 0xffffff) == 0;
    if (row)
        XDestroyImage(row);
    XCloseDisplay(display);
    return black;
}

// Where things are in the window, from its top left, and what finding the word does to the record.
struct Rehearsal {
    Vec2 playButton;
    Vec2 from;
    Vec2 to;
    PlayerRecord outcome;
};

// Also leaves the save of a new player who wants no lessons.
Rehearsal Rehearse(PixelSize size, const fs::path& dataFolder)
{
    std::ostringstream output;
    Driver driver({.size = size}, output);
    driver.clock.SetNow(SystemClock().Now());
    driver.Wait(1);
    Player().Sethintson(false);
    driver.Stop();
    fs::copy(driver.DataFolder(), dataFolder);

    driver.Wait(1);
    const Vec2 playButton = driver.FlipY(FindControl("mainmenubutton").value());
    RunScript(driver, "press mainmenubutton\nwait 3");
    const StateValue word = ReadState(driver, "words").at(0);
    RunScript(driver, "find " + word["word"].get<std::string>());
    return {playButton, {word["from"][0], word["from"][1]}, {word["to"][0], word["to"][1]}, Player()};
}

// A virtual X display, and the game in a window on it.
class OnXDisplay : public testing::Test {
protected:
    void StartDisplay(PixelSize size)
    {
        server.emplace(fmt::format("Xvfb -displayfd 1 -noreset -screen 0 {}x{}x24 >'{}'", size.width, size.height,
                                   answer.string()));
        ASSERT_TRUE(Eventually([&] { return HasAnswer() || server->HasEnded(); }) && HasAnswer())
            << "Xvfb did not start";
        setenv("DISPLAY", fmt::format(":{}", std::stoi(*ReadFile(answer))).c_str(), true);
        setenv("SDL_VIDEODRIVER", "x11", true);
        setenv("SDL_AUDIODRIVER", "dummy", true);
        setenv("LSAN_OPTIONS", "detect_leaks=0", true); // SDL is never shut down, which reads as leaks in it and D-Bus
    }

    void Launch(PixelSize size)
    {
        game.emplace(fmt::format("'{}' --size {}x{} --data-dir '{}'", QORN_PROGRAM, size.width, size.height,
                                 dataFolder.string()));
        ASSERT_TRUE(RepeatUntil("search --onlyvisible --name '^Qorn$'", [&] { return HasAnswer(); }))
            << "no window opened";
        window = std::stoul(*ReadFile(answer));
    }

    // Runs an xdotool command until it has worked, while the game runs.
    bool RepeatUntil(const std::string& command, const std::function<bool()>& done)
    {
        const std::string line = fmt::format("xdotool {} >'{}'", command, answer.string());
        return Eventually([&] { return game->HasEnded() || (std::system(line.c_str()) == 0 && done()); }) &&
               !game->HasEnded();
    }

    std::string MoveTo(Vec2 pixel) const
    {
        return fmt::format("mousemove --window {} {:.0f} {:.0f}", window, pixel.x, pixel.y);
    }

    void PlayTheRehearsal(const Rehearsal& plan)
    {
        ASSERT_TRUE(RepeatUntil(MoveTo(plan.playButton) + " click 1", [&] {
            return ReadSave(dataFolder).PuzzleTimes[0] > 0;
        })) << "the puzzle did not start";
        ASSERT_TRUE(RepeatUntil(fmt::format("{} mousedown 1 {} mouseup 1", MoveTo(plan.from), MoveTo(plan.to)), [&] {
            return ReadSave(dataFolder).WordsFound.any();
        })) << "the word was not found";
    }

    void ExpectTheRehearsalsSave(const Rehearsal& plan)
    {
        ASSERT_TRUE(Eventually([&] { return game->HasEnded(); })) << "the window did not close";
        EXPECT_EQ(game->status, 0);
        const PlayerRecord saved = ReadSave(dataFolder);
        EXPECT_EQ(saved.WordsFound, plan.outcome.WordsFound);
        EXPECT_EQ(saved.Coins, plan.outcome.Coins);
    }

    bool HasAnswer() const { return ReadFile(answer).value_or("").ends_with('\n'); }

    const TemporaryFolder scratch;
    const fs::path dataFolder = scratch.path / "data";
    const fs::path answer = scratch.path / "answer";
    std::optional<Process> server;
    std::optional<Process> game;
    ::Window window = 0;
};

enum class Ending { CloseButton, Sigterm };
class RealWindow : public OnXDisplay, public testing::WithParamInterface<Ending> {};

TEST_P(RealWindow, AWordFoundWithTheMouseIsInTheSaveAfterClosing)
{
    constexpr PixelSize size{400, 600};
    const Rehearsal plan = Rehearse(size, dataFolder);
    StartDisplay({800, 800});
    Launch(size);
    PlayTheRehearsal(plan);

    if (GetParam() == Ending::CloseButton)
        AskToClose(window);
    else
        kill(game->id, SIGTERM);
    ExpectTheRehearsalsSave(plan);
}

// Until the size settles the game is letterboxed in a band; after that it is played as at its new shape from the start.
TEST_F(OnXDisplay, AResizedWindowIsPlayedAsOneOpenedAtItsNewShape)
{
    constexpr PixelSize landscape{1280, 800};
    constexpr PixelSize portrait{683, 1024};
    const Rehearsal plan = Rehearse(portrait, dataFolder);
    StartDisplay({1400, 1100});
    Launch(landscape);
    ASSERT_TRUE(RepeatUntil(fmt::format("windowsize {} {} {}", window, portrait.width, portrait.height), [&] {
        return !IsBlackAtTop(window);
    })) << "the game stayed in a band between black bars";
    PlayTheRehearsal(plan);
    AskToClose(window);
    ExpectTheRehearsalsSave(plan);
}

INSTANTIATE_TEST_SUITE_P(, RealWindow, testing::Values(Ending::CloseButton, Ending::Sigterm),
                         [](const auto& test) { return test.param == Ending::Sigterm ? "Sigterm" : "CloseButton"; });

} // namespace
} // namespace qorn
