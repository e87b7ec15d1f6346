// Turns pointer events, which come at any time, into touches, which have one phase a frame. A mouse, a real finger
// and a script all pass through here, so the game cannot tell them apart. However quick a press is, the game sees
// it begin, move and end in separate frames.
#pragma once

#include "platform/Input.h"

#include <cstdint>
#include <optional>

namespace qorn {

class TouchTracker {
public:
    // Tells apart the pointers that are down together. Negative ones are the tracker's own.
    using Pointer = std::int64_t;
    static constexpr Pointer mouse = -1;

    // Positions are screen pixels from the bottom left. A pointer that is not down is ignored.
    void Press(Pointer pointer, Vec2 position);
    void Move(Pointer pointer, Vec2 position);
    void Release(Pointer pointer);
    void CancelAll();

    // Gestures that a mouse cannot make. Their fingers land outside the screen, where they can press nothing,
    // and only while no other finger is down.
    void Pinch();
    void PressThreeFingers();
    void ReleaseThreeFingers();

    // Replaces `touches` with those of the frame that begins at `now`, in seconds.
    void NextFrame(double now, std::vector<Touch>& touches);

    // Whether the next frame has no touches.
    bool IsIdle() const { return contacts.empty(); }

private:
    struct Contact {
        Pointer pointer;
        Touch touch; // as the game last saw it
        Vec2 latest;
        bool begun = false;
        std::optional<TouchPhase> ending;
    };

    struct Tap {
        Vec2 position;
        double time = 0;
        int count = 0;
    };

    Contact* FindDown(Pointer pointer);
    bool MustWait(const Contact& contact) const;
    void Begin(Contact& contact, double now);
    static void Continue(Contact& contact);
    void AdvancePinch();

    std::vector<Contact> contacts; // oldest first
    Tap lastTap;
    double lastFrameTime = 0;
    std::optional<int> pinchFrame;
};

} // namespace qorn
