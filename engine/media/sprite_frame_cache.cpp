#include "engine/media/sprite_frame_cache.h"

#include "engine/core/file_system.h"
#include "engine/core/log.h"
#include "engine/core/plist.h"
#include "engine/core/value.h"
#include "engine/media/texture.h"
#include "engine/media/texture_cache.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>
#include <vector>

namespace engine {

namespace {

// The folder part of an asset name, with its trailing slash ("panels/").
std::string_view folderOf(std::string_view name) {
    const auto slash = name.rfind('/');
    return slash == std::string_view::npos ? std::string_view{} : name.substr(0, slash + 1);
}

// Reads the entries of one frame; every problem is logged with the sheet, the
// frame and the key, and leaves the frame out.
class FrameReader {
public:
    FrameReader(std::string_view sheet, std::string_view frame, const Value& entry)
        : sheet_(sheet), frame_(frame), entry_(entry) {}

    // A number that must be there and be at least `min` (or above it when
    // `strictlyAbove`).
    std::optional<float> required(std::string_view key, float min, bool strictlyAbove) {
        const Value& v = entry_[key];
        if (v.isNull()) {
            complain(key, "is missing", strictlyAbove ? "a number above 0" : "a number of 0 or more");
            return std::nullopt;
        }
        return checked(key, v, min, strictlyAbove,
                       strictlyAbove ? "a number above 0" : "a number of 0 or more");
    }

    // A number that may be left out (then `fallback`), at least `min`.
    std::optional<float> optional(std::string_view key, float fallback, float min,
                                  std::string_view expected) {
        const Value& v = entry_[key];
        if (v.isNull()) {
            return fallback;
        }
        return checked(key, v, min, false, expected);
    }

    std::optional<bool> flag(std::string_view key) {
        const Value& v = entry_[key];
        if (v.isNull()) {
            return false;
        }
        if (!v.isBool()) {
            complain(key, "is not a boolean", "<true/> or <false/>");
            return std::nullopt;
        }
        return v.asBool();
    }

    void complain(std::string_view key, std::string_view what, std::string_view expected) const {
        log::print("SpriteFrameCache: \"{}\": frames/\"{}\"/\"{}\" {}; expected {}; frame left out", sheet_,
                   frame_, key, what, expected);
    }

private:
    std::optional<float> checked(std::string_view key, const Value& v, float min, bool strictlyAbove,
                                 std::string_view expected) {
        if (!v.isNumber()) {
            complain(key, "is not a number", "<integer> or <real>");
            return std::nullopt;
        }
        const float f = v.asFloat();
        if (!std::isfinite(f) || f < min || (strictlyAbove && f <= min)) {
            complain(key, fmt::format("is {}", f), expected);
            return std::nullopt;
        }
        return f;
    }

    std::string_view sheet_;
    std::string_view frame_;
    const Value& entry_;
};

// The frame as the plist gives it, its texture not set yet (the rectangle is
// checked against the texture when the sheet is uploaded).
std::optional<SpriteFrame> readFrame(std::string_view sheet, const std::string& name, const Value& entry) {
    FrameReader in(sheet, name, entry);
    if (!entry.isMap()) {
        log::print(
            "SpriteFrameCache: \"{}\": frames/\"{}\" is not a dict; expected a dict with x, y, w, h; frame "
            "left out",
            sheet, name);
        return std::nullopt;
    }
    const auto x = in.required("x", 0, false);
    const auto y = in.required("y", 0, false);
    const auto w = in.required("w", 0, true);
    const auto h = in.required("h", 0, true);
    const auto rotated = in.flag("rotated");
    if (!x || !y || !w || !h || !rotated) {
        return std::nullopt;
    }
    SpriteFrame frame;
    frame.name = name;
    frame.rect = {{*x, *y}, {*w, *h}};
    frame.rotated = *rotated;
    const Size trimmed = frame.trimmedSize();
    const float anyOffset = -std::numeric_limits<float>::max();
    const auto ox = in.optional("offsetX", 0, anyOffset, "a number");
    const auto oy = in.optional("offsetY", 0, anyOffset, "a number");
    const auto ow =
        in.optional("originalW", trimmed.width, trimmed.width, "at least the stored picture's width");
    const auto oh =
        in.optional("originalH", trimmed.height, trimmed.height, "at least the stored picture's height");
    if (!ox || !oy || !ow || !oh) {
        return std::nullopt;
    }
    frame.offset = {*ox, *oy};
    frame.originalSize = {*ow, *oh};
    return frame;
}

}  // namespace

struct SpriteFrameCache::Sheet {
    std::string name;
    // The texture's asset name; empty when the plist cannot be used.
    std::string texturePath;
    // The frames as read, without their texture.
    std::vector<SpriteFrame> frames;
    bool plistGood = false;
    // A picture file taken whole as one frame of its own name (frameOrImage).
    bool wholeImage = false;
    // addSheet or registerSheets was called (prefetchSheets alone does not).
    bool registered = false;
    // Built once: the faults found with the texture have been logged.
    bool everBuilt = false;
    // addSheet's answer: every part good, the texture too.
    bool good = false;
    // Uploaded, with its frames in the cache.
    bool resident = false;
    std::shared_ptr<Texture> texture;
    // The frames handed out while resident (also in frames_).
    std::vector<std::shared_ptr<const SpriteFrame>> built;
    std::size_t bytes = 0;
    std::uint64_t lastUsed = 0;
};

namespace {

// The sheet's plist, read and parsed; empty (logged) when it cannot be.
std::optional<Value> readSheetRoot(FileSystem& files, std::string_view plistName, int& filesRead) {
    if (files.fullPath(plistName).empty()) {
        log::print("SpriteFrameCache: no sheet \"{}\" in the asset search paths", plistName);
        return std::nullopt;
    }
    const std::optional<std::string> xml = files.readFile(plistName);
    if (!xml) {
        return std::nullopt;  // the file system has logged why
    }
    ++filesRead;
    PlistReadResult doc = parsePlist(*xml, plistName);
    if (!doc.ok) {
        return std::nullopt;  // the plist reader has logged the file and the fault
    }
    if (!doc.value.isMap()) {
        log::print(
            "SpriteFrameCache: \"{}\": the root is not a dict; expected a dict with \"texture\" and "
            "\"frames\"",
            plistName);
        return std::nullopt;
    }
    return std::move(doc.value);
}

// The asset name of the sheet's texture, beside the plist; empty (logged)
// when the plist names none.
std::string sheetTexturePath(std::string_view plistName, const Value& root) {
    const Value& textureName = root["texture"];
    if (!textureName.isString() || textureName.asString().empty()) {
        log::print("SpriteFrameCache: \"{}\": key \"texture\" is {}; expected the texture's file name",
                   plistName, textureName.isNull() ? "missing" : "not a file name");
        return {};
    }
    return std::string(folderOf(plistName)) + textureName.asString();
}

}  // namespace

SpriteFrameCache::SpriteFrameCache(TextureCache& textures) : textures_(textures) {
    // Pictures decoded ahead and not uploaded yet are sheets no screen uses
    // either: they share the budget.
    textures_.setDecodeAheadBytes(kUnusedSheetBudgetBytes);
}

SpriteFrameCache::~SpriteFrameCache() = default;

SpriteFrameCache::Sheet& SpriteFrameCache::sheetFor(std::string_view plistName) {
    if (auto it = sheets_.find(plistName); it != sheets_.end()) {
        return *it->second;
    }
    auto sheet = std::make_unique<Sheet>();
    sheet->name = std::string(plistName);
    if (std::optional<Value> root = readSheetRoot(textures_.files(), plistName, sheetFilesRead_)) {
        sheet->texturePath = sheetTexturePath(plistName, *root);
        const Value& frames = (*root)["frames"];
        if (sheet->texturePath.empty()) {
            // Nothing of it can be drawn; its frames are not looked at.
        } else if (!frames.isMap()) {
            log::print("SpriteFrameCache: \"{}\": key \"frames\" is {}; expected a dict of frames by name",
                       plistName, frames.isNull() ? "missing" : "not a dict");
        } else {
            sheet->plistGood = true;
            sheet->frames.reserve(frames.size());
            for (const auto& [name, entry] : frames.asMap()) {
                if (std::optional<SpriteFrame> frame = readFrame(plistName, name, entry)) {
                    sheet->frames.push_back(std::move(*frame));
                } else {
                    sheet->plistGood = false;
                }
            }
        }
    }
    Sheet& made = *sheet;
    sheets_.emplace(std::string(plistName), std::move(sheet));
    return made;
}

bool SpriteFrameCache::build(Sheet& sheet) const {
    if (sheet.resident) {
        return sheet.good;
    }
    for (const SpriteFrame& frame : sheet.frames) {
        if (auto it = onDemand_.find(frame.name); it != onDemand_.end() && it->second == &sheet) {
            onDemand_.erase(it);
        }
    }
    const bool firstTime = !sheet.everBuilt;
    sheet.everBuilt = true;
    if (sheet.texturePath.empty()) {
        sheet.good = false;
        return false;
    }
    std::shared_ptr<Texture> texture = textures_.get(sheet.texturePath);
    if (!texture) {
        // A picture taken whole has been reported by the texture cache.
        if (firstTime && !sheet.wholeImage) {
            log::print("SpriteFrameCache: \"{}\": key \"texture\" names \"{}\", which cannot be loaded",
                       sheet.name, sheet.texturePath);
        }
        sheet.good = false;
        return false;
    }
    bool allGood = sheet.plistGood;
    const float tw = static_cast<float>(texture->width());
    const float th = static_cast<float>(texture->height());
    if (sheet.wholeImage) {
        sheet.frames.resize(1);
        SpriteFrame& whole = sheet.frames.front();
        whole.name = sheet.name;
        whole.rect = {{0, 0}, {tw, th}};
        whole.originalSize = {tw, th};
    }
    sheet.built.reserve(sheet.frames.size());
    for (const SpriteFrame& read : sheet.frames) {
        if (read.rect.maxX() > tw || read.rect.maxY() > th) {
            if (firstTime) {
                log::print(
                    "SpriteFrameCache: \"{}\": frames/\"{}\"/\"w\" reaches to ({}, {}) past the {} x {} "
                    "texture; expected a rectangle inside the texture; frame left out",
                    sheet.name, read.name, read.rect.maxX(), read.rect.maxY(), tw, th);
            }
            allGood = false;
            continue;
        }
        SpriteFrame frame = read;
        frame.texture = texture;
        auto shared = std::make_shared<const SpriteFrame>(std::move(frame));
        frames_[shared->name] = shared;
        sheet.built.push_back(std::move(shared));
    }
    sheet.bytes =
        static_cast<std::size_t>(texture->width()) * static_cast<std::size_t>(texture->height()) * 4;
    sheet.texture = std::move(texture);
    sheet.resident = true;
    sheet.lastUsed = useClock_;
    sheet.good = allGood;
    residentBytes_ += sheet.bytes;
    return allGood;
}

void SpriteFrameCache::listOnDemand(Sheet& sheet) const {
    for (const SpriteFrame& frame : sheet.frames) {
        if (!frames_.contains(frame.name)) {
            onDemand_[frame.name] = &sheet;
        }
    }
}

bool SpriteFrameCache::inUse(const Sheet& sheet) const {
    // Held here: once by the texture cache, once by the sheet and once by
    // each frame built from it; each frame once by frames_ and once by the
    // sheet. Any other holder is a node, an animation or a layout.
    if (sheet.texture.use_count() > static_cast<long>(2 + sheet.built.size())) {
        return true;
    }
    return std::any_of(sheet.built.begin(), sheet.built.end(),
                       [](const std::shared_ptr<const SpriteFrame>& f) { return f.use_count() > 2; });
}

void SpriteFrameCache::release(Sheet& sheet) const {
    for (const std::shared_ptr<const SpriteFrame>& frame : sheet.built) {
        if (auto it = frames_.find(frame->name); it != frames_.end() && it->second == frame) {
            frames_.erase(it);
        }
    }
    sheet.built.clear();
    sheet.texture.reset();
    textures_.remove(sheet.texturePath);
    sheet.resident = false;
    residentBytes_ -= sheet.bytes;
    if (sheet.registered) {
        listOnDemand(sheet);
    }
}

bool SpriteFrameCache::addSheet(std::string_view plistName) {
    // Asked before: the same answer, quietly; a released sheet comes back.
    Sheet& sheet = sheetFor(plistName);
    sheet.registered = true;
    build(sheet);
    return sheet.good;
}

void SpriteFrameCache::prefetchSheets(const std::vector<std::string_view>& plistNames) {
    for (std::string_view name : plistNames) {
        if (sheets_.contains(name)) {
            continue;
        }
        const Sheet& sheet = sheetFor(name);
        if (!sheet.texturePath.empty()) {
            textures_.prefetch(sheet.texturePath);
        }
    }
}

void SpriteFrameCache::registerSheets(const std::vector<std::string_view>& plistNames) {
    prefetchSheets(plistNames);
    for (std::string_view name : plistNames) {
        Sheet& sheet = sheetFor(name);
        if (!sheet.registered) {
            sheet.registered = true;
            listOnDemand(sheet);
        }
    }
}

void SpriteFrameCache::addSheets(const std::vector<std::string_view>& plistNames) {
    // Every picture decodes in the background while the plists of the others
    // are read and their frames built.
    prefetchSheets(plistNames);
    for (std::string_view name : plistNames) {
        addSheet(name);
    }
}

bool SpriteFrameCache::hasSheet(std::string_view plistName) const {
    const auto it = sheets_.find(plistName);
    return it != sheets_.end() && it->second->registered && !it->second->wholeImage;
}

bool SpriteFrameCache::isSheetResident(std::string_view plistName) const {
    const auto it = sheets_.find(plistName);
    return it != sheets_.end() && it->second->resident;
}

void SpriteFrameCache::releaseUnusedSheets(std::size_t budgetBytes) {
    // Pictures decoded ahead wait for a screen too, and take their share first.
    const std::size_t ahead = textures_.decodedAheadBytes();
    budgetBytes = budgetBytes > ahead ? budgetBytes - ahead : 0;
    if (residentBytes_ <= budgetBytes) {
        return;
    }
    ++useClock_;
    std::vector<Sheet*> unused;
    std::size_t unusedBytes = 0;
    for (auto& [name, sheet] : sheets_) {
        if (!sheet->resident) {
            continue;
        }
        if (inUse(*sheet)) {
            sheet->lastUsed = useClock_;
        } else {
            unused.push_back(sheet.get());
            unusedBytes += sheet->bytes;
        }
    }
    if (unusedBytes <= budgetBytes) {
        return;
    }
    // The longest unused first; among those, the largest (then by name, so
    // the order does not depend on the map's).
    std::sort(unused.begin(), unused.end(), [](const Sheet* a, const Sheet* b) {
        if (a->lastUsed != b->lastUsed) {
            return a->lastUsed < b->lastUsed;
        }
        if (a->bytes != b->bytes) {
            return a->bytes > b->bytes;
        }
        return a->name < b->name;
    });
    for (Sheet* sheet : unused) {
        if (unusedBytes <= budgetBytes) {
            break;
        }
        unusedBytes -= sheet->bytes;
        release(*sheet);
    }
}

void SpriteFrameCache::addFrame(SpriteFrame frame) {
    std::string name = frame.name;
    onDemand_.erase(name);
    frames_[std::move(name)] = std::make_shared<const SpriteFrame>(std::move(frame));
}

std::shared_ptr<const SpriteFrame> SpriteFrameCache::frame(std::string_view name) const {
    if (auto it = onDemand_.find(name); it != onDemand_.end()) {
        Sheet* sheet = it->second;
        build(*sheet);
    }
    auto it = frames_.find(name);
    return it == frames_.end() ? nullptr : it->second;
}

std::shared_ptr<const SpriteFrame> SpriteFrameCache::frameOrImage(std::string_view name) {
    if (auto found = frame(name)) {
        return found;
    }
    if (missingImages_.contains(name)) {
        return nullptr;
    }
    auto it = sheets_.find(name);
    if (it == sheets_.end()) {
        if (!textures_.contains(name) && textures_.files().fullPath(name).empty()) {
            log::print("SpriteFrameCache: \"{}\" is neither a frame of a loaded sheet nor an image file",
                       name);
            missingImages_.emplace(std::string(name), true);
            return nullptr;
        }
        // A picture of its own is kept and released like a sheet of one frame.
        auto image = std::make_unique<Sheet>();
        image->name = std::string(name);
        image->texturePath = std::string(name);
        image->plistGood = true;
        image->wholeImage = true;
        image->registered = true;
        it = sheets_.emplace(std::string(name), std::move(image)).first;
    }
    if (!it->second->wholeImage) {
        return nullptr;
    }
    build(*it->second);
    return frame(name);
}

}  // namespace engine
