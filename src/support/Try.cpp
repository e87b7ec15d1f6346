/*
 * Writes the log line first and throws second, so the failure is on record even if a caller
 * swallows the exception. When no exception is asked for, control returns to the caller, who still
 * has the bad index or null pointer in hand.
 */
#include "support/Try.h"

#include "platform/Log.h"
#include "support/DevLog.h"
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

// The log has the failed read's own error; the labelled message goes only into the exception asked for.
void ReportRange(const std::out_of_range& failedRead, const std::string& message, bool throwNewSystemException)
{
    // The out_of_range object is built for its text and not thrown. What a caller can catch is a
    // std::runtime_error, which a handler for std::out_of_range does not match.
    ExceptionExtensions::Log(failedRead);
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
    // With size 0 no index passes.
    if (index >= 0 && index < size)
        return;
    ReportRange(std::out_of_range(fmt::format("Index {} is out of range of {} elements", index, size)),
                fmt::format("[{}] {}={} Index={} {} ({})", label, sizeName, size, index, TypeName(container), platform),
                throwNewSystemException);
}

} // namespace qorn::Toolbox::Try
