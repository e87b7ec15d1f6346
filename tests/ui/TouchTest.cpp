/*
 * Drives buttons, touch areas, a slider and pinch gestures with scripted fingers, and compares
 * what they report, word for word and in order. Note ties an event to a word, and the words pile
 * up in one string that all the controls of a test share. Heard hands that string over and leaves
 * it empty, so a check covers just what came since the last one. A press lives on between steps:
 * one Finger call begins it and later ones move and end it.
 */
#include "UiTest.h"
#include "ui/Inspection.h"
#include "ui/NuiTextButton.h"
#include "ui/Touch_gestures.h"

namespace qorn {
namespace {

class Touches : public UiTest {
protected:
    template <typename Event>
    void Note(Event& event, const std::string& word)
    {
        // The lambda takes whatever arguments the event passes and drops them, so one Note serves
        // events of differing signatures.
        event.Connect([this, word](auto&&...) { heard += word + ' '; }).Detach();
    }

    template <typename Control>
    Control& Watch(Control& control)
    {
        Note(control.onTouchBegan, "began");
        Note(control.onTouchEnded, "click");
        Note(control.onTouchAborted, "aborted");
        Note(control.onTouchCanceled, "cancelled");
        return control;
    }

    // The up picture is 100 by 40 and the down one 120 by 60, so a width tells which of them is
    // shown.
    NuiButton& Button() { return Watch(NuiButton::Create("button", *pictures, {}, "up", "down", 0)); }
    std::string Heard() { return std::exchange(heard, {}); }

    std::string heard;
};

TEST_F(Touches, AButtonFollowsOneFinger)
{
    NuiButton& button = Button();
    Note(button.onTouchActive, "held");
    button.SetDownTouchOffset(Nui::TouchOffset(40));
    // The up picture spans -50 to 50: a press at -50 begins, one at 50 does not. A held finger may
    // stray to 90 but not to 100, and once let go it is not taken up again on coming back to 0. A
    // release still clicks at 300, far outside. A second Began cancels the press and starts no
    // other.
    const std::pair<std::vector<std::pair<TouchPhase, float>>, const char*> cases[] = {
        {{{Began, 0}, {Stationary, 0}, {Moved, 90}, {Ended, 90}}, "began held held click "},
        {{{Began, 0}, {Moved, 100}, {Moved, 0}, {Ended, 0}}, "began aborted "},
        {{{Began, 50}, {Moved, 0}, {Ended, 0}}, ""},
        {{{Began, -50}, {Ended, 300}}, "began click "},
        {{{Began, 0}, {Canceled, 0}}, "began cancelled "},
        {{{Began, 0}, {Began, 300}, {Ended, 300}}, "began cancelled "},
    };
    for (const auto& [moves, expected] : cases) {
        for (const auto& [phase, x] : moves)
            Finger(phase, {x, 0});
        EXPECT_EQ(Heard(), expected);
        EXPECT_FALSE(button.IsDown());
    }
}

TEST_F(Touches, AButtonShowsItsLook)
{
    NuiButton& button = Button();
    button.SetDownColour(Colours::grey);
    button.SetLockedColour(Colours::red);
    const SPRITE& quad = *button.sprites()[0];

    Finger(Began, {});
    EXPECT_EQ(quad.colour(), Colours::grey);
    EXPECT_EQ(quad.GetRect().width, 120);

    // Locked under a held finger, the button goes back to its up picture by the next step, in the
    // locked colour.
    button.SetLocked(true);
    Finger(Stationary, {});
    EXPECT_EQ(quad.colour(), Colours::red);
    EXPECT_EQ(quad.GetRect().width, 100);
}

TEST_F(Touches, AMultiButtonIsPressedWhereItsChosenSetIsDrawn)
{
    atlas->x2 = true; // which it takes no notice of
    NuiMultiButton& button =
        Watch(NuiMultiButton::Create("multi", *pictures, {}, {{"thumb", "thumb", "thumb"}, {"up", "down", "up"}}, 0));
    // The thumb of the first set reaches 20 from the middle, so a tap at 45 misses it. The up
    // picture of the second set reaches 50 and is hit there.
    Tap(middle + Vec2{45, 0});
    EXPECT_EQ(Heard(), "");

    button.SetIndex(1);
    Finger(Began, {45, 0});
    EXPECT_EQ(button.DrawnRect(), (Rect{-60, -30, 120, 60}));
    Finger(Ended, {45, 0});
    EXPECT_EQ(Heard(), "began click ");
}

TEST_F(Touches, ABoxIsOutlinedInPixelsFromTheTopLeft)
{
    // Half the view's height is now 256 units, so a unit is 2 pixels. The box's top is at 56 + 150
    // = 206, which is 50 units below the view's top, hence 100 pixels down.
    camera->camera.orthographicSize = 256;
    EXPECT_EQ(TouchBoxHelper::GUIBoxRectFromTouchBoxRect({-256, 56, 100, 150}, camera->camera),
              (Rect{0, 100, 200, 300}));
}

TEST_F(Touches, AnInterruptedPressNeverClicks)
{
    NuiButton& button = Button();
    // Each is switched on in mid-press and off again before the finger lifts. The last one stops
    // the input as a whole, not the button.
    const std::function<void(bool)> interruptions[] = {
        [&](bool on) { button.SetHidden(on); },
        [&](bool on) { button.SetDisabled(on); },
        [&](bool on) { button.SetLocked(on); },
        [&](bool on) { CustomInput::comp().SetEnabled(!on); },
    };
    for (const auto& interrupt : interruptions) {
        Finger(Began, {});
        interrupt(true);
        Finger(Stationary, {});
        EXPECT_FALSE(button.IsDown());
        EXPECT_TRUE(PressableControls().empty());
        interrupt(false);
        Finger(Ended, {});
        // An interruption may be reported as a cancel or pass in silence; what counts is that no
        // click follows.
        EXPECT_THAT(Heard(), testing::AnyOf("began ", "began cancelled "));
    }

    Finger(Began, {});
    // A step with no touch at all, not even an Ended one, cancels the press, and the late Ended
    // then adds nothing.
    Step();
    EXPECT_FALSE(button.IsDown()) << "the finger vanished";
    Finger(Ended, {});
    EXPECT_EQ(Heard(), "began cancelled ");
}

TEST_F(Touches, ASecondFingerCountsOnlyWithMultiTouch)
{
    NuiButton& button = Button();
    for (const bool multiTouch : {false, true}) {
        button.multiTouch = multiTouch;
        for (const TouchPhase phase : {Began, Ended}) {
            // Finger 0 rests in the corner of the screen, off the button, so that the press is
            // made by a second finger.
            window.next.touches = {{0, Stationary, {}}, {1, phase, middle}};
            Step();
        }
        EXPECT_EQ(Heard(), multiTouch ? "began click " : "");
    }
}

TEST_F(Touches, AnAreaIsHitWhereAScrolledInsetCameraShowsIt)
{
    NuiCamera& inset = NuiCamera::Create("inset", 256, {0, 0.375f, 1, 0.5f});
    auto& renderer = NuiControlRenderer::Create("inset", DrawLayer::GridBars, inset, atlas, &camera->camera);
    NuiTouchArea& area = Watch(NuiTouchArea::Create("area", renderer, {}, {20, 20}));
    Note(area.onTouchMoved, "moved");
    Note(area.onTouchNotMoved, "still");
    Step();
    inset.Object().localPosition = {100, 50};
    Step();

    // The inset covers pixels 384 to 896 upwards, so its centre is 128 above the screen's, at one
    // pixel to a unit. Scrolled by (100, 50), it shows the area at -100 across and 128 - 50 = 78
    // up.
    const Vec2 drawnAt = PressableControls().at(0).pixel;
    EXPECT_EQ(drawnAt, middle + Vec2(-100, 78));
    for (const TouchPhase phase : {Began, Moved, Stationary, Ended})
        StepTouch(phase, drawnAt);
    EXPECT_EQ(Heard(), "began moved still click ");
}

TEST_F(Touches, ATouchAreaMovedUnderAHeldFingerJudgesItWhereItNowIs)
{
    NuiTouchArea& area = Watch(NuiTouchArea::Create("area", *pictures, {}, {100, 100}));
    Note(area.onTouchMoved, "moved");
    Note(area.onTouchNotMoved, "still");

    // Moved out from under the finger: resting, the finger stays held; moving within where the area was, it is let go.
    Finger(Began, {});
    area.SetLocalPosition({300, 0});
    // The area now spans 250 to 350. Resting outside it keeps the hold but is not reported as
    // "still".
    Finger(Stationary, {});
    EXPECT_TRUE(area.HoldsFinger());
    Finger(Moved, {10, 0});
    EXPECT_FALSE(area.HoldsFinger());
    Finger(Ended, {10, 0});
    EXPECT_EQ(Heard(), "began aborted ");

    // Moved along with the finger, it keeps it to the end.
    Finger(Began, {300, 0});
    area.SetLocalPosition({400, 0});
    Finger(Moved, {400, 0});
    Finger(Stationary, {400, 0});
    Finger(Ended, {400, 0});
    EXPECT_EQ(Heard(), "began moved still click ");
}

TEST_F(Touches, ATextButtonIsPressedOnItsLetters)
{
    auto& button = Watch(NuiTextButton::Create("link", *glyphs, {0, 10}, "", 1, {Colours::red, Colours::grey}, 0));
    // With no text there are no letters to hit.
    Tap(middle);
    EXPECT_EQ(Heard(), "");

    button.SetText("BB");
    Finger(Began, {});
    EXPECT_EQ(button.sprites()[0]->colour(), Colours::grey);
    Finger(Canceled, {});
    EXPECT_EQ(button.sprites()[0]->colour(), Colours::red);
}

TEST_F(Touches, ASliderIsDraggedByItsThumb)
{
    for (const Vec2 axis : {Vec2{1, 0}, Vec2{0, 1}}) {
        const auto orientation = axis.x > 0 ? Nui::Orientation::Horizontal : Nui::Orientation::Vertical;
        // The thumb is 40 long on a track of 200, so its centre travels 160, from -80 to 80, and
        // starts in the middle at 0.5.
        NuiSlider& slider = NuiSlider::Create("slider", *pictures, {}, orientation, 200, "thumb", 0);
        Note(slider.onValueChanged, "changed");

        Finger(Began, axis * 60);
        Finger(Moved, axis * 70);
        Finger(Ended, axis * 70);
        EXPECT_EQ(slider.currentValue(), 0.5f) << "pressed beside the thumb";

        // Gripped 10 off its centre, the thumb keeps that distance: at 50 its centre is at 40, and
        // 0.5 + 40 / 160 = 0.75. A value set during the drag is not taken.
        Finger(Began, axis * 10);
        Finger(Moved, axis * 50);
        slider.SetCurrentValue(0);
        EXPECT_EQ(slider.currentValue(), 0.75f);
        // Both moves would carry the centre past 80, to 85 and 89. It stops at 80, and the second
        // move changes nothing, so it is not reported.
        Finger(Moved, axis * 95);
        Finger(Moved, axis * 99);
        EXPECT_EQ(slider.currentValue(), 1);
        EXPECT_EQ(PressableControls().at(0).pixel, middle + axis * 80);

        Finger(Canceled, axis * 99);
        slider.SetCurrentValue(0);
        // Heard for 0.75, for 1, and for the 0 that is taken once the finger is gone.
        EXPECT_EQ(Heard(), "changed changed changed ");
        // Hidden, or it would lie under the next slider's finger and among the pressable controls.
        slider.SetHidden(true);
    }
}

TEST_F(Touches, APinchInwardsIsReportedWithinTheFarLimit)
{
    Touch_gestures& gestures = Spawn<Touch_gestures>("gestures");
    Note(gestures.Pinched, "pinched");
    const auto gesture = [this](float inwards, TouchPhase otherFinger) {
        const Vec2 step{inwards, 0};
        // Both fingers are put down afresh, 600 apart, so one gesture does not run on from the
        // last.
        window.next.touches = {{0, Began, {200, 500}}, {1, Began, {800, 500}}};
        Step();
        window.next.touches = {{0, Moved, Vec2{200, 500} + step, step}, {1, otherFinger, Vec2{800, 500} - step, -step}};
        Step();
        return Heard();
    };
    // Spreading, a pinch of 4 and a pinch with one finger resting all go unreported.
    EXPECT_EQ(gesture(-50, Moved), "");
    EXPECT_EQ(gesture(4, Moved), "");
    EXPECT_EQ(gesture(50, Stationary), "");

    // Pinches back to back, with no rest between, push the distance out past the far limit, and then go unheard.
    int heard = 0;
    // This count hides the fixture's string of the same name, which Heard still reads. The bound
    // of 200 ends the loop should the limit never be reached.
    while (heard < 200 && gesture(100, Moved) == "pinched ")
        ++heard;
    EXPECT_GT(heard, 1);
    EXPECT_GE(gestures.zoomDistance, gestures.zoomFarLimit);
    EXPECT_EQ(gesture(100, Moved), "");

    // Left alone, it springs back within the limit, and is heard again.
    window.next.touches = {};
    Step(120);
    EXPECT_LT(gestures.zoomDistance, gestures.zoomFarLimit);
    EXPECT_EQ(gesture(100, Moved), "pinched ");
}

} // namespace
} // namespace qorn
