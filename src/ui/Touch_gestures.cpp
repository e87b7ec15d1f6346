#include "ui/Touch_gestures.h"

#include "engine/Engine.h"

namespace qorn {
namespace {

using Quaternion = Touch_gestures::Quaternion;

constexpr float aligned = 0.7f;    // the cosine from which two directions count as one
constexpr float leastSpread = 10;  // pixels a frame
constexpr float leastTwist = 2;    // pixels a frame
constexpr float zoomFriction = 10; // a second
constexpr float turnFriction = 5;  // a second
constexpr float wheelSpread = -60; // pixels a frame: a notch closes two fingers as briskly as a pinch does

// Slower than this, a zoom has died away.
constexpr float stillZoom = 1e-3f; // units a second

// What is left of a speed. A long frame stops it and never turns it round.
float Damping(float friction, float dt)
{
    return std::max(1 - friction * dt, 0.0f);
}

Quaternion operator*(const Quaternion& a, const Quaternion& b)
{
    return {a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z, a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
            a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x, a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w};
}

Quaternion Turn(float Quaternion::*axis, float degrees)
{
    Quaternion turn{std::cos(Radians(degrees) / 2)};
    turn.*axis = std::sin(Radians(degrees) / 2);
    return turn;
}

Quaternion Unit(const Quaternion& q)
{
    const float length = std::sqrt(q.w * q.w + q.x * q.x + q.y * q.y + q.z * q.z);
    return {q.w / length, q.x / length, q.y / length, q.z / length};
}

} // namespace

void Touch_gestures::Update()
{
    InputFrame& input = Engine::comp().input;
    const std::vector<Touch>& touches = input.touches;
    const float dt = Time().deltaTime;
    if (std::exchange(input.wheel, std::nullopt))
        Zoom(wheelSpread, dt);
    if (touches.size() == 1)
        Orbit(touches[0], dt);
    else if (touches.size() == 2)
        FollowPair(touches[0], touches[1], dt);
    else
        SpringBack(dt);
    MoveEye(dt);
}

void Touch_gestures::Orbit(const Touch& touch, float dt)
{
    if (touch.phase == TouchPhase::Moved)
        orbitSpeed += touch.deltaPosition * Vec2{1, -1} * (dt * orbitScreenToWorldRatio * (1 + distWeight));
}

void Touch_gestures::FollowPair(const Touch& first, const Touch& second, float dt)
{
    const float distance = Length(first.position - second.position);
    const float spread = distance - std::exchange(lastFingerDistance, distance);
    const bool bothMove = first.phase == TouchPhase::Moved && second.phase == TouchPhase::Moved;
    if (bothMove && Dot(Normalised(first.deltaPosition), Normalised(second.deltaPosition)) < -aligned) {
        Zoom(spread, dt);
        Twist(first, second, dt);
    }
    zoomSpeed *= Damping(zoomFriction, dt);
}

void Touch_gestures::Zoom(float spread, float dt)
{
    if (std::abs(spread) <= leastSpread)
        return;
    // Apart, the eye closes in as far as the near limit; together, it backs off as far as the far limit, and until
    // there it is a pinch.
    const bool pinch = spread < 0;
    if (pinch ? zoomDistance >= zoomFarLimit : zoomDistance <= zoomNearLimit)
        return;
    zoomSpeed += zoomScreenToWorldRatio * dt * spread * (1 + distWeight);
    if (pinch)
        Pinched(*this);
}

void Touch_gestures::Twist(const Touch& first, const Touch& second, float dt)
{
    const float firstStep = Length(first.deltaPosition);
    const float secondStep = Length(second.deltaPosition);
    if (firstStep <= leastTwist || secondStep <= leastTwist)
        return;

    const Vec2 between = Normalised(second.position - first.position);
    const float across = Dot(Normalised(first.deltaPosition), {between.y, -between.x});
    if (std::abs(across) > aligned)
        twistSpeed = std::copysign((firstStep + secondStep) / 2, -across) * dt * twistScreenToWorldRatio;
}

void Touch_gestures::SpringBack(float dt)
{
    const float overshoot = zoomDistance - std::clamp(zoomDistance, zoomNearLimit, zoomFarLimit);
    if (overshoot != 0)
        zoomSpeed += overshoot * zoomScreenToWorldRatio;
    else
        zoomSpeed *= Damping(zoomFriction, dt);
}

void Touch_gestures::MoveEye(float dt)
{
    orbitSpeed *= Damping(turnFriction, dt);
    twistSpeed *= Damping(turnFriction, dt);
    // What others see of the eye is how far away it is, since a pinch is told only short of the far limit: while
    // that changes, each frame counts. A turn dying away may end in a rest.
    if (std::abs(zoomSpeed) < stillZoom)
        zoomSpeed = 0;
    else
        Wake().StayAwake();
    zoomDistance = std::abs(zoomDistance - zoomSpeed * dt);
    orientation = Unit(orientation * Turn(&Quaternion::y, orbitSpeed.x) * Turn(&Quaternion::x, orbitSpeed.y) *
                       Turn(&Quaternion::z, twistSpeed));
    distWeight = std::clamp((zoomDistance - zoomNearLimit) / (zoomFarLimit - zoomNearLimit), 0.0f, 1.0f);
}

} // namespace qorn
