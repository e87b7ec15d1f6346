#include "support/Try.h"

#include "platform/Log.h"
#include "support/TypeName.h"

#include <stdexcept>

namespace qorn::Toolbox::Try {
namespace {

void Report(const std::string& message, bool throwNewSystemException)
{
    WriteLog(LogLevel::Error, message);
    if (throwNewSystemException)
        throw std::runtime_error(message);
}

} // namespace

void NullReferenceException(std::string_view label, bool throwNewSystemException)
{
    Report(fmt::format("[{}] obj is null ({})", label, platform), throwNewSystemException);
}

void CheckIndex(std::string_view label, std::string_view sizeName, std::ptrdiff_t size, std::ptrdiff_t index,
                const std::type_info& container, bool throwNewSystemException)
{
    if (index < 0 || index >= size)
        Report(fmt::format("[{}] {}={} Index={} {} ({})", label, sizeName, size, index, TypeName(container), platform),
               throwNewSystemException);
}

} // namespace qorn::Toolbox::Try
