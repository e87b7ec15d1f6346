// What becomes of the save when the whole game is killed, or cannot write.
#include "game/GameTest.h"
#include "platform/desktop/SqliteStorage.h"
#include "progress/PlayerProgress.h"

#include <gmock/gmock.h>
#include <linux/capability.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>

#include <csignal>
#include <random>

namespace qorn {
namespace {

using namespace testing;
namespace fs = std::filesystem;

using Standing = std::tuple<int /*words*/, int /*coins*/>;

// Only the number of words is kept, not which ones, so two records with the same count and coins
// are equal here.
Standing StandingOf(const PlayerRecord& record)
{
    return {static_cast<int>(record.WordsFound.count()), record.Coins};
}

// Nothing before the first save.
std::optional<Standing> SavedStanding(const fs::path& folder)
{
    // This storage is opened after the game's process has died, so all it reads comes from the
    // folder. Opening it must bring up no message to the player.
    ManualWindow window;
    SqliteStorage storage(folder, window);
    const Preferences prefs(storage);
    EXPECT_THAT(window.messages, IsEmpty());
    PlayerRecord record;
    record.Read(prefs);
    // Read also runs when nothing is stored, but its result is then dropped: no save gives
    // nullopt, which differs from a saved standing of {0, 0}.
    return PlayerRecord::ExistsIn(prefs) ? std::optional(StandingOf(record)) : std::nullopt;
}

// The standing at the end of the frame being committed and of the two before it: a find is saved in the next frame.
using LastFrames = std::array<std::optional<Standing>, 3>;

// Runs in the game's process and writes to memory that the test's process reads after the kill. It
// holds only a reference, so the array must outlive it.
class Witness : public Component {
public:
    explicit Witness(LastFrames& frames) : frames(frames) {}

private:
    void Start() override { StartTask(Watch()); }

    Task Watch()
    {
        // Frames 0, 1, 2 and 3 go to slots 0, 1, 2 and 0. A game killed earlier leaves in the
        // other slots what the test put there.
        for (std::size_t frame = 0;; ++frame) {
            co_await EndOfFrame();
            frames[frame % frames.size()] = StandingOf(Player());
            co_await NextFrame();
        }
    }

    LastFrames& frames;
};

void KillThisProcessIn(double seconds)
{
    // SIGKILL cannot be caught, so no destructor or exit handler gets to tidy the save. The timer
    // lets the game play on until it comes.
    sigevent event{.sigev_signo = SIGKILL, .sigev_notify = SIGEV_SIGNAL};
    // tv_nsec must stay below 1e9, and a delay of 0 would disarm the timer. The fuses of 0.00001
    // to about 0.316 s give 10,000 to about 316 million. With no it_interval it fires once.
    const itimerspec delay{.it_value = {.tv_nsec = std::lround(seconds * 1e9)}};
    timer_t timer{};
    timer_create(CLOCK_MONOTONIC, &event, &timer);
    timer_settime(timer, 0, &delay, nullptr);
}

// The fuse is lit at that find, or for 0 before the game starts.
[[noreturn]] void PlayUntilKilled(const fs::path& folder, int find, double fuseSeconds, LastFrames& frames)
try {
    std::ostringstream output;
    Driver driver({.dataFolder = folder}, output);
    if (find == 0)
        KillThisProcessIn(fuseSeconds);
    driver.WaitUntil([] { return PlayerProgress::instance(); }, 5);
    // With find 2, the first word leaves 1 and the second leaves 0, which lights the fuse. A find
    // of 0 goes straight to -1, so no second timer is set.
    Spawn<Witness>("Witness", frames).Listen(Player().onWordFound, [&] {
        if (--find == 0)
            KillThisProcessIn(fuseSeconds);
    });
    RunScript(driver, "wait 1\ncomplete main");
    // Reached only if the script ends before the kill; the parent then sees an exit instead of a
    // signal and fails. _Exit keeps this forked copy of the test program from running the parent's
    // exit handlers.
    std::_Exit(EXIT_SUCCESS);
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    std::_Exit(EXIT_FAILURE);
}

// One save is carried through all the kills. --gtest_repeat gives other moments each time.
TEST(Killed, AtAnyMomentTheSaveOpensWithTheWordsAndCoinsOfARecentFrame)
{
    constexpr int kills = 25;
    const TemporaryFolder folder;
    // MAP_SHARED lets the parent see what the child wrote, even after the child is dead. Ordinary
    // memory would be copied at the fork.
    void* shared = mmap(nullptr, sizeof(LastFrames), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    LastFrames& frames = *new (shared) LastFrames;
    std::mt19937 random(std::random_device{}());

    std::optional<Standing> saved;
    for (int kill = 0; kill < kills; ++kill) {
        // From 10 microseconds to 0.3 seconds, so that many fall in the frames that write the find.
        const double fuseSeconds = std::pow(10, std::uniform_real_distribution(-5.0, -0.5)(random));
        const int find = static_cast<int>(random() % 6);
        SCOPED_TRACE(fmt::format("kill {}, {} s after find {}", kill, fuseSeconds, find));

        // Must come before the fork. A game killed before its first frame ends then still has the
        // previous save among the standings allowed.
        frames.fill(saved);
        const pid_t game = fork();
        ASSERT_GE(game, 0);
        if (game == 0)
            PlayUntilKilled(folder.path, find, fuseSeconds, frames);
        int status = 0;
        waitpid(game, &status, 0);
        ASSERT_TRUE(KilledBySignal(SIGKILL)(status));

        const std::optional<Standing> before = std::exchange(saved, SavedStanding(folder.path));
        // Nothing is compared until an earlier round has left a save. From then on the slots start
        // filled with a real standing, so a save that vanished fails too.
        if (before) {
            ASSERT_THAT(frames, Contains(saved));
        }
    }
    EXPECT_GT(std::get<0>(saved.value()), kills);
    munmap(shared, sizeof(LastFrames));
}

// The limit holds for the whole process, so the folder is not needed. With SIGXFSZ ignored, a
// write past the limit fails with an error instead of ending the process. Only the soft limit
// moves, so it can be raised again.
void SetDiskFull(const fs::path&, bool full)
{
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = full ? 0 : limit.rlim_max;
    setrlimit(RLIMIT_FSIZE, &limit);
}

// Root heeds permissions only once it has put its capabilities aside.
void SetReadOnly(const fs::path& folder, bool readOnly)
{
    // The folder loses its write bit as well as its files, since SQLite creates journal files
    // beside the database.
    const fs::perm_options change = readOnly ? fs::perm_options::remove : fs::perm_options::add;
    fs::permissions(folder, fs::perms::owner_write, change);
    for (const fs::path& file : fs::directory_iterator(folder))
        fs::permissions(file, fs::perms::owner_write, change);

    __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> capabilities{};
    syscall(SYS_capget, &header, capabilities.data());
    // Only the effective set changes. The permitted set keeps the capability, so the call with
    // readOnly false can take it up again.
    capabilities[0].effective = capabilities[0].permitted & ~(readOnly ? CAP_TO_MASK(CAP_DAC_OVERRIDE) : 0u);
    syscall(SYS_capset, &header, capabilities.data());
}

struct Trouble {
    const char* name;
    void (*set)(const fs::path& folder, bool on);
};

class DiskTrouble : public GameTest, public WithParamInterface<Trouble> {
protected:
    // Runs before the base class is destroyed, while driver still exists, and lifts the trouble
    // even when a test stopped halfway.
    ~DiskTrouble() override { SetTrouble(false); }
    void SetTrouble(bool on) { GetParam().set(driver.DataFolder(), on); }
};

TEST_P(DiskTrouble, IsToldOnceThePlayerPlaysOnAndAllIsSavedWhenItEnds)
{
    Run("wait 1\npress mainmenubutton\nwait 3\ndismiss\nfind CAT");
    // CAT is saved while the disk still works, so the next game has a save to read.
    driver.Stop();

    SetTrouble(true);
    Run("wait 1\nexpect wordsFound 1\npress mainmenubutton\nwait 3\ndismiss\nfind DOG\nwait 10\ndismiss\nfind FISH");
    // ElementsAre with one matcher allows exactly one message, though two words were found during
    // the trouble.
    EXPECT_THAT(driver.window.messages, ElementsAre(HasSubstr("cannot be saved")));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot be written")));

    SetTrouble(false);
    // CAT, DOG and FISH make 3: the finds made during the trouble must be written in these two
    // seconds, before the restart.
    Run("wait 2\nrestart\nwait 1\nexpect wordsFound 3");
}

INSTANTIATE_TEST_SUITE_P(, DiskTrouble, Values(Trouble{"Full", SetDiskFull}, Trouble{"ReadOnly", SetReadOnly}),
                         [](const auto& test) { return test.param.name; });

} // namespace
} // namespace qorn
