#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Finds asset files by name ("panels/op.json") in an ordered list of search
// folders, and knows the one folder the game may write to. Not a singleton:
// the engine owns one and hands it to whoever loads assets.
class FileSystem {
public:
    // Appends a folder to search after the ones already set (a trailing '/' is
    // dropped; a folder already in the list is not added twice).
    void addSearchPath(std::string path);
    // Replaces the whole list; the first folder is searched first.
    void setSearchPaths(std::vector<std::string> paths);
    const std::vector<std::string>& searchPaths() const noexcept { return searchPaths_; }

    // The path of `name` in the first search folder that holds it, joined;
    // "" when none does. A name with a ".." segment or one that starts with
    // '/' is refused (asset names come from data), with a log line.
    std::string fullPath(std::string_view name) const;
    bool exists(std::string_view name) const;
    // The whole file found by fullPath(), bytes as they are; nullopt when it is
    // not found or cannot be read (the latter is logged).
    std::optional<std::string> readFile(std::string_view name) const;

    // The folder for the settings store and other files the game writes.
    void setWritablePath(std::string path) { writablePath_ = std::move(path); }
    const std::string& writablePath() const noexcept { return writablePath_; }

    // Helpers on plain paths, no search and no logging. readWholeFile leaves
    // errno set when it returns false.
    static bool readWholeFile(const std::string& path, std::string& out);
    static bool pathExists(const std::string& path);
    static bool isAbsolute(std::string_view path) noexcept { return !path.empty() && path.front() == '/'; }
    // True when some '/'-separated segment of `name` is "..".
    static bool hasParentSegment(std::string_view name) noexcept;

private:
    std::vector<std::string> searchPaths_;
    std::string writablePath_;
};

}  // namespace engine
