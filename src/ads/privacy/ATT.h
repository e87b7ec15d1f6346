// Whether the platform lets the game track the player across apps. This platform never asks the player, so the
// answer is always that it is not determined.
#pragma once

#include "engine/Component.h"
#include "engine/Single.h"
#include "platform/Log.h"

namespace qorn::Common {

class ATT : public Component, public Single<ATT> {
public:
    enum class AuthorizationStatus { NotDetermined, Authorized, Denied, Restricted };

    ATT() : Component(Stage::Never) {}

    static AuthorizationStatus GetAuthorizationStatus() { return AuthorizationStatus::NotDetermined; }

    // Answers in the next frame.
    static Task RequestTrackingAuthorization(std::function<void(AuthorizationStatus)> action);

    static std::string CreateString(std::string_view s);
    static void Log(std::string_view s) { Write(LogLevel::Info, s, ""); }
    static void LogWarning(std::string_view s) { Write(LogLevel::Warning, s, " (Warning)"); }
    static void LogError(std::string_view s) { Write(LogLevel::Error, s, " (Error)"); }
    static void LogException(const std::exception& e) { Write(LogLevel::Error, e.what(), " (Exception)"); }

    // Each line that is logged, for the developer's page.
    Signal<const std::string&> onLogLine;

private:
    static void Write(LogLevel level, std::string_view s, const char* suffix);
};

} // namespace qorn::Common
