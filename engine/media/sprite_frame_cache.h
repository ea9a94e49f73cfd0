#pragma once

#include "engine/media/sprite_frame.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class TextureCache;
class Value;

// Sprite frames by name, filled from sprite-sheet plists (the format is in
// docs/formats/sprite_sheet.md). Registering a sheet that was registered
// before does nothing and touches no file, because every scene registers the
// shared sheets again. Main thread only.
class SpriteFrameCache {
public:
    explicit SpriteFrameCache(TextureCache& textures);
    ~SpriteFrameCache();
    SpriteFrameCache(const SpriteFrameCache&) = delete;
    SpriteFrameCache& operator=(const SpriteFrameCache&) = delete;

    // Reads the sheet plist (an asset name) and its texture and adds its
    // frames; a frame name already known is replaced. Returns true when every
    // part of the sheet was good. A malformed sheet logs the file and key and
    // returns false; its good frames are still added. A sheet is read at most
    // once: calling again returns the first call's answer.
    bool addSheet(std::string_view plistName);
    // addSheet for each of `plistNames`, with their pictures decoded in
    // parallel in the background while the plists are read: the way to load
    // many sheets at once.
    void addSheets(const std::vector<std::string_view>& plistNames);
    // Reads the plists now and starts decoding their pictures in the
    // background, without adding any frame yet; a later addSheet or
    // addSheets of these names reads no plist again and only waits for the
    // pictures still decoding. Faults are logged here, once.
    void prefetchSheets(const std::vector<std::string_view>& plistNames);
    // Whether addSheet was called for this name before.
    bool hasSheet(std::string_view plistName) const;
    void addFrame(SpriteFrame frame);
    // The frame of this name, or null (quietly: callers that need it log).
    std::shared_ptr<const SpriteFrame> frame(std::string_view name) const;
    // A frame from a sheet or, failing that, a whole image file of that name
    // (cached as a frame too). Null and a log line when neither exists.
    std::shared_ptr<const SpriteFrame> frameOrImage(std::string_view name);
    // Sheet plists actually read (tests check the no-op through it).
    int sheetFilesRead() const { return sheetFilesRead_; }

    TextureCache& textures() { return textures_; }

private:
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
    };
    template <typename T>
    using ByName = std::unordered_map<std::string, T, NameHash, std::equal_to<>>;

    struct Prefetched;

    bool readSheet(std::string_view plistName);
    // The plist of `plistName` as prefetchSheets left it, or read now; with
    // the texture's asset name, empty when the sheet cannot be used.
    Prefetched takeOrRead(std::string_view plistName);
    bool buildSheet(std::string_view plistName, const Value& root, const std::string& texturePath);

    TextureCache& textures_;
    ByName<std::shared_ptr<const SpriteFrame>> frames_;
    // Every sheet asked for, with whether it read cleanly.
    ByName<bool> sheets_;
    // Names frameOrImage found nowhere, so a miss is logged once.
    ByName<bool> missingImages_;
    int sheetFilesRead_ = 0;
    // Plists read ahead by prefetchSheets, not added yet.
    ByName<std::unique_ptr<Prefetched>> prefetched_;
};

}  // namespace engine
