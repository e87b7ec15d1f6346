/*
 * Keeps the listeners as a stack threaded through their own `previous` pointers, with the newest
 * on top; a line goes to that one alone, or to standard error when there is none.
 */
#include "platform/Log.h"

#include <cstdio>
#include <utility>

namespace qorn {
namespace {
LogListener* newestListener = nullptr;
}

void WriteLog(LogLevel level, std::string_view message)
{
    if (newestListener)
        newestListener->handler(level, message);
    else
        WriteToStandardError(level, message);
}

void WriteToStandardError(LogLevel level, std::string_view message)
{
    const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(message.size()), message.data());
}

LogListener::LogListener(Handler handler) : handler(std::move(handler)), previous(std::exchange(newestListener, this))
{
}

LogListener::~LogListener()
{
    // Listeners must end in the reverse order of their making.
    newestListener = previous;
}

} // namespace qorn
