/*
 * Plays the part of the support desk SDK with local dialogs and canned replies. Requests from the
 * game are answered through the delegate, or through the callback handed in, by way of Later, so
 * no reply arrives inside the call that asked for it. Show claims the one session, BeginSession
 * rebuilds the entries and opens the first dialog, ShowEntry moves between pages, and the close
 * button leads to EndSession, which frees the session for the next Show. The dialogs' buttons and
 * firstShown point into the entries, so that list must not change while a session is open.
 */
#include "standins/StandInSupportDesk.h"

#include "platform/Log.h"
#include "progress/Edition.h"
#include "support/Coroutines.h"
#include "support/Data.h"
#include "support/TextUtils.h"
#include "ui/canvas/CanvasDialog.h"

#include <fmt/format.h>

namespace qorn {

void StandInSupportDesk::Later(std::function<void()> action)
{
    // The action runs after one frame's wait, as a task of this component.
    StartTask(Toolbox::Coroutines::WaitForFramesThenDoAction(1, std::move(action)));
}

void StandInSupportDesk::Install(const std::string&, const std::string&, const std::string&, const Options&)
{
    installed = true;
}

void StandInSupportDesk::RegisterDelegates(Delegate& receiver)
{
    delegate = &receiver;
    // The count is announced here only if Install came first; Install itself announces nothing.
    if (installed && unreadMessages > 0)
        Later([this] { delegate->didReceiveInAppNotificationCount(std::to_string(unreadMessages)); });
}

void StandInSupportDesk::Show(Screen screen, const std::string& id, const std::optional<Options>&)
{
    // The exchange claims the session at once, not when the dialog opens a frame later, so a
    // second Show in the same frame is dropped.
    if (!installed)
        LogWarning("Stand-in support desk: not installed, so there is nothing to show");
    else if (!std::exchange(inSession, true))
        Later([this, screen, id] { BeginSession(screen, id); });
}

void StandInSupportDesk::BeginSession(Screen screen, const std::string& id)
{
    delegate->helpshiftSessionBegan();
    if (screen == Screen::Conversation) {
        // Opening the conversation counts as reading it: from here on the count is reported as 0
        // and the conversation as not active.
        unreadMessages = 0;
        ShowDialog("Contact us", "This copy of the game has no support staff to write to.", {CloseButton()});
        return;
    }
    // Entries are read afresh for each help session, which ends the life of pointers into the old
    // list. That is why firstShown is looked up again only after reading.
    entries.clear();
    ReadEntries();
    // An id that matches no entry gives null, and so the list of sections.
    firstShown = Find(id);
    ShowEntry(firstShown);
}

void StandInSupportDesk::EndSession()
{
    // Cleared before the delegate is told, so that a Show made from inside its callback is
    // accepted.
    inSession = false;
    delegate->helpshiftSessionEnded();
}

// An id such as "33+tokenTopUps" is for an edition that has them, and "33-tokenTopUps" for one that has not.
bool StandInSupportDesk::IsForThisEdition(std::string_view& id)
{
    const std::size_t sign = id.find_first_of("+-");
    if (sign == id.npos)
        return true;
    // With "33+tokenTopUps" the sign is at 2, the part asked about is "tokenTopUps", and the id
    // left over is "33".
    const bool wanted = id[sign] == '+';
    const std::optional<bool> has = Edition::Current().Has(id.substr(sign + 1));
    if (!has)
        LogWarning("Stand-in support desk: article {} names no part of the game", id);
    id = id.substr(0, sign);
    // An unknown part leaves `has` empty, which equals neither true nor false, so the row is
    // dropped whichever sign it bears.
    return has == wanted;
}

void StandInSupportDesk::ReadEntries()
{
    const std::optional<std::string> table = Data::GetBuiltInText("QORN_FAQ");
    if (!table) {
        LogError("The table \"QORN_FAQ\" is missing: the help pages have no answers");
        return;
    }
    std::string section;
    for (const std::string_view line : Kestrune::TextUtils::Lines(*table, {.ignore = {"//"}})) {
        // The cells are views into the table's text, so whatever is kept in an entry is copied to
        // a string. The edition check also shortens cells[0] in place, which leaves the bare id
        // for the code below.
        std::vector<std::string_view> cells = Cells(line);
        if (cells.size() < 2 || !IsForThisEdition(cells[0]))
            continue;
        // Two cells start a section, and the longer rows after it become its questions. A row of
        // id, title and two more cells gives one answer of two paragraphs with a blank line
        // between.
        if (cells.size() == 2) {
            section = cells[0];
            entries.push_back({.id = section, .title = std::string(cells[1])});
        } else if (cells.size() > 2) {
            const std::string answer = fmt::format("{}", fmt::join(cells.begin() + 2, cells.end(), "\n\n"));
            entries.push_back({std::string(cells[0]), section, std::string(cells[1]), answer});
        }
    }
}

const StandInSupportDesk::Entry* StandInSupportDesk::Find(std::string_view id) const
{
    const auto found = std::ranges::find(entries, id, &Entry::id);
    return found != entries.end() ? &*found : nullptr;
}

void StandInSupportDesk::ShowEntry(const Entry* entry)
{
    std::vector<DialogButton> buttons;
    // Capturing `below` by reference binds to the element in the list, not to the loop variable,
    // so the button still works after this function has returned.
    for (const Entry& below : entries)
        if (below.section == (entry ? entry->id : ""))
            buttons.push_back({"faq" + below.id, below.title, [this, &below] { ShowEntry(&below); }});

    // The page the session opened on gets Close, and the others get Back, which leads to the
    // parent. Opened at the list, a question goes back to its section, then to the list, and there
    // it closes; opened straight at a question, that question closes.
    if (entry == firstShown)
        buttons.push_back(CloseButton());
    else
        buttons.push_back({"faqBack", "Back", [this, entry] { ShowEntry(Find(entry->section)); }, CanvasColours::pink});

    // Section rows carry no answer, so their page shows the prompt above the buttons of their
    // questions.
    if (!entry)
        ShowDialog("Help", "What would you like to know about?", std::move(buttons));
    else
        ShowDialog(entry->title, entry->answer.empty() ? "Choose a question." : entry->answer, std::move(buttons));
}

DialogButton StandInSupportDesk::CloseButton()
{
    return {"faqClose", "Close", [this] { EndSession(); }, CanvasColours::pink};
}

void StandInSupportDesk::UpdateMetaData(const MetaData& meta)
{
    LogInfo("Stand-in support desk: {} items of metadata", meta.size());
}

void StandInSupportDesk::LeaveBreadCrumb(const std::string& text)
{
    LogInfo("Stand-in support desk: breadcrumb {}", text);
}

void StandInSupportDesk::Log(Level, const std::string& tag, const std::string& text)
{
    LogInfo("Stand-in support desk: [{}] {}", tag, text);
}

void StandInSupportDesk::RequestUnreadMessagesCount(bool)
{
    // The flag is ignored, as there is one local count. It is read when the reply is sent, so a
    // conversation opened in the meantime is taken into account.
    Later([this] { delegate->didReceiveUnreadMessagesCount(std::to_string(unreadMessages)); });
}

void StandInSupportDesk::CheckIfConversationActive()
{
    Later([this] { delegate->didCheckIfConversationActive(unreadMessages > 0 ? "true" : "false"); });
}

void StandInSupportDesk::RequestAdvertisingIdentifier(Answer answer)
{
    Later([answer = std::move(answer)] { answer("", false, "This device has no advertising identifier"); });
}

} // namespace qorn
