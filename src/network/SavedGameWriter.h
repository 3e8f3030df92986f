#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace Platform
{
class IPreferences;
} // namespace Platform

namespace Network
{

// Keeps the saved game in the preferences. Store hands a text to a worker thread and returns at
// once, so that the thread that asks for a save never waits for the disk; texts that pile up
// while a write runs are replaced by the latest, and a text equal to the last one is not written
// again. StoreNow and Forget write or delete at once, after any write already running, and drop
// what was still waiting, so nothing older can land after them.
class SavedGameWriter
{
public:
    SavedGameWriter(Platform::IPreferences& preferences, std::string key);
    // Writes what is still waiting, then ends the worker.
    ~SavedGameWriter();
    SavedGameWriter(const SavedGameWriter&) = delete;
    SavedGameWriter& operator=(const SavedGameWriter&) = delete;

    // From any thread: the worker writes it soon.
    void Store(std::string text);
    // From any thread: written or deleted before the call returns.
    void StoreNow(const std::string& text);
    void Forget();
    // Waits until every text handed to Store has reached the preferences.
    void Flush();

private:
    void Work(std::stop_token stop);
    // Takes the waiting text, if any; called with the write lock held.
    std::optional<std::string> TakeWaiting();

    Platform::IPreferences& _preferences;
    const std::string _key;

    // Held through each write, so that writes reach the preferences one after the other.
    std::mutex _writeMutex;
    // Guards the waiting text and the last text stored.
    std::mutex _mutex;
    std::condition_variable_any _changed;
    std::optional<std::string> _waiting;
    std::optional<std::string> _last;
    bool _writing = false;
    std::jthread _worker;
};

} // namespace Network
