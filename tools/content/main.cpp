// qorn-content: makes the puzzle tables from content/.
#include "content/Generator.h"
#include "platform/Files.h"

#include <fmt/format.h>

int main()
try {
    const std::filesystem::path project = QORN_PROJECT_DIR;
    for (const auto& file : qorn::content::Generate(qorn::content::ReadSources(project / "content")))
        qorn::WriteFile(project / file.path, file.text);
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
