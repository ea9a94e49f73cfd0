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
    const std::string path = files_.fullPath(name);
    std::shared_ptr<Texture> texture;
    if (path.empty()) {
        log::print("TextureCache: no file \"{}\" in the asset search paths", name);
    } else {
        ++filesLoaded_;
        texture = Texture::fromFile(renderer_, path);
    }
    // A miss is cached too, so a missing picture is reported once, not every frame.
    textures_.emplace(std::string(name), texture);
    return texture;
}

bool TextureCache::contains(std::string_view name) const {
    return textures_.contains(std::string(name));
}

void TextureCache::remove(std::string_view name) {
    textures_.erase(std::string(name));
}

void TextureCache::clear() {
    textures_.clear();
}

}  // namespace engine
