// Local notifications, over the device's service. It logs every step, and a failure of the service goes no further
// than the log. When to remind the player, and with what words, is the business of progress/Notifications.h.
#pragma once

#include "engine/Component.h"
#include "engine/Single.h"
#include "platform/sdk/NotificationSdk.h"

namespace qorn::Common {

class MobileNotifications : public Component, public Single<MobileNotifications> {
public:
    struct NotificationConfig {
        struct iOS {
            std::optional<int> badge;
        };

        struct Android {
            std::string channelId;
            std::optional<std::string> smallIcon;
            std::optional<std::string> largeIcon;
        };

        std::string title;
        std::string body;
        std::chrono::seconds delay{};
        bool repeating = false;                // at intervals of the delay
        std::optional<std::string> customData; // handed back when the player opens the game through it
        iOS ios;
        Android android;
    };

    explicit MobileNotifications(NotificationSdk& sdk) : Component(Stage::Never), sdk(sdk) {}

    void RegisterChannel(std::string_view id, std::string_view title, std::string_view description);

    // This platform needs no leave, and has no badge.
    std::optional<bool> IsAuthorized() const { return true; }
    Task Authorize(bool alert, bool badge, bool sound, bool remote, std::function<void(bool)> action);
    void SetBadge(int) {}
    int GetBadge() const { return 0; }

    // Gives the notification's id, or nothing after a failure.
    std::optional<std::string> ScheduleNotification(const NotificationConfig& config);

    // Those on display too.
    void ClearAllScheduledNotifications();

    // Whether the game was opened through a notification, and with what data.
    bool WasNotificationClicked(std::optional<std::string>& customData);

    static std::string ToString(const NotificationConfig& config);
    static std::string ToString(const AndroidNotification& notification);

private:
    NotificationSdk& sdk;
};

} // namespace qorn::Common
