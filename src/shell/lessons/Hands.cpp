/*
 * Works out where demonstrating fingers are at a given time, and draws them. A mime splits the
 * time into a second of its four-second round and the part of it gone by, and returns a pose built
 * from reaches and strokes. Hands turns the pose into a picture and a touch marker for each
 * finger. The mimes keep no state, so the same time gives the same pose and they can be called in
 * any order; Hands needs Create before Show.
 */
#include "shell/lessons/Hands.h"

#include "shell/Renderers.h"
#include "ui/Under.h"

namespace qorn {
namespace {

using Finger = Pose::Finger;

constexpr float reachSeconds = 0.2f; // for a finger to come to the glass
constexpr float reachDistance = 40;
constexpr float pauseSeconds = 0.4f; // before it sets out on a stroke

struct Beat {
    // At 5.3 seconds the number is 1 and elapsed is 0.3. The time must not be negative, or the
    // number could be too.
    explicit Beat(float seconds) : number(static_cast<int>(seconds) % 4), elapsed(seconds - std::floor(seconds)) {}

    int number;    // which second of the four
    float elapsed; // of that second
};

// Anticlockwise with y upwards: 90 degrees turns {0, 40} into {-40, 0}.
Vec2 Turned(Vec2 v, float degrees)
{
    const float sine = std::sin(Radians(degrees));
    const float cosine = std::cos(Radians(degrees));
    return {v.x * cosine - v.y * sine, v.x * sine + v.y * cosine};
}

Vec2 Between(Vec2 from, Vec2 to, float fraction)
{
    return from + (to - from) * fraction;
}

// A finger that set out for the point so many seconds ago, along its own length.
Finger Reaching(Vec2 point, float seconds, float turn = 0)
{
    // The share of the way still to go. After 0.1 seconds it is 0.5, and an upright finger is 20
    // below the point. The clamp keeps it waiting 40 away for negative times, and at the point,
    // touching, from 0.2 seconds on.
    const float left = std::clamp(1 - seconds / reachSeconds, 0.0f, 1.0f);
    return {point - Turned({0, reachDistance * left}, turn), left == 0, turn};
}

// In one second it comes down, and in the next it slides.
Finger Stroke(Beat beat, Vec2 from, Vec2 to, float turn = 0)
{
    // Even seconds are for coming down: the finger waits until 0.4, arrives at 0.6 and rests. The
    // slide in the odd second then starts from that same point.
    if (beat.number % 2 == 0)
        return Reaching(from, beat.elapsed - pauseSeconds, turn);
    return {Between(from, to, beat.elapsed), true, turn};
}

} // namespace

// The first letter is tapped in second 1 and the last in second 2; seconds 0 and 3 show no hand.
// The first letter stays marked while the finger reaches for the last.
Pose Mime::Taps(float seconds, const Word& word)
{
    const Beat beat(seconds);
    const Placement firstLetter{word.cells.start, word.cells.start};
    if (beat.number == 1) {
        const Finger finger = Reaching(word.first, beat.elapsed);
        return {.index = finger, .marked = finger.touching ? std::optional(firstLetter) : std::nullopt};
    }
    if (beat.number == 2) {
        const Finger finger = Reaching(word.last, beat.elapsed);
        return {.index = finger, .marked = finger.touching ? word.cells : firstLetter};
    }
    return {};
}

Pose Mime::Drag(float seconds, const Word& word)
{
    const Beat beat(seconds);
    if (beat.number == 0 && beat.elapsed >= pauseSeconds)
        return {.index = Stroke(beat, word.first, word.last)};
    if (beat.number == 1) {
        // Rounds to the nearest letter, so the marking keeps up with the finger. In a word of five
        // cells, 0.6 of the second gives 2.4 and so letter 2, the third. It cannot pass the last
        // letter, since elapsed stays below 1.
        const auto letter = static_cast<int>(std::lround(beat.elapsed * static_cast<float>(word.cells.Length() - 1)));
        return {.index = Stroke(beat, word.first, word.last),
                .marked = Placement{word.cells.start, word.cells.At(letter)}};
    }
    if (beat.number == 2)
        return {.index = Finger{word.last, true}, .marked = word.cells};
    return {};
}

Pose Mime::Scroll(float seconds)
{
    const Beat beat(seconds);
    // Two seconds for a stroke downwards, then two for one to the right with the finger turned on
    // its side.
    return {.index =
                beat.number < 2 ? Stroke(beat, {-100, 470}, {-100, 270}) : Stroke(beat, {-200, 340}, {0, 340}, 90)};
}

Pose Mime::Pinch(float seconds)
{
    constexpr Vec2 indexApart{130, 440};
    constexpr Vec2 indexClosed{40, 410};
    constexpr float indexTurn = 30;
    constexpr Vec2 thumbApart{-140, 370};
    constexpr Vec2 thumbClosed{-40, 395};
    constexpr float thumbTurn = -50;

    const Beat beat(seconds);
    if (beat.number % 2 == 0)
        return {Reaching(indexApart, beat.elapsed - pauseSeconds, indexTurn),
                Reaching(thumbApart, beat.elapsed - pauseSeconds, thumbTurn)};
    // The fingers close in the first 0.2 seconds and stay together for the rest of the second.
    const float closed = std::min(beat.elapsed / reachSeconds, 1.0f);
    return {Finger{Between(indexApart, indexClosed, closed), true, indexTurn},
            Finger{Between(thumbApart, thumbClosed, closed), true, thumbTurn}};
}

void Hands::Create(NuiContainer& box)
{
    const auto create = [&box](const char* id, const char* picture) {
        return Under(box, NuiPicture::Create(id, Renderers::comp().popupBlendRenderer, {}, picture, 5));
    };
    NuiPicture* indexMarker = create("indexfingertouch", "FingerTouchPoint_An.png");
    NuiPicture* thumbMarker = create("secondfingertouch", "FingerTouchPoint_An.png");
    indexfinger = {indexMarker, create("indexfinger", "FingerIndex_An.png"), {0, 150}};
    thumb = {thumbMarker, create("thumb", "FingerThumb_An.png"), {-52, 142}};
}

void Hands::Show(const Pose& pose, bool markersOnly)
{
    indexfinger.Show(pose.index, markersOnly);
    thumb.Show(pose.thumb, markersOnly);
}

void Hands::Digit::Show(const std::optional<Finger>& finger, bool markersOnly) const
{
    // With markersOnly the picture is hidden, but the marker still shows while the finger touches.
    picture->SetHidden(!finger || markersOnly);
    marker->SetHidden(!finger || !finger->touching);
    if (!finger)
        return;
    // The offset from the picture's origin to the fingertip has to turn with the picture, or the
    // tip would miss the point. An upright index finger with its tip at {0, 0} has its picture at
    // {0, -150}.
    picture->SetLocalPosition(finger->tip - Turned(tipInPicture, finger->turn));
    picture->SetLocalRotation(finger->turn);
    marker->SetLocalPosition(finger->tip);
}

} // namespace qorn
