/*
 * Finds controls on the screen by id and taps them, for the press command and for other drive
 * code, and reports the texts and ids in view as script state. The lookup and both state values
 * first ask whether the control panel is open; if it is, they use its items in place of the game's
 * own controls and texts.
 */
#include "drive/Controls.h"

#include "drive/Script.h"
#include "drive/State.h"
#include "support/panel/ControlPanel.h"
#include "ui/Inspection.h"

namespace qorn {
namespace {

// While it is open, the control panel covers all else.
const Common::Support::ControlPanel* OpenPanel()
{
    const auto* panel = Common::Support::ControlPanel::instance();
    return panel && panel->visible() ? panel : nullptr;
}

std::vector<PressableControl> ReachableControls()
{
    if (!OpenPanel())
        return PressableControls();
    std::vector<PressableControl> controls;
    // Items that cannot be pressed are left out; the others go by their text as id.
    for (const auto& item : OpenPanel()->Items())
        if (item.pressable)
            controls.push_back({item.text, item.pixel});
    return controls;
}

StateValue Texts(const Driver&)
{
    StateValue texts = StateValue::array();
    if (OpenPanel()) {
        for (const auto& item : OpenPanel()->Items())
            texts.push_back(item.text);
        return texts;
    }
    for (const VisibleText& visible : VisibleTexts())
        texts.push_back(visible.text);
    return texts;
}

StateValue ControlIds(const Driver&)
{
    StateValue ids = StateValue::array();
    for (const PressableControl& control : ReachableControls())
        ids.push_back(control.id);
    return ids;
}

// ID, or ID#N.
void Press(Driver& driver, Arguments& arguments)
{
    const std::string_view target = arguments.Rest();
    // The last # splits the target: `row#2` means the second control with the id row, and without
    // a # the first is meant. `row#` throws, because the number is missing.
    const std::size_t mark = target.rfind('#');
    PressControl(driver, target.substr(0, mark),
                 mark == target.npos ? 1 : Arguments(target.substr(mark + 1)).Integer());
}

constexpr Command commands[] = {{"press", Press}};
constexpr StateKey keys[] = {{"texts", Texts}, {"controls", ControlIds}};

} // namespace

std::optional<Vec2> FindControl(std::string_view id, int nth)
{
    // `nth` counts from 1 and drops only on a matching id, so 2 passes over the first match and
    // takes the next.
    for (const PressableControl& control : ReachableControls())
        if (control.id == id && --nth == 0)
            return control.pixel;
    return std::nullopt;
}

// For a control that may be absent: the caller learns of it from the result, where PressControl
// would throw.
bool PressIfThere(Driver& driver, std::string_view id)
{
    const std::optional<Vec2> position = FindControl(id);
    if (position)
        driver.Tap(*position);
    return position.has_value();
}

void PressControl(Driver& driver, std::string_view id, int nth)
{
    const std::optional<Vec2> position = FindControl(id, nth);
    if (!position)
        throw DriveError("\"{}\" cannot be pressed; these can: {}", id, ControlIds(driver).dump());
    driver.Tap(*position);
}

std::span<const Command> ControlCommands()
{
    return commands;
}

std::span<const StateKey> ControlState()
{
    return keys;
}

} // namespace qorn
