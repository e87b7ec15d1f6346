/*
 * Logs each share and app event, and answers a share one frame later with the result that the
 * chosen outcome calls for.
 */
#include "standins/StandInSocialNetwork.h"

#include "platform/Log.h"

namespace qorn {

void StandInSocialNetwork::ShareLink(const Link& link, ShareAction action)
{
    LogInfo(R"(Stand-in social network: share "{}", "{}", link "{}", picture "{}")", link.title, link.description,
            link.url, link.pictureUrl);
    StartTask(AnswerLater(std::move(action)));
}

Task StandInSocialNetwork::AnswerLater(ShareAction action)
{
    co_await NextFrame();
    // Fail fills the error, Cancel sets only the flag, and Succeed leaves both clear.
    action(ShareResult{.error = share == Outcome::Fail ? "The post was refused" : "",
                       .cancelled = share == Outcome::Cancel,
                       .rawResult = "{}"});
}

void StandInSocialNetwork::LogAppEvent(const std::string& name, float valueToSum, const SdkParameters& parameters)
{
    std::string line = fmt::format("Stand-in social network: {} worth {}", name, valueToSum);
    for (const auto& [key, value] : parameters)
        line += fmt::format(" {}={}", key, value);
    // The line is finished text, so it is not passed as a format, where braces in a value would be
    // misread.
    WriteLog(LogLevel::Info, line);
}

} // namespace qorn
