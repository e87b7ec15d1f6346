// Local notifications that go to the log when they fall due. The schedule is kept in the data folder, so what fell
// due while the game was closed is logged at the next start.
#pragma once

#include "engine/Component.h"
#include "platform/sdk/NotificationSdk.h"

namespace qorn {

class StandInNotifications : public Component, public NotificationSdk {
public:
    explicit StandInNotifications(bool available) : Component(Stage::Never), available(available) {}

    void RegisterChannel(const NotificationChannel&) override { CheckAvailable(); }
    int Send(const AndroidNotification& notification, const std::string& channelId) override;
    void CancelAllScheduled() override;
    void CancelAllDisplayed() override { CheckAvailable(); }
    std::optional<AndroidNotification> OpeningNotification() override;

    bool available; // otherwise every call throws

private:
    // Times are in milliseconds; an interval of 0 is none.
    struct Scheduled {
        std::string title;
        std::string text;
        std::int64_t due = 0;
        std::int64_t interval = 0;

        void Fields(auto& field)
        {
            field("title", title);
            field("text", text);
            field("due", due);
            field("interval", interval);
        }
    };

    void Awake() override;
    void OnDestroy() override { WriteIfChanged(); }

    void Rewatch();
    Task Watch();
    double SecondsUntilNextDue() const;
    void AnnounceWhatIsDue();
    void WriteIfChanged();
    void CheckAvailable() const;

    std::vector<Scheduled> schedule;
    TaskHandle watch;
    bool changed = false;
    int lastId = 0;
};

} // namespace qorn
