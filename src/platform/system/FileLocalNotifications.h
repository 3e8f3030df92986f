#pragma once

#include "platform/system/AtomicFile.h"
#include "platform/system/ILocalNotifications.h"

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Platform
{

// A notification waiting for its time, as the store keeps it.
struct ScheduledNotification
{
    int Id = 0;
    std::string ChannelId;
    LocalNotification Notification;

    bool operator==(const ScheduledNotification&) const = default;
};

// Local notifications kept in "notifications.json" in the preferences folder: the channels,
// the scheduled notifications (id, channel, title, text, icons, fire time in UTC to the second)
// and the next id. On the desktop nothing shows them; a phone's binding reads the same records.
// Every change is written at once and atomically; an unreadable file is set aside
// ("notifications.json.corrupt-<UTC time>") and the store starts empty; a failed write keeps
// the old file, is logged and kept in LastWriteError(), and is retried with the next change.
// Safe to use from several threads.
class FileLocalNotifications : public ILocalNotifications
{
public:
    static constexpr const char* FileName = "notifications.json";

    explicit FileLocalNotifications(const std::filesystem::path& folder);

    void RegisterChannel(const NotificationChannel& channel) override;
    void CancelAll() override;
    // The fire time is kept to the whole second.
    int Schedule(const LocalNotification& notification, const std::string& channelId) override;

    // What is stored, in the order it was registered or scheduled.
    std::vector<NotificationChannel> Channels() const;
    std::vector<ScheduledNotification> Scheduled() const;

    const std::filesystem::path& FilePath() const { return _file.Path(); }
    std::optional<std::filesystem::path> SetAsidePath() const;
    std::string LastWriteError() const;

private:
    void Load();
    void Persist();

    AtomicFile _file;
    mutable std::mutex _mutex;
    std::vector<NotificationChannel> _channels;
    std::vector<ScheduledNotification> _scheduled;
    int _nextId = 1;
    std::optional<std::filesystem::path> _setAsidePath;
    bool _mayWrite = true;
    std::string _lastWriteError;
};

} // namespace Platform
