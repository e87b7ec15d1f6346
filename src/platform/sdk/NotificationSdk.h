// The device's local notifications. Any call may throw.
#pragma once

#include "platform/Clock.h"

#include <optional>
#include <string>

namespace qorn {

struct NotificationChannel {
    enum class Importance { Low, Default, High };

    std::string id;
    std::string name;
    std::string description;
    Importance importance = Importance::Default;
};

// What is absent is left to the device.
struct AndroidNotification {
    std::string title;
    std::string text;
    LocalTime fireTime;
    std::optional<std::chrono::seconds> repeatInterval;
    std::optional<std::string> smallIcon;
    std::optional<std::string> largeIcon;
    std::optional<std::string> intentData;
};

class NotificationSdk {
public:
    virtual ~NotificationSdk() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;

    // Gives the notification's id.
    virtual int Send(const AndroidNotification& notification, const std::string& channelId) = 0;
    virtual void CancelAllScheduled() = 0;
    virtual void CancelAllDisplayed() = 0;

    // The notification through which the player opened the game, if that is how they came.
    virtual std::optional<AndroidNotification> OpeningNotification() = 0;
};

} // namespace qorn
