#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/value.h"

namespace engine {

// Typed key/value settings that survive restarts and crashes. The file is an
// XML plist with a dict at the root; a flush replaces it atomically at once, so
// a killed process never loses a flushed write, and syncToDisk() makes it
// survive a power cut too; PATH.bak is always the last file known to be on the
// disk, so a power cut at any moment leaves a complete file to open (the
// protocol is in docs/engine/settings_store.md). Main thread only. Nothing is
// written until flush(); the destructor does not flush, but syncs what was
// flushed.
class SettingsStore {
public:
    SettingsStore() = default;
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // Loads `path` (an absent file is an empty store). A damaged file is logged
    // and PATH.bak is loaded instead; a leftover PATH.tmp is removed. Returns
    // false only when a file existed but neither it nor the backup could be
    // loaded, so the store starts empty.
    //
    // A damaged file that a later flush would overwrite is first moved aside,
    // beside the store, as PATH.damaged-EPOCH (PATH.bak.damaged-EPOCH for the
    // backup; "-2", "-3", ... added when that name is taken), and logged, so
    // whatever is still readable in it survives. `nowEpochSeconds` names
    // those files; the one-argument form reads the system clock.
    bool open(const std::string& path, std::int64_t nowEpochSeconds);
    bool open(const std::string& path);
    const std::string& path() const noexcept { return path_; }

    // The damaged files the last open() kept aside (their new paths), when it
    // started empty because neither the store nor its backup could be loaded:
    // the saved progress is lost to the game, and the player should hear so.
    // Empty otherwise (a damaged store recovered from its backup included).
    const std::vector<std::string>& keptDamagedFiles() const noexcept { return lostProgressFiles_; }

    // The stored value read as the asked type (leniently: "12" reads 12, a bool
    // reads 0/1), or `def` when the key is absent. A value that cannot be read
    // as that type (a dict, an array, "abc" as an integer) also reads as `def`,
    // logged once per key with the file and what was expected.
    int getInt(std::string_view key, int def) const;
    bool getBool(std::string_view key, bool def) const;
    std::string getString(std::string_view key, std::string def) const;
    // Whole 64-bit integers, for epoch seconds past January 2038. A value
    // written by setInt reads the same here; getInt of a value beyond the int
    // range reads it clamped.
    std::int64_t getInt64(std::string_view key, std::int64_t def) const;

    void setInt(std::string_view key, int value);
    void setBool(std::string_view key, bool value);
    void setString(std::string_view key, std::string value);
    void setInt64(std::string_view key, std::int64_t value);

    bool contains(std::string_view key) const;
    void remove(std::string_view key);

    // Every key and value, as a map (for dumps and tests).
    const Value& snapshot() const noexcept { return values_; }

    // Writes the values crash-safely. Returns false when the write failed (a
    // full disk, a read-only folder); the previous file is intact then and the
    // values stay in memory, so every later flush tries again. A run of
    // failures is logged once, with the file and the reason, when it starts,
    // and once more when a flush succeeds again. Skips the write when nothing
    // changed since the last good flush.
    bool flush();

    // Makes the flushes since the last sync survive a power cut: fsyncs the
    // file and its folder. A disk sync can take tens of milliseconds on a
    // phone's flash, so flush() leaves it here and the engine calls this once
    // at the end of a frame, and at once when the app goes to the background
    // or quits. Does nothing when nothing was flushed since. Returns false when
    // a sync failed (logged once until one succeeds); the file is in place and
    // the next call tries again.
    bool syncToDisk();
    bool syncPending() const noexcept { return syncPending_; }

    // True from a failed flush until a flush succeeds: what was changed since
    // is only in memory.
    bool saveFailing() const noexcept { return failing_; }
    // How many runs of failing flushes there have been since open(): a caller
    // that tells the player tells once per run.
    std::uint64_t saveFailureRuns() const noexcept { return failureRuns_; }

    // How many fsync calls (of a file or of the folder) this store has made
    // since it was made: what a save costs on slow flash, for benchmarks.
    std::uint64_t diskSyncs() const noexcept { return diskSyncs_; }

private:
    void set(std::string_view key, Value value);
    // Empty on success; otherwise what failed, for the log.
    std::string writeFile(const std::string& xml);
    // Moves a damaged file aside; the new path, or "" (logged) when it could
    // not be moved.
    std::string keepDamaged(const std::string& file, std::int64_t nowEpochSeconds) const;
    // The value at `key` when it reads as `expected` (`readable`), else null
    // with one log line per key.
    const Value* typed(std::string_view key, const char* expected, bool (*readable)(const Value&)) const;

    std::string path_;
    Value values_ = Value(ValueMap{});
    bool dirty_ = false;
    // PATH is known to hold a complete good file (loaded, or written by us):
    // only then may it become the backup.
    bool mainIsGood_ = false;
    std::vector<std::string> lostProgressFiles_;
    bool failing_ = false;
    std::uint64_t failureRuns_ = 0;
    int failedFlushes_ = 0;
    std::uint64_t diskSyncs_ = 0;
    // PATH was replaced since the last sync: it is not yet known to be on the
    // disk, so it may not become the backup.
    bool syncPending_ = false;
    bool syncFailing_ = false;
    // Keys already reported as holding the wrong type.
    mutable std::set<std::string, std::less<>> wrongTypeKeys_;
};

}  // namespace engine
