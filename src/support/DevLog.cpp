/*
 * Puts together the log lines for both front ends and passes them on, directly or through the
 * templates in the header, to the platform's log.
 */
#include "support/DevLog.h"

#include "engine/Engine.h"
#include "support/DateTimeExtensions.h"
#include "support/SceneExtensions.h"

namespace qorn {

namespace Toolbox::Log {

std::string AddPrefix(std::string_view s)
{
    return fmt::format("[{}--{}] {}", Time().frameCount, DateTimeExtensions::PreciseTimeOfDay(LocalNow()), s);
}

std::string AddColor(Colour, std::string_view s)
{
    return std::string(s);
}

void DebugLog(std::string_view message, const SceneObject* context, LogLevel level)
{
    // The path is worked out only when there is a context; otherwise the message goes out
    // unchanged.
    if (context)
        WriteLog(level, fmt::format("{} ({})", message, SceneObjectExtensions::GetPath(*context)));
    else
        WriteLog(level, message);
}

void DebugLogWarning(std::string_view message, const SceneObject* context)
{
    DebugLog(message, context, LogLevel::Warning);
}

void DebugLogError(std::string_view message, const SceneObject* context)
{
    DebugLog(message, context, LogLevel::Error);
}

} // namespace Toolbox::Log

std::string Dev::FormatLogString(std::string_view s)
{
    // The text goes in as an argument, not as the pattern, so braces in it print as they are.
    return fmt::format("[{}] {}", Time().frameCount, s);
}

void Dev::AssertAlways(bool condition, std::string_view message)
{
    // LogError here is Dev's own, so the line carries the frame number. The caller then carries
    // on, as nothing is thrown.
    if (!condition)
        LogError("Dev.Assert: {}", message);
}

void ExceptionExtensions::Log(const std::exception& e, const SceneObject* context)
{
    Toolbox::Log::DebugLogError(e.what(), context);
}

} // namespace qorn
