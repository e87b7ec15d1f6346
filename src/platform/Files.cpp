/*
 * Reads files whole and replaces them whole, with Fail turning the errno of a failed step into an
 * exception. The File handle closes its stream on every way out, including a throw.
 */
#include "platform/Files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

namespace qorn {
namespace {

using File = std::unique_ptr<std::FILE, decltype([](std::FILE* file) { std::fclose(file); })>;

[[noreturn]] void Fail(int error, const char* doing, const std::filesystem::path& path)
{
    throw std::system_error(error, std::generic_category(), doing + path.string());
}

} // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& path)
{
    const File file(std::fopen(path.c_str(), "rbe"));
    if (!file && (errno == ENOENT || errno == ENOTDIR))
        return std::nullopt;
    if (!file)
        Fail(errno, "Cannot read ", path);
    // Asked of the open file, not of the path, so the size belongs to the file being read even if
    // the path is replaced meanwhile.
    struct stat facts {};
    if (fstat(fileno(file.get()), &facts) != 0)
        Fail(errno, "Cannot read ", path);
    if (S_ISDIR(facts.st_mode)) // which opens for reading, but holds no contents
        Fail(EISDIR, "Cannot read ", path);

    std::string contents(static_cast<std::size_t>(facts.st_size), '\0');
    // Cuts the string to what was really read, should the file have shrunk since its size was
    // taken.
    contents.resize(std::fread(contents.data(), 1, contents.size(), file.get()));
    if (std::ferror(file.get()))
        Fail(errno, "Cannot read ", path);
    return contents;
}

std::string ReadRequiredFile(const std::filesystem::path& path)
{
    std::optional<std::string> contents = ReadFile(path);
    if (!contents)
        Fail(ENOENT, "Cannot read ", path);
    return std::move(*contents);
}

void WriteFile(const std::filesystem::path& path, std::string_view contents)
{
    const std::string temporary = path.string() + ".tmp";
    const File file(std::fopen(temporary.c_str(), "wbe"));
    // The order matters: the contents must be on the disk before the rename gives them the real
    // name. Empty contents skip fwrite, which would return 0 and look like a failure.
    const bool written = file &&
                         (contents.empty() || std::fwrite(contents.data(), contents.size(), 1, file.get()) == 1) &&
                         std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0 &&
                         std::rename(temporary.c_str(), path.c_str()) == 0;
    if (!written) {
        // Kept before std::remove, which may set errno itself.
        const int error = errno;
        std::remove(temporary.c_str());
        Fail(error, "Cannot write ", path);
    }
}

} // namespace qorn
