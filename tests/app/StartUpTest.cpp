// The built programs, started as a player starts them, on a machine or an installation that is short of something.
#include "harness/Folders.h"
#include "platform/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <thread>

namespace qorn {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr int threadsStillMade = 77; // the child's status when the limit did not hold

// Beats the first section, and leaves a save.
constexpr std::string_view play = "wait 1\npress mainmenubutton\nwait 3.5\ndismiss\nsolve\nwait 1\n"
                                  "expect popup \"THEMED_SECTION_BEATEN\"\n";

struct Ending {
    int status = -1; // of a program that exited; -1 for one that was killed
    std::string errors;
};

// In the child: from here on no thread or process can be started. Root is not held to the limit, so it becomes the
// account given. Stops the child if the limit does not hold.
void LeaveNoThreads(const passwd* unprivileged)
{
    if (geteuid() == 0 && (!unprivileged || setgroups(0, nullptr) != 0 || setgid(unprivileged->pw_gid) != 0 ||
                           setuid(unprivileged->pw_uid) != 0))
        _exit(threadsStillMade);
    const rlimit none{1, 1}; // a count that this process has reached on its own
    if (setrlimit(RLIMIT_NPROC, &none) != 0)
        _exit(threadsStillMade);
    try {
        std::thread([] {}).join();
    } catch (const std::system_error&) {
        return;
    }
    _exit(threadsStillMade);
}

std::string_view LastLine(std::string_view text)
{
    while (text.ends_with('\n'))
        text.remove_suffix(1);
    return text.substr(text.rfind('\n') + 1);
}

class StartUp : public testing::Test {
protected:
    void SetUp() override
    {
        fs::permissions(folder.path, fs::perms::all); // for the unprivileged account
        WriteFile(script, play);
        setenv("SDL_VIDEODRIVER", "offscreen", true);
        setenv("SDL_AUDIODRIVER", "dummy", true);
        setenv("LSAN_OPTIONS", "detect_leaks=0", true); // SDL is never shut down, which reads as leaks in it
    }

    enum class Threads { Allowed, None };

    // Runs the program on the data folder to its end, or for a minute at most.
    Ending Run(const fs::path& program, const std::vector<std::string>& arguments, Threads threads = Threads::Allowed)
    {
        std::vector<std::string> words{program.string(), "--data-dir", data.string()};
        words.insert(words.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        for (std::string& word : words)
            argv.push_back(word.data());
        argv.push_back(nullptr);

        const fs::path errors = folder.path / "errors.txt";
        const int errorFile = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        const int nothing = open("/dev/null", O_WRONLY | O_CLOEXEC);
        const passwd* unprivileged = getpwnam("nobody");
        const pid_t id = fork();
        if (id == 0) {
            dup2(errorFile, STDERR_FILENO);
            dup2(nothing, STDOUT_FILENO);
            if (threads == Threads::None)
                LeaveNoThreads(unprivileged);
            execv(argv[0], argv.data());
            _exit(EXIT_FAILURE);
        }
        close(errorFile);
        close(nothing);

        int status = 0;
        const auto deadline = std::chrono::steady_clock::now() + 1min;
        while (waitpid(id, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                kill(id, SIGKILL);
                waitpid(id, &status, 0);
            }
            std::this_thread::sleep_for(20ms);
        }
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(errors).value_or("")};
    }

    // The data folder's files and what they hold.
    std::map<fs::path, std::string> Save() const
    {
        std::map<fs::path, std::string> files;
        for (const fs::directory_entry& file : fs::directory_iterator(data))
            files[file.path().filename()] = ReadRequiredFile(file.path());
        return files;
    }

    const TemporaryFolder folder;
    const fs::path data = folder.path / "data";
    const fs::path script = folder.path / "play.txt";
};

TEST_F(StartUp, WithNoThreadToBeHadTheGameStartsAndPlays)
{
    const Ending ending = Run(QORN_DRIVER, {script.string()}, Threads::None);
    ASSERT_NE(ending.status, threadsStillMade) << "threads could still be started";
    EXPECT_EQ(ending.status, EXIT_SUCCESS) << ending.errors;
}

// The save must survive for a mended installation.
TEST_F(StartUp, ADamagedPuzzleTableStopsTheGameWithItsNameAndLeavesTheSave)
{
    ASSERT_EQ(Run(QORN_DRIVER, {script.string()}).status, 0);
    const auto saved = Save();

    // Both programs, beside resources of their own.
    const fs::path installed = folder.path / "installed";
    fs::create_directories(installed / "resources");
    for (const fs::path program : {QORN_PROGRAM, QORN_DRIVER}) {
        std::error_code crossesDevices;
        fs::create_hard_link(program, installed / program.filename(), crossesDevices);
        if (crossesDevices)
            fs::copy_file(program, installed / program.filename());
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(BuiltResourceFolder()))
        fs::create_symlink(entry.path(), installed / "resources" / entry.path().filename());

    for (const std::string table : {"QORN_puzzle", "QORN_kidspuzzle", "QORN_gopuzzle"}) {
        const fs::path file = installed / "resources" / (table + ".txt");
        const std::string whole = ReadRequiredFile(file);
        fs::remove(file);
        WriteFile(file, whole.substr(0, whole.size() / 2));

        for (const std::string program : {"qorn", "qorn-drive"}) {
            const Ending ending =
                Run(installed / program, program == "qorn" ? std::vector<std::string>{} : std::vector{script.string()});
            EXPECT_EQ(ending.status, EXIT_FAILURE) << program << ' ' << table;
            EXPECT_THAT(
                LastLine(ending.errors),
                testing::StartsWith(fmt::format("The puzzle table {}.txt in the game's resources is damaged (", table)))
                << program;
            EXPECT_TRUE(Save() == saved) << program << " changed the save";
        }
        WriteFile(file, whole);
    }
}

} // namespace
} // namespace qorn
