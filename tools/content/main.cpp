// qorn-content: makes the puzzle tables from content/, and checks them.
#include "content/Generator.h"
#include "content/Validator.h"
#include "platform/Files.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace {

using namespace qorn::content;

int WriteTables(const std::filesystem::path& project)
{
    for (const GeneratedFile& file : Generate(project)) {
        // A file that already holds this text is not written again, so its time stamp does not
        // change.
        if (qorn::ReadFile(project / file.path) != file.text) {
            qorn::WriteFile(project / file.path, file.text);
            fmt::print("Wrote {}\n", file.path.string());
        }
    }
    return EXIT_SUCCESS;
}

int ReportFaults(const std::filesystem::path& project, const std::filesystem::path& font)
{
    const Faults faults = ValidateProject(project, ReadStandards(project, font));
    for (const std::string& fault : faults)
        fmt::print("{}\n", fault);
    // One fault is enough to fail the run, so a script can go by the status alone.
    return faults.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

// The try covers the whole body, so an unreadable file ends as one line on stderr and a failing
// status.
int main(int argc, char** argv)
try {
    // These are the defaults; parsing overwrites them only when the options are given.
    std::string project = QORN_PROJECT_DIR;
    std::string font = QORN_FONT_FILE;

    CLI::App app("Makes and checks Qorn's puzzles.");
    app.add_option("--project", project, "The folder that holds content/ and resources/");
    const CLI::App* generate = app.add_subcommand("generate", "Write the puzzle tables and what depends on them");
    app.add_subcommand("validate", "List every rule that the tables break")
        ->add_option("--font", font, "The baked font's descriptor");
    // Exactly one subcommand has to be given, which is why anything but generate can be taken to
    // mean validate below.
    app.require_subcommand(1);
    CLI11_PARSE(app, argc, argv);

    return generate->parsed() ? WriteTables(project) : ReportFaults(project, font);
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
