/*
 * Runs the script named in the options, or standard input for "-", and turns the outcome into an
 * exit status.
 */
#include "drive/Script.h"

#include <fstream>
#include <iostream>

namespace qorn {
namespace {

void Drive(const Options& options)
{
    std::ifstream file;
    if (options.script != "-") {
        file.open(options.script);
        // A directory can open like a file on some systems, so it is ruled out separately.
        if (!file || std::filesystem::is_directory(options.script))
            throw DriveError("The script {} cannot be read.", options.script);
    }
    Driver driver(options, std::cout);
    // The file is never opened for "-", which is how the input is chosen here.
    RunScript(driver, file.is_open() ? file : std::cin);
}

} // namespace
} // namespace qorn

int main(int argc, char** argv)
{
    using namespace qorn;
    const std::variant<Options, int> parsed = ParseOptions(Program::Driver, argc, argv);
    // An int means there is nothing to run, and it becomes the exit status.
    if (const int* status = std::get_if<int>(&parsed))
        return *status;
    try {
        Drive(std::get<Options>(parsed));
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
