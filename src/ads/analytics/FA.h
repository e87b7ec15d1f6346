// The game's door to the analytics service. While the service is switched off or has no key, every call does
// nothing; so does one that lacks a name, and whatever goes wrong inside the service is dropped.
#pragma once

#include "engine/Component.h"
#include "engine/Single.h"
#include "platform/sdk/AnalyticsSdk.h"

namespace qorn {

namespace FAA {

class EventParameters : public SdkParameters {
public:
    // A key that is there already is logged as an error, and keeps its value.
    void Add(std::string key, std::string val);
    void Add(std::string key, int val) { Add(std::move(key), std::to_string(val)); }

    std::string ToString() const;
};

} // namespace FAA

namespace FAAManager::system {

inline constexpr bool isDummy = false;

// Dropped when the scene has no analytics.
void LogEvent(const std::string& eventName, const FAA::EventParameters& parameters, bool isTimed);

} // namespace FAAManager::system

namespace Common {

namespace FAHelper {

// From keys and values in turn; nothing when there are none, or one is left over. A pair without a key is left
// out, and a missing value reads "null".
std::optional<SdkParameters> Parameters(const std::vector<std::optional<std::string>>& args);

} // namespace FAHelper

class FA : public Component, public Single<FA> {
public:
    struct Settings {
        bool disabled = false;
        std::string appId;
    };

    FA(AnalyticsSdk& sdk, Settings settings) : Component(Stage::Never), settings(std::move(settings)), sdk(sdk) {}

    const Settings settings;
    bool logging = true; // whether the Log functions write

    bool Disabled() const { return settings.disabled || settings.appId.empty(); }
    bool DoNothing() const { return Disabled(); }

    void SetUserId(const std::string& userId);
    void SetProperty(const std::string& propertyName, const std::string& propertyValue);
    void AddProperty(const std::string& propertyName, const std::string& propertyValue);
    void RemoveProperty(const std::string& propertyName, const std::optional<std::string>& propertyValue = {});
    void FlagProperty(const std::string& propertyName);
    void AddSessionProperty(const std::string& propertyName, const std::string& propertyValue);
    void LogEvent(const std::string& eventName, const SdkParameters& parameters = {});
    void BeginTimedEvent(const std::string& eventName, const SdkParameters& parameters = {});
    void EndTimedEvent(const std::string& eventName, const SdkParameters& parameters = {});
    void LeaveBreadcrumb(const std::string& breadcrumb);
    void OnError(const std::string& errorId, const std::string& message, const std::string& errorClass,
                 const SdkParameters& parameters = {});

    static std::string CreateString(std::string_view s);
    static void Log(std::string_view s);
    static void LogWarning(std::string_view s);
    static void LogError(std::string_view s);
    static void LogException(const std::exception& e) { LogError(e.what()); }

private:
    void Awake() override;
    void Attempt(bool wanted, const auto& call) const;

    AnalyticsSdk& sdk;
};

} // namespace Common
} // namespace qorn
