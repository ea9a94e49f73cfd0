#pragma once

#include <string>
#include <string_view>

#include "engine/core/value.h"

namespace engine {

// Typed key/value settings that survive restarts and crashes. The file is an
// XML plist with a dict at the root; a flush replaces it atomically and keeps
// the previous good file as PATH.bak, so a crash or power cut at any moment
// leaves a complete file to open (the protocol is in docs/engine/settings_store.md).
// Main thread only. Nothing is written until flush(); the destructor does not
// flush.
class SettingsStore {
public:
    // Loads `path` (an absent file is an empty store). A damaged file is logged
    // and PATH.bak is loaded instead; a leftover PATH.tmp is removed. Returns
    // false only when a file existed but neither it nor the backup could be
    // loaded, so the store starts empty.
    bool open(const std::string& path);
    const std::string& path() const noexcept { return path_; }

    // The stored value read as the asked type (leniently: "12" reads 12, a bool
    // reads 0/1), or `def` when the key is absent.
    int getInt(std::string_view key, int def) const;
    bool getBool(std::string_view key, bool def) const;
    std::string getString(std::string_view key, std::string def) const;

    void setInt(std::string_view key, int value);
    void setBool(std::string_view key, bool value);
    void setString(std::string_view key, std::string value);

    bool contains(std::string_view key) const;
    void remove(std::string_view key);

    // Every key and value, as a map (for dumps and tests).
    const Value& snapshot() const noexcept { return values_; }

    // Writes the values crash-safely. Returns false (logged with the file and
    // the reason) when the write failed; the previous file is intact then and
    // the values stay in memory for a later flush. Skips the write when nothing
    // changed since the last good flush.
    bool flush();

private:
    void set(std::string_view key, Value value);
    bool writeFile(const std::string& xml);

    std::string path_;
    Value values_ = Value(ValueMap{});
    bool dirty_ = false;
    // PATH is known to hold a complete good file (loaded, or written by us):
    // only then may it become the backup.
    bool mainIsGood_ = false;
};

}  // namespace engine
