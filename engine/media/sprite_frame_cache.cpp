#include "engine/media/sprite_frame_cache.h"

#include "engine/core/log.h"
#include "engine/media/texture.h"
#include "engine/media/texture_cache.h"

namespace engine {

SpriteFrameCache::SpriteFrameCache(TextureCache& textures) : textures_(textures) {}

SpriteFrameCache::~SpriteFrameCache() = default;

bool SpriteFrameCache::addSheet(std::string_view plistName) {
    if (hasSheet(plistName)) {
        return true;
    }
    log::print("SpriteFrameCache: sheets are not readable yet (\"{}\")", plistName);
    return false;
}

bool SpriteFrameCache::hasSheet(std::string_view plistName) const { return sheets_.contains(std::string(plistName)); }

void SpriteFrameCache::addFrame(SpriteFrame frame) {
    std::string name = frame.name;
    frames_[std::move(name)] = std::make_shared<const SpriteFrame>(std::move(frame));
}

std::shared_ptr<const SpriteFrame> SpriteFrameCache::frame(std::string_view name) const {
    auto it = frames_.find(std::string(name));
    return it == frames_.end() ? nullptr : it->second;
}

std::shared_ptr<const SpriteFrame> SpriteFrameCache::frameOrImage(std::string_view name) {
    if (auto found = frame(name)) {
        return found;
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
    addFrame(whole);
    return frame(name);
}

}  // namespace engine
