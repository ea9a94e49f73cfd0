#include "engine/media/sprite_frame_cache.h"

#include "engine/core/file_system.h"
#include "engine/core/log.h"
#include "engine/core/plist.h"
#include "engine/core/value.h"
#include "engine/media/texture.h"
#include "engine/media/texture_cache.h"

#include <algorithm>
#include <cmath>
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

std::optional<SpriteFrame> readFrame(std::string_view sheet, const std::string& name, const Value& entry,
                                     const std::shared_ptr<Texture>& texture) {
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
    const float tw = static_cast<float>(texture->width());
    const float th = static_cast<float>(texture->height());
    if (*x + *w > tw || *y + *h > th) {
        in.complain("w",
                    fmt::format("reaches to ({}, {}) past the {} x {} texture", *x + *w, *y + *h, tw, th),
                    "a rectangle inside the texture");
        return std::nullopt;
    }
    SpriteFrame frame;
    frame.name = name;
    frame.texture = texture;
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

struct SpriteFrameCache::Prefetched {
    std::optional<Value> root;
    std::string texturePath;
};

SpriteFrameCache::SpriteFrameCache(TextureCache& textures) : textures_(textures) {}

SpriteFrameCache::~SpriteFrameCache() = default;

bool SpriteFrameCache::addSheet(std::string_view plistName) {
    if (auto it = sheets_.find(plistName); it != sheets_.end()) {
        return it->second;
    }
    const bool ok = readSheet(plistName);
    sheets_.emplace(std::string(plistName), ok);
    return ok;
}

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

SpriteFrameCache::Prefetched SpriteFrameCache::takeOrRead(std::string_view plistName) {
    if (auto it = prefetched_.find(plistName); it != prefetched_.end()) {
        Prefetched read = std::move(*it->second);
        prefetched_.erase(it);
        return read;
    }
    Prefetched read{readSheetRoot(textures_.files(), plistName, sheetFilesRead_), {}};
    if (read.root) {
        read.texturePath = sheetTexturePath(plistName, *read.root);
    }
    return read;
}

bool SpriteFrameCache::readSheet(std::string_view plistName) {
    const Prefetched read = takeOrRead(plistName);
    return !read.texturePath.empty() && buildSheet(plistName, *read.root, read.texturePath);
}

void SpriteFrameCache::prefetchSheets(const std::vector<std::string_view>& plistNames) {
    for (std::string_view name : plistNames) {
        if (sheets_.contains(name) || prefetched_.contains(name)) {
            continue;
        }
        auto read = std::make_unique<Prefetched>(takeOrRead(name));
        if (!read->texturePath.empty()) {
            textures_.prefetch(read->texturePath);
        }
        prefetched_.emplace(std::string(name), std::move(read));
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

bool SpriteFrameCache::buildSheet(std::string_view plistName, const Value& root,
                                  const std::string& texturePath) {
    std::shared_ptr<Texture> texture = textures_.get(texturePath);
    if (!texture) {
        log::print("SpriteFrameCache: \"{}\": key \"texture\" names \"{}\", which cannot be loaded",
                   plistName, texturePath);
        return false;
    }
    const Value& frames = root["frames"];
    if (!frames.isMap()) {
        log::print("SpriteFrameCache: \"{}\": key \"frames\" is {}; expected a dict of frames by name",
                   plistName, frames.isNull() ? "missing" : "not a dict");
        return false;
    }
    bool allGood = true;
    for (const auto& [name, entry] : frames.asMap()) {
        std::optional<SpriteFrame> frame = readFrame(plistName, name, entry, texture);
        if (frame) {
            addFrame(std::move(*frame));
        } else {
            allGood = false;
        }
    }
    return allGood;
}

bool SpriteFrameCache::hasSheet(std::string_view plistName) const {
    return sheets_.contains(plistName);
}

void SpriteFrameCache::addFrame(SpriteFrame frame) {
    std::string name = frame.name;
    frames_[std::move(name)] = std::make_shared<const SpriteFrame>(std::move(frame));
}

std::shared_ptr<const SpriteFrame> SpriteFrameCache::frame(std::string_view name) const {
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
    if (!textures_.contains(name) && textures_.files().fullPath(name).empty()) {
        log::print("SpriteFrameCache: \"{}\" is neither a frame of a loaded sheet nor an image file", name);
        missingImages_.emplace(std::string(name), true);
        return nullptr;
    }
    std::shared_ptr<Texture> texture = textures_.get(name);
    if (!texture) {
        return nullptr;
    }
    SpriteFrame whole;
    whole.name = std::string(name);
    whole.texture = texture;
    const Size size{static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    whole.rect = {{0, 0}, size};
    whole.originalSize = size;
    addFrame(std::move(whole));
    return frame(name);
}

}  // namespace engine
