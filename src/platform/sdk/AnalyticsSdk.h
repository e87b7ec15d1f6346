// The analytics service and the attribution service, as the game uses them. Any call may throw.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace qorn {

// Keys and values, in order. An empty list is no parameters.
using SdkParameters = std::vector<std::pair<std::string, std::string>>;

class AnalyticsSdk {
public:
    virtual ~AnalyticsSdk() = default;

    virtual void StartSession(const std::string& appId, bool crashReporting) = 0;
    virtual void SetReportLocation(bool on) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetProperty(const std::string& name, const std::string& value) = 0;
    virtual void AddProperty(const std::string& name, const std::string& value) = 0;

    // Without a value, the whole property.
    virtual void RemoveProperty(const std::string& name, const std::optional<std::string>& value) = 0;
    virtual void FlagProperty(const std::string& name) = 0;
    virtual void AddSessionProperty(const std::string& name, const std::string& value) = 0;
    virtual void LogEvent(const std::string& name, const SdkParameters& parameters) = 0;
    virtual void BeginTimedEvent(const std::string& name, const SdkParameters& parameters) = 0;
    virtual void EndTimedEvent(const std::string& name, const SdkParameters& parameters) = 0;
    virtual void LeaveBreadcrumb(const std::string& breadcrumb) = 0;
    virtual void OnError(const std::string& errorId, const std::string& message, const std::string& errorClass,
                         const SdkParameters& parameters) = 0;
};

class AttributionSdk {
public:
    // The service's notices, which may come on any thread.
    class Receiver {
    public:
        virtual ~Receiver() = default;
        virtual void onConversionDataSuccess(const std::string&) {}
        virtual void onConversionDataFail(const std::string&) {}
        virtual void onAppOpenAttribution(const std::string&) {}
        virtual void onAppOpenAttributionFailure(const std::string&) {}
    };

    virtual ~AttributionSdk() = default;

    virtual void Init(const std::string& key, Receiver& receiver) = 0;
    virtual void Start() = 0;
    virtual void SetDebug(bool on) = 0;
    virtual std::string Version() = 0;
    virtual std::string InstallationId() = 0;
    virtual void SendEvent(const std::string& name, const SdkParameters& parameters) = 0;
};

} // namespace qorn
