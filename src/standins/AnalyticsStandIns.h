// Stand-ins for the analytics and attribution services, which write to the log all that they would have sent, and
// for the in-app browser, which hands its page to the player's own.
#pragma once

#include "platform/sdk/AnalyticsSdk.h"
#include "platform/sdk/InAppBrowser.h"

namespace qorn {

// Keeps no state, so properties are not remembered and the end of a timed event is not matched
// with its beginning. Each method comes down to one call of Write.
class StandInAnalytics : public AnalyticsSdk {
public:
    // The arguments are dropped, and the log tells only that a session has started.
    void StartSession(const std::string&, bool) override { Write("session started"); }
    void SetReportLocation(bool on) override { Write(on ? "location reporting on" : "location reporting off"); }
    // The id itself is kept out of the log.
    void SetUserId(const std::string&) override { Write("user id set"); }
    // Name and value travel as a parameter, so setting level to 3 is logged as "set [level=3]".
    void SetProperty(const std::string& name, const std::string& value) override { Write("set", {{name, value}}); }
    void AddProperty(const std::string& name, const std::string& value) override { Write("add", {{name, value}}); }
    void RemoveProperty(const std::string& name, const std::optional<std::string>& value) override;
    void FlagProperty(const std::string& name) override { Write("flag " + name); }
    void AddSessionProperty(const std::string& name, const std::string& value) override;
    // The name stands without a word in front, unlike that of a timed event, which follows "begin"
    // or "end".
    void LogEvent(const std::string& name, const SdkParameters& parameters) override { Write(name, parameters); }
    void BeginTimedEvent(const std::string& name, const SdkParameters& parameters) override;
    void EndTimedEvent(const std::string& name, const SdkParameters& parameters) override;
    void LeaveBreadcrumb(const std::string& breadcrumb) override { Write("breadcrumb " + breadcrumb); }
    void OnError(const std::string& errorId, const std::string& message, const std::string& errorClass,
                 const SdkParameters& parameters) override;

private:
    // The parameters default to none, for the messages that are complete in themselves.
    static void Write(const std::string& what, const SdkParameters& parameters = {});
};

// Only starting and sending events leave a trace in the log.
class StandInAttribution : public AttributionSdk {
public:
    // The receiver is not kept, so it never hears anything from this class.
    void Init(const std::string&, Receiver&) override {}
    void Start() override;
    void SetDebug(bool) override {}
    std::string Version() override { return "stand-in"; }
    std::string InstallationId() override;
    void SendEvent(const std::string& name, const SdkParameters& parameters) override;
};

// Has no page of its own to close, as the address goes straight to the device.
class StandInBrowser : public InAppBrowser {
public:
    void Show(const std::string& url) override;
};

} // namespace qorn
