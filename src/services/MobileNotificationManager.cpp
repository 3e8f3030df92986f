/*
 * Replaces the game's scheduled notifications with two fresh reminders on each Start. The channel
 * is registered first because Send schedules on its id, and the cancelling comes before the
 * sending, or it would remove the new reminders too.
 */
#include "services/MobileNotificationManager.h"

namespace Services
{

namespace
{
constexpr const char* ChannelId = "default_channel";
constexpr const char* Title = "Trumpline";
constexpr const char* SmallIcon = "small_icon";
constexpr const char* LargeIcon = "large_icon";
} // namespace

MobileNotificationManager::MobileNotificationManager(Platform::ILocalNotifications& notifications, Clock now)
    : _notifications(notifications), _now(std::move(now))
{
}

void MobileNotificationManager::Start()
{
    using namespace std::chrono_literals;
    defaultNotificationChannel = {ChannelId, "Default Channel", "For Generic notifications", 3};
    _notifications.RegisterChannel(defaultNotificationChannel);
    _notifications.CancelAll();

    const auto now = _now();
    Send({Title, "Today You didn't play Belote, want to play?", SmallIcon, LargeIcon, now + 24h});
    Send({Title, "You didn't play Belote 2 days, play Belote", SmallIcon, LargeIcon, now + 48h});
}

void MobileNotificationManager::Send(const Platform::LocalNotification& notification)
{
    _identifier = _notifications.Schedule(notification, ChannelId);
    // Start does not empty this list, so after two starts it holds four ids, the first two of them
    // cancelled.
    _identifiers.push_back(_identifier);
}

} // namespace Services
