/*
 * Turns the command line into Options, or into an exit status when the program should stop. The
 * parser writes into a local Options through references, and the size goes through ParseSize on
 * the way. Failures and the request for help both arrive as exceptions, which one handler turns
 * into the status.
 */
#include "app/Options.h"

#include "support/ParseNumber.h"

#include <CLI/CLI.hpp>

namespace qorn {
namespace {

constexpr int shortestSide = 64;
constexpr int longestSide = 8192;

std::optional<int> ParseSide(std::string_view text)
{
    const std::optional<int> side = ParseNumber<int>(text);
    // Both limits are allowed: 64 passes and 63 does not.
    return side && *side >= shortestSide && *side <= longestSide ? side : std::nullopt;
}

} // namespace

std::optional<PixelSize> ParseSize(std::string_view text)
{
    // In "600x900" the cross is at 3, giving "600" and "900". "600x32" gives nothing, since 32 is
    // under the shortest side.
    const std::size_t cross = text.find('x');
    if (cross == text.npos)
        return std::nullopt;
    const std::optional<int> width = ParseSide(text.substr(0, cross));
    const std::optional<int> height = ParseSide(text.substr(cross + 1));
    return width && height ? std::optional(PixelSize{*width, *height}) : std::nullopt;
}

std::variant<Options, int> ParseOptions(Program program, int argc, const char* const* argv)
{
    Options options;
    // Must throw a CLI11 error, so that the handler around parse() catches it and the message is
    // printed like any other.
    const auto readSize = [&options](const std::string& text) {
        options.size = ParseSize(text);
        if (!options.size)
            throw CLI::ValidationError("--size", "expected a size such as 600x900");
    };

    CLI::App parser(program == Program::Game ? "Qorn, a word-search game." : "Plays Qorn from a script.");
    parser.add_option("--data-dir", options.dataFolder, "Where the save is kept")
        ->type_name("DIR")
        ->check([](const std::string& folder) { return folder.empty() ? "a folder must be named" : ""; });
    parser.add_option("--settings", options.settingsFile, "JSON settings for outside services")->type_name("FILE");
    parser.add_option_function<std::string>("--size", readSize, "The window's size in pixels")->type_name("WxH");
    parser.add_flag("--developer", options.developer, "F12 opens the control panel");
    // The game does not register these, so there CLI11 refuses them as unknown arguments.
    if (program == Program::Driver) {
        parser.add_flag("--rest", options.rest, "Skip the frames that a resting window would not run");
        parser.add_option("SCRIPT", options.script, "The commands to run; - for standard input")->required();
    }

    try {
        parser.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // The status is 0 for help and something else for an error.
        return parser.exit(error);
    }
    return options;
}

} // namespace qorn
