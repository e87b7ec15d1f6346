/*
 * Carries events, properties and errors from the game to the analytics SDK. The members of FA that
 * call the SDK all go through Attempt, so each adds only its own test of the arguments. Awake
 * opens the session, and FAAManager::system::LogEvent reaches the same FA instance from outside.
 * The static Log functions go to WriteLog instead of the SDK.
 */
#include "ads/analytics/FA.h"

#include "ads/analytics/StampedLine.h"

namespace qorn {

void FAA::EventParameters::Add(std::string key, std::string val)
{
    // The whole list is searched by key, so pairs keep the order in which they were added. The
    // LogError here is the free function, not FA::LogError, so the logging switch of FA does not
    // silence it.
    if (std::ranges::count(*this, key, &value_type::first) > 0)
        LogError("The event parameter \"{}\" is given twice", key);
    else
        emplace_back(std::move(key), std::move(val));
}

std::string FAA::EventParameters::ToString() const
{
    // Each pair brings a space on both sides: a=1 and b=2 give [FAA.EventParameters "a"->"1"
    // "b"->"2" ], with two spaces between the pairs.
    std::string text = "[FAA.EventParameters";
    for (const auto& [key, value] : *this)
        text += fmt::format(" \"{}\"->\"{}\" ", key, value);
    return text + "]";
}

void FAAManager::system::LogEvent(const std::string& eventName, const FAA::EventParameters& parameters, bool)
{
    // The unnamed last argument has no effect here: the event goes out as a plain one either way.
    if (Common::FA* analytics = Common::FA::instance())
        analytics->LogEvent(eventName, parameters);
}

namespace Common {
namespace {

void WriteLine(LogLevel level, std::string_view s)
{
    // The instance is tested first because the static Log functions can be called when there is
    // none, and comp() is needed for the switch. The stamp is built only for a line that will be
    // written.
    if (FA::instance() && FA::comp().logging)
        WriteLog(level, FA::CreateString(s));
}

} // namespace

std::optional<SdkParameters> FAHelper::Parameters(const std::vector<std::optional<std::string>>& args)
{
    // The loop below reads args[i + 1] unchecked, which is sound only for an even count.
    if (args.empty() || args.size() % 2 != 0)
        return std::nullopt;
    SdkParameters parameters;
    // For example "a", "1", none, "2", "b", none gives a=1 and b="null". If no pair has a key, the
    // result is an empty list, not nullopt.
    for (std::size_t i = 0; i < args.size(); i += 2)
        if (args[i])
            parameters.emplace_back(*args[i], args[i + 1].value_or("null"));
    return parameters;
}

// Runs the call only if the caller's own test passed and the service is on. Nothing is returned,
// so a caller cannot tell a dropped call from one that was sent.
void FA::Attempt(bool wanted, const auto& call) const
{
    try {
        if (wanted && !Disabled())
            call();
    } catch (const std::exception&) { // NOLINT(bugprone-empty-catch): the game never depends on its analytics
    }
}

void FA::Awake()
{
    // Both steps share one attempt: if starting the session throws, location reporting is not set
    // either.
    Attempt(true, [this] {
        sdk.StartSession(settings.appId, true);
        sdk.SetReportLocation(true);
    });
}

void FA::SetUserId(const std::string& userId)
{
    Attempt(!userId.empty(), [&] { sdk.SetUserId(userId); });
}

void FA::SetProperty(const std::string& propertyName, const std::string& propertyValue)
{
    Attempt(!propertyName.empty(), [&] { sdk.SetProperty(propertyName, propertyValue); });
}

void FA::AddProperty(const std::string& propertyName, const std::string& propertyValue)
{
    // An empty value is refused here, whereas SetProperty passes one on.
    Attempt(!propertyName.empty() && !propertyValue.empty(), [&] { sdk.AddProperty(propertyName, propertyValue); });
}

void FA::RemoveProperty(const std::string& propertyName, const std::optional<std::string>& propertyValue)
{
    // An absent value is handed to the SDK as it is, and does not stop the call.
    Attempt(!propertyName.empty(), [&] { sdk.RemoveProperty(propertyName, propertyValue); });
}

void FA::FlagProperty(const std::string& propertyName)
{
    Attempt(!propertyName.empty(), [&] { sdk.FlagProperty(propertyName); });
}

void FA::AddSessionProperty(const std::string& propertyName, const std::string& propertyValue)
{
    Attempt(!propertyName.empty() && !propertyValue.empty(),
            [&] { sdk.AddSessionProperty(propertyName, propertyValue); });
}

void FA::LogEvent(const std::string& eventName, const SdkParameters& parameters)
{
    Attempt(!eventName.empty(), [&] { sdk.LogEvent(eventName, parameters); });
}

void FA::BeginTimedEvent(const std::string& eventName, const SdkParameters& parameters)
{
    Attempt(!eventName.empty(), [&] { sdk.BeginTimedEvent(eventName, parameters); });
}

void FA::EndTimedEvent(const std::string& eventName, const SdkParameters& parameters)
{
    Attempt(!eventName.empty(), [&] { sdk.EndTimedEvent(eventName, parameters); });
}

void FA::LeaveBreadcrumb(const std::string& breadcrumb)
{
    Attempt(!breadcrumb.empty(), [&] { sdk.LeaveBreadcrumb(breadcrumb); });
}

void FA::OnError(const std::string& errorId, const std::string& message, const std::string& errorClass,
                 const SdkParameters& parameters)
{
    // No argument is tested, so an error with an empty id is still reported.
    Attempt(true, [&] { sdk.OnError(errorId, message, errorClass, parameters); });
}

std::string FA::CreateString(std::string_view s)
{
    return StampedLine("FA", s);
}

void FA::Log(std::string_view s)
{
    WriteLine(LogLevel::Info, s);
}

void FA::LogWarning(std::string_view s)
{
    WriteLine(LogLevel::Warning, s);
}

void FA::LogError(std::string_view s)
{
    WriteLine(LogLevel::Error, s);
}

} // namespace Common
} // namespace qorn
