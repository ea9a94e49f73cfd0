/*
 * Resolves asset names against an ordered list of search folders and reads whole files. Both
 * exists and readFile go through fullPath, so its checks on the name and the folder order apply to
 * each of them. The static helpers take plain paths without those checks, and readWholeFile
 * reports its reason through errno, which a caller must read before another call changes it.
 */
#include "engine/core/file_system.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/core/log.h"

namespace engine {
namespace {

std::string withoutTrailingSlash(std::string path) {
    // The size test keeps the root folder: "/" stays "/", while "assets//" becomes "assets".
    while (path.size() > 1 && path.back() == '/') {
        path.pop_back();
    }
    return path;
}

std::string join(const std::string& folder, std::string_view name) {
    // An empty folder yields the bare name, which the system resolves against the working
    // directory.
    if (folder.empty()) {
        return std::string(name);
    }
    std::string path = folder;
    if (path.back() != '/') {
        path += '/';
    }
    path += name;
    return path;
}

}  // namespace

void FileSystem::addSearchPath(std::string path) {
    path = withoutTrailingSlash(std::move(path));
    // Compared after the slash is dropped, so "data/" and "data" count as one folder, which keeps
    // its earlier place.
    if (std::find(searchPaths_.begin(), searchPaths_.end(), path) == searchPaths_.end()) {
        searchPaths_.push_back(std::move(path));
    }
}

void FileSystem::setSearchPaths(std::vector<std::string> paths) {
    searchPaths_.clear();
    for (std::string& path : paths) {
        addSearchPath(std::move(path));
    }
}

bool FileSystem::hasParentSegment(std::string_view name) noexcept {
    std::size_t start = 0;
    // Reaching size() still checks a last, empty segment; start then moves past the end and the
    // loop stops. "a/.." gives "a", then ".."; "a..b" is a single segment and passes.
    while (start <= name.size()) {
        // Backslashes count as separators too: a name from data may have been
        // written on a system that uses them.
        std::size_t end = name.find_first_of("/\\", start);
        if (end == std::string_view::npos) {
            end = name.size();
        }
        if (name.substr(start, end - start) == "..") {
            return true;
        }
        start = end + 1;
    }
    return false;
}

std::string FileSystem::fullPath(std::string_view name) const {
    if (name.empty()) {
        return {};
    }
    if (hasParentSegment(name)) {
        log::print("files: refused the name '{}': asset names may not contain '..'", name);
        return {};
    }
    // An absolute name would reach any file of the disk; asset names come
    // from data and stay inside the search folders.
    if (isAbsolute(name) || name.front() == '\\') {
        log::print("files: refused the name '{}': asset names may not start with '/'", name);
        return {};
    }
    // The first hit wins, so an earlier folder overrides a later one. A directory of that name is
    // a hit too, since stat succeeds on it.
    for (const std::string& folder : searchPaths_) {
        std::string path = join(folder, name);
        if (pathExists(path)) {
            return path;
        }
    }
    return {};
}

bool FileSystem::exists(std::string_view name) const {
    return !fullPath(name).empty();
}

std::optional<std::string> FileSystem::readFile(std::string_view name) const {
    const std::string path = fullPath(name);
    if (path.empty()) {
        return std::nullopt;
    }
    std::string content;
    if (!readWholeFile(path, content)) {
        const int error = errno;
        log::print("files: cannot read '{}': {}", path, std::strerror(error));
        return std::nullopt;
    }
    return content;
}

bool FileSystem::readWholeFile(const std::string& path, std::string& out) {
    out.clear();
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        return false;
    }
    char buffer[65536];
    bool ok = true;
    for (;;) {
        const std::size_t n = std::fread(buffer, 1, sizeof buffer, file);
        out.append(buffer, n);
        if (n < sizeof buffer) {
            // fopen succeeds on a folder; the read is what fails (EISDIR).
            ok = std::ferror(file) == 0;
            break;
        }
    }
    // Saved before fclose, which may change errno. After a failed read the partial bytes are
    // dropped, and EIO is used if no code was set.
    const int error = errno;
    std::fclose(file);
    if (!ok) {
        out.clear();
        errno = error != 0 ? error : EIO;
    }
    return ok;
}

bool FileSystem::pathExists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

}  // namespace engine
