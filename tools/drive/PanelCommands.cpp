// Commands for the developer's control panel. While it is open, `press` takes its captions, with a space for each
// line break, and the names of its fields.
#include "drive/Controls.h"
#include "drive/Script.h"
#include "support/panel/ControlPanel.h"

namespace qorn {
namespace {

using Common::Support::ControlPanel;
using Common::Support::GuiItem;

constexpr int framesToType = 6;

void OpenPage(Driver& driver, std::string_view name)
{
    if (FindControl("BACK"))
        PressControl(driver, "BACK");
    for (const GuiItem& item : ControlPanel::comp().Items())
        if (item.text.starts_with(fmt::format("{} <", name)))
            return driver.Tap(item.pixel);
    throw DriveError("the panel has no such page");
}

// Three fingers, and then the page of that name if one is given.
void Panel(Driver& driver, Arguments& arguments)
{
    driver.fingers.PressThreeFingers();
    driver.Step();
    driver.fingers.ReleaseThreeFingers();
    driver.Step(2);
    if (!ControlPanel::instance() || !ControlPanel::comp().visible())
        throw DriveError("the panel did not open; it needs --developer, and the game's main scene");
    if (!arguments.IsEmpty())
        OpenPage(driver, arguments.Rest());
}

// Replaces the text of a field.
void Type(Driver& driver, Arguments& arguments)
{
    PressControl(driver, arguments.Word());
    driver.window.next.keystrokes = {EditKey::SelectAll, EditKey::Backspace};
    if (!arguments.IsEmpty())
        driver.window.next.keystrokes.emplace_back(std::string(arguments.Rest()));
    driver.Step(framesToType);
}

constexpr Command commands[] = {{"panel", Panel}, {"type", Type}};

} // namespace

std::span<const Command> PanelCommands()
{
    return commands;
}

} // namespace qorn
