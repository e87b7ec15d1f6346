/*
 * Returns folder paths that the build passes in as macros.
 */
#include "harness/Folders.h"

namespace qorn {

std::filesystem::path SourceFolder()
{
    return QORN_SOURCE_DIR;
}

std::filesystem::path BuiltResourceFolder()
{
    return QORN_RESOURCE_DIR;
}

} // namespace qorn
