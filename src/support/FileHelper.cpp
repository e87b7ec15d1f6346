#include "support/FileHelper.h"

#include "platform/Files.h"
#include "platform/Log.h"
#include "support/TextUtils.h"

namespace qorn::Toolbox::FileHelper {
namespace {

template <typename Operation>
std::invoke_result_t<Operation> LoggingFailure(Operation operation)
{
    try {
        return operation();
    } catch (const std::exception& error) {
        WriteLog(LogLevel::Error, error.what());
        return {};
    }
}

} // namespace

std::optional<std::string> LoadBytes(const std::filesystem::path& path)
{
    return LoggingFailure([&] { return ReadFile(path); });
}

std::optional<std::string> LoadText(const std::filesystem::path& path)
{
    auto text = LoadBytes(path);
    if (text)
        text->erase(0, text->size() - WithoutByteOrderMark(*text).size());
    return text;
}

bool SaveBytes(const std::filesystem::path& path, std::string_view bytes)
{
    return LoggingFailure([&] {
        WriteFile(path, bytes);
        return true;
    });
}

bool SaveText(const std::filesystem::path& path, std::string_view text)
{
    return SaveBytes(path, text);
}

bool Exists(const std::filesystem::path& path)
{
    return LoggingFailure([&] { return std::filesystem::is_regular_file(path); });
}

} // namespace qorn::Toolbox::FileHelper
