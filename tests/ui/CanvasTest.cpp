/*
 * Checks how touches, the back key and the wheel are shared out between canvases and the game, and
 * how canvases fit screens of different shapes. Input is laid into the window for the coming
 * frame, a step passes it through the overlay, and what is left shows in CustomInput or the
 * engine's input. The dialog's buttons write letters into one string, so a test can read from it
 * which button answered and how often.
 */
#include "harness/EngineTest.h"
#include "ui/CustomInput.h"
#include "ui/canvas/CanvasDialog.h"

namespace qorn {
namespace {

using enum TouchPhase;

class CanvasTest : public EngineTest {
protected:
    CanvasTest() { StartOn({683, 1024}); }

    void StartOn(PixelSize size)
    {
        // The size is set before the restart so that the engine comes up with it; overlay and
        // input are then spawned into the new scene.
        window.size = size;
        Restart();
        Spawn<CanvasOverlay>("overlay");
        Spawn<CustomInput>("input");
    }

    bool ReachesGame(TouchPhase phase, Vec2 position)
    {
        StepTouch(phase, position);
        return CustomInput::touchCount() > 0;
    }

    Canvas& Ask(std::string text = "Sure?")
    {
        return ShowDialog("Question", std::move(text),
                          {{"yes", "Yes", [this] { answers += 'y'; }}, {"no", "No", [this] { answers += 'n'; }}});
    }

    // The place is looked up at the time of the call, and at() throws if there is no such button.
    static Vec2 Button(std::size_t index) { return PressableControls().at(index).pixel; }

    std::string answers;
};

TEST_F(CanvasTest, AModalTakesEveryFingerAndTheBackKeyUntilTheFingerLifts)
{
    Ask();
    EXPECT_FALSE(ReachesGame(Began, {5, 5}));
    window.next.backPressed = true;
    EXPECT_FALSE(ReachesGame(Moved, {6, 6}));
    EXPECT_FALSE(engine->input.backPressed);
    // The back key has answered with the last button, no. The finger that went down on the dialog
    // stays hidden from the game even as it lifts, and a new touch is needed to get through.
    EXPECT_EQ(answers, "n");

    EXPECT_FALSE(ReachesGame(Ended, {6, 6}));
    EXPECT_TRUE(ReachesGame(Began, {6, 6}));
}

TEST_F(CanvasTest, OnlyAWholePressOnTheTopCanvasClicksEvenWhileTheGamesInputIsOff)
{
    CustomInput::comp().SetEnabled(false);
    Ask();
    // Read before the second dialog covers this one, because PressableControls lists nothing while
    // that buttonless dialog is on top.
    const Vec2 yes = Button(0);
    // Three presses that must not count: lifted off the button, begun elsewhere, and cancelled
    // while on it.
    for (const auto& [from, last, to] :
         {std::tuple{yes, Ended, Vec2{5, 5}}, {Vec2{5, 5}, Ended, yes}, {yes, Canceled, yes}}) {
        StepTouch(Began, from);
        StepTouch(last, to);
    }
    Canvas& cover = ShowDialog("Wait", "", {});
    Tap(yes);
    EXPECT_TRUE(PressableControls().empty());
    EXPECT_EQ(answers, "");

    cover.Discard();
    Tap(yes);
    // The first tap has closed the dialog, so this one finds nothing and the answer stays a single
    // y.
    Tap(yes);
    EXPECT_EQ(answers, "y");
}

TEST_F(CanvasTest, ABannerTakesOnlyFingersThatGoDownOnIt)
{
    Canvas& banner = Canvas::Create("banner", Canvas::Kind::Banner);
    banner.root.Add<CanvasImage>(Vec2{0, -462}, Vec2{600, 100}, Colours::blue);
    banner.Show();

    // Measured from the middle of a screen 1024 high, pixel 50 is 50 - 512 = -462, the centre of
    // the banner's image. Where a finger goes down decides who owns it until it lifts.
    EXPECT_FALSE(ReachesGame(Began, {340, 50}));
    EXPECT_FALSE(ReachesGame(Ended, {340, 500}));
    EXPECT_TRUE(ReachesGame(Began, {340, 500}));
    EXPECT_TRUE(ReachesGame(Ended, {340, 50}));
}

// A list in the top half of the screen, with a gap beside it. The wheel turned towards the player reads further down.
TEST_F(CanvasTest, TheWheelScrollsTheListUnderItAndNeverReachesTheGameBehindAModal)
{
    Canvas& canvas = Canvas::Create("list");
    auto& list = canvas.root.Add<CanvasScrollView>(Vec2{-100, 256}, Vec2{400, 400});
    // Taller than the view's 400, so that there is something to scroll. The position stops at 0
    // and at Range() however far the wheel is turned.
    list.contentHeight = 1000;
    canvas.Show();

    const auto turn = [&](Vec2 pixel, float notches) {
        window.next.wheel = WheelTurn{pixel, notches};
        Step();
        EXPECT_FALSE(engine->input.wheel) << "the game heard of it";
        return list.scrolled;
    };
    const Vec2 overList{240, 768};
    EXPECT_GT(turn(overList, -2), 0);
    EXPECT_EQ(turn(overList, -100), list.Range());
    EXPECT_EQ(turn({640, 768}, 100), list.Range()) << "beside it";
    EXPECT_EQ(turn(overList, 100), 0);

    canvas.Hide();
    Ask();
    // Called for the check inside turn: the hidden list no longer takes the wheel, and the dialog
    // must keep it from the game.
    turn(overList, -1);
}

TEST_F(CanvasTest, ALongTextLeavesTheButtonsInReachAtAnyAspect)
{
    // 300 letters without a blank offer no place to break between words, so the text must still be
    // kept within the width, from -1 to 1.
    std::string text(300, 'W');
    for (int i = 0; i < 300; ++i)
        text += i % 40 == 0 ? "\n\ncafé " : "word ";

    for (const PixelSize size : {PixelSize{683, 1024}, {400, 1000}, {1280, 720}}) {
        StartOn(size);
        Ask(text);
        Step();
        for (const Vertex& vertex : engine->compositor.List().vertices)
            ASSERT_LE(std::abs(vertex.position.x), 1.001f);
        // The dialog has to answer at every size, which gives one n per round. The string belongs
        // to the fixture and outlasts the restarts.
        Tap(Button(1));
    }
    EXPECT_EQ(answers, "nnn");
}

// Placed for one shape and shown at another: the shade still covers the screen, the banner stands at its foot, and
// the card in the middle stays as it was.
TEST_F(CanvasTest, AResizedScreenKeepsWhatSpansItAndWhatStandsAtItsEdges)
{
    Canvas& page = Canvas::Create("page");
    const CanvasElement& shade = page.root.Add<CanvasImage>(Vec2{}, page.root.size, CanvasColours::shade);
    const CanvasElement& card = page.root.Add<CanvasImage>(Vec2{0, 40}, Vec2{500, 300}, CanvasColours::paper);
    Canvas& banner = Canvas::Create("banner", Canvas::Kind::Banner);
    // Half the strip's height above the lower edge: at a height of 1024 its centre is 50 - 512 =
    // -462 and its foot -512.
    const CanvasElement& strip =
        banner.root.Add<CanvasImage>(Vec2{0, 50 - banner.root.size.y / 2}, Vec2{600, 100}, CanvasColours::heading);

    // The last size is the first one again, so a placement that drifts with each change would
    // show.
    for (const PixelSize size : {PixelSize{1280, 800}, {540, 1170}, {683, 1024}}) {
        window.size = size;
        Step();
        const Vec2 screen = page.root.size;
        EXPECT_NEAR(screen.x / screen.y, size.AsVec2().x / size.AsVec2().y, 0.01f);
        EXPECT_EQ(shade.size, screen);
        EXPECT_EQ(shade.position, Vec2{});
        EXPECT_EQ(card.position, (Vec2{0, 40}));
        EXPECT_EQ(card.size, (Vec2{500, 300}));
        EXPECT_EQ(strip.size, (Vec2{600, 100}));
        EXPECT_FLOAT_EQ(strip.position.y - strip.size.y / 2, -banner.root.size.y / 2);
    }
}

} // namespace
} // namespace qorn
