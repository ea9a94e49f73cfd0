#pragma once

#include "tools/fontgen/char_set.h"

#include <string>
#include <vector>

namespace fontgen {

class GlyphFace;

// One font to make: the characters it should hold, and which of them the
// game's data uses (those are warned about when the face lacks them; base
// letters the face lacks are only counted).
struct FontRequest {
    std::string assetName;  // "fonts/a-otf60.fnt"
    CodePoints wanted;
    CodePoints required;
};

struct FontReport {
    bool ok = false;  // every file was written
    int glyphs = 0;
    int pages = 0;
    int pageWidth = 0;
    int pageHeight = 0;
    int kernings = 0;
    std::vector<char32_t> missingRequired;
    // Symbols the face lacks that were drawn in its place (hearts).
    std::vector<char32_t> drawn;
    int missingBase = 0;
};

// The largest page the generator makes; more glyphs open another page.
inline constexpr int kMaxPageSide = 2048;
// Transparent pixels around every glyph image inside its rectangle, so a
// scaled or filtered glyph never picks up its neighbour.
inline constexpr int kGlyphPadding = 2;
// Pixels between two glyph rectangles on a page.
inline constexpr int kGlyphSpacing = 1;

// Renders the request with `face` and writes OUTDIR/<assetName> in the BMFont
// text format with its pages beside it ("a-otf60_0.png", ...): white glyphs
// on transparent pixels. Stale pages of an earlier, larger run are removed.
FontReport writeBitmapFont(GlyphFace& face, const std::string& outDir, const FontRequest& request);

}  // namespace fontgen
