#pragma once

#include "engine/media/sprite_frame.h"

#include <cstddef>
#include <cstdint>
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
// shared sheets again.
//
// Sheets can be registered ahead (registerSheets): their plists are read at
// once, their pictures decode on worker threads, and each sheet is uploaded
// at the first lookup of one of its frames. The pixels of a sheet live once,
// in its texture, and a sheet that nothing holds a frame of any more (no live
// screen draws from it) is released once the unused sheets together pass a
// budget (releaseUnusedSheets); a later lookup loads it again. Main thread
// only.
class SpriteFrameCache {
public:
    // The bytes of pictures no live node draws from that are kept: sheets
    // decoding ahead of their first use, and past them sheets uploaded and no
    // longer used, kept for a quick return (a screen opened again); beyond
    // it the sheets unused the longest are released. 8 MiB, against 70 MB
    // for all 26 shared sheets: a few small sheets, or one large sheet
    // decoding ahead (one picture may always decode ahead when nothing else
    // waits). A headless run peaks near 80 MB with it and several MB above
    // at twice that.
    static constexpr std::size_t kUnusedSheetBudgetBytes = 8u << 20;

    explicit SpriteFrameCache(TextureCache& textures);
    ~SpriteFrameCache();
    SpriteFrameCache(const SpriteFrameCache&) = delete;
    SpriteFrameCache& operator=(const SpriteFrameCache&) = delete;

    // Reads the sheet plist (an asset name) and its texture and adds its
    // frames now; a frame name already known is replaced. Returns true when
    // every part of the sheet was good. A malformed sheet logs the file and
    // key and returns false; its good frames are still added. A sheet is read
    // at most once: calling again returns the first call's answer.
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
    // prefetchSheets, and from now on the frames of these sheets are found
    // by name: a sheet is added (its picture waited for if still decoding,
    // and uploaded) at the first lookup of one of its frames. Nothing waits
    // here.
    void registerSheets(const std::vector<std::string_view>& plistNames);
    // Whether addSheet or registerSheets was called for this name before.
    bool hasSheet(std::string_view plistName) const;
    // Whether the sheet's texture is uploaded and its frames are in the
    // cache now.
    bool isSheetResident(std::string_view plistName) const;
    // Releases sheets no one outside this cache holds a frame or the
    // texture of, those unused the longest first, until the unused ones
    // come to at most `budgetBytes` of texture. Their frames stay known by
    // name and load again when looked up. Cheap when everything resident
    // fits the budget.
    void releaseUnusedSheets(std::size_t budgetBytes = kUnusedSheetBudgetBytes);
    void addFrame(SpriteFrame frame);
    // The frame of this name, or null (quietly: callers that need it log).
    // A frame of a registered sheet not yet uploaded adds that sheet first.
    std::shared_ptr<const SpriteFrame> frame(std::string_view name) const;
    // A frame from a sheet or, failing that, a whole image file of that name,
    // kept as a sheet of one frame (released and loaded again like one).
    // Null and a log line when neither exists.
    std::shared_ptr<const SpriteFrame> frameOrImage(std::string_view name);
    // Sheet plists actually read (tests check the no-op through it).
    int sheetFilesRead() const { return sheetFilesRead_; }
    // Texture bytes (4 a pixel) of the sheets resident now.
    std::size_t residentSheetBytes() const { return residentBytes_; }

    TextureCache& textures() { return textures_; }

private:
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
    };
    template <typename T>
    using ByName = std::unordered_map<std::string, T, NameHash, std::equal_to<>>;

    struct Sheet;

    // The sheet as read before, or read now; a plist that cannot be used
    // gives a sheet without a texture name (logged once, here).
    Sheet& sheetFor(std::string_view plistName);
    // Uploads the sheet's texture and adds its frames; false when some part
    // of it was bad (logged the first time only).
    bool build(Sheet& sheet) const;
    void release(Sheet& sheet) const;
    // Lets lookups of the sheet's frame names add it.
    void listOnDemand(Sheet& sheet) const;
    bool inUse(const Sheet& sheet) const;

    TextureCache& textures_;
    // Mutable: a lookup may add a registered sheet, the one thing a const
    // lookup changes (main thread only, like every call).
    mutable ByName<std::shared_ptr<const SpriteFrame>> frames_;
    // Every sheet read, registered or only prefetched.
    ByName<std::unique_ptr<Sheet>> sheets_;
    // Frame names of registered sheets not resident now, with their sheet.
    mutable ByName<Sheet*> onDemand_;
    // Names frameOrImage found nowhere, so a miss is logged once.
    ByName<bool> missingImages_;
    int sheetFilesRead_ = 0;
    mutable std::size_t residentBytes_ = 0;
    // Counts release passes; a sheet remembers the last one that saw it used.
    mutable std::uint64_t useClock_ = 0;
};

}  // namespace engine
