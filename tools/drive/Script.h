// The script language: one command a line. Commands come in families, each a table in a file of its own.
#pragma once

#include "drive/Arguments.h"
#include "drive/Driver.h"

#include <span>

namespace qorn {

struct Command {
    std::string_view name;
    void (*run)(Driver&, Arguments&);
    bool needsGame = true; // it is started first, and must not have quit
};

// A new family is declared here and listed in Script.cpp.
std::span<const Command> DeviceCommands();
std::span<const Command> StateCommands();
std::span<const Command> ControlCommands();
std::span<const Command> PanelCommands();
std::span<const Command> PlayCommands();
std::span<const Command> CompleteCommands();
std::span<const Command> MonkeyCommands();

// Stops at the first command that cannot be done, with a DriveError that gives its line.
void RunScript(Driver& driver, std::istream& script);
void RunScript(Driver& driver, std::string_view script);

} // namespace qorn
