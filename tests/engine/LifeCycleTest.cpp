/*
 * Steps an engine by hand and compares the order of what happened with what is expected.
 * Components append their hooks to a list held by the fixture, and Take hands the list over and
 * empties it, so an expectation covers just the events since the one before. Between steps the
 * window and the storage are changed, to bring on a lost focus or a failing disk.
 */
#include "engine/Guard.h"
#include "harness/EngineTest.h"

namespace qorn {
namespace {

using Events = std::vector<std::string>;

// Several of these sharing one list show how their hooks interleave. The list is held by
// reference, so it must outlive the component.
class Witness : public Component {
public:
    explicit Witness(Events& events, Stage stage = Stage::Game) : Component(stage), events(events) {}

private:
    void Note(const char* hook) { events.push_back(Object().name + " " + hook); }
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnApplicationFocus(bool focused) override { Note(focused ? "focus" : "blur"); }
    void OnApplicationQuit() override { Note("quit"); }

    Events& events;
};

class LifeCycle : public EngineTest {
protected:
    // Ending the engine runs quit, disable and destroy hooks, which still write to the list. As a
    // member of the derived class, the list would be gone before the base class let go of the
    // engine, so the engine ends here first.
    void TearDown() override { engine.reset(); }
    Events Take() { return std::exchange(events, {}); }

    Events events;
};

TEST_F(LifeCycle, HooksRunInOrderAndUpdatesByStage)
{
    Spawn<Witness>("game", events);
    Spawn<Witness>("control", events, Stage::Controls);
    Step();
    // Awake and enable come as a pair for each object and starts keep the order of creation. Only
    // the updates go by stage, which puts control first although it was made second.
    EXPECT_EQ(Take(), (Events{"game awake", "game enable", "control awake", "control enable", "game start",
                              "control start", "control update", "game update"}));

    window.next.focused = false;
    Step();
    engine.reset();
    EXPECT_EQ(Take(), (Events{"game blur", "control blur", "control update", "game update", "game quit", "control quit",
                              "control disable", "control destroy", "game disable", "game destroy"}));
}

TEST_F(LifeCycle, ChildrenSleepAndDieWithTheirParent)
{
    SceneObject& parent = SceneObject::Create("parent");
    parent.SetActive(false);
    SceneObject::Create("child", &parent).Add<Witness>(events);
    Step();
    EXPECT_EQ(Take(), (Events{"child awake"}));

    parent.SetActive(true);
    // The child has not yet had a frame, but it still starts and updates once before it is
    // disabled: destruction is put off, not done at the call.
    parent.Destroy();
    Step(2);
    EXPECT_EQ(Take(), (Events{"child enable", "child start", "child update", "child disable", "child destroy"}));
    EXPECT_EQ(engine->world.Find("child"), nullptr);
}

TEST_F(LifeCycle, WhatADyingTaskDestroysHasItsHooksToo)
{
    const auto keep = [](SceneObject& object) -> Task {
        // The deleter calls Destroy instead of freeing, so the object goes when the coroutine's
        // locals do. The wait outlasts the test, which leaves the runner's death as the only way
        // there.
        const std::shared_ptr<SceneObject> kept(&object, std::mem_fn(&SceneObject::Destroy));
        co_await Seconds(100);
    };
    Runner& runner = Spawn<Runner>("runner");
    runner.StartTask(keep(Spawn<Witness>("kept", events, Stage::Never).Object()));
    runner.Destroy();
    Step();
    EXPECT_EQ(Take(), (Events{"kept awake", "kept enable", "kept start", "kept disable", "kept destroy"}));
}

TEST_F(LifeCycle, AFailingHookIsLoggedAndTheFrameGoesOn)
{
    struct Faulty : Component {
        void Update() override { throw std::runtime_error("broken"); }
    };
    Spawn<Faulty>("faulty");
    Spawn<Witness>("next", events);
    Step();
    EXPECT_EQ(TakeErrors(), (Events{"faulty: broken"}));
    EXPECT_EQ(events.back(), "next update");
}

Task StopTheGame()
{
    // Waiting first makes the error come out of a Step, not out of the StartTask call that runs
    // the task's beginning.
    co_await NextFrame();
    throw FatalError("The picture Logo.png is missing from the atlas Atlas.json.");
}

// Whether from a hook or from a task, it leaves the frame, so that the program can stop with it.
TEST_F(LifeCycle, AFatalErrorIsNotSwallowed)
{
    struct Fatal : Component {
        void Update() override { throw FatalError("The picture Logo.png is missing from the atlas Atlas.json."); }
    };
    const std::function<void()> starts[] = {[this] { Spawn<Fatal>("hook"); },
                                            [this] { Spawn<Runner>("task").StartTask(StopTheGame()); }};
    for (const auto& start : starts) {
        Restart();
        start();
        EXPECT_THROW(Step(2), FatalError);
        EXPECT_TRUE(TakeErrors().empty());
    }
}

TEST_F(LifeCycle, LoadingASceneKeepsOnlyWhatWasMarked)
{
    SceneObject::Create("passing");
    SceneObject::Create("kept").KeepAcrossScenes();
    engine->scenes.Register("Main", [] { SceneObject::Create("board"); });
    engine->scenes.Register("Extra", [] { SceneObject::Create("panel"); });
    const auto load = engine->scenes.Load("Main");
    // Both loads are still pending here and are carried out in the same Step. This one is
    // additive, so it leaves the first scene's board in place.
    engine->scenes.Load("Extra", LoadSceneMode::Additive);
    EXPECT_FALSE(load->isDone);

    Step();
    EXPECT_TRUE(load->isDone);
    EXPECT_EQ(engine->world.Find("passing"), nullptr);
    for (const char* name : {"kept", "board", "panel"})
        EXPECT_NE(engine->world.Find(name), nullptr) << name;
}

TEST_F(LifeCycle, PreferencesCommitByFrameAndOutlastAFailingDisk)
{
    Prefs().SetInt("Coins", 5);
    Prefs().SetString("Name", "Ada");
    EXPECT_TRUE(storage.stored.empty());
    Step(3);
    EXPECT_EQ(storage.writes, 1);
    EXPECT_EQ(storage.flushes, 0);

    storage.failure = "disk full";
    Prefs().SetInt("Coins", 6);
    Prefs().DeleteKey("Name");
    Prefs().Flush();
    StepSeconds(3);
    // The disk fails throughout these seconds, but the log and the player are told just once.
    EXPECT_EQ(TakeErrors().size(), 1);
    EXPECT_EQ(window.messages.size(), 1);

    storage.failure.reset();
    // The changes and the flush asked for during the failure were kept, so a later try writes the
    // new coins, drops the deleted name and flushes.
    StepSeconds(1.1);
    EXPECT_EQ(storage.stored, (PreferenceMap{{"Coins", 6}}));
    EXPECT_EQ(storage.flushes, 1);
}

TEST_F(LifeCycle, AFlushWaitsOnlyWhenSomethingWasWrittenSinceTheLast)
{
    const auto flushesAfter = [this](auto&& change) {
        const int flushes = storage.flushes;
        change();
        Step();
        return storage.flushes - flushes;
    };
    EXPECT_EQ(flushesAfter([] { Prefs().Flush(); }), 0) << "what was loaded is on the disk";
    EXPECT_EQ(flushesAfter([] { Prefs().SetInt("Coins", 5); }), 0);
    EXPECT_EQ(flushesAfter([] { Prefs().Flush(); }), 1) << "the coins written a frame before";
    EXPECT_EQ(flushesAfter([] { Prefs().Flush(); }), 0);
    EXPECT_EQ(flushesAfter([] { Prefs().SetInt("Coins", 5); }), 0) << "unchanged";
    EXPECT_EQ(flushesAfter([] { Prefs().Flush(); }), 0);
    EXPECT_EQ(flushesAfter([] {
                  Prefs().SetInt("Coins", 6);
                  Prefs().Flush();
              }),
              1);
    EXPECT_EQ(storage.stored, (PreferenceMap{{"Coins", 6}}));
}

TEST(Signals, HandlersMayComeAndGoWhileOneIsRaised)
{
    Signal<int> signal;
    Events heard;
    Connection second;
    Connection late;
    // During signal(1) this handler removes the second before its turn, so that one is not heard,
    // and adds a late one that must wait for the next raise. Having removed itself as well, it
    // leaves signal(2) to the late one alone.
    Connection first = signal.Connect([&](int) {
        heard.emplace_back("first");
        second.Disconnect();
        late = signal.Connect([&](int) { heard.emplace_back("late"); });
        first.Disconnect();
    });
    second = signal.Connect([&](int) { heard.emplace_back("second"); });

    signal(1);
    signal(2);
    EXPECT_EQ(heard, (Events{"first", "late"}));
}

} // namespace
} // namespace qorn
