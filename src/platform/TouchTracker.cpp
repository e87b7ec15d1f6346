/*
 * Turns pointer events, which may come at any time, into one list of touches per frame. `Press`,
 * `Move` and `Release` only record what happened on a contact; `NextFrame` then moves each contact
 * on by a single phase, so a press and release between two frames still show as Began and then
 * Ended. The pinch and three finger gestures go through the same contacts, under pointer numbers
 * of their own.
 */
#include "platform/TouchTracker.h"

namespace qorn {
namespace {

constexpr float jitterPixels = 2;
constexpr double repeatTapSeconds = 0.4;
constexpr float repeatTapPixels = 20;

constexpr TouchTracker::Pointer gestureFingers[] = {-2, -3, -4};
constexpr Vec2 gestureCentre{-1000, -1000};
constexpr Vec2 fingerSpread{100, 0};
constexpr Vec2 pinchStride{30, 0};
constexpr int pinchStrides = 2;

bool IsOver(TouchPhase phase)
{
    return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}

} // namespace

void TouchTracker::Press(Pointer pointer, Vec2 position)
{
    if (!FindDown(pointer))
        contacts.push_back({.pointer = pointer, .touch = {.position = position}, .latest = position});
}

void TouchTracker::Move(Pointer pointer, Vec2 position)
{
    if (Contact* contact = FindDown(pointer))
        contact->latest = position;
}

void TouchTracker::Release(Pointer pointer)
{
    if (Contact* contact = FindDown(pointer))
        contact->ending = TouchPhase::Ended;
}

void TouchTracker::CancelAll()
{
    // Contacts not yet reported as begun vanish without a trace, so no touch is cancelled that was
    // never seen to begin.
    std::erase_if(contacts, [](const Contact& contact) { return !contact.begun; });
    for (Contact& contact : contacts) {
        contact.ending = TouchPhase::Canceled;
        // Without travel, `Continue` reports Canceled in the next frame instead of a move first.
        contact.latest = contact.touch.position;
    }
    pinchFrame.reset();
}

void TouchTracker::Pinch()
{
    if (!IsIdle())
        return;
    Press(gestureFingers[0], gestureCentre - fingerSpread);
    Press(gestureFingers[1], gestureCentre + fingerSpread);
    pinchFrame = 0;
}

void TouchTracker::PressThreeFingers()
{
    if (!IsIdle())
        return;
    Press(gestureFingers[0], gestureCentre - fingerSpread);
    Press(gestureFingers[1], gestureCentre + fingerSpread);
    Press(gestureFingers[2], gestureCentre);
}

void TouchTracker::ReleaseThreeFingers()
{
    for (const Pointer finger : gestureFingers)
        Release(finger);
}

void TouchTracker::NextFrame(double now, std::vector<Touch>& touches)
{
    AdvancePinch();
    touches.clear();
    for (Contact& contact : contacts) {
        if (contact.begun)
            Continue(contact);
        else if (MustWait(contact))
            continue;
        else
            Begin(contact, now);
        contact.touch.deltaTime = static_cast<float>(now - lastFrameTime);
        touches.push_back(contact.touch);
    }
    // Only now, after the last phase has been handed out; this also lets a waiting contact of the
    // same pointer begin in the next frame.
    std::erase_if(contacts, [](const Contact& contact) { return IsOver(contact.touch.phase); });
    lastFrameTime = now;
}

TouchTracker::Contact* TouchTracker::FindDown(Pointer pointer)
{
    const auto found = std::ranges::find_if(
        contacts, [pointer](const Contact& contact) { return contact.pointer == pointer && !contact.ending; });
    return found == contacts.end() ? nullptr : &*found;
}

// Two quick clicks follow one another; they are not two fingers.
bool TouchTracker::MustWait(const Contact& contact) const
{
    // Contacts are kept in order of pressing, so one must wait while an earlier contact of its
    // pointer is still in the list.
    return &*std::ranges::find(contacts, contact.pointer, &Contact::pointer) != &contact;
}

void TouchTracker::Begin(Contact& contact, double now)
{
    Touch& touch = contact.touch;
    const auto hasSameId = [&touch](const Contact& other) {
        return other.begun && other.touch.fingerId == touch.fingerId;
    };
    // Takes the lowest free number: with 0 and 2 in use, it gets 1. `begun` is set further down,
    // so the contact does not clash with itself.
    while (std::ranges::any_of(contacts, hasSameId))
        ++touch.fingerId;

    const bool repeated =
        now - lastTap.time <= repeatTapSeconds && Length(touch.position - lastTap.position) <= repeatTapPixels;
    touch.tapCount = repeated ? lastTap.count + 1 : 1;
    lastTap = {touch.position, now, touch.tapCount};
    contact.begun = true;
}

void TouchTracker::Continue(Contact& contact)
{
    Touch& touch = contact.touch;
    const Vec2 travel = contact.latest - touch.position;
    // Travel comes before ending: a finger released 10 pixels on is Moved in this frame and Ended
    // in the next. Smaller travel leaves `position` as it was, so a slow drift adds up until it
    // passes the limit.
    if (std::max(std::abs(travel.x), std::abs(travel.y)) > jitterPixels) {
        touch.phase = TouchPhase::Moved;
        touch.position = contact.latest;
        touch.deltaPosition = travel;
    } else {
        touch.phase = contact.ending.value_or(TouchPhase::Stationary);
        touch.deltaPosition = {};
    }
}

void TouchTracker::AdvancePinch()
{
    if (!pinchFrame)
        return;
    const int frame = (*pinchFrame)++;
    // Frames 0, 1 and 2 put each finger 100, 70 and 40 pixels from the centre; frame 3 cancels
    // them.
    if (frame > pinchStrides) {
        CancelAll();
        return;
    }
    const Vec2 spread = fingerSpread - pinchStride * static_cast<float>(frame);
    Move(gestureFingers[0], gestureCentre - spread);
    Move(gestureFingers[1], gestureCentre + spread);
}

} // namespace qorn
