// Measures the game beside a bare window, in one run, and prints a table. A figure that misses its aim is marked
// but fails nothing: on a busy machine only the ratios mean much.
#include "Probe.h"
#include "app/Settings.h"
#include "board/Grid.h"
#include "drive/Script.h"
#include "platform/Files.h"
#include "platform/TemporaryFolder.h"
#include "progress/PlayerProgress.h"
#include "puzzle/TextDataCreator.h"
#include "shell/lessons/Tutorials.h"

#include <numbers>
#include <sstream>

namespace {
// Only ever grows. FramesThatAllocateAtRest compares it before and after a frame.
std::size_t allocations = 0;
}

// Replaces the global operator for the whole program. The library's operator new[] calls it too,
// so arrays are counted; direct calls of malloc are not.
void* operator new(std::size_t size)
{
    ++allocations;
    if (void* memory = std::malloc(size))
        return memory;
    throw std::bad_alloc();
}

// Were they inlined, GCC would take free() for a mismatch with the operator new that it knows.
[[gnu::noinline]] void operator delete(void* memory) noexcept
{
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

namespace qorn::bench {
namespace {

using Figures = std::vector<double>;

// An odd number, so that the median is the run in the middle: index 7 of 0 to 14.
constexpr int startUps = 15;
constexpr int measuredFrames = 6000;

// Takes a copy, so that sorting leaves the caller's figures in order. The index is rounded down,
// with no interpolation: the 99th percentile of 6000 figures is at 0.99 * 5999 = 5939.01, so index
// 5939. It needs at least one figure.
double Percentile(Figures figures, double percent)
{
    std::ranges::sort(figures);
    return figures.at(static_cast<std::size_t>(percent / 100 * static_cast<double>(figures.size() - 1)));
}

// Without atMost the row is for information and has no verdict. A figure equal to its aim has met
// it.
void Row(std::string_view what, double figure, std::string_view unit, std::optional<double> atMost = {})
{
    const std::string verdict =
        atMost ? fmt::format("at most {:<6g} {}", *atMost, figure <= *atMost ? "met" : "MISSED") : "";
    fmt::print("{:<58} {:>9.3f} {:<4} {}\n", what, figure, unit, verdict);
    // Shows the row as soon as it is measured, even where standard output is a pipe or a file and
    // would be buffered in full.
    std::fflush(stdout);
}

// Runs a program that stands beside this one. Its first figure, a moment, comes back as seconds since its launch.
Figures Launch(std::string_view program, std::string_view arguments = {})
{
    // Found from the running executable, so the benchmark can be started from any working
    // directory.
    const std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    // With exec the program takes the place of the shell, so pclose gets the program's own exit
    // status.
    const std::string command = fmt::format("exec '{}' {} 2>/dev/null", (folder / program).string(), arguments);
    // Taken before popen, so the time to start the shell counts too, for both programs alike.
    const double launched = MonotonicSeconds();
    std::FILE* output = popen(command.c_str(), "r");
    Figures figures;
    // Reads until the program closes its output or prints something that is not a number.
    for (double figure = 0; output && std::fscanf(output, "%lf", &figure) == 1;)
        figures.push_back(figure);
    // A launch that printed figures but then exited with an error is still a failure, so a run
    // that broke off halfway gives no rows.
    if (!output || pclose(output) != 0 || figures.empty())
        throw std::runtime_error("This failed: " + command);
    // Both processes read the same monotonic clock, so the difference is a true duration. The
    // later figures stay as they were reported.
    figures.front() -= launched;
    return figures;
}

// The board scrolls only once the first section is complete.
enum class Found { Nothing, FirstSection, Everything };

// A game with no window, on the board, with every section open and no lessons.
class OpenBoard {
public:
    explicit OpenBoard(Found found) : driver({}, output)
    {
        driver.Wait(0.5);
        Player().hintson = false;
        // Opens every section before any words are marked as found.
        Player().MiniPuzzlesLocked.reset();
        const TextDataCreator& puzzles = TextDataCreator::comp();
        // Words are numbered within their section here, but WordsFound is indexed by the number in
        // the whole puzzle, hence the translation.
        for (int word = 0; found != Found::Nothing && word < puzzles.getNumWords(MainSet::firstSection); ++word)
            Player().WordsFound.set(puzzles.GetWordNumInWholePuzzle(MainSet::firstSection, word));
        if (found == Found::Everything)
            Player().WordsFound.set();
        Player().SetToSaveEverything();
        RunScript(driver, "restart\nwait 3\npress mainmenubutton\nwait 3\ndismiss");
        Tutorials::comp().Retire(tutorialid::TWO_FINGER_SCROLL);
        // Scroll needs the board, so a grid that is on its way to the map is turned back.
        if (Grid::comp().IsHeadingForMap())
            Grid::comp().SetPuzzleMode();
        RunScript(driver, "wait 3\ndismiss\nwait 3");
    }

    // Takes hold of the board and draws it round and round. Gives each frame's milliseconds.
    Figures Scroll()
    {
        const Vec2 middle = Grid::comp().BoardPixels().Centre();
        // The finger is held still for a second before the check. Without scroll mode the loop
        // below would time a board that stands still.
        driver.fingers.Press(TouchTracker::mouse, middle);
        driver.Wait(1);
        if (!Grid::comp().scrollmode)
            throw std::runtime_error("The board does not scroll");

        Figures milliseconds;
        for (int frame = 0; frame < measuredFrames; ++frame) {
            // One turn takes 240 frames, so 6000 frames make 25 turns.
            const float turn = 2 * std::numbers::pi_v<float> * static_cast<float>(frame) / 240;
            // The path is a figure of eight that reaches 280 from the middle on both axes. It
            // starts at the middle, where the finger already is, so there is no jump; at frame 30
            // the turn is an eighth, and the offset about (198, 280).
            driver.fingers.Move(TouchTracker::mouse, middle + Vec2{std::sin(turn), std::sin(2 * turn)} * 280);
            const double start = MonotonicSeconds();
            driver.Step();
            // Only the step is timed. Moving the finger and counting the draw calls fall outside.
            milliseconds.push_back((MonotonicSeconds() - start) * 1000);
            mostDrawCalls = std::max(mostDrawCalls, Engine::comp().compositor.List().calls.size());
        }
        driver.fingers.Release(TouchTracker::mouse);
        return milliseconds;
    }

    // Counts frames, not allocations: a frame that allocates fifty times adds one, the same as a
    // frame that allocates once.
    int FramesThatAllocateAtRest()
    {
        // Lets the game settle, so that what is left over from scrolling or loading is not
        // counted.
        driver.Wait(10);
        int frames = 0;
        for (int frame = 0; frame < measuredFrames; ++frame) {
            const std::size_t before = allocations;
            driver.Step();
            frames += allocations != before ? 1 : 0;
        }
        return frames;
    }

    // MeasureWindow keeps this object alive while it launches the game on the folder returned
    // here.
    std::filesystem::path SaveAndStop()
    {
        driver.Stop();
        return driver.DataFolder();
    }

    std::size_t mostDrawCalls = 0;

private:
    // Must stay above driver, which is given a reference to it: members are built in this order
    // and destroyed in reverse, so the stream outlives the driver.
    std::ostringstream output;
    Driver driver;
};

void MeasureWindow()
{
    OpenBoard board(Found::Nothing);
    // Quoted, so that the shell takes the path as one argument.
    const std::string save = fmt::format("'{}'", board.SaveAndStop().string());
    Figures bare;
    Figures game;
    // The two programs take turns, so that a change in the machine's load falls on both alike.
    for (int run = 0; run < startUps; ++run) {
        bare.push_back(Launch("qorn-bench-bare").front() * 1000);
        game.push_back(Launch("qorn-bench-game", save).front() * 1000);
    }
    Row("First frame of a bare window, median", Percentile(bare, 50), "ms");
    Row("First frame of the start menu, median", Percentile(game, 50), "ms");
    Row("  against the bare window", Percentile(game, 50) / Percentile(bare, 50), "x", 1.25);

    const double bareMemory = Launch("qorn-bench-bare").at(1);
    // The indexes below follow the order in which qorn-bench-game reports: 0 first frame, 1 share
    // on the board, 2 memory there, 3 share minimised, 4 memory after the popups, 5 and 6 median
    // and longest press, 7 share on the map, 8 share on the start menu. A change of order there
    // must be made here too.
    const Figures rest = Launch("qorn-bench-game", save + " rest");
    Row("Resident memory of a bare window", bareMemory, "MiB");
    Row("Resident memory on the board", rest.at(2), "MiB");
    Row("  above the bare window", rest.at(2) - bareMemory, "MiB", 40);
    Row("Share of one core, resting on the start menu", rest.at(8) * 100, "%", 0.5);
    Row("Share of one core, resting on the board", rest.at(1) * 100, "%", 0.5);
    Row("Share of one core, resting on the map", rest.at(7) * 100, "%", 0.5);
    Row("Share of one core, minimised", rest.at(3) * 100, "%", 0.5);
    Row("From a press at rest to the frame that shows it, median", rest.at(5), "ms");
    Row("  longest of 40", rest.at(6), "ms");
    Row("Resident memory once every popup page has been shown", rest.at(4), "MiB");
    Row("  above the bare window", rest.at(4) - bareMemory, "MiB", 56);
}

void MeasureFrames()
{
    // This board is a temporary, gone by the end of the statement, so the two games do not exist
    // at once.
    const Figures fresh = OpenBoard(Found::FirstSection).Scroll();
    OpenBoard board(Found::Everything);
    const Figures found = board.Scroll();
    Row("Game work in a frame, scrolling, new save, median", Percentile(fresh, 50), "ms");
    Row("Game work in a frame, scrolling, all found, median", Percentile(found, 50), "ms", 0.25);
    Row("  99th percentile", Percentile(found, 99), "ms", 1);
    Row("  median against new save", Percentile(found, 50) / Percentile(fresh, 50), "x", 1.5);
    Row("  most draw calls", static_cast<double>(board.mostDrawCalls), "", 20);

    // One save for every five seconds of measured frames, in whole numbers. As many frames are
    // allowed to allocate, so saving does not miss the aim but anything beyond it does.
    constexpr int saves = measuredFrames / Driver::framesPerSecond / 5; // of the play time
    Row(fmt::format("Frames that allocate, of {} at rest with {} saves", measuredFrames, saves),
        board.FramesThatAllocateAtRest(), "", saves);
}

void MeasurePlaythrough()
{
    std::ostringstream output;
    Driver driver({}, output);
    RunScript(driver, "wait 3\npress mainmenubutton\nwait 3\nsolve\ndismiss\nrestart\nwait 3");
    // The baseline comes after the restart, so that only what the rest of the playthrough adds is
    // counted.
    const double early = ResidentMebibytes();
    RunScript(driver, "complete main");
    Row("Growth in memory from the first section to the last", ResidentMebibytes() - early, "MiB");
}

// A settings file of many keys, which once took time that grew with the square of their number.
void MeasureSettings()
{
    const TemporaryFolder folder;
    const auto millisecondsToRead = [&folder](int keys) {
        std::string text = "{";
        for (int key = 0; key < keys; ++key)
            text += fmt::format("{}\"key{}\": {}", key == 0 ? "" : ", ", key, key);
        WriteFile(folder.path / "settings.json", text + "}");
        // The clock starts once the file is written, so only reading it is timed.
        const double start = MonotonicSeconds();
        Settings::Load(folder.path / "settings.json");
        return (MonotonicSeconds() - start) * 1000;
    };
    const double few = millisecondsToRead(30'000);
    const double many = millisecondsToRead(300'000);
    Row("Reading a settings file of 300,000 keys", many, "ms");
    // If time grows in step with the keys this is about 1: 10 ms for 30,000 and 100 ms for
    // 300,000. If it grew with their square, ten times the keys would take 100 times as long and
    // give 10, well past the aim of 2.
    Row("  time per key against 30,000 keys", (many / 300'000) / (few / 30'000), "x", 2);
}

} // namespace
} // namespace qorn::bench

// Given the name of one group of rows (settings, window, frames or playthrough), measures that group alone.
int main(int argc, char** argv)
try {
    using namespace qorn::bench;
    // With neither kind of display, SDL draws offscreen. The 0 keeps a driver that the caller has
    // already chosen, and the launched programs inherit the variable.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
    std::freopen("/dev/null", "w", stderr); // the game's log would break up the table
    struct Group {
        std::string_view name;
        void (*measure)();
    };
    // The groups run in this order when no name is given.
    constexpr Group groups[] = {{"settings", MeasureSettings},
                                {"window", MeasureWindow},
                                {"frames", MeasureFrames},
                                {"playthrough", MeasurePlaythrough}};
    const std::string_view only = argc > 1 ? argv[1] : "";
    // A misspelt name is an error; otherwise the run would end well with an empty table.
    if (!only.empty() && std::ranges::find(groups, only, &Group::name) == std::end(groups))
        throw std::runtime_error(fmt::format("There is no group of rows named {}", only));
    for (const Group& group : groups)
        if (only.empty() || only == group.name)
            group.measure();
} catch (const std::exception& error) {
    // Goes to standard output, because stderr may already lead to /dev/null.
    std::printf("%s\n", error.what());
    return EXIT_FAILURE;
}
