#pragma once

#include "engine/core/geometry.h"

#include <string>

namespace engine {

// How the lines of a label sit within the label's width.
enum class TextAlign { Left, Center, Right };

// Everything a label needs besides its text, for creation with designated
// initialisers: `LabelStyle{.font = "fonts/a-otf60.fnt", .size = 28, .wrapWidth = 520}`.
// Widths and heights are font units (the label's own space, before its scale).
struct LabelStyle {
    // Asset name of the .fnt file.
    std::string font;
    // Drawn size; 0 draws at the font's own size (scale 1).
    float size = 0;
    Color3 color = Color3::white();
    // 0: no wrapping, lines break only at "\n".
    float wrapWidth = 0;
    TextAlign align = TextAlign::Left;
    // Distance between line tops; 0 uses the font's line height.
    float lineHeight = 0;
    Vec2 anchor{0.5f, 0.5f};
};

}  // namespace engine
