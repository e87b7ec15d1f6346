/*
 * Passes events to the attribution SDK, but only after Init has started it; until then they are
 * dropped and not queued. Both forms of TrackRichEvent end in the same check, since the one that
 * takes a flat list pairs it up and calls the other.
 */
#include "ads/analytics/AF.h"

#include "support/Json.h"

namespace qorn::Common {

void AF::Init(bool isDebug, bool /*isSandbox*/)
{
    sdk.Init(Key, *this);
    sdk.Start();
    sdk.SetDebug(isDebug);
    IsInitialised = true;
    sdk.Version();
}

void AF::TrackRichEvent(const std::string& name, const SdkParameters& parameters)
{
    if (IsInitialised)
        sdk.SendEvent(name, parameters);
}

void AF::TrackRichEvent(const std::string& name, const std::vector<std::string>& keysAndValues)
{
    SdkParameters parameters;
    // Testing i + 1 keeps an empty list from wrapping below zero. Five strings give the pairs
    // (0,1) and (2,3).
    for (std::size_t i = 0; i + 1 < keysAndValues.size(); i += 2)
        parameters.emplace_back(keysAndValues[i], keysAndValues[i + 1]);
    TrackRichEvent(name, parameters);
}

void AF::DumpDic(const SdkParameters& parameters)
{
    Json object = Json::object();
    // A key that occurs twice shows only its last value in the log.
    for (const auto& [key, value] : parameters)
        object[key] = value;
    LogInfo("{}", JsonText(object));
}

} // namespace qorn::Common
