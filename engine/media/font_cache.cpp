/*
 * Keeps one map entry per asset name and calls BitmapFont::load() when there is none. A failed
 * load is stored as null, so contains() is true for it as well.
 */
#include "engine/media/font_cache.h"

#include "engine/media/bitmap_font.h"

namespace engine {

FontCache::FontCache(TextureCache& textures) : textures_(textures) {}

FontCache::~FontCache() = default;

std::shared_ptr<BitmapFont> FontCache::get(std::string_view name) {
    if (auto it = fonts_.find(std::string(name)); it != fonts_.end()) {
        return it->second;
    }
    ++filesLoaded_;
    std::shared_ptr<BitmapFont> font = BitmapFont::load(textures_, name);
    // A miss is kept too, so a broken font is reported once.
    fonts_.emplace(std::string(name), font);
    return font;
}

bool FontCache::contains(std::string_view name) const {
    return fonts_.contains(std::string(name));
}

void FontCache::remove(std::string_view name) {
    fonts_.erase(std::string(name));
}

void FontCache::clear() {
    // filesLoaded_ keeps counting across a clear.
    fonts_.clear();
}

}  // namespace engine
