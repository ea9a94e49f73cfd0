/*
 * Picks a parent folder, preferring one on tmpfs, and creates a uniquely named folder there, which
 * the destructor deletes. An empty path_ means creation failed, and the destructor then touches
 * nothing.
 */
#include "engine/core/scratch_folder.h"

#include "engine/core/log.h"

#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#if defined(__linux__)
#include <linux/magic.h>
#include <sys/vfs.h>
#endif

namespace engine {
namespace {

bool isInMemory(const std::string& folder) {
#if defined(__linux__)
    struct statfs info {};
    return ::statfs(folder.c_str(), &info) == 0 && info.f_type == TMPFS_MAGIC;
#else
    (void)folder;
    return false;
#endif
}

}  // namespace

ScratchFolder::ScratchFolder(std::string_view purpose) {
    std::error_code error;
    const std::string temporary = std::filesystem::temp_directory_path(error).string();
    std::vector<std::string> candidates;
    if (!error) {
        candidates.push_back(temporary);
    }
#if defined(__linux__)
    // Comes after the temporary folder, so it is used when that one is not on tmpfs or could not
    // be found.
    candidates.emplace_back("/dev/shm");
#endif
    std::string base = error ? std::string(".") : temporary;
    for (const std::string& candidate : candidates) {
        if (isInMemory(candidate)) {
            base = candidate;
            inMemory_ = true;
            break;
        }
    }
    // With purpose "story" and base "/dev/shm" this gives "/dev/shm/glowup-story-XXXXXX"; mkdtemp
    // needs the six X at the end and overwrites them in place, so pattern then holds the real
    // path.
    std::string pattern = (std::filesystem::path(base) / fmt::format("glowup-{}-XXXXXX", purpose)).string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        log::print("{}: cannot make a fresh data folder from \"{}\"", purpose, pattern);
        inMemory_ = false;
        return;
    }
    path_ = std::move(pattern);
}

ScratchFolder::~ScratchFolder() {
    if (!path_.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
}

}  // namespace engine
