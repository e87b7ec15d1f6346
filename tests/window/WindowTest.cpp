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

#include <X11/Xlib.h> // last, for its macros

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

enum class Ending { CloseButton, Sigterm };
using RealWindow = testing::TestWithParam<Ending>;

TEST_P(RealWindow, AWordFoundWithTheMouseIsInTheSaveAfterClosing)
{
    constexpr PixelSize size{400, 600};
    const TemporaryFolder scratch;
    const fs::path dataFolder = scratch.path / "data";
    const Rehearsal plan = Rehearse(size, dataFolder);

    const fs::path answer = scratch.path / "answer";
    const auto hasAnswer = [&] { return ReadFile(answer).value_or("").ends_with('\n'); };
    Process server(fmt::format("Xvfb -displayfd 1 -noreset -screen 0 800x800x24 >'{}'", answer.string()));
    ASSERT_TRUE(Eventually([&] { return hasAnswer() || server.HasEnded(); }) && hasAnswer()) << "Xvfb did not start";
    setenv("DISPLAY", fmt::format(":{}", std::stoi(*ReadFile(answer))).c_str(), true);
    setenv("SDL_VIDEODRIVER", "x11", true);
    setenv("SDL_AUDIODRIVER", "dummy", true);
    setenv("LSAN_OPTIONS", "detect_leaks=0", true); // SDL is never shut down, which reads as leaks in it and D-Bus

    Process game(
        fmt::format("'{}' --size {}x{} --data-dir '{}'", QORN_PROGRAM, size.width, size.height, dataFolder.string()));
    const auto repeatUntil = [&](const std::string& command, const std::function<bool()>& done) {
        const std::string line = fmt::format("xdotool {} >'{}'", command, answer.string());
        return Eventually([&] { return game.HasEnded() || (std::system(line.c_str()) == 0 && done()); }) &&
               !game.HasEnded();
    };
    ASSERT_TRUE(repeatUntil("search --onlyvisible --name '^Qorn$'", hasAnswer)) << "no window opened";
    const ::Window window = std::stoul(*ReadFile(answer));
    const auto moveTo = [window](Vec2 pixel) {
        return fmt::format("mousemove --window {} {:.0f} {:.0f}", window, pixel.x, pixel.y);
    };

    ASSERT_TRUE(repeatUntil(moveTo(plan.playButton) + " click 1", [&] {
        return ReadSave(dataFolder).PuzzleTimes[0] > 0;
    })) << "the puzzle did not start";
    ASSERT_TRUE(repeatUntil(fmt::format("{} mousedown 1 {} mouseup 1", moveTo(plan.from), moveTo(plan.to)), [&] {
        return ReadSave(dataFolder).WordsFound.any();
    })) << "the word was not found";

    if (GetParam() == Ending::CloseButton)
        AskToClose(window);
    else
        kill(game.id, SIGTERM);
    ASSERT_TRUE(Eventually([&] { return game.HasEnded(); })) << "the window did not close";
    EXPECT_EQ(game.status, 0);
    const PlayerRecord saved = ReadSave(dataFolder);
    EXPECT_EQ(saved.WordsFound, plan.outcome.WordsFound);
    EXPECT_EQ(saved.Coins, plan.outcome.Coins);
}

INSTANTIATE_TEST_SUITE_P(, RealWindow, testing::Values(Ending::CloseButton, Ending::Sigterm),
                         [](const auto& test) { return test.param == Ending::Sigterm ? "Sigterm" : "CloseButton"; });

} // namespace
} // namespace qorn
