// The support desk's service: its screens of questions and conversation, and what its staff are told.
#pragma once

#include "platform/Clock.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace qorn {

class SupportDeskSdk {
public:
    using Texts = std::vector<std::string>;
    using Value = std::variant<std::string, int, LocalTime, Texts>;

    // Keys and values, in order.
    using MetaData = std::vector<std::pair<std::string, Value>>;
    using IssueFields = std::vector<std::pair<std::string, Texts>>;
    using Options = std::vector<std::pair<std::string, std::variant<std::string, Texts, MetaData, IssueFields>>>;

    enum class Screen { FAQs, FAQSection, SingleFAQ, Conversation };
    enum class Level { Verbose, Debug, Info, Warning, Error };

    static constexpr const char* callbackObjectKey = "callbackObject";

    // The service's own names. Counts and answers come as text.
    class Delegate {
    public:
        virtual ~Delegate() = default;

        virtual void helpshiftSessionBegan() = 0;
        virtual void helpshiftSessionEnded() = 0;
        virtual void didCheckIfConversationActive(const std::string& answer) = 0;
        virtual void didReceiveUnreadMessagesCount(const std::string& count) = 0;
        virtual void didReceiveInAppNotificationCount(const std::string& count) = 0;
        virtual void newConversationStarted(const std::string& message) = 0;
        virtual void userRepliedToConversation(const std::string& message) = 0;
        virtual void conversationEnded() = 0;
        virtual void displayAttachmentFile(const std::string& path) = 0;
        virtual void updateMetaData() {}
    };

    virtual ~SupportDeskSdk() = default;

    virtual void Install(const std::string& apiKey, const std::string& domainName, const std::string& appId,
                         const Options& configuration) = 0;
    virtual void RegisterDelegates(Delegate& delegate) = 0;

    // The id is that of the section or of the single question.
    virtual void Show(Screen screen, const std::string& id, const std::optional<Options>& options) = 0;
    virtual void UpdateMetaData(const MetaData& meta) = 0;
    virtual void LeaveBreadCrumb(const std::string& text) = 0;
    virtual void RequestUnreadMessagesCount(bool fromServer) = 0;
    virtual void CheckIfConversationActive() = 0;
    virtual void Log(Level level, const std::string& tag, const std::string& text) = 0;
};

} // namespace qorn
