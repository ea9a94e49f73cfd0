#pragma once

#include "engine/anim/armature_data.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

class Armature;
class FileSystem;
class SpriteFrameCache;

// Armature files registered by asset name, and armatures made by name from
// them. Every scene registers the files it uses again, so registering a file
// that was already registered (or already failed) touches no file. Main
// thread only; the file system and the frame cache must outlive it.
class ArmatureCache {
public:
    ArmatureCache(FileSystem& files, SpriteFrameCache& frames);
    ~ArmatureCache();
    ArmatureCache(const ArmatureCache&) = delete;
    ArmatureCache& operator=(const ArmatureCache&) = delete;

    // Reads an ".ExportJson" file through the search paths, registers the
    // sheets it names with the frame cache and keeps its armatures. False
    // (logged, and remembered) when the file is missing or holds no usable
    // armature. An armature name that another file registered first keeps
    // the first one (logged).
    bool addFile(std::string_view fileName);
    bool hasFile(std::string_view fileName) const;

    // The parsed armature of that name, or null.
    std::shared_ptr<const ArmatureData> armature(std::string_view name) const;
    // A new armature node at rest, not playing; null and a log line when no
    // registered file has that name.
    std::unique_ptr<Armature> create(std::string_view name);

    // Files actually read so far (tests check the no-op through it).
    int filesRead() const { return filesRead_; }

private:
    FileSystem& files_;
    SpriteFrameCache& frames_;
    // File name -> whether it loaded.
    std::unordered_map<std::string, bool> filesSeen_;
    std::unordered_map<std::string, std::shared_ptr<const ArmatureData>> armatures_;
    int filesRead_ = 0;
};

}  // namespace engine
