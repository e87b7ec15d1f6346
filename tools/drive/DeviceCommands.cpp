// Commands that know nothing of the game: time, raw input, the screen, stopping and starting.
#include "drive/Script.h"

#include <iomanip>
#include <sstream>

namespace qorn {
namespace {

void SetClock(Driver& driver, Arguments& arguments)
{
    // The fields of std::tm need shifting: tm_year counts from 1900 and tm_mon from 0, so
    // 2027-03-01 is read as 127 and 2.
    std::istringstream text{std::string(arguments.Word())};
    std::tm read{.tm_sec = -1}; // a text that ends early is not a failure of the stream
    text >> std::get_time(&read, "%Y-%m-%dT%H:%M:%S");
    const DateTime time{read.tm_year + 1900, read.tm_mon + 1, read.tm_mday, read.tm_hour, read.tm_min, read.tm_sec};
    // peek() refuses anything left over after the seconds. The trip to LocalTime and back catches
    // a day its month does not have, such as 30 February, because the day that comes back is
    // another one.
    if (!text || text.peek() != EOF || time.second < 0 || DateTime::From(time.ToLocalTime()).day != time.day)
        throw DriveError("expected a time such as 2027-03-01T09:00:00");
    driver.clock.SetNow(time.ToLocalTime());
}

void SetSize(Driver& driver, Arguments& arguments)
{
    const std::optional<PixelSize> size = ParseSize(arguments.Word());
    if (!size)
        throw DriveError("expected a size such as 600x900");
    driver.Resize(*size);
}

void Drag(Driver& driver, Arguments& arguments)
{
    // The first point is read in a statement of its own because C++ leaves open in which order the
    // arguments of one call are evaluated, and the script's start and end could change places.
    const Vec2 from = driver.FlipY(arguments.Point());
    driver.Drag(from, driver.FlipY(arguments.Point()));
}

void Hold(Driver& driver, Arguments& arguments)
{
    const Vec2 position = driver.FlipY(arguments.Point());
    driver.Hold(position, arguments.Seconds());
}

// Whole notches, away from the player positive.
void Wheel(Driver& driver, Arguments& arguments)
{
    const Vec2 position = driver.FlipY(arguments.Point());
    driver.Wheel(position, static_cast<float>(arguments.Integer()));
}

// The three with needsGame = false also work with no session: SetClock touches only the clock,
// Resize keeps the size for the next start, and Restart stops nothing before it starts.
constexpr Command commands[] = {
    {"wait", [](Driver& driver, Arguments& arguments) { driver.Wait(arguments.Seconds()); }},
    {"tap", [](Driver& driver, Arguments& arguments) { driver.Tap(driver.FlipY(arguments.Point())); }},
    {"drag", Drag},
    {"hold", Hold},
    {"pinch", [](Driver& driver, Arguments&) { driver.Pinch(); }},
    {"wheel", Wheel},
    {"back", [](Driver& driver, Arguments&) { driver.Back(); }},
    {"shot", [](Driver& driver, Arguments& arguments) { driver.Screenshot(arguments.Rest()); }},
    {.name = "clock", .run = SetClock, .needsGame = false},
    {.name = "size", .run = SetSize, .needsGame = false},
    {.name = "restart", .run = [](Driver& driver, Arguments&) { driver.Restart(); }, .needsGame = false},
};

} // namespace

std::span<const Command> DeviceCommands()
{
    return commands;
}

} // namespace qorn
