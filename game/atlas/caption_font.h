#pragma once

#include "game/atlas/png_writer.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace glowup::atlas {

// A small fixed-width font for the captions of the contact sheet: the letters
// a picture's file name uses (a-z, 0-9, '_', '-', '.'), 5 x 9 dots each; any
// other letter draws as a box; g, j, p, q and y reach two rows below the
// others. Drawn in dots of `scale` pixels, so a caption
// needs no font file and reads the same on every machine.
namespace caption_font {

inline constexpr int kGlyphWidth = 5;
inline constexpr int kGlyphHeight = 9;
// One dot of space after each letter.
inline constexpr int kAdvance = kGlyphWidth + 1;

// The nine rows of `letter`, top first; bit 4 is the leftmost dot.
const std::array<std::uint8_t, kGlyphHeight>& glyph(char letter);

// Draws `text` with its top-left corner at (x, y) in `colour` (R, G, B);
// dots outside the image are left out.
void draw(RgbImage& image, int x, int y, std::string_view text, int scale,
          std::array<std::uint8_t, 3> colour);

// Width in pixels of `letters` letters drawn at `scale` (without the space
// after the last).
inline constexpr int widthOf(int letters, int scale) {
    return letters > 0 ? (letters * kAdvance - 1) * scale : 0;
}

}  // namespace caption_font
}  // namespace glowup::atlas
