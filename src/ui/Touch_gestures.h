// Turns drags, pinches and twists into the movement of an eye that orbits the origin, and tells of a pinch inwards.
// A turn of the mouse wheel that no list has taken is a pinch too. It reads the device's input itself, so it goes on
// while CustomInput is off. The eye is kept here, in three
// dimensions: nothing in the scene moves.
#pragma once

#include "engine/Component.h"
#include "engine/Single.h"
#include "platform/Input.h"

namespace qorn {

class Touch_gestures : public Component, public Single<Touch_gestures> {
public:
    struct Quaternion {
        float w = 1;
        float x = 0;
        float y = 0;
        float z = 0;
    };

    float zoomNearLimit = 5;
    float zoomFarLimit = 12;
    float zoomScreenToWorldRatio = 3;
    float orbitScreenToWorldRatio = 1;
    float twistScreenToWorldRatio = 5;

    // In each frame in which two fingers close on each other, however far out the eye already is.
    Signal<Touch_gestures&> Pinched;

    // The eye looks at the origin along its own z axis, from this far away.
    Quaternion orientation;
    float zoomDistance = 0;

protected:
    void Update() override;

private:
    void Orbit(const Touch& touch, float dt);
    void FollowPair(const Touch& first, const Touch& second, float dt);
    void Zoom(float spread, float dt);
    void Twist(const Touch& first, const Touch& second, float dt);
    void SpringBack(float dt);
    void MoveEye(float dt);

    Vec2 orbitSpeed;      // degrees a frame
    float twistSpeed = 0; // degrees a frame
    float zoomSpeed = 0;  // units a second, towards the origin
    float distWeight = 0; // where the eye is between the limits, from 0 to 1
    float lastFingerDistance = 0;
};

} // namespace qorn
