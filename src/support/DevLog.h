// Two front ends to the log that stamp each line with the frame: Toolbox::Log adds the time of day, Dev does not.
// Messages take numbered places such as {0}; one that does not match its arguments throws fmt::format_error.
#pragma once

#include "engine/SceneObject.h"
#include "platform/Log.h"

#include <fmt/format.h>

#include <exception>

// A scene object prints as its name.
template <>
struct fmt::formatter<qorn::SceneObject> : fmt::formatter<fmt::string_view> {
    auto format(const qorn::SceneObject& object, format_context& context) const
    {
        return fmt::formatter<fmt::string_view>::format(object.name, context);
    }
};

namespace qorn {

namespace Toolbox::Log {

std::string AddPrefix(std::string_view s);

// The log is plain text, so the colour does not show.
std::string AddColor(Colour colour, std::string_view s);

// The line ends with the path of the context, where there is one.
void DebugLog(std::string_view message, const SceneObject* context = nullptr, LogLevel level = LogLevel::Info);
void DebugLogWarning(std::string_view message, const SceneObject* context = nullptr);
void DebugLogError(std::string_view message, const SceneObject* context = nullptr);

template <typename... Args>
const SceneObject* ObjectFromLastParam(const Args&... p)
{
    const SceneObject* last = nullptr;
    [[maybe_unused]] const auto see = [&last]<typename T>(const T& argument) {
        if constexpr (std::same_as<T, SceneObject>)
            last = &argument;
        else
            last = nullptr;
    };
    (see(p), ...);
    return last;
}

// Without arguments the message is not formatted. A scene object that comes last is the line's context.
template <typename... Args>
void Write(LogLevel level, Colour colour, std::string_view s, const Args&... p)
{
    const std::string text = sizeof...(p) == 0 ? std::string(s) : fmt::format(fmt::runtime(s), p...);
    DebugLog(AddColor(colour, AddPrefix(text)), ObjectFromLastParam(p...), level);
}

void InfoC(Colour colour, std::string_view s, const auto&... p)
{
    Write(LogLevel::Info, colour, s, p...);
}

void WarningC(Colour colour, std::string_view s, const auto&... p)
{
    Write(LogLevel::Warning, colour, s, p...);
}

void ErrorC(Colour colour, std::string_view s, const auto&... p)
{
    Write(LogLevel::Error, colour, s, p...);
}

void Info(std::string_view s, const auto&... p)
{
    InfoC(Colours::white, s, p...);
}

void Warning(std::string_view s, const auto&... p)
{
    WarningC(Colours::white, s, p...);
}

void Error(std::string_view s, const auto&... p)
{
    ErrorC(Colours::white, s, p...);
}

} // namespace Toolbox::Log

namespace Dev {

std::string FormatLogString(std::string_view s);

void Log(std::string_view s, const auto&... p)
{
    WriteLog(LogLevel::Info, FormatLogString(fmt::format(fmt::runtime(s), p...)));
}

void LogWarning(std::string_view s, const auto&... p)
{
    WriteLog(LogLevel::Warning, FormatLogString(fmt::format(fmt::runtime(s), p...)));
}

void LogError(std::string_view s, const auto&... p)
{
    WriteLog(LogLevel::Error, FormatLogString(fmt::format(fmt::runtime(s), p...)));
}

// Logs an error when the condition is false, in every build.
void AssertAlways(bool condition, std::string_view message);

// States an expectation for the reader, and checks nothing.
void Assert(const auto& /*expectation*/, std::string_view /*s*/ = {}, const auto&... /*p*/) {}

} // namespace Dev

namespace ExceptionExtensions {

void Log(const std::exception& e, const SceneObject* context = nullptr);

} // namespace ExceptionExtensions
} // namespace qorn
