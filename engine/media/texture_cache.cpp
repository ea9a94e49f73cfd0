/*
 * Keeps a name in at most one of two maps: `pending_` while its picture is decoding ahead,
 * `textures_` once `get()` has settled it. `prefetch()` files a path and ticket under the name,
 * and the first `get()` trades that ticket for a surface and uploads it. A null entry in
 * `textures_` marks a failed load and stays until `remove()` or `clear()`.
 */
#include "engine/media/texture_cache.h"

#include "engine/core/file_system.h"
#include "engine/core/log.h"
#include "engine/media/texture.h"

namespace engine {

TextureCache::TextureCache(FileSystem& files, Renderer& renderer) : files_(files), renderer_(renderer) {}

TextureCache::~TextureCache() = default;

std::shared_ptr<Texture> TextureCache::get(std::string_view name) {
    if (auto it = textures_.find(std::string(name)); it != textures_.end()) {
        return it->second;
    }
    std::shared_ptr<Texture> texture;
    if (auto it = pending_.find(std::string(name)); it != pending_.end()) {
        // Moved out before the erase, which destroys the entry; the path is still needed for the
        // log and the ticket for `take()`.
        const Pending pending = std::move(it->second);
        pending_.erase(it);
        ImageDecoder::Decoded decoded = decoder_.take(pending.ticket);
        if (decoded.surface == nullptr) {
            log::print("Texture: cannot load \"{}\": {}", pending.path, decoded.error);
        } else {
            texture = Texture::fromSurface(renderer_, decoded.surface, pending.path);
        }
        textures_.emplace(std::string(name), texture);
        return texture;
    }
    const std::string path = files_.fullPath(name);
    if (path.empty()) {
        log::print("TextureCache: no file \"{}\" in the asset search paths", name);
    } else {
        // Counted before the load, so a broken file counts too. A prefetched one was counted in
        // `prefetch()`: prefetch then get adds 1, not 2.
        ++filesLoaded_;
        texture = Texture::fromFile(renderer_, path);
    }
    // A miss is cached too, so a missing picture is reported once, not every frame.
    textures_.emplace(std::string(name), texture);
    return texture;
}

void TextureCache::prefetch(std::string_view name) {
    std::string key(name);
    // A cached null counts as present, so a failed picture is not decoded again.
    if (textures_.contains(key) || pending_.contains(key)) {
        return;
    }
    std::string path = files_.fullPath(name);
    if (path.empty()) {
        return;
    }
    ++filesLoaded_;
    ImageDecoder::Ticket ticket = decoder_.decode(path);
    pending_.emplace(std::move(key), Pending{std::move(path), std::move(ticket)});
}

// True for a cached failure as well, false for a picture still pending.
bool TextureCache::contains(std::string_view name) const {
    return textures_.contains(std::string(name));
}

void TextureCache::remove(std::string_view name) {
    textures_.erase(std::string(name));
    if (auto it = pending_.find(std::string(name)); it != pending_.end()) {
        // Dropped before the erase, since the ticket lives in the entry.
        decoder_.drop(it->second.ticket);
        pending_.erase(it);
    }
}

void TextureCache::clear() {
    textures_.clear();
    for (const auto& [name, pending] : pending_) {
        decoder_.drop(pending.ticket);
    }
    pending_.clear();
}

}  // namespace engine
