/*
 * Runs the game's rules under a fixed clock and can quit and start them again within one test.
 * Launch() spawns the services, connects the recorders, reads the tables and loads the saved
 * progress, in that order. The recorded popups, events and delays belong to the fixture, so they
 * carry on through a relaunch.
 */
#include "progress/ProgressTest.h"

#include "progress/Progress.h"
#include "support/ConfigHandler.h"
#include "support/Data.h"
#include "support/Support.h"
#include "support/TextHandler.h"

namespace qorn {
namespace {

class RecordingModule : public NotificationModule {
public:
    RecordingModule(std::vector<int>& delays, bool allowed) : delays(delays), allowed(allowed) {}

    void RegisterChannel(std::string_view, std::string_view, std::string_view) override {}
    std::optional<bool> IsAuthorized() override { return allowed; }
    void ScheduleNotification(const NotificationInfo& info) override
    {
        delays.push_back(static_cast<int>(info.delay.count()));
    }
    void ClearAllScheduledNotifications() override { delays.clear(); }

    Task Authorize(std::function<void(bool)> answer) override
    {
        // Answers a frame later, so the caller cannot count on a reply within its own call.
        co_await NextFrame();
        answer(true);
    }

private:
    // Refers to the fixture's vector, which must outlive the module; the flag beside it is a copy.
    std::vector<int>& delays;
    bool allowed;
};

} // namespace

ProgressTest::ProgressTest()
{
    SetClock({2027, 3, 10, 12});
    Launch();
}

void ProgressTest::Launch()
{
    InstallSupport();
    Spawn<PlayMode>("mode");
    Spawn<TextDataCreator>("puzzles").setupText();
    TextDataCreator::comp().setupKidsText();
    SpawnProgress();
    Notifications::comp().module = std::make_unique<RecordingModule>(reminderDelays, notificationsAllowed);
    Player().onPopupWanted.Connect([this](ProgressPopup popup) { popups.push_back(popup); }).Detach();
    Player().onAnalyticsEvent.Connect([this](ProgressEvent event) { events.push_back(event); }).Detach();

    Player().DecideAorBConsideringSaveState();
    // The overrides stand ahead of the shipped rows, which is how they win.
    Kestrune::ConfigHandler::Init(configOverrides + Table("config"));
    Kestrune::TextHandler::SetUpTextFile(Table("QORN_Text"), "ENGLISH");
    Quests::comp().setupQuests();
    Achievements::comp().setupAchievements();
    Exchange::comp().setupExchange();
    Player().LoadProgress();
    Step();
}

void ProgressTest::Relaunch()
{
    Restart();
    Launch();
}

void ProgressTest::RelaunchAsNewPlayer()
{
    Restart();
    // Deleted after the quit, so that nothing written on the way out remains.
    Prefs().DeleteAll();
    popups.clear();
    Launch();
}

void ProgressTest::SetClock(const DateTime& time)
{
    clock.SetNow(time.ToLocalTime());
}

std::string ProgressTest::Table(std::string_view name)
{
    return Data::GetBuiltInText(name).value();
}

void ProgressTest::FindSection(int section)
{
    const TextDataCreator& puzzles = TextDataCreator::comp();
    // Raises no section event; a test that needs one reports it itself.
    for (int word = 0; word < puzzles.getNumWords(section); ++word)
        Player().SetWordFound(puzzles.GetWordNumInWholePuzzle(section, word), WordDirectionType::UNKNOWN,
                              puzzles.getWordNoSpaces(section, word), section);
}

} // namespace qorn
