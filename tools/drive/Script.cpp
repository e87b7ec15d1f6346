/*
 * Runs a script line by line: the first word picks a command from the families, and the command
 * takes its arguments from the rest. Errors gain the line's number and text on their way out.
 */
#include "drive/Script.h"

#include "engine/Guard.h"

#include <sstream>

namespace qorn {
namespace {

constexpr std::array families = {
    DeviceCommands, StateCommands, ControlCommands, PanelCommands, PlayCommands, CompleteCommands, MonkeyCommands,
};

const Command& FindCommand(std::string_view name)
{
    // The first match wins, so a name used in two families would run the earlier one.
    for (const auto family : families)
        for (const Command& command : family())
            if (command.name == name)
                return command;
    throw DriveError("there is no such command");
}

void RunLine(Driver& driver, std::string_view line)
{
    Arguments arguments(line);
    if (arguments.IsEmpty())
        return;
    const Command& command = FindCommand(arguments.Word());
    if (command.needsGame) {
        driver.Start();
        if (driver.HasQuit())
            throw DriveError("the game has quit");
    }
    command.run(driver, arguments);
    // Checked only after the command has run, so its effects stand even when this throws.
    if (!arguments.IsEmpty())
        throw DriveError("\"{}\" is left over", arguments.Rest());
}

} // namespace

void RunScript(Driver& driver, std::istream& script)
{
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        try {
            RunLine(driver, line);
        } catch (const FatalError&) {
            // Handlers are tried in order, so this one must stand before the general one.
            throw; // the game's own fault, not the script's
        } catch (const std::exception& error) {
            throw DriveError("line {}: {}: {}", number, line, error.what());
        }
    }
}

void RunScript(Driver& driver, std::string_view script)
{
    std::istringstream stream{std::string(script)};
    RunScript(driver, stream);
}

} // namespace qorn
