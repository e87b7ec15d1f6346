/*
 * Turns analytics and attribution calls into log lines, one for each call, with the parameters
 * appended in brackets. Nothing is sent or remembered. The installation id and the opening of
 * pages come from the host's device instead.
 */
#include "standins/AnalyticsStandIns.h"

#include "engine/Engine.h"
#include "platform/Device.h"

namespace qorn {
namespace {

// Takes the text by value and appends to it: "buy" with coins 5 becomes "buy [coins=5]". Without
// parameters it comes back unchanged.
std::string Describe(std::string text, const SdkParameters& parameters)
{
    for (const auto& [key, value] : parameters)
        text += fmt::format(" [{}={}]", key, value);
    return text;
}

} // namespace

void StandInAnalytics::Write(const std::string& what, const SdkParameters& parameters)
{
    LogInfo("Analytics: {}", Describe(what, parameters));
}

void StandInAnalytics::RemoveProperty(const std::string& name, const std::optional<std::string>& value)
{
    // A missing value is logged as an asterisk, to tell it from the removal of one given value.
    Write("remove", {{name, value.value_or("*")}});
}

void StandInAnalytics::AddSessionProperty(const std::string& name, const std::string& value)
{
    Write("add to session", {{name, value}});
}

void StandInAnalytics::BeginTimedEvent(const std::string& name, const SdkParameters& parameters)
{
    Write("begin " + name, parameters);
}

void StandInAnalytics::EndTimedEvent(const std::string& name, const SdkParameters& parameters)
{
    Write("end " + name, parameters);
}

void StandInAnalytics::OnError(const std::string& errorId, const std::string& message, const std::string& errorClass,
                               const SdkParameters& parameters)
{
    // The id, class and message go into the text itself, and only the extra parameters are put in
    // brackets.
    Write(fmt::format("error {} ({}): {}", errorId, errorClass, message), parameters);
}

void StandInAttribution::Start()
{
    LogInfo("Attribution: started");
}

std::string StandInAttribution::InstallationId()
{
    return Host().device.UniqueIdentifier();
}

void StandInAttribution::SendEvent(const std::string& name, const SdkParameters& parameters)
{
    LogInfo("Attribution: {}", Describe(name, parameters));
}

void StandInBrowser::Show(const std::string& url)
{
    Host().device.OpenUrl(url);
}

} // namespace qorn
