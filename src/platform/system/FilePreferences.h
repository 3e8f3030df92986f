#pragma once

#include "platform/system/AtomicFile.h"
#include "platform/system/IPreferences.h"
#include "platform/system/MemoryPreferences.h"
#include "platform/system/PreferencesFileFormat.h"

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace Platform
{

// The game's persisted preferences: one JSON file ("preferences.json") in the preferences
// folder, read once when created and rewritten whole, atomically, at every change.
//
// A file whose content is not valid (bad JSON, values of the wrong shape, a folder in its place)
// is renamed aside ("preferences.json.corrupt-<UTC time>") and the store starts empty. A file
// that cannot be read at all (permission refused, too many open files) is left alone: the store
// plays on with what it holds in memory, writes nothing over the file, and at each change reads
// it again; once it reads, its values come back with the changes made meanwhile on top. When a write
// fails (a full disk, a folder that cannot be written), the old file stays as it was, the new
// value is kept in memory for this session, the failure is logged and kept in LastWriteError(),
// and the next change tries to write everything again.
//
// Safe to use from several threads: the game thread saves the round state through it.
class FilePreferences : public IPreferences
{
public:
    static constexpr const char* FileName = "preferences.json";

    explicit FilePreferences(const std::filesystem::path& folder);

    bool HasKey(const std::string& key) const override { return _values.HasKey(key); }
    void DeleteKey(const std::string& key) override;

    std::string GetString(const std::string& key, const std::string& defaultValue = {}) const override;
    int GetInt(const std::string& key, int defaultValue = 0) const override;
    double GetFloat(const std::string& key, double defaultValue = 0.0) const override;

    void SetString(const std::string& key, const std::string& value) override;
    void SetInt(const std::string& key, int value) override;
    // Throws std::invalid_argument for a real that is not finite: no file could hold it.
    void SetFloat(const std::string& key, double value) override;

    // Where the file lives, and where an unreadable one was set aside when this store was created.
    const std::filesystem::path& FilePath() const { return _file.Path(); }
    const std::optional<std::filesystem::path>& SetAsidePath() const { return _setAsidePath; }

    // Why the latest write failed; empty once everything is saved.
    std::string LastWriteError() const;
    bool HasUnsavedChanges() const;

private:
    void Load();
    void Set(const std::string& key, PreferenceValue value);
    void Persist(PreferenceMap values);
    // For a file that could not be read: reads it again and lays the changes made meanwhile over
    // its values. False while it still cannot be read.
    bool RecoverUnreadFile(PreferenceMap& values);

    // A change made while the file could not be read: the new value, or none for a deletion.
    using PendingChanges = std::map<std::string, std::optional<PreferenceValue>>;

    AtomicFile _file;
    // The values themselves, which readers use directly.
    MemoryPreferences _values;
    std::optional<std::filesystem::path> _setAsidePath;
    // Held through a change and its write, so that changes reach the file one after the other and
    // the last file written holds every change.
    mutable std::mutex _writeMutex;
    // False when an unreadable file could not be set aside: writing would destroy it.
    bool _mayWrite = true;
    // True while the file is there but could not be read; the changes made meanwhile.
    bool _fileUnread = false;
    PendingChanges _changesWhileUnread;
    bool _unsaved = false;
    std::string _lastWriteError;
};

} // namespace Platform
