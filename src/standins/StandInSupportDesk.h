// A support desk with nobody behind it. It shows the questions and answers of the table "QORN_FAQ", and writes the
// rest to the log. Every session that begins is ended, when its last dialog is closed.
#pragma once

#include "engine/Component.h"
#include "platform/sdk/AdvertisingIdSource.h"
#include "platform/sdk/SupportDeskSdk.h"

namespace qorn {

struct DialogButton;

class StandInSupportDesk : public Component, public SupportDeskSdk, public AdvertisingIdSource {
public:
    // So many messages are announced at the start, and stay unread until the conversation is opened.
    explicit StandInSupportDesk(int unreadMessages) : Component(Stage::Never), unreadMessages(unreadMessages) {}

    void Install(const std::string&, const std::string&, const std::string&, const Options&) override;
    void RegisterDelegates(Delegate& receiver) override;
    void Show(Screen screen, const std::string& id, const std::optional<Options>& options) override;
    void UpdateMetaData(const MetaData& meta) override;
    void LeaveBreadCrumb(const std::string& text) override;
    void RequestUnreadMessagesCount(bool fromServer) override;
    void CheckIfConversationActive() override;
    void Log(Level level, const std::string& tag, const std::string& text) override;

    void RequestAdvertisingIdentifier(Answer answer) override;

private:
    // A section, or a question of one.
    struct Entry {
        std::string id;
        std::string section; // empty for a section
        std::string title;
        std::string answer;
    };

    void Later(std::function<void()> action);
    void BeginSession(Screen screen, const std::string& id);
    void EndSession();
    static bool IsForThisEdition(std::string_view& id); // and takes the edition off the id
    void ReadEntries();
    const Entry* Find(std::string_view id) const;

    // Null is the list of sections.
    void ShowEntry(const Entry* entry);
    DialogButton CloseButton();

    Delegate* delegate = nullptr;
    bool installed = false;
    bool inSession = false;
    int unreadMessages;
    std::vector<Entry> entries;
    const Entry* firstShown = nullptr; // going back from here ends the session
};

} // namespace qorn
