// The game's one door to the support desk. It installs the service, opens its screens, knows whether one is open,
// and turns its callbacks into signals. Whatever is asked of it before it has started is ignored.
#pragma once

#include "engine/Component.h"
#include "engine/Single.h"
#include "platform/sdk/AdvertisingIdSource.h"
#include "platform/sdk/SupportDeskSdk.h"

namespace qorn::Common {

class HSAssistant;

class HS : public Component, public Single<HS>, public SupportDeskSdk::Delegate {
public:
    using MetaData = SupportDeskSdk::MetaData;
    using IssueFields = SupportDeskSdk::IssueFields;

    enum class ContactUs { Always, Never, AfterViewingFAQs, AfterMarkingAnswerUnhelpful };

    struct Settings {
        // Nothing is installed unless all three are given.
        std::string apiKey;
        std::string domainName;
        std::string appId;

        std::vector<std::string> supportedFileExtensions{"json"};
        bool iPadFullScreen = false;
        ContactUs contactUs = ContactUs::AfterMarkingAnswerUnhelpful;
        bool developmentBuild = false;
    };

    HS(SupportDeskSdk& sdk, AdvertisingIdSource& advertising, Settings settings);

    // With no options at all.
    void ShowFAQs() { ShowPlain(Screen::FAQs); }
    void ShowFAQSection(const std::string& id) { ShowPlain(Screen::FAQSection, id); }
    void ShowSingleFAQ(const std::string& id) { ShowPlain(Screen::SingleFAQ, id); }
    void ShowConversation() { ShowPlain(Screen::Conversation); }

    // With the desk's options, and the common metadata after the caller's own.
    void ShowFAQs(MetaData meta, IssueFields customIssueFields = {});
    void ShowFAQSection(const std::string& id, MetaData meta, IssueFields customIssueFields = {});
    void ShowSingleFAQ(const std::string& id, MetaData meta, IssueFields customIssueFields = {});
    void ShowConversation(MetaData meta, IssueFields customIssueFields = {});

    void UpdateMetaData(const MetaData& meta);
    void LeaveBreadCrumb(const std::string& text);
    void RequestUnreadMessagesCount(bool local);

    // This platform can do neither.
    int GetLocalUnreadNotificationCount() const { return 0; }
    void CloseSession();

    // Into the service's own log.
    void LogVerbose(const std::string& tag, const std::string& text) { Log(Level::Verbose, tag, text); }
    void LogDebug(const std::string& tag, const std::string& text) { Log(Level::Debug, tag, text); }
    void LogInfo(const std::string& tag, const std::string& text) { Log(Level::Info, tag, text); }
    void LogWarning(const std::string& tag, const std::string& text) { Log(Level::Warning, tag, text); }
    void LogError(const std::string& tag, const std::string& text) { Log(Level::Error, tag, text); }

    const Settings settings;
    HSAssistant* assistant = nullptr;
    bool IsInitialised = false;
    bool IsSessionActive = false; // one of the desk's screens is open
    bool IsConversationActive = false;

    Signal<> OnSessionBeganEvent;
    Signal<> OnSessionEndedEvent;
    Signal<int> OnReceivedUnreadMessageCountEvent;
    Signal<int> OnReceivedInAppNotificationCountEvent;
    Signal<const std::string& /*path*/> OnClickedAttachmentEvent;
    Signal<const std::string&> OnNewConversationStartedEvent;
    Signal<const std::string&> OnUserRepliedToConversationEvent;
    Signal<> OnConversationEndedEvent;

    // While it is unset, attachments are neither read nor counted.
    std::function<void(const std::string& content, const std::string& name, int openings)> OnClickedJsonAttachmentEvent;

private:
    using Screen = SupportDeskSdk::Screen;
    using Level = SupportDeskSdk::Level;

    void Awake() override;
    void Start() override;

    void helpshiftSessionBegan() override;
    void helpshiftSessionEnded() override;
    void didCheckIfConversationActive(const std::string& answer) override;
    void didReceiveUnreadMessagesCount(const std::string& count) override;
    void didReceiveInAppNotificationCount(const std::string& count) override;
    void newConversationStarted(const std::string& message) override { OnNewConversationStartedEvent(message); }
    void userRepliedToConversation(const std::string& message) override { OnUserRepliedToConversationEvent(message); }
    void conversationEnded() override { OnConversationEndedEvent(); }
    void displayAttachmentFile(const std::string& path) override;

    SupportDeskSdk::Options InstallConfiguration() const;
    void ShowPlain(Screen screen, const std::string& id = {});
    void Show(Screen screen, const std::string& id, const std::string& origin, MetaData meta, IssueFields fields);
    void Log(Level level, const std::string& tag, const std::string& text);

    SupportDeskSdk& sdk;
    AdvertisingIdSource& advertising;
};

namespace HSHelper {

void AddTags(HS::MetaData& meta, std::vector<std::string> tags);

} // namespace HSHelper
} // namespace qorn::Common
