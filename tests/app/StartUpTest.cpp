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
#include <functional>
#include <map>
#include <random>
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

    // Runs the program on the data folder to its end, or for a minute at most. A program that is to end by itself
    // is sent SIGTERM after that time.
    Ending Run(const fs::path& program, const std::vector<std::string>& arguments, Threads threads = Threads::Allowed,
               std::optional<std::chrono::seconds> endAfter = std::nullopt)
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
        const auto start = std::chrono::steady_clock::now();
        const auto deadline = start + 1min;
        bool asked = false;
        while (waitpid(id, &status, WNOHANG) == 0) {
            if (endAfter && !asked && std::chrono::steady_clock::now() > start + *endAfter)
                asked = kill(id, SIGTERM) == 0;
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

// The real game too, in a window, where the software renderer would wait for ever for threads of its own. It plays
// on until it is asked to quit, and has written its save by then.
TEST_F(StartUp, WithNoThreadToBeHadTheGameInAWindowPlaysAndQuitsWhenAsked)
{
    const Ending ending = Run(QORN_PROGRAM, {}, Threads::None, 6s);
    ASSERT_NE(ending.status, threadsStillMade) << "threads could still be started";
    EXPECT_EQ(ending.status, EXIT_SUCCESS) << ending.errors;
    EXPECT_TRUE(Save().contains("save.db"));
}

struct Damage {
    std::string file;
    std::function<std::optional<std::string>(const std::string&)> done; // nothing to remove the file
    std::string sentence;                                               // how the last line begins
};

std::string FirstHalf(const std::string& whole)
{
    return whole.substr(0, whole.size() / 2);
}

std::string RandomBytes(const std::string&)
{
    std::mt19937 random(7); // NOLINT(cert-msc32-c,cert-msc51-cpp): the same bytes every time
    std::string bytes(4096, ' ');
    for (char& byte : bytes)
        byte = static_cast<char>(random());
    return bytes;
}

// Both programs, beside resources of their own that are links to the built ones, for a test to replace.
fs::path Install(const fs::path& installed)
{
    fs::create_directories(installed / "resources");
    for (const fs::path program : {QORN_PROGRAM, QORN_DRIVER}) {
        std::error_code crossesDevices;
        fs::create_hard_link(program, installed / program.filename(), crossesDevices);
        if (crossesDevices)
            fs::copy_file(program, installed / program.filename());
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(BuiltResourceFolder()))
        fs::create_symlink(entry.path(), installed / "resources" / entry.path().filename());
    return installed;
}

// The save must survive for a mended installation.
TEST_F(StartUp, ADamagedBuiltInFileStopsTheGameWithItsNameAndLeavesTheSave)
{
    ASSERT_EQ(Run(QORN_DRIVER, {script.string()}).status, 0);
    const auto saved = Save();

    const fs::path installed = Install(folder.path / "installed");

    const auto emptied = [](const std::string&) { return std::string(); };
    const auto removed = [](const std::string&) { return std::nullopt; };
    const auto anotherSize = [](std::string whole) {
        return whole.replace(whole.find(R"("size":{"w":)"), 12, R"("size":{"w":1024,"previousW":)");
    };
    const auto oneBadNumber = [](std::string whole) {
        return whole.replace(whole.find("char id=65 "), 11, "char id=6x5 ");
    };
    const Damage damages[] = {
        {"QORN_puzzle.txt", FirstHalf, "The puzzle table QORN_puzzle.txt in the game's resources is damaged ("},
        {"QORN_kidspuzzle.txt", FirstHalf, "The puzzle table QORN_kidspuzzle.txt in the game's resources is damaged ("},
        {"QORN_gopuzzle.txt", FirstHalf, "The puzzle table QORN_gopuzzle.txt in the game's resources is damaged ("},
        {"QORN_Text.txt", removed, "The table QORN_Text.txt is missing from the game's resources."},
        {"config.txt", emptied, "The table config.txt in the game's resources is damaged."},
        {"Font.fnt", oneBadNumber, "The font Font.fnt is damaged at line "},
        {"Font.fnt", emptied, "The font Font.fnt is damaged: it gives no line height."},
        {"Font.fnt", RandomBytes, "The font Font.fnt is damaged: it gives no line height."},
        {"Font.fnt", FirstHalf, "The font Font.fnt is damaged: it holds "},
        {"Font.mips", FirstHalf, "The texture of Font is damaged in the game's resources."},
        {"Atlas.json", FirstHalf, "The atlas Atlas.json is damaged: it is not valid JSON at line "},
        {"PopupAtlas.json", emptied, "The atlas PopupAtlas.json is damaged: it is not valid JSON at line 1."},
        {"Trophies.json", anotherSize, "The atlas Trophies.json is damaged: it is for a texture of 1024x"},
    };
    for (const auto& [name, done, sentence] : damages) {
        const fs::path file = installed / "resources" / name;
        const std::string whole = ReadRequiredFile(file);
        fs::remove(file);
        if (const std::optional<std::string> damaged = done(whole))
            WriteFile(file, *damaged);

        for (const std::string program : {"qorn", "qorn-drive"}) {
            const Ending ending =
                Run(installed / program, program == "qorn" ? std::vector<std::string>{} : std::vector{script.string()});
            EXPECT_EQ(ending.status, EXIT_FAILURE) << program << ' ' << name;
            EXPECT_THAT(LastLine(ending.errors), testing::StartsWith(sentence)) << program;
            EXPECT_TRUE(Save() == saved) << program << " changed the save";
        }
        fs::remove(file);
        fs::create_symlink(BuiltResourceFolder() / name, file);
    }
}

// What the game can play without is told of once, by its name, and the game plays on.
TEST_F(StartUp, AMissingOrDamagedFileThatTheGameCanDoWithoutIsLoggedOnceByName)
{
    const fs::path installed = Install(folder.path / "installed");
    const fs::path privacy = installed / "resources" / "PrivacyFlow";
    fs::remove(privacy);
    fs::create_directory(privacy);
    WriteFile(privacy / "PrivacyFlow.json", "{\"version\": ");
    fs::remove(installed / "resources" / "QORN_FAQ.txt");
    fs::remove(installed / "resources" / "QORN_Quests.txt");

    const fs::path askingForHelp = folder.path / "help.txt";
    WriteFile(askingForHelp, std::string(play) + "dismiss\npress pauseButton\nwait 1\npress popuphelpbutton\nwait 2\n");
    const Ending ending = Run(installed / "qorn-drive", {askingForHelp.string()});
    EXPECT_EQ(ending.status, 0) << ending.errors;
    for (const char* name : {"PrivacyFlow/PrivacyFlow.json", "QORN_FAQ", "QORN_Quests"}) {
        std::size_t lines = 0;
        for (std::size_t at = ending.errors.find(name); at != std::string::npos; at = ending.errors.find(name, at + 1))
            ++lines;
        EXPECT_EQ(lines, 1) << name << " in:\n" << ending.errors;
    }
}

} // namespace
} // namespace qorn
