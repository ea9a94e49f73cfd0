#pragma once

#include "tools/fontgen/glyph_face.h"

#include <optional>

namespace fontgen {

// Stand-ins for symbols the game's texts like but the face lacks: hearts
// (U+2661 ♡, U+2665 ♥, U+2764 ❤), drawn as a full-width letter at the face's
// size and centred on its ideographs. Nullopt for any other code point.
std::optional<GlyphBitmap> drawnGlyph(char32_t code, int pixelSize);

}  // namespace fontgen
