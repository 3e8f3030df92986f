#include "network/SavedGameWriter.h"

#include "platform/system/MemoryPreferences.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

namespace
{

constexpr const char* Key = "last-session-progress";

// Preferences whose writes take a while and are counted, so that a test can catch the worker in
// the middle of one.
class SlowPreferences : public Platform::MemoryPreferences
{
public:
    void SetString(const std::string& key, const std::string& value) override
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        ++writes;
        MemoryPreferences::SetString(key, value);
    }

    std::atomic<int> writes{0};
};

} // namespace

TEST(SavedGameWriter, WritesTheLatestTextAndAnUnchangedGameOnlyOnce)
{
    SlowPreferences preferences;
    Network::SavedGameWriter writer(preferences, Key);

    writer.Store("trick 1");
    writer.Store("trick 2");
    writer.Flush();
    EXPECT_EQ(preferences.GetString(Key), "trick 2");
    const int writes = preferences.writes;

    // The four seats hear the same trick's end.
    for (int seat = 0; seat < 4; ++seat)
    {
        writer.Store("trick 2");
    }
    writer.Flush();
    EXPECT_EQ(preferences.writes, writes);
}

// A game handed over from the game thread, then left or ended: once Forget returns, nothing
// handed over before it reaches the preferences, not even a write already under way.
TEST(SavedGameWriter, NothingHandedOverBeforeForgetLandsAfterIt)
{
    SlowPreferences preferences;
    Network::SavedGameWriter writer(preferences, Key);
    std::thread gameThread(
        [&]
        {
            for (int trick = 0; trick < 200; ++trick)
            {
                writer.Store("trick " + std::to_string(trick));
            }
        });
    gameThread.join();

    writer.Forget();
    writer.Flush();

    EXPECT_FALSE(preferences.HasKey(Key));
}

// A quit stores the game at once: a save still waiting is dropped, not written over it later.
TEST(SavedGameWriter, StoreNowWinsOverEveryEarlierSave)
{
    SlowPreferences preferences;
    {
        Network::SavedGameWriter writer(preferences, Key);
        for (int trick = 0; trick < 50; ++trick)
        {
            writer.Store("trick " + std::to_string(trick));
        }
        writer.StoreNow("at the quit");
    }
    EXPECT_EQ(preferences.GetString(Key), "at the quit");
}
