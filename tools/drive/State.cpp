/*
 * Gathers the game's state from families of keys, as one JSON object or one value by name, and
 * offers it to scripts to print or to compare. Both forms of ReadState start the game themselves.
 */
#include "drive/State.h"

#include "drive/Script.h"

#include <ostream>

namespace qorn {
namespace {

constexpr std::array families = {
    GameState,
    ControlState,
    RunState,
};

constexpr StateKey runKeys[] = {
    {"running", [](const Driver& driver) -> StateValue { return !driver.HasQuit(); }},
    {"messages", [](const Driver& driver) -> StateValue { return driver.window.messages; }},
    {"errors", [](const Driver& driver) -> StateValue { return driver.errors.size(); }},
};

std::string OneLine(const StateValue& value)
{
    // Without indentation the dump stays on one line. Bytes that are not valid UTF-8 are replaced,
    // where the default would throw.
    return value.dump(-1, ' ', false, StateValue::error_handler_t::replace);
}

void PrintState(Driver& driver, Arguments&)
{
    driver.output << OneLine(ReadState(driver)) << '\n' << std::flush;
}

void Expect(Driver& driver, Arguments& arguments)
{
    const StateValue actual = ReadState(driver, arguments.Word());
    // Parsing is told not to throw, so bad JSON comes back as a discarded value and gets the
    // clearer message below.
    const StateValue expected = StateValue::parse(arguments.Rest(), nullptr, false);
    if (expected.is_discarded())
        throw DriveError("the value is not JSON; a text needs double quotes");
    // Numbers compare by value across integer and floating types, so 2 matches 2.0.
    if (actual != expected)
        throw DriveError("it is {}", OneLine(actual));
}

// Neither needs the game to be still running, so a script can check after a quit that "running" is
// false.
constexpr Command commands[] = {
    {.name = "state", .run = PrintState, .needsGame = false},
    {.name = "expect", .run = Expect, .needsGame = false},
};

} // namespace

std::span<const StateKey> RunState()
{
    return runKeys;
}

std::span<const Command> StateCommands()
{
    return commands;
}

StateValue ReadState(Driver& driver)
{
    driver.Start();
    StateValue state;
    // The keys keep this order in the output. Names must differ between families: here a later one
    // would overwrite an earlier, while the lookup by name returns the first.
    for (const auto family : families)
        for (const StateKey& key : family())
            state[std::string(key.name)] = key.read(driver);
    return state;
}

StateValue ReadState(Driver& driver, std::string_view name)
{
    driver.Start();
    for (const auto family : families)
        for (const StateKey& key : family())
            if (key.name == name)
                return key.read(driver);
    throw DriveError("the state has no key \"{}\"", name);
}

} // namespace qorn
