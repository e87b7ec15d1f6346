// The frame's touches and wheel as the controls see them. The scene has one CustomInput; while it is switched off
// (`CustomInput::comp().SetEnabled(false)`) the snapshot is empty and no control hears of any finger.
#pragma once

#include "engine/Component.h"
#include "engine/Single.h"
#include "platform/Input.h"

#include <span>
#include <string>

namespace qorn {

// Positions run from -1 at the screen's left and bottom to 1 at its right and top.
struct CustomTouch {
    int fingerId = 0;
    Vec2 position;
    Vec2 deltaPosition;
    float deltaTime = 0;
    int tapCount = 0;
    TouchPhase phase = TouchPhase::Began;

    std::string ToString() const;
};

struct CustomWheel {
    Vec2 position; // as a touch's
    float notches = 0;
};

class CustomInput : public Component, public Single<CustomInput> {
public:
    CustomInput() : Component(Stage::TouchSnapshot) {}

    static std::span<const CustomTouch> touches();
    static int touchCount() { return static_cast<int>(touches().size()); }
    static CustomTouch GetTouch(int index) { return touches()[index]; }

    // Until a control takes it. What no control takes is left to the board, as a pinch.
    static std::optional<CustomWheel> wheel();
    static void TakeWheel();

    // From pixels, counted from the bottom left.
    static Vec2 ConvertPosition(Vec2 position);
    static CustomTouch ConvertTouch(const Touch& source);

protected:
    void Update() override;
    void OnDisable() override
    {
        count = 0;
        wheelTurn.reset();
    }

private:
    // A handler may switch input off in the middle of a scan, so that leaves the records themselves alone.
    std::vector<CustomTouch> snapshot;
    std::size_t count = 0;
    std::optional<CustomWheel> wheelTurn;
};

} // namespace qorn
