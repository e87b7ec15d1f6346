/*
 * Runs SqliteStorage on real files in a temporary folder, through damage, a full disk, missing
 * rights and a killed writer. The helpers open a storage for one task and close it again, because
 * a second one on the same folder is refused while the first lives. What the player would be told
 * gathers in the fixture's window, and several tests count those messages.
 */
#include "platform/desktop/SqliteStorage.h"

#include "platform/Files.h"
#include "platform/TemporaryFolder.h"
#include "platform/headless/Headless.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <thread>

namespace qorn {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

class SqliteStorageTest : public ::testing::Test {
protected:
    PreferenceMap Load() { return SqliteStorage(folder.path, window).Load(); }

    // Gives nothing on success and the reason on failure. The change only points at the value,
    // which must therefore outlive the call.
    static std::optional<std::string> Put(SqliteStorage& storage, std::string_view key, const PreferenceValue& value)
    {
        return storage.Write(std::array{PreferenceChange{key, &value}}, true);
    }

    // An ASSERT leaves only the function it stands in, so a test goes on after a failure here.
    void Save(std::string_view key, const PreferenceValue& value)
    {
        SqliteStorage storage(folder.path, window);
        storage.Load();
        ASSERT_EQ(Put(storage, key, value), std::nullopt);
    }

    // Members are made in the order they are declared, and the path below is built from this
    // folder.
    TemporaryFolder folder;
    const fs::path file = folder.path / SqliteStorage::fileName;
    ManualWindow window;
};

TEST_F(SqliteStorageTest, KeepsValuesWithTheirTypes)
{
    // The number -7 and the text "7" must come back as different types. The last key would break a
    // statement it was pasted into, and its value has a zero byte inside: "a", zero and the two
    // bytes of "é" make 4.
    const PreferenceMap values{{"number", -7}, {"digits", "7"}, {"", ""}, {"'; --", std::string("a\0é", 4)}};
    for (const auto& [key, value] : values)
        Save(key, value);
    Save("gone", 1);
    // A null value removes the key, so "gone" is missing from what is loaded next.
    SqliteStorage(folder.path, window).Write(std::array{PreferenceChange{"gone", nullptr}}, false);
    EXPECT_EQ(Load(), values);
    EXPECT_TRUE(window.messages.empty());
}

TEST_F(SqliteStorageTest, RefusesASecondGameWhileTheFirstRuns)
{
    {
        // The block ends the first storage's life, after which the same folder opens again.
        const SqliteStorage first(folder.path, window);
        EXPECT_THAT([this] { Load(); }, ::testing::ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
    }
    EXPECT_NO_THROW(Load());
}

TEST_F(SqliteStorageTest, SetsEachDamagedFileAsideUntouched)
{
    // The long value makes the file reach well past byte 4096, where the third kind of damage is
    // written; replace() throws if the position lies beyond the end.
    Save("long", std::string(20000, 'x'));
    const std::string sound = *ReadFile(file);
    const std::string damaged[] = {"not a database at all", sound.substr(0, sound.size() / 2),
                                   std::string(sound).replace(4096, 64, 64, '\xff')};
    // Save makes a new, sound file each time round, which the next damage overwrites. So the
    // copies set aside are numbered 1, 2 and 3 in the order of the array.
    for (const std::string& bytes : damaged) {
        WriteFile(file, bytes);
        Save("new", 1);
        EXPECT_EQ(Load(), (PreferenceMap{{"new", 1}}));
    }

    // Each round opens the storage twice, in Save and in Load, yet the damage is told of once.
    ASSERT_EQ(window.messages.size(), std::size(damaged));
    for (std::size_t i = 0; i < std::size(damaged); ++i) {
        const fs::path kept = folder.path / ("damaged-" + std::to_string(i + 1) + "-save.db");
        EXPECT_EQ(ReadFile(kept), damaged[i]);
        EXPECT_THAT(window.messages[i], HasSubstr(kept));
    }
}

// A folder in the way of the save or of its journal says the save cannot be read, and nothing else: the game does
// not go on to blame a full disk for the writes it then leaves undone.
TEST_F(SqliteStorageTest, AFolderInTheWayOfTheSaveIsToldOfOnce)
{
    for (const fs::path& inTheWay : {file, fs::path(file.string() + "-wal")}) {
        fs::remove_all(folder.path);
        Save("coins", 5);
        // There may be no journal left after Save; removing a file that does not exist is no
        // error.
        fs::remove(inTheWay);
        fs::create_directory(inTheWay);
        window.messages.clear();

        SqliteStorage storage(folder.path, window);
        EXPECT_EQ(storage.Load(), PreferenceMap{});
        EXPECT_NE(Put(storage, "coins", 6), std::nullopt);
        EXPECT_TRUE(storage.HasToldWhyNothingIsKept());
        EXPECT_THAT(window.messages, ::testing::ElementsAre(HasSubstr("cannot be read. It has been left as it is")))
            << inTheWay;
        EXPECT_TRUE(fs::is_directory(inTheWay));
    }
}

TEST_F(SqliteStorageTest, RefusesADataFolderThatIsAFile)
{
    WriteFile(folder.path / "file", "");
    EXPECT_THAT([this] { SqliteStorage(folder.path / "file", window); },
                ::testing::ThrowsMessage<std::runtime_error>(HasSubstr("is a file, not a folder")));
}

TEST_F(SqliteStorageTest, ReportsAFullDiskAndWritesAgainOnceThereIsRoom)
{
    Save("coins", 5);
    rlimit roomy{};
    getrlimit(RLIMIT_FSIZE, &roomy);
    // Only the soft limit drops to 0. The hard one stays as it was, so that the process may raise
    // the soft one again.
    const rlimit full{0, roomy.rlim_max};
    // A write past the limit raises this signal, which by default ends the process. Ignored, it
    // lets the write fail with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    {
        setrlimit(RLIMIT_FSIZE, &full);
        SqliteStorage storage(folder.path, window);
        const PreferenceMap loaded = storage.Load();
        const auto failure = Put(storage, "coins", 6);
        setrlimit(RLIMIT_FSIZE, &roomy);

        EXPECT_EQ(loaded, (PreferenceMap{{"coins", 5}}));
        EXPECT_NE(failure, std::nullopt);
        // The same storage writes again after its failure, with no need to open it anew.
        EXPECT_EQ(Put(storage, "coins", 7), std::nullopt);
    }
    EXPECT_EQ(Load(), (PreferenceMap{{"coins", 7}}));
}

TEST_F(SqliteStorageTest, LoadsFromAReadOnlyFolder)
{
    Save("coins", 5);
    fs::permissions(folder.path, fs::perms{0555});
    // Root may write whatever the permissions say, so the check gives up root first. That cannot
    // be undone, which is why it runs in the child process of EXPECT_EXIT.
    const auto playAsAnOrdinaryUser = [this] {
        constexpr uid_t nobody = 65534;
        if (geteuid() == 0 && setuid(nobody) != 0)
            return false;
        SqliteStorage storage(folder.path, window);
        return storage.Load() == PreferenceMap{{"coins", 5}} && Put(storage, "coins", 6).has_value();
    };
    EXPECT_EXIT(std::_Exit(playAsAnOrdinaryUser() ? 0 : 1), ::testing::ExitedWithCode(0), "");
    // Without the right to write to the folder, an ordinary user could not delete the files in it
    // afterwards.
    fs::permissions(folder.path, fs::perms::owner_all);
}

TEST_F(SqliteStorageTest, HoldsWholeFramesAfterAKill)
{
    constexpr int keys = 50;
    // Every key of a frame carries that frame's number, so a commit kept only in part would show
    // as keys that disagree.
    const auto valueIn = [](int frame) { return std::to_string(frame) + std::string(500, '.'); };
    int lastFrame = 0;
    for (int round = 0; round < 10; ++round) {
        // The writer closes its end after its first commit, and the read below then ends with 0
        // bytes. So the kill never comes before there is something new to find.
        int firstCommit[2];
        ASSERT_EQ(pipe(firstCommit), 0);
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            SqliteStorage storage(folder.path, window);
            Preferences preferences(storage);
            for (int frame = lastFrame + 1;; ++frame) {
                preferences.SetInt("frame", frame);
                for (int key = 0; key < keys; ++key)
                    preferences.SetString(std::to_string(key), valueIn(frame));
                preferences.Commit();
                if (frame == lastFrame + 1)
                    close(firstCommit[1]);
            }
        }
        // While this process held a writing end of its own, the read would never see the end of
        // the pipe.
        close(firstCommit[1]);
        char none = 0;
        EXPECT_EQ(read(firstCommit[0], &none, 1), 0);
        close(firstCommit[0]);
        // The wait grows from 0 to 15300 microseconds over the rounds, so that the kill lands at
        // different points of the writer's work.
        std::this_thread::sleep_for(std::chrono::microseconds{round * 1700});
        kill(writer, SIGKILL);
        // The writer must be gone before Load, which is refused while another process has the save
        // open.
        waitpid(writer, nullptr, 0);

        const PreferenceMap values = Load();
        const int frame = std::get<int>(values.at("frame"));
        EXPECT_GT(frame, lastFrame);
        lastFrame = frame;
        for (int key = 0; key < keys; ++key)
            ASSERT_EQ(values.at(std::to_string(key)), PreferenceValue(valueIn(frame)));
    }
    EXPECT_TRUE(window.messages.empty());
}

} // namespace
} // namespace qorn
