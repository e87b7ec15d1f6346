// Reminders that bring the player back. The game speaks to LocalNotifications; Notifications keeps the player's
// permission and hands each request to the device. Without permission a request is dropped.
#pragma once

#include "engine/Component.h"
#include "engine/Single.h"

#include <chrono>
#include <optional>
#include <string>

namespace qorn {

struct NotificationInfo {
    std::chrono::seconds delay{};
    std::string title;
    std::string body;
    std::string channelId;
    std::optional<int> badge;

    std::string ToString() const;
};

// The service that shows notifications, which lives a layer above.
class NotificationModule {
public:
    virtual ~NotificationModule() = default;

    virtual void RegisterChannel(std::string_view id, std::string_view name, std::string_view description) = 0;
    virtual std::optional<bool> IsAuthorized() = 0;

    // Asks leave for alerts, badges and sounds, but not for remote notifications.
    virtual Task Authorize(std::function<void(bool granted)> answer) = 0;
    virtual void ScheduleNotification(const NotificationInfo& info) = 0;
    virtual void ClearAllScheduledNotifications() = 0;
};

class Notifications : public Component, public Single<Notifications> {
public:
    static constexpr std::string_view ChannelId = "default";

    Notifications() : Component(Stage::Never) {}

    // Set before the first frame. Without one there are no reminders.
    std::unique_ptr<NotificationModule> module;

    void Register() { StartTask(AuthorizeCR()); }
    Task AuthorizeCR();
    void ScheduleNotification(const NotificationInfo& info);
    void ClearAll();

private:
    void Start() override;

    bool canSchedule = false;
};

namespace LocalNotifications {

void CreateNew(int secondsFromNow, std::string_view alertText);
void CancelAll();
void RegisterForNotifications();

// Replaces whatever is scheduled by the standard set.
void PlanAfresh();

} // namespace LocalNotifications
} // namespace qorn
