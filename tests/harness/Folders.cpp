#include "harness/Folders.h"

#include <cerrno>
#include <cstdlib>

namespace qorn {
namespace {
std::filesystem::path MakeFolder()
{
    std::string pattern = std::filesystem::temp_directory_path() / "qorn-test-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw std::system_error(errno, std::generic_category(), pattern);
    return pattern;
}
} // namespace

std::filesystem::path SourceFolder()
{
    return QORN_SOURCE_DIR;
}

std::filesystem::path BuiltResourceFolder()
{
    return QORN_RESOURCE_DIR;
}

TemporaryFolder::TemporaryFolder() : path(MakeFolder()) {}

TemporaryFolder::~TemporaryFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

} // namespace qorn
