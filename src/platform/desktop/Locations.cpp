/*
 * Finds the save folder from the environment, and the resources from where the running program
 * lies.
 */
#include "platform/desktop/Locations.h"

#include <cstdlib>

namespace qorn {

namespace fs = std::filesystem;

fs::path DefaultDataFolder()
{
    // A relative path is passed over in favour of HOME, so the save never depends on the working
    // folder.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && fs::path(data).is_absolute())
        return fs::path(data) / "qorn";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local/share/qorn";
    throw std::runtime_error("There is no home folder to keep the save in: name a folder with --data-dir.");
}

fs::path FindResourceFolder()
{
    const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
    // For /usr/bin/qorn the second place is /usr/share/qorn/resources.
    for (const char* place : {"resources", "../share/qorn/resources"})
        if (const fs::path folder = programFolder / place; fs::is_directory(folder))
            return folder.lexically_normal();
    throw std::runtime_error("The game's resources are missing from " + programFolder.string() + ".");
}

} // namespace qorn
