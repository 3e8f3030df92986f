/*
 * Checks that starting the notification manager replaces whatever was scheduled with two
 * reminders, 24 and 48 hours after the start. One test uses a recording device to fix the exact
 * order of calls; the others use the file-backed device to see what remains after a second start.
 * Time comes from a function handed to the manager, so each test decides what "now" is.
 */
#include "services/MobileNotificationManager.h"

#include "platform/system/FileLocalNotifications.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

using Platform::FileLocalNotifications;
using Platform::LocalNotification;
using Platform::NotificationChannel;
using Services::MobileNotificationManager;
using namespace std::chrono_literals;

namespace
{
// 2024-03-05T17:04:09Z
const auto FirstStart = std::chrono::system_clock::time_point(std::chrono::seconds(1709658249));

const std::string OneDayText = "Today You didn't play Belote, want to play?";
const std::string TwoDaysText = "You didn't play Belote 2 days, play Belote";

// Remembers what the manager asks of the device, in order.
class RecordingNotifications : public Platform::ILocalNotifications
{
public:
    std::vector<std::string> calls;
    std::vector<NotificationChannel> channels;
    std::vector<LocalNotification> sent;
    // Starting at 40 makes the expected ids 40 and 41 show that the manager keeps what the device
    // returned, not a count of its own.
    int nextId = 40;

    void RegisterChannel(const NotificationChannel& channel) override
    {
        calls.push_back("register");
        channels.push_back(channel);
    }
    void CancelAll() override { calls.push_back("cancel"); }
    // Notes the channel in the call log and keeps the notification apart, so order and content can
    // be checked separately.
    int Schedule(const LocalNotification& notification, const std::string& channelId) override
    {
        calls.push_back("schedule on " + channelId);
        sent.push_back(notification);
        return nextId++;
    }
};

// Gives each test an empty folder named after its suite and test, so tests share no files. It must
// be called from inside a running test, because GoogleTest has no current test info outside one.
std::filesystem::path FreshFolder()
{
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const auto folder = std::filesystem::path(BELOTE_TEST_OUTPUT_DIR) / "services" /
                        (std::string(info->test_suite_name()) + "." + info->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}
} // namespace

TEST(MobileNotificationManager, AStartRegistersTheChannelCancelsEverythingThenSchedulesTwoReminders)
{
    RecordingNotifications device;
    MobileNotificationManager manager(device, [] { return FirstStart; });

    manager.Start();

    // The cancel has to come before the schedules; after them it would remove the new reminders.
    EXPECT_EQ(device.calls, (std::vector<std::string>{"register", "cancel", "schedule on default_channel",
                                                      "schedule on default_channel"}));
    const NotificationChannel expectedChannel{"default_channel", "Default Channel",
                                              "For Generic notifications", 3};
    EXPECT_EQ(device.channels, std::vector<NotificationChannel>{expectedChannel});
    EXPECT_EQ(manager.DefaultNotificationChannel(), expectedChannel);
    EXPECT_EQ(device.sent, (std::vector<LocalNotification>{
                               {"Trumpline", OneDayText, "small_icon", "large_icon", FirstStart + 24h},
                               {"Trumpline", TwoDaysText, "small_icon", "large_icon", FirstStart + 48h}}));
    EXPECT_EQ(manager.Identifiers(), (std::vector<int>{40, 41}));
    // The single identifier is that of the last reminder scheduled.
    EXPECT_EQ(manager.Identifier(), 41);
}

TEST(MobileNotificationManager, TwoStartsWithinAnHourLeaveTwoRemindersTimedFromTheSecondStart)
{
    const auto folder = FreshFolder();
    const auto secondStart = FirstStart + 40min;
    {
        // The block ends the first device and manager before the second pair opens the same
        // folder, so only the files carry over, as after an application restart.
        FileLocalNotifications device(folder);
        MobileNotificationManager(device, [] { return FirstStart; }).Start();
    }

    FileLocalNotifications device(folder);
    MobileNotificationManager manager(device, [&] { return secondStart; });
    manager.Start();

    // A new device object reads the folder, so the check covers what was written to disk. Without
    // the cancel on start there would be four entries.
    const auto scheduled = FileLocalNotifications(folder).Scheduled();
    ASSERT_EQ(scheduled.size(), 2u);
    EXPECT_EQ(scheduled[0].Notification.Text, OneDayText);
    EXPECT_EQ(scheduled[0].Notification.FireTime, secondStart + 24h);
    EXPECT_EQ(scheduled[1].Notification.Text, TwoDaysText);
    EXPECT_EQ(scheduled[1].Notification.FireTime, secondStart + 48h);
    EXPECT_EQ(manager.Identifiers(), (std::vector<int>{scheduled[0].Id, scheduled[1].Id}));
    // Both starts register the same channel, and it must still be stored only once.
    EXPECT_EQ(FileLocalNotifications(folder).Channels().size(), 1u);
}

TEST(MobileNotificationManager, ASceneReloadReschedulesBothReminders)
{
    const auto folder = FreshFolder();
    FileLocalNotifications device(folder);
    auto now = FirstStart;
    // The manager is a temporary that is gone after this statement, while its reminders stay with
    // the device. The clock reads now by reference, and the next manager's clock sees the later
    // time in the same way.
    MobileNotificationManager(device, [&] { return now; }).Start();

    now += 3h; // back after a long pause: the scene is built again with a new manager
    MobileNotificationManager reloaded(device, [&] { return now; });
    reloaded.Start();

    const auto scheduled = device.Scheduled();
    ASSERT_EQ(scheduled.size(), 2u);
    EXPECT_EQ(scheduled[0].Notification.FireTime, now + 24h);
    EXPECT_EQ(scheduled[1].Notification.FireTime, now + 48h);
}
