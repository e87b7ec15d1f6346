// qorn-bake-art turns the drawings and lists in content/ into the pictures that the game loads.
#include "Font.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

int main(int argc, char** argv)
{
    using namespace qorn::bake;
    std::filesystem::path output, typeface;

    CLI::App app("Bakes Qorn's pictures and its font");
    app.require_subcommand(1);
    app.add_option("--output", output, "The folder to write to")->required();

    auto* font = app.add_subcommand("font", "The bitmap font");
    font->add_option("typeface", typeface)->required();
    // Runs inside `app.parse`, after the options have been stored in the variables it refers to.
    font->callback([&] { BakeFont(typeface, output); });

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // ParseError is itself a std::exception, so it must be caught first. A request for help
        // arrives here too, and `exit` prints it and returns 0.
        return app.exit(error);
    } catch (const std::exception& error) {
        fmt::print(stderr, "qorn-bake-art: {}\n", error.what());
        return 1;
    }
}
