#pragma once

#include "engine/media/sprite_frame.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace engine {

class TextureCache;

// Sprite frames by name, filled from sprite-sheet plists. Registering a sheet
// that is already registered does nothing and touches no file, because every
// scene registers the shared sheets again.
class SpriteFrameCache {
public:
    explicit SpriteFrameCache(TextureCache& textures);
    ~SpriteFrameCache();

    // Reads the sheet plist (asset name) and its texture. Returns false and
    // logs the file and key on a malformed sheet; frames read before the error
    // stay usable.
    bool addSheet(std::string_view plistName);
    bool hasSheet(std::string_view plistName) const;
    void addFrame(SpriteFrame frame);
    // The frame of this name, or null.
    std::shared_ptr<const SpriteFrame> frame(std::string_view name) const;
    // A frame from a sheet or, failing that, a whole image file of that name
    // (cached as a frame too). Null and a log line when neither exists.
    std::shared_ptr<const SpriteFrame> frameOrImage(std::string_view name);
    // Sheet plists actually read (tests check the no-op through it).
    int sheetFilesRead() const { return sheetFilesRead_; }

    TextureCache& textures() { return textures_; }

private:
    TextureCache& textures_;
    std::unordered_map<std::string, std::shared_ptr<const SpriteFrame>> frames_;
    std::unordered_set<std::string> sheets_;
    int sheetFilesRead_ = 0;
};

}  // namespace engine
