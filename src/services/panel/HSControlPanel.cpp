#include "services/panel/HSControlPanel.h"

#include "engine/Engine.h"
#include "support/DateTimeExtensions.h"

namespace qorn::Common {

using namespace Support;

void HSControlPanel::Awake()
{
    HS* desk = HS::instance();
    if (!desk)
        return;
    Listen(desk->OnSessionBeganEvent, [this] { info = "Session began"; });
    Listen(desk->OnSessionEndedEvent, [this] { info = "Session ended"; });
    Listen(desk->OnReceivedUnreadMessageCountEvent, [this](int count) {
        if (IsCurrent())
            info = fmt::format("Unread message count is {}", count);
    });
}

void HSControlPanel::Init()
{
    meta = {{"when", DateTimeExtensions::ToStringEnglishGB(LocalNow())}};
}

// `show` is called with the metadata, or with nothing.
void HSControlPanel::DrawScreenButtons(std::string_view caption, Vec2 size, auto show)
{
    if (HidingButton(fmt::format("{}\n(no meta)", caption), size))
        show();
    if (HidingButton(fmt::format("{}\n(with meta)", caption), size))
        show(meta);
}

void HSControlPanel::Draw(const Rect&)
{
    if (!HS::instance())
        return;
    HS& desk = HS::comp();
    const Vec2 size = CP::LO(0.33f, 0.08f);
    Gui::Labels({CP::Flag("Session active: ", desk.IsSessionActive), "Info: " + info}, size);
    if (Gui::Button("Close session", size, desk.IsSessionActive))
        desk.CloseSession();
    DrawUnreadRequests(size);
    if (Gui::Button("Update meta data", size))
        desk.UpdateMetaData(meta);
    {
        const Gui::Row row;
        DrawScreenButtons("Show FAQs", size, [&](const auto&... with) { desk.ShowFAQs(with...); });
    }
    {
        const Gui::Row row;
        DrawScreenButtons("Show conversation", size, [&](const auto&... with) { desk.ShowConversation(with...); });
    }
    Gui::Label("Section Id\nThis is the section number shown in the dashboard. Do not prefix with # symbol.");
    {
        const Gui::Row row;
        Gui::TextField("sectionId", sectionId, size);
        DrawScreenButtons("Show FAQ section", size,
                          [&](const auto&... with) { desk.ShowFAQSection(sectionId, with...); });
    }
    Gui::Label("FAQ Id\nThis is the Publish ID number shown in the dashboard.");
    const Gui::Row row;
    Gui::TextField("faqId", faqId, size);
    DrawScreenButtons("Show single FAQ", size, [&](const auto&... with) { desk.ShowSingleFAQ(faqId, with...); });
}

void HSControlPanel::DrawUnreadRequests(Vec2 size)
{
    const Gui::Row row;
    for (const bool local : {true, false}) {
        if (Gui::Button(fmt::format("Request unread msg count\n({})", local ? "local" : "remote"), size)) {
            info = "Requesting unread message count";
            HS::comp().RequestUnreadMessagesCount(local);
        }
    }
}

} // namespace qorn::Common
