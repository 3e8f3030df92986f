#pragma once

#include <chrono>
#include <string>

namespace Platform
{

// A channel that local notifications are posted on (phones let the user silence each one).
struct NotificationChannel
{
    std::string Id;
    std::string Name;
    std::string Description;
    int Importance = 3; // the device's default importance

    bool operator==(const NotificationChannel&) const = default;
};

// One notification to show at a given time, with the names of its two icons among the
// application's resources.
struct LocalNotification
{
    std::string Title;
    std::string Text;
    std::string SmallIcon;
    std::string LargeIcon;
    std::chrono::system_clock::time_point FireTime;

    bool operator==(const LocalNotification&) const = default;
};

// The device's local-notification service.
class ILocalNotifications
{
public:
    virtual ~ILocalNotifications() = default;

    // Registers the channel, or updates the one with the same id.
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;

    // Cancels every notification of the application that has not been shown yet.
    virtual void CancelAll() = 0;

    // Schedules the notification on a registered channel and returns its id, never one given
    // before. Throws std::invalid_argument for a channel that was never registered.
    virtual int Schedule(const LocalNotification& notification, const std::string& channelId) = 0;
};

} // namespace Platform
