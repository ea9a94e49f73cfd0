#pragma once

#include <memory>
#include <string>

namespace engine {
class FontCache;
class Label;
}  // namespace engine

namespace glowup::story_text {

// The bitmap font of every story text, drawn at 60 units.
inline constexpr const char* kStoryFont = "fonts/a-otf60.fnt";
inline constexpr float kFontUnits = 60.0f;

// A label of `text` in `fontFile`, left-aligned, no wrap, in the game's
// brown, scaled to `size` design units (size / 60). In system-font mode (the
// game always runs in bitmap mode; the switch is kept for the data that
// names it) the same bitmap font is drawn at `size`, as there is no system
// font on our platforms. Never null; a missing font gives a label without
// letter sprites (logged by the font cache).
std::unique_ptr<engine::Label> createWithFont(engine::FontCache& fonts, const std::string& text,
                                              const std::string& fontFile, int size, bool bitmapMode);

// Line height in font units for labels of `size` made by createWithFont:
// 1.3 lines of the drawn size, expressed in the font's own units.
int lineHeightFor(float size, bool bitmapMode);

}  // namespace glowup::story_text
