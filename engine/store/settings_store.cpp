/*
 * Keeps game settings as one map in memory and saves it as a plist with a backup beside it. open()
 * fills the map from the main file, or from the backup when the main one is absent or damaged. The
 * getters check that a stored value can be read as the kind asked for, and the setters mark the
 * store dirty. flush() writes a temporary file and renames it into place, and syncToDisk() later
 * forces it onto the disk. These two share syncPending_: until a sync succeeds, the backup is not
 * replaced by the newest main file.
 */
#include "engine/store/settings_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <utility>

#include <fmt/format.h>

#include "engine/core/clock.h"
#include "engine/core/file_system.h"
#include "engine/core/log.h"
#include "engine/core/plist.h"

namespace engine {
namespace {

// Absent is kept apart from Bad because open() treats two absent files as a normal first run,
// while a file that exists but can't be used must be kept aside before a save replaces it.
enum class Load { Absent, Good, Bad };

// Loads one candidate file; `reason` says what is wrong when it is Bad.
Load loadStoreFile(const std::string& path, Value& out, std::string& reason) {
    std::string content;
    if (!FileSystem::readWholeFile(path, content)) {
        // Taken before anything else runs, since building the message or another library call may
        // change errno.
        const int error = errno;
        // ENOTDIR: a folder on the way is a file, so this file cannot exist either.
        if (error == ENOENT || error == ENOTDIR) {
            return Load::Absent;
        }
        reason = std::string("cannot read it: ") + std::strerror(error);
        return Load::Bad;
    }
    PlistReadResult result = parsePlist(content, path);
    if (!result.ok) {
        reason = result.error;
        return Load::Bad;
    }
    // Well-formed XML isn't enough: every getter and setter works on a map, so a plist whose root
    // is an array or a string counts as damaged. `out` is assigned only after this check and stays
    // untouched on failure.
    if (!result.value.isMap()) {
        reason = "the root of the plist is not a dict";
        return Load::Bad;
    }
    out = std::move(result.value);
    return Load::Good;
}

// Clears a temporary file that a killed process left between writing and renaming. Its content is
// never loaded, as it may be cut short.
void removeLeftover(const std::string& path) {
    std::error_code ec;
    // symlink_status looks at the link itself, so a dangling symlink is also found and removed.
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, ec))) {
        return;
    }
    if (std::filesystem::remove(path, ec)) {
        log::print("settings: removed the leftover '{}' of an unfinished save", path);
    } else {
        log::print("settings: cannot remove the leftover '{}': {}", path, ec.message());
    }
}

// The folder whose entry must be synced after a rename: "a/b.plist" gives "a", "/b.plist" gives
// "/", and a bare "b.plist" gives ".".
std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

// write() may take fewer bytes than asked, so the loop moves on by what was accepted: 100 bytes of
// which 60 are taken leave a second call for 40. A call interrupted by a signal is repeated; any
// other error returns false with errno still set for the caller.
bool writeAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// Writes a new file at `path`. On failure `error` is the errno and nothing is
// left at `path`.
bool writeNew(const std::string& path, std::string_view bytes, int& error) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = errno;
        return false;
    }
    // The error is saved right after the failing call, because close() and unlink() below can
    // overwrite errno. A failing close() is reported only if the write itself worked, so the first
    // cause wins.
    bool ok = writeAll(fd, bytes.data(), bytes.size());
    if (!ok) {
        error = errno;
    }
    // close() can report a failed write-back (NFS, some FUSE folders).
    if (::close(fd) != 0 && ok) {
        error = errno;
        ok = false;
    }
    if (!ok) {
        ::unlink(path.c_str());
    }
    return ok;
}

// fsyncs a file or a folder, counting the sync in `syncs`.
bool syncPath(const std::string& path, int flags, int& error, std::uint64_t& syncs) {
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC);
    if (fd < 0) {
        error = errno;
        return false;
    }
    // Counted before the result is known: a failed fsync adds to the count, a failed open doesn't.
    ++syncs;
    const bool ok = ::fsync(fd) == 0;
    if (!ok) {
        error = errno;
    }
    ::close(fd);
    return ok;
}

}  // namespace

bool SettingsStore::open(const std::string& path) {
    return open(path, SystemWallClock().nowEpochSeconds());
}

// Returns false only when nothing could be loaded and at least one of the two files was damaged; a
// first run and a load from the backup both return true. The time given is used only to name
// damaged files that are kept.
bool SettingsStore::open(const std::string& path, std::int64_t nowEpochSeconds) {
    // Must come before path_ changes, since it syncs the file at the old path. It doesn't flush:
    // changes not yet saved are dropped when values_ is replaced below.
    syncToDisk();  // the file this store wrote before it moves to another
    path_ = path;
    values_ = Value(ValueMap{});
    dirty_ = false;
    mainIsGood_ = false;
    lostProgressFiles_.clear();
    failing_ = false;
    failureRuns_ = 0;
    failedFlushes_ = 0;
    wrongTypeKeys_.clear();
    syncPending_ = false;
    syncFailing_ = false;

    removeLeftover(path_ + ".tmp");
    removeLeftover(path_ + ".bak.tmp");

    const std::string backup = path_ + ".bak";
    std::string reason;
    Value loaded;
    // A good main file ends the search here, so the backup isn't even read. mainIsGood_ then lets
    // the next flush turn this file into the backup.
    const Load main = loadStoreFile(path_, loaded, reason);
    if (main == Load::Good) {
        values_ = std::move(loaded);
        mainIsGood_ = true;
        return true;
    }
    if (main == Load::Bad) {
        log::print("settings: '{}' is damaged ({}); loading the backup '{}'", path_, reason, backup);
    }

    std::string backupReason;
    const Load previous = loadStoreFile(backup, loaded, backupReason);
    if (previous == Load::Good) {
        if (main == Load::Absent) {
            log::print("settings: '{}' is missing; loaded the backup '{}'", path_, backup);
        } else {
            // The next flush writes PATH again; what the damaged one still holds
            // may be newer than the backup.
            keepDamaged(path_, nowEpochSeconds);
        }
        values_ = std::move(loaded);
        // mainIsGood_ stays false here, so the repairing flush writes the main file without
        // touching the backup, which is the only good copy at that moment.
        dirty_ = true;  // the next flush repairs the main file
        return true;
    }
    // mainIsGood_ is still false, so a flush() after a first run writes a file even if no value
    // was set.
    if (main == Load::Absent && previous == Load::Absent) {
        return true;  // a first run: an empty store
    }
    if (previous == Load::Absent) {
        log::print("settings: there is no backup '{}'; starting with empty settings", backup);
    } else {
        log::print("settings: the backup '{}' is damaged too ({}); starting with empty settings", backup,
                   backupReason);
    }
    // The first two flushes would overwrite both files: keep them first.
    for (const auto& [file, load] : {std::pair{path_, main}, std::pair{backup, previous}}) {
        // An absent file has nothing to keep. Only files that were really renamed get into
        // lostProgressFiles_; a failed rename gives an empty name and is left out.
        if (load == Load::Bad) {
            if (std::string kept = keepDamaged(file, nowEpochSeconds); !kept.empty()) {
                lostProgressFiles_.push_back(std::move(kept));
            }
        }
    }
    return false;
}

// Moves a damaged file out of the way of later saves and returns its new name, or an empty string
// if the rename failed.
std::string SettingsStore::keepDamaged(const std::string& file, std::int64_t nowEpochSeconds) const {
    const std::string base = fmt::format("{}.damaged-{}", file, nowEpochSeconds);
    std::string target = base;
    std::error_code ec;
    // rename() would silently replace an existing target, so a free name is looked for first. With
    // time 1000, "s.plist" becomes "s.plist.damaged-1000", then "s.plist.damaged-1000-2", then
    // "-3".
    for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(target, ec)); ++n) {
        target = fmt::format("{}-{}", base, n);
    }
    if (::rename(file.c_str(), target.c_str()) != 0) {
        log::print("settings: cannot keep the damaged '{}' as '{}': {}; a save will overwrite it", file,
                   target, std::strerror(errno));
        return {};
    }
    log::print("settings: kept the damaged '{}' as '{}'", file, target);
    return target;
}

namespace {

// Tells whether the integer getters may use a stored value instead of the default. Reals must be
// finite; strings must be a number as a whole once outer spaces are gone.
bool readsAsInt(const Value& v) {
    switch (v.type()) {
        case Value::Type::Bool:
        case Value::Type::Int:
            return true;
        case Value::Type::Real:
            return std::isfinite(v.asDouble());
        case Value::Type::String: {
            const std::string owned = v.asString();
            std::string_view text = owned;
            while (!text.empty() && text.front() == ' ') {
                text.remove_prefix(1);
            }
            while (!text.empty() && text.back() == ' ') {
                text.remove_suffix(1);
            }
            // The words a boolean is written with read as 0 and 1, as before.
            if (text == "true" || text == "false" || text == "yes" || text == "no") {
                return true;
            }
            // from_chars doesn't accept a leading plus sign, so it is dropped here: " +12 " is
            // trimmed to "+12" and parsed as "12".
            if (text.starts_with('+')) {
                text.remove_prefix(1);
            }
            // Whole numbers, and the reals the lenient read rounds ("1.5", "1e3").
            double number = 0;
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
            // The parse must reach the end of the text, so "12abc" is refused, as is a number too
            // large for a double such as "1e999".
            return !text.empty() && error == std::errc() && end == text.data() + text.size();
        }
        default:
            return false;
    }
}

// Strings are compared in lower case, so "TRUE" reads as a boolean though readsAsInt refuses it.
// Numeric text such as "1" passes through readsAsInt. The cast to unsigned char is needed because
// tolower is undefined for negative values.
bool readsAsBool(const Value& v) {
    if (v.type() != Value::Type::String) {
        return v.type() == Value::Type::Bool || v.type() == Value::Type::Int || v.type() == Value::Type::Real;
    }
    std::string lower;
    for (const char c : v.asString()) {
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return lower == "true" || lower == "false" || lower == "yes" || lower == "no" || readsAsInt(v);
}

// Scalars can be turned into text; arrays, dicts and null can't, and make getString return its
// default.
bool readsAsString(const Value& v) {
    return v.type() == Value::Type::String || v.type() == Value::Type::Int || v.type() == Value::Type::Real ||
           v.type() == Value::Type::Bool;
}

const char* kindOf(const Value& v) {
    switch (v.type()) {
        case Value::Type::Null:
            return "nothing";
        case Value::Type::Bool:
            return "a boolean";
        case Value::Type::Int:
            return "an integer";
        case Value::Type::Real:
            return "a real";
        case Value::Type::String:
            return "a string";
        case Value::Type::Vector:
            return "an array";
        case Value::Type::Map:
            return "a dict";
    }
    return "a value";
}

}  // namespace

// The shared lookup behind the getters: null means "use the default", either because the key is
// missing or because `readable` refuses the value. The stored value isn't altered. The pointer
// leads into values_, so it must be used before the map changes.
const Value* SettingsStore::typed(std::string_view key, const char* expected,
                                  bool (*readable)(const Value&)) const {
    const ValueMap& map = values_.asMap();
    const auto it = map.find(key);
    if (it == map.end()) {
        return nullptr;
    }
    if (!readable(it->second)) {
        // emplace reports whether the key was new, so a getter called every frame logs a wrong
        // kind once. set() forgets the key when it stores a different value, and open() clears
        // them all.
        if (wrongTypeKeys_.emplace(key).second) {
            log::print("settings: '{}': key \"{}\" holds {}, expected {}; reading the default", path_, key,
                       kindOf(it->second), expected);
        }
        return nullptr;
    }
    return &it->second;
}

int SettingsStore::getInt(std::string_view key, int def) const {
    const Value* v = typed(key, "an integer", readsAsInt);
    return v != nullptr ? v->asInt() : def;
}

std::int64_t SettingsStore::getInt64(std::string_view key, std::int64_t def) const {
    const Value* v = typed(key, "an integer", readsAsInt);
    return v != nullptr ? v->asInt64() : def;
}

bool SettingsStore::getBool(std::string_view key, bool def) const {
    const Value* v = typed(key, "a boolean", readsAsBool);
    return v != nullptr ? v->asBool() : def;
}

std::string SettingsStore::getString(std::string_view key, std::string def) const {
    const Value* v = typed(key, "a string", readsAsString);
    return v != nullptr ? v->asString() : std::move(def);
}

void SettingsStore::setInt(std::string_view key, int value) {
    set(key, Value(value));
}

void SettingsStore::setInt64(std::string_view key, std::int64_t value) {
    set(key, Value(value));
}

void SettingsStore::setBool(std::string_view key, bool value) {
    set(key, Value(value));
}

void SettingsStore::setString(std::string_view key, std::string value) {
    set(key, Value(std::move(value)));
}

void SettingsStore::set(std::string_view key, Value value) {
    ValueMap& map = values_.map();
    const auto it = map.find(key);
    // Storing an equal value leaves the store clean, so a flush() after it needs no disk write.
    if (it != map.end() && it->second == value) {
        return;
    }
    map.insert_or_assign(std::string(key), std::move(value));
    wrongTypeKeys_.erase(std::string(key));
    dirty_ = true;
}

// Looks only at the key: this can be true while a typed getter still returns its default because
// the value is of the wrong kind.
bool SettingsStore::contains(std::string_view key) const {
    return values_.contains(key);
}

void SettingsStore::remove(std::string_view key) {
    ValueMap& map = values_.map();
    const auto it = map.find(key);
    if (it != map.end()) {
        map.erase(it);
        dirty_ = true;
    }
}

bool SettingsStore::flush() {
    if (path_.empty()) {
        log::line("settings: flush() before open(); nothing was written");
        return false;
    }
    // Both conditions are needed: without changes there is still work to do when the main file is
    // absent or was damaged.
    if (!dirty_ && mainIsGood_) {
        return true;
    }
    // On failure dirty_ and mainIsGood_ keep their values, which is what makes the next flush()
    // try again.
    if (const std::string problem = writeFile(toPlistXml(values_, path_)); !problem.empty()) {
        ++failedFlushes_;
        if (!failing_) {
            // Once per run of failures: a full disk would otherwise log at every write.
            failing_ = true;
            ++failureRuns_;
            log::print(
                "settings: cannot save '{}': {}; the changes stay in memory and every later save tries "
                "again",
                path_, problem);
        }
        return false;
    }
    if (failing_) {
        log::print("settings: saved '{}' again after {} failed attempts", path_, failedFlushes_);
        failing_ = false;
    }
    // Counts failures within one run only, while failureRuns_ goes on counting runs until the next
    // open().
    failedFlushes_ = 0;
    dirty_ = false;
    mainIsGood_ = true;
    return true;
}

// Returns an empty string on success, otherwise what went wrong. The new content is complete in
// the temporary file before the backup or the main file is touched, so a full disk leaves both as
// they were.
std::string SettingsStore::writeFile(const std::string& xml) {
    const std::string temp = path_ + ".tmp";
    const std::string backup = path_ + ".bak";
    const std::string backupTemp = path_ + ".bak.tmp";
    auto failed = [&](std::string_view step, const std::string& file, int error) {
        return fmt::format("{} '{}' failed: {}", step, file, std::strerror(error));
    };

    int error = 0;
    if (!writeNew(temp, xml, error)) {
        return failed("writing", temp, error);
    }

    // The backup is the last file known to be on the disk itself: a hard link
    // shares its bytes, and the rename makes the switch atomic, so PATH.bak is
    // always a complete file. A main file written since the last sync is not
    // made the backup: a power cut could still take its bytes, and PATH.bak
    // must be what the next launch can fall back on.
    if (mainIsGood_ && !syncPending_) {
        ::unlink(backupTemp.c_str());
        // link() fails if its target exists, hence the unlink before it. Linking rather than
        // moving keeps the main file present under its own name throughout.
        if (::link(path_.c_str(), backupTemp.c_str()) != 0) {
            // Folders without hard links (some FUSE and FAT mounts): a synced copy.
            std::string current;
            if (!FileSystem::readWholeFile(path_, current)) {
                error = errno;
                ::unlink(temp.c_str());
                return failed("reading for the backup", path_, error);
            }
            // Unlike a link to a file already synced, a copy has new bytes that may sit only in
            // memory, so it must be synced before it replaces the old backup.
            if (!writeNew(backupTemp, current, error) || !syncPath(backupTemp, O_RDONLY, error, diskSyncs_)) {
                ::unlink(backupTemp.c_str());
                ::unlink(temp.c_str());
                return failed("writing the backup", backupTemp, error);
            }
        }
        if (::rename(backupTemp.c_str(), backup.c_str()) != 0) {
            error = errno;
            ::unlink(backupTemp.c_str());
            ::unlink(temp.c_str());
            return failed("renaming the backup", backupTemp, error);
        }
    }

    if (::rename(temp.c_str(), path_.c_str()) != 0) {
        error = errno;
        ::unlink(temp.c_str());
        return failed("renaming", temp, error);
    }
    // Example: A is saved and synced, then B is saved, so the backup is A. Saving C without a sync
    // leaves the backup at A; after a sync, saving D makes C the backup.
    syncPending_ = true;
    return {};
}

// Makes the last save last through a power cut. Returns true at once if nothing was written since
// the last successful sync.
bool SettingsStore::syncToDisk() {
    if (!syncPending_) {
        return true;
    }
    int error = 0;
    std::string problem;
    // The file goes first, for its bytes; the folder follows, because the rename is recorded
    // there. If either fails, syncPending_ stays set and the next call repeats both.
    if (!syncPath(path_, O_RDONLY, error, diskSyncs_)) {
        problem = fmt::format("syncing '{}' failed: {}", path_, std::strerror(error));
    } else if (!syncPath(folderOf(path_), O_RDONLY | O_DIRECTORY, error, diskSyncs_)) {
        problem = fmt::format("syncing the folder of '{}' failed: {}", path_, std::strerror(error));
    }
    if (!problem.empty()) {
        // The file is in place and a killed process loses nothing; only a
        // power cut could. Said once until a sync succeeds again.
        if (!syncFailing_) {
            syncFailing_ = true;
            log::print("settings: {}; the saved file may not survive a power cut, trying again later",
                       problem);
        }
        return false;
    }
    if (syncFailing_) {
        log::print("settings: '{}' is on the disk again", path_);
        syncFailing_ = false;
    }
    syncPending_ = false;
    return true;
}

// Syncs what was already written but doesn't flush, so changes made after the last flush() are
// lost with the store.
SettingsStore::~SettingsStore() {
    syncToDisk();
}

}  // namespace engine
