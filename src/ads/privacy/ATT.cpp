/*
 * Answers a tracking request one frame after it was made, and passes log lines on to listeners.
 */
#include "ads/privacy/ATT.h"

#include "ads/analytics/StampedLine.h"

namespace qorn::Common {

Task ATT::RequestTrackingAuthorization(std::function<void(AuthorizationStatus)> action)
{
    co_await NextFrame();
    if (action)
        action(GetAuthorizationStatus());
}

std::string ATT::CreateString(std::string_view s)
{
    return StampedLine("ATT", s);
}

void ATT::Write(LogLevel level, std::string_view s, const char* suffix)
{
    const std::string line = CreateString(s);
    WriteLog(level, line);
    // Lines may be logged without the component, and then reach only the log. The suffix is for
    // listeners alone.
    if (instance())
        comp().onLogLine(line + suffix);
}

} // namespace qorn::Common
