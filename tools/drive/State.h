// What a script can see of the game. The keys come in families, each a table in a file of its own.
#pragma once

#include "drive/Driver.h"

#include <nlohmann/json.hpp>

#include <span>

namespace qorn {

using StateValue = nlohmann::ordered_json;

// Read in any scene, so what it looks at may not exist yet: the value is then null.
struct StateKey {
    std::string_view name;
    StateValue (*read)(const Driver&);
};

// A new family is declared here and listed in State.cpp.
std::span<const StateKey> GameState();
std::span<const StateKey> ControlState();
std::span<const StateKey> RunState();

StateValue ReadState(Driver& driver);
StateValue ReadState(Driver& driver, std::string_view key);

} // namespace qorn
