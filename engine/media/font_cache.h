#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

class BitmapFont;
class TextureCache;

// Bitmap fonts by asset name ("fonts/a-otf60.fnt"); each file is read once
// and its pages go through the texture cache. Main thread only.
class FontCache {
public:
    explicit FontCache(TextureCache& textures);
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // The font, read on first use. A missing or unusable file logs its name
    // and returns null, and is not read again on later calls (a label made
    // every frame must not fill the log).
    std::shared_ptr<BitmapFont> get(std::string_view name);
    bool contains(std::string_view name) const;
    // Forgets a font (labels that hold it keep it alive).
    void remove(std::string_view name);
    void clear();
    // Font files looked up so far; a cached font or a cached miss is not
    // looked up again (tests check caching through it).
    int filesLoaded() const { return filesLoaded_; }

private:
    TextureCache& textures_;
    std::unordered_map<std::string, std::shared_ptr<BitmapFont>> fonts_;
    int filesLoaded_ = 0;
};

}  // namespace engine
