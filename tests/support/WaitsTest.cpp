/*
 * Drives coroutine waits, scene loads and jobs frame by frame and checks in which frame, how often
 * and in what order they report. Tasks are started on a runner and advance when the test calls
 * Step with a chosen length of frame. The job tests share one counter and one list of events
 * through their fixture, so the numbers they expect depend on the order in which jobs are started
 * and stepped.
 */
#include "SupportTest.h"
#include "support/Coroutines.h"
#include "support/Job.h"
#include "support/SceneLoad.h"

namespace qorn {
namespace {

using namespace Toolbox::Coroutines;
using Toolbox::SceneLoad;
using Waits = SupportTest;

TEST_F(Waits, EachCallsBackOnceInItsOwnFrame)
{
    // A frame is a quarter of a real second, and an eighth of a second of game time.
    Time().timeScale = 0.5f;
    Step(1, 0.25);
    const auto frame = [] { return Time().frameCount - 1; };
    const auto from = [&](int first) { return [=] { return frame() >= first; }; };

    std::vector<std::vector<int>> calls;
    std::vector<std::vector<int>> expected;
    // Books the expected frame and an empty row for the calls. The callback keeps the row's index,
    // not a reference, because later bookings make the vector grow and move. A callback that stays
    // silent or comes twice leaves a row that differs from the expected one.
    const auto inFrame = [&](int wanted) {
        expected.push_back({wanted});
        calls.emplace_back();
        return [&, index = calls.size() - 1] { calls[index].push_back(frame()); };
    };
    Start(WaitForSecondsThenDoAction(0, inFrame(0)));
    Start(WaitForSecondsThenDoAction(1, inFrame(8)));
    // The function replaces the clock and gives the length of one frame: two frames of 0.5 make up
    // the second.
    Start(WaitForSecondsThenDoAction(1, inFrame(2), [] { return 0.5f; }));
    Start(WaitForSecondsUnscaledThenDoAction(1, inFrame(4)));
    Start(WaitForFramesThenDoAction(0, inFrame(0)));
    Start(WaitForFramesThenDoAction(3, inFrame(3)));
    Start(WaitForConditionThenDoAction(from(2), inFrame(2)));
    Start(WaitForSecondsOrConditionThenDoAction(0, nullptr, inFrame(0)));
    Start(WaitForSecondsOrConditionThenDoAction(1, from(2), inFrame(2)));
    // Without a fourth argument the limit runs in real time, 1 / 0.25 = 4 frames; with an empty
    // one, as in the next line, in game time, 1 / 0.125 = 8.
    Start(WaitForSecondsOrConditionThenDoAction(1, from(9), inFrame(4)));
    Start(WaitForSecondsOrConditionThenDoAction(1, from(9), inFrame(8), {}));
    Start(WaitForSecondsAndConditionThenDoAction(1, from(2), inFrame(8)));
    Start(WaitForSecondsAndConditionThenDoAction(1, from(9), inFrame(9)));
    // The inner wait takes 0.25 / 0.125 = 2 frames, and the outer one notices its end a frame
    // later.
    Start(WaitForCoroutineThenDoAction(nullptr, WaitForSeconds(0.25f), inFrame(3)));
    Start(UnloadUnusedAssets(2, inFrame(2)));
    std::vector<float> fractions;
    // Half a second of game time is four frames, so the fraction grows by 0.125 / 0.5 = 0.25. The
    // closing action follows one frame after the fraction 1.
    Start(RepeatActionForDurationThenDoAction(
        0.5f, [&](float f) { fractions.push_back(f); }, inFrame(5)));

    Step(12, 0.25);
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(fractions, (std::vector<float>{0, 0.25f, 0.5f, 0.75f, 1}));
}

TEST_F(Waits, TheHiddenRunnerOutlivesTheScene)
{
    int builds = 0;
    engine->scenes.Register("Next", [&] { ++builds; });
    const TaskHandle loading = surrogate().StartTask(LoadSceneAsyncIfNotLoaded("Next", LoadSceneMode::Single));
    bool called = false;
    // This wait starts in the old scene and has to finish although a Single load replaces that
    // scene meanwhile.
    surrogate().StartTask(WaitForFramesThenDoAction(3, [&] { called = true; }));
    Step(3);
    EXPECT_TRUE(called);
    EXPECT_FALSE(loading.IsRunning());
    EXPECT_FALSE(Start(LoadSceneAsyncIfNotLoaded("Next", LoadSceneMode::Single)).IsRunning());
    EXPECT_EQ(builds, 1);
}

TEST_F(Waits, ALoaderTakesOneSceneAtATime)
{
    for (const char* name : {"A", "B", "C"})
        engine->scenes.Register(name, [] {});
    auto& loader = Spawn<SceneLoader>("loader");
    std::string announced;
    loader.Listen(SceneLoad::comp().onSceneLoaded, [&](const std::string& scene) {
        announced += scene;
        // The load of A still counts as under way while it is announced, so this request is turned
        // down like the one made before it.
        SceneLoad::BeginAsyncLoad("B");
    });
    loader.Listen(loader.onSceneLoaded, [&](const std::string& scene) { announced += scene; });

    SceneLoad::BeginAsyncLoad("A");
    SceneLoad::BeginAsyncLoad("B");
    // The component has a slot of its own: it accepts C while the static loader is busy with A,
    // then refuses B.
    EXPECT_TRUE(loader.LoadScene("C"));
    EXPECT_FALSE(loader.LoadScene("B"));
    const TaskHandle waiting = Start(SceneLoad::WaitForLoadToFinish());
    EXPECT_TRUE(waiting.IsRunning());
    Step(3);
    EXPECT_EQ(announced, "AC");
    EXPECT_FALSE(engine->scenes.IsLoaded("B"));
    EXPECT_FALSE(waiting.IsRunning());
    EXPECT_FALSE(engine->world.Find("[Toolbox.SceneLoad.Proxy]"));
}

class Jobs : public SupportTest {
protected:
    Task Count(int times)
    {
        // Counts before it compares, so Count(3) waits for two frames and ends on the third step,
        // and Count(0) ends at once but still leaves one step behind.
        while (++steps < times)
            co_await NextFrame();
    }

    std::shared_ptr<Job> Watched(Task task)
    {
        auto job = Job::Create(std::move(task));
        // Listening comes before the job is run, or Started would go unrecorded.
        manager.Listen(job->onEvent, [this](Job::Evt event) { events.push_back(event); });
        return job;
    }

    using enum Job::Evt;
    JobManager& manager = Spawn<JobManager>("jobs");
    std::vector<Job::Evt> events;
    int steps = 0;
};

TEST_F(Jobs, RunPauseResumeAndComplete)
{
    const auto job = Watched(Count(3));
    std::vector<std::size_t> order;
    manager.Listen(job->onPaused, [&] { order.push_back(0); });
    // Noting the number of events shows the order: Started and Paused are already in the list,
    // hence 2, and the job's own onPaused follows with 0. The second Pause adds nothing.
    manager.Listen(manager.onJobPaused, [&](Job&) { order.push_back(events.size()); });

    const TaskHandle whole = Start(job->RunAsCoroutine());
    EXPECT_EQ(steps, 0);
    Step();
    job->Pause();
    job->Pause();
    Step(5);
    EXPECT_EQ(steps, 1);
    EXPECT_TRUE(whole.IsRunning());
    job->RunOrResume();
    Step(3);
    EXPECT_EQ(steps, 3);
    EXPECT_FALSE(whole.IsRunning());
    EXPECT_EQ(events, (std::vector{Started, Paused, Resumed, Completed}));
    EXPECT_EQ(order, (std::vector<std::size_t>{2, 0}));
}

TEST_F(Jobs, KillingIsFinalAndAnnouncedOnlyForRunningOnes)
{
    const auto done = Watched(Count(0));
    const auto endless = Watched(Count(1000));
    JobGroup group({done, endless});
    std::vector<bool> runningAndDeadWhenAnnounced;
    manager.Listen(manager.onJobKilled, [&](Job& job) {
        // At this moment the job has stopped but does not yet count as dead. The vector starts out
        // empty, so two false values also prove that the call came.
        runningAndDeadWhenAnnounced = {job.isRunning(), job.isDead()};
    });
    group.Run();
    Step();
    group.Kill();
    EXPECT_EQ(runningAndDeadWhenAnnounced, (std::vector{false, false}));
    group.Run();
    Step(3);
    // One step belongs to done and one to endless; running the group again adds none, since both
    // are dead.
    EXPECT_EQ(steps, 2);
    EXPECT_TRUE(done->isDead() && endless->isDead());
    EXPECT_EQ(events, (std::vector{Started, Started, Completed, Killed}));
}

TEST_F(Jobs, ADelayedKillCountsRealTime)
{
    // With game time standing still the job's own wait cannot end, so its death can come from the
    // delayed kill alone: 0.4 is short of 0.5, and 0.4 + 0.2 is past it.
    Time().timeScale = 0;
    const auto job = Watched(WaitForSeconds(1));
    job->Run();
    job->Kill(0.5f);
    Step(1, 0.4);
    EXPECT_TRUE(job->isRunning());
    Step(1, 0.2);
    EXPECT_TRUE(job->isDead());
}

TEST_F(Jobs, OneThatFailsOrCannotBeSteppedIsNotLeftRunning)
{
    const auto failing = Watched(WaitForFramesThenDoAction(1, [] { throw std::runtime_error("broken"); }));
    failing->Run();
    Step(2);
    EXPECT_FALSE(failing->isRunning());
    EXPECT_EQ(events, std::vector{Started});

    manager.Destroy();
    Step();
    // Created without Watched, which would listen through the manager that has just been
    // destroyed.
    const auto orphan = Job::Create(Count(1));
    orphan->Run();
    EXPECT_FALSE(orphan->isRunning());
    EXPECT_EQ(TakeErrors().size(), 2u);
}

} // namespace
} // namespace qorn
