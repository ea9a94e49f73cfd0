/*
 * Compares the file's size and modification time with those of the last look, and parses it only
 * when one of them differs. A missing file is an error only once it has been seen.
 */
#include "game/autoplay/store_file_watch.h"

#include "engine/core/plist.h"

#include <fmt/format.h>
#include <sys/stat.h>

namespace glowup::autoplay {

std::string StoreFileWatch::check() {
    struct stat info {};
    if (::stat(path_.c_str(), &info) != 0) {
        // A flush replaces the file by a rename, so once written it is always there.
        return seen_ ? fmt::format("the store file \"{}\" is gone", path_) : std::string();
    }
    const std::int64_t size = static_cast<std::int64_t>(info.st_size);
    const std::int64_t seconds = static_cast<std::int64_t>(info.st_mtim.tv_sec);
    const std::int64_t nanoseconds = static_cast<std::int64_t>(info.st_mtim.tv_nsec);
    if (seen_ && size == seenSize_ && seconds == seenSeconds_ && nanoseconds == seenNanoseconds_) {
        return {};
    }
    // The new stamp is kept before the parse, so a broken file is reported once and then not again
    // until it changes.
    seen_ = true;
    seenSize_ = size;
    seenSeconds_ = seconds;
    seenNanoseconds_ = nanoseconds;
    const engine::PlistReadResult read = engine::readPlistFile(path_);
    if (!read.ok) {
        return fmt::format("the store file \"{}\" does not parse: {}", path_, read.error);
    }
    if (!read.value.isMap()) {
        return fmt::format("the store file \"{}\" holds no dict at the top", path_);
    }
    return {};
}

}  // namespace glowup::autoplay
