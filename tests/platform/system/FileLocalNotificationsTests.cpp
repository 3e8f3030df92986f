/*
 * Checks a store of scheduled notifications and channels that keeps its state in one JSON file.
 * The tests change one FileLocalNotifications object and then build a second one on the same
 * folder, or parse the file directly, to see what reached the disk. A channel has to be registered
 * before anything is scheduled on it. Scheduling on an unknown channel throws, while an unreadable
 * file is moved aside during loading and a failed save is kept as text in LastWriteError, so the
 * caller can go on in both of those cases.
 */
#include "platform/system/FileLocalNotifications.h"

#include "platform/system/TestFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <string>

using Platform::FileLocalNotifications;
using Platform::LocalNotification;
using Platform::NotificationChannel;
using Platform::ScheduledNotification;
using TestSupport::FreshTestFolder;
using TestSupport::ReadText;
using TestSupport::WriteText;
using namespace std::chrono_literals;

namespace
{
// 2024-03-05T17:04:09Z
const auto Start = std::chrono::system_clock::time_point(std::chrono::seconds(1709658249));

const NotificationChannel Channel{"default_channel", "Default Channel", "For Generic notifications", 3};

// Fixes all but the text and the fire time, so that a notification built again from the same
// arguments compares equal to the stored one.
LocalNotification Reminder(const std::string& text, std::chrono::system_clock::time_point fireTime)
{
    return {"Trumpline", text, "small_icon", "large_icon", fireTime};
}

class FileLocalNotificationsTest : public ::testing::Test
{
protected:
    std::filesystem::path folder = FreshTestFolder();
    // Built from folder, so it has to be declared after it: members are initialised in declaration
    // order.
    std::filesystem::path file = folder / FileLocalNotifications::FileName;
};
} // namespace

TEST_F(FileLocalNotificationsTest, ScheduledNotificationsAndChannelsSurviveARestartWithDistinctIds)
{
    int first = 0;
    int second = 0;
    {
        // The inner scope destroys this store before the next one opens the same folder, as a
        // restart would.
        FileLocalNotifications notifications(folder);
        notifications.RegisterChannel(Channel);
        first = notifications.Schedule(Reminder("one day", Start + 24h), "default_channel");
        second = notifications.Schedule(Reminder("two days", Start + 48h), "default_channel");
    }

    FileLocalNotifications reloaded(folder);

    EXPECT_NE(first, second);
    EXPECT_EQ(reloaded.Channels(), std::vector<NotificationChannel>{Channel});
    EXPECT_EQ(reloaded.Scheduled(), (std::vector<ScheduledNotification>{
                                        {first, "default_channel", Reminder("one day", Start + 24h)},
                                        {second, "default_channel", Reminder("two days", Start + 48h)}}));
    const int third = reloaded.Schedule(Reminder("later", Start), "default_channel");
    EXPECT_GT(third, second) << "ids are never given twice, even across restarts and cancellations";
}

TEST_F(FileLocalNotificationsTest, TheFileNamesEveryFieldWithTheFireTimeInUtc)
{
    FileLocalNotifications notifications(folder);
    notifications.RegisterChannel(Channel);
    // The extra 900 ms are cut off and not rounded up: 17:04:09.9 on the next day is stored as
    // 17:04:09.
    const int id = notifications.Schedule(Reminder("one day", Start + 24h + 900ms), "default_channel");

    const auto document = nlohmann::json::parse(ReadText(file));

    const auto& stored = document.at("scheduled").at(0);
    EXPECT_EQ(stored.at("id"), id);
    EXPECT_EQ(stored.at("channel"), "default_channel");
    EXPECT_EQ(stored.at("title"), "Trumpline");
    EXPECT_EQ(stored.at("text"), "one day");
    EXPECT_EQ(stored.at("smallIcon"), "small_icon");
    EXPECT_EQ(stored.at("largeIcon"), "large_icon");
    EXPECT_EQ(stored.at("fireTime"), "2024-03-06T17:04:09Z");
    EXPECT_EQ(notifications.Scheduled().at(0).Notification.FireTime, Start + 24h)
        << "kept to the whole second";
    EXPECT_EQ(document.at("channels").at(0).at("importance"), 3);
}

TEST_F(FileLocalNotificationsTest, CancellingAllLeavesNothingScheduledOnDisk)
{
    FileLocalNotifications notifications(folder);
    notifications.RegisterChannel(Channel);
    notifications.Schedule(Reminder("one day", Start + 24h), "default_channel");

    notifications.CancelAll();

    EXPECT_TRUE(notifications.Scheduled().empty());
    EXPECT_TRUE(FileLocalNotifications(folder).Scheduled().empty());
    EXPECT_EQ(FileLocalNotifications(folder).Channels().size(), 1u) << "channels stay registered";
}

TEST_F(FileLocalNotificationsTest, SchedulingOnAnUnknownChannelIsRefused)
{
    FileLocalNotifications notifications(folder);

    EXPECT_THROW(notifications.Schedule(Reminder("one day", Start), "default_channel"),
                 std::invalid_argument);
    EXPECT_TRUE(notifications.Scheduled().empty());
}

TEST_F(FileLocalNotificationsTest, RegisteringAChannelAgainUpdatesIt)
{
    FileLocalNotifications notifications(folder);
    notifications.RegisterChannel(Channel);
    auto renamed = Channel;
    renamed.Name = "Reminders";

    // The id is unchanged and just the name differs, so the list must still hold one channel, not
    // two.
    notifications.RegisterChannel(renamed);

    EXPECT_EQ(FileLocalNotifications(folder).Channels(), std::vector<NotificationChannel>{renamed});
}

TEST_F(FileLocalNotificationsTest, AnUnreadableFileIsSetAsideAndTheStoreStartsEmpty)
{
    // In order: broken syntax, a fire time that is not a date, id 1 used twice, a channel with
    // nothing but its id, a next id stored as text, and an array where an object belongs.
    const std::string cases[] = {
        "{ not json",
        R"({"nextId": 2, "channels": [], "scheduled": [{"id": 1, "channel": "c", "title": "t", "text": "x",
            "smallIcon": "s", "largeIcon": "l", "fireTime": "tomorrow"}]})",
        R"({"nextId": 3, "channels": [], "scheduled": [
            {"id": 1, "channel": "c", "title": "t", "text": "x", "smallIcon": "s", "largeIcon": "l", "fireTime": "2024-03-06T17:04:09Z"},
            {"id": 1, "channel": "c", "title": "t", "text": "x", "smallIcon": "s", "largeIcon": "l", "fireTime": "2024-03-06T17:04:09Z"}]})",
        R"({"nextId": 1, "channels": [{"id": "c"}], "scheduled": []})",
        R"({"nextId": "1", "channels": [], "scheduled": []})",
        R"([])",
    };
    for (const auto& content : cases)
    {
        // The cases share one fixture, so the folder is emptied to keep files set aside or saved
        // by the previous case out of this one.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        WriteText(file, content);

        FileLocalNotifications notifications(folder);

        ASSERT_TRUE(notifications.SetAsidePath().has_value()) << content;
        EXPECT_EQ(ReadText(*notifications.SetAsidePath()), content);
        EXPECT_TRUE(notifications.Scheduled().empty());
        notifications.RegisterChannel(Channel);
        // Numbering starts again at 1, although two of the cases carry a nextId of 2 or 3: nothing
        // is taken over from the unreadable file.
        EXPECT_EQ(notifications.Schedule(Reminder("one day", Start), "default_channel"), 1);
        EXPECT_EQ(FileLocalNotifications(folder).Scheduled().size(), 1u);
    }
}

TEST_F(FileLocalNotificationsTest, AnImpossibleDateInTheFileIsUnreadable)
{
    // The text has the right shape, but February 2024 has 29 days, so the check has to look at the
    // calendar and not just at the digits.
    WriteText(file, R"({"nextId": 2, "channels": [], "scheduled": [{"id": 1, "channel": "c", "title": "t",
        "text": "x", "smallIcon": "s", "largeIcon": "l", "fireTime": "2024-02-30T10:00:00Z"}]})");

    FileLocalNotifications notifications(folder);

    EXPECT_TRUE(notifications.SetAsidePath().has_value());
    EXPECT_TRUE(notifications.Scheduled().empty());
}

TEST_F(FileLocalNotificationsTest, AFailedWriteKeepsTheOldFileAndIsReported)
{
    FileLocalNotifications notifications(folder);
    notifications.RegisterChannel(Channel);
    const auto before = ReadText(file);
    std::filesystem::create_directory(folder / "notifications.json.tmp");

    // A failed save does not throw here, unlike an unknown channel; the test reads the error from
    // LastWriteError afterwards.
    notifications.Schedule(Reminder("one day", Start), "default_channel");

    EXPECT_EQ(ReadText(file), before);
    EXPECT_NE(notifications.LastWriteError().find("could not be saved"), std::string::npos);

    std::filesystem::remove(folder / "notifications.json.tmp");
    // With the blocking folder gone the next change saves normally, and that success clears the
    // error.
    notifications.CancelAll();
    EXPECT_TRUE(notifications.LastWriteError().empty());
}
