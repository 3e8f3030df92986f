#pragma once

#include "platform/system/ILocalNotifications.h"

#include <chrono>
#include <functional>
#include <vector>

namespace Services
{

// The two reminders that invite the user back, one and two days after the latest start: each
// start of the scene cancels every scheduled notification of the game and schedules both again.
class MobileNotificationManager
{
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    explicit MobileNotificationManager(
        Platform::ILocalNotifications& notifications,
        Clock now = [] { return std::chrono::system_clock::now(); });

    // When the scene starts: registers the channel, cancels everything, schedules both reminders.
    void Start();

    const Platform::NotificationChannel& DefaultNotificationChannel() const
    {
        return defaultNotificationChannel;
    }
    // The id of the reminder scheduled last, and of all reminders this manager scheduled.
    int Identifier() const { return _identifier; }
    const std::vector<int>& Identifiers() const { return _identifiers; }

private:
    void Send(const Platform::LocalNotification& notification);

    Platform::ILocalNotifications& _notifications;
    Clock _now;
    Platform::NotificationChannel defaultNotificationChannel;
    int _identifier = 0;
    std::vector<int> _identifiers;
};

} // namespace Services
