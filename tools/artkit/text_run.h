#pragma once

// One line of text laid out in the game's font: where each letter's pen sits
// and where its ink is, so the canvas can draw it and a run can be centred on
// what shows.

#include <string>
#include <vector>

typedef struct _cairo_scaled_font cairo_scaled_font_t;

namespace artkit {

enum class Spacing {
    // Each letter at the previous one's advance plus the font's kerning for
    // the pair: running text.
    Font,
    // The letters' inks set an even gap apart: titles and logos, where the
    // font's fixed-width Latin cells would leave an "l" standing alone.
    Even,
};

struct GlyphPlace {
    unsigned long index = 0;  // the font's glyph number
    double x = 0;             // pen position from the run's start
    double inkLeft = 0;       // the ink's extent from the run's start (equal when it has none)
    double inkRight = 0;
};

struct TextRun {
    std::vector<GlyphPlace> glyphs;
    double advance = 0;  // where the pen ends
    double inkLeft = 0;  // the ink box of the whole run (0, 0 when nothing shows)
    double inkRight = 0;
};

// The default gap of Even spacing, in ems.
inline constexpr double kEvenGap = 0.07;

// Lays out one line of UTF-8 `utf8` at `size` pixels a em. `gap` (ems) is
// used by Even spacing only.
TextRun layoutRun(const std::string& utf8, double size, Spacing spacing = Spacing::Font,
                  double gap = kEvenGap);

// The same with a scaled font the caller holds (the canvas's own), so the
// run matches what that font draws.
TextRun layoutRun(cairo_scaled_font_t* font, const std::string& utf8, double size, Spacing spacing,
                  double gap);

}  // namespace artkit
