// The log. Lines go to standard error unless a LogListener takes them. An error is something that should
// not happen in a healthy game: scripted play counts them and expects none.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace qorn {

enum class LogLevel { Info, Warning, Error };

void WriteLog(LogLevel level, std::string_view message);
void WriteToStandardError(LogLevel level, std::string_view message);

template <typename... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args)
{
    WriteLog(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <typename... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args)
{
    WriteLog(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <typename... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args)
{
    WriteLog(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

// While it lives, the newest listener receives every line in place of standard error. Listeners nest.
class LogListener {
public:
    using Handler = std::function<void(LogLevel, std::string_view)>;

    explicit LogListener(Handler handler);
    ~LogListener();
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;

private:
    friend void WriteLog(LogLevel, std::string_view);

    Handler handler;
    LogListener* previous;
};

} // namespace qorn
