/*
 * Turns the frame's raw touches and wheel into a snapshot in screen-relative units, which static
 * readers hand out. Update rebuilds it from the engine's input, and the readers reach it through
 * the single instance, giving an empty result when there is none.
 */
#include "ui/CustomInput.h"

#include "engine/Engine.h"

namespace qorn {

std::string CustomTouch::ToString() const
{
    // Indexed by the value of TouchPhase, so the names must keep the order of that enum.
    constexpr std::array phases{"Began", "Moved", "Stationary", "Ended", "Canceled"};
    return fmt::format("[CustomTouch] fingerId={}, position=({:.4f}, {:.4f}), deltaPosition=({:.4f}, {:.4f}), "
                       "deltaTime={:.2f}, tapCount={}, phase={}",
                       fingerId, position.x, position.y, deltaPosition.x, deltaPosition.y, deltaTime, tapCount,
                       phases[static_cast<std::size_t>(phase)]);
}

std::span<const CustomTouch> CustomInput::touches()
{
    const CustomInput* input = instance();
    return input ? std::span(input->snapshot).first(input->count) : std::span<const CustomTouch>{};
}

Vec2 CustomInput::ConvertPosition(Vec2 position)
{
    // On a screen 800 pixels wide, x 600 gives (0.75 - 0.5) * 2 = 0.5.
    return (position / ScreenSize().AsVec2() - Vec2{0.5f, 0.5f}) * 2;
}

CustomTouch CustomInput::ConvertTouch(const Touch& source)
{
    // A movement is scaled like a position but not shifted by the half: 80 pixels of 800 give 0.2.
    return {.fingerId = source.fingerId,
            .position = ConvertPosition(source.position),
            .deltaPosition = source.deltaPosition / ScreenSize().AsVec2() * 2,
            .deltaTime = source.deltaTime,
            .tapCount = source.tapCount,
            .phase = source.phase};
}

std::optional<CustomWheel> CustomInput::wheel()
{
    const CustomInput* input = instance();
    return input ? input->wheelTurn : std::nullopt;
}

// Clears the engine's input as well as the snapshot, so that nothing reading either one later in
// the frame acts on the same turn.
void CustomInput::TakeWheel()
{
    if (CustomInput* input = instance())
        input->wheelTurn.reset();
    Engine::comp().input.wheel.reset();
}

void CustomInput::Update()
{
    const InputFrame& input = Engine::comp().input;
    snapshot.clear();
    for (const Touch& touch : input.touches)
        snapshot.push_back(ConvertTouch(touch));
    count = snapshot.size();
    wheelTurn.reset();
    if (input.wheel)
        wheelTurn = CustomWheel{ConvertPosition(input.wheel->position), input.wheel->notches};
}

} // namespace qorn
