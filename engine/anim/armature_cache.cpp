/*
 * Loads each armature file at most once and builds armature nodes from the shared, read-only data
 * it keeps. addFile records the outcome per file name, registers the file's sheets and stores its
 * armatures by name; create looks a name up there and passes the data to a new node together with
 * the frame cache.
 */
#include "engine/anim/armature_cache.h"

#include "engine/anim/armature.h"
#include "engine/anim/armature_loader.h"
#include "engine/core/file_system.h"
#include "engine/core/log.h"
#include "engine/media/sprite_frame_cache.h"

namespace engine {

ArmatureCache::ArmatureCache(FileSystem& files, SpriteFrameCache& frames) : files_(files), frames_(frames) {}

ArmatureCache::~ArmatureCache() = default;

bool ArmatureCache::addFile(std::string_view fileName) {
    const std::string key(fileName);
    if (const auto it = filesSeen_.find(key); it != filesSeen_.end()) {
        return it->second;
    }
    // Remembered before reading, so a broken file is not read (and logged)
    // again by every scene that registers it.
    bool& loaded = filesSeen_[key];
    // Stays false on each early return below. The reference remains valid because inserting into
    // an unordered_map does not move its elements.
    loaded = false;
    const std::optional<std::string> text = files_.readFile(fileName);
    // Counts attempts, so a file that was not found is included.
    ++filesRead_;
    if (!text) {
        log::print("armature file \"{}\": not found in the search paths", fileName);
        return false;
    }
    std::optional<ArmatureFileData> parsed = parseArmatureFile(*text, fileName);
    if (!parsed) {
        return false;
    }
    // Sheets come before armatures, because an armature resolves its display names when it is
    // constructed.
    for (const std::string& sheet : parsed->sheets) {
        frames_.addSheet(sheet);
    }
    for (ArmatureData& armature : parsed->armatures) {
        // The null placeholder is filled below only for a new name. A file whose names are all
        // taken still counts as loaded.
        const auto [it, added] = armatures_.try_emplace(armature.name, nullptr);
        if (!added) {
            log::print(
                "armature file \"{}\": armature \"{}\" is already registered from \"{}\"; keeping that one",
                fileName, armature.name, it->second->file);
            continue;
        }
        it->second = std::make_shared<const ArmatureData>(std::move(armature));
    }
    loaded = true;
    return true;
}

bool ArmatureCache::hasFile(std::string_view fileName) const {
    const auto it = filesSeen_.find(std::string(fileName));
    // A failed file has an entry too, so finding the key is not enough.
    return it != filesSeen_.end() && it->second;
}

std::shared_ptr<const ArmatureData> ArmatureCache::armature(std::string_view name) const {
    const auto it = armatures_.find(std::string(name));
    return it == armatures_.end() ? nullptr : it->second;
}

std::unique_ptr<Armature> ArmatureCache::create(std::string_view name) {
    std::shared_ptr<const ArmatureData> data = armature(name);
    if (!data) {
        log::print("ArmatureCache: no armature named \"{}\" in the registered files", name);
        return nullptr;
    }
    return std::make_unique<Armature>(std::move(data), frames_);
}

}  // namespace engine
