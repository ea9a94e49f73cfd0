#pragma once

#include "engine/core/geometry.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

class Texture;
class TextureCache;

// One character of a bitmap font. Every number is in font units: the pixels
// the font was drawn at, before any label scale.
struct Glyph {
    char32_t id = 0;
    // Where the image sits on its page, pixels, y down from the page's top.
    Rect rect;
    // From the pen position to the image's left edge.
    float xOffset = 0;
    // From the top of the line down to the image's top edge.
    float yOffset = 0;
    // How far the pen moves on after this character.
    float xAdvance = 0;
    int page = 0;

    // A space is a glyph with an advance and no pixels.
    bool hasImage() const { return rect.size.width > 0 && rect.size.height > 0; }
};

// An AngelCode BMFont in its text format ("info", "common", "page", "char",
// "kerning" lines), with its page images. Immutable once loaded, so labels
// share one font through a shared_ptr. Main thread only (the pages are
// renderer textures).
class BitmapFont {
public:
    // Reads the asset `name` ("fonts/a-otf60.fnt") through the texture cache's
    // file system. Page images are asset names relative to the folder of
    // `name` and load through `textures`. Returns null, with a log line naming
    // the file, when the file is missing or unusable; bad entries in an
    // otherwise good file are logged with their line and left out.
    static std::shared_ptr<BitmapFont> load(TextureCache& textures, std::string_view name);
    // The same from text already in memory; `name` is what log lines show and
    // where pages are looked for.
    static std::shared_ptr<BitmapFont> parse(TextureCache& textures, std::string_view name,
                                             std::string_view text);

    // The asset name the font was read from.
    const std::string& name() const { return name_; }
    // The size the glyphs were drawn at ("info size"): a label drawn at this
    // size has scale 1.
    float size() const { return size_; }
    // Distance from one line's top to the next line's top.
    float lineHeight() const { return lineHeight_; }
    // Distance from a line's top to its baseline.
    float base() const { return base_; }

    // The glyph of a code point, or null when the font lacks it. The pointer
    // lives as long as the font.
    const Glyph* glyph(char32_t code) const;
    // Extra pen movement between `first` and `second` when they follow each
    // other (usually negative); 0 without a kerning pair.
    float kerning(char32_t first, char32_t second) const;
    // The image of page `id`, or null.
    std::shared_ptr<Texture> page(int id) const;
    std::size_t glyphCount() const { return glyphs_.size(); }
    bool hasKerning() const { return !kernings_.empty(); }

private:
    class Reader;

    BitmapFont() = default;

    static std::uint64_t pairKey(char32_t first, char32_t second) {
        return (static_cast<std::uint64_t>(first) << 32) | static_cast<std::uint64_t>(second);
    }

    std::string name_;
    float size_ = 0;
    float lineHeight_ = 0;
    float base_ = 0;
    std::unordered_map<char32_t, Glyph> glyphs_;
    std::unordered_map<std::uint64_t, float> kernings_;
    std::unordered_map<int, std::shared_ptr<Texture>> pages_;
};

}  // namespace engine
