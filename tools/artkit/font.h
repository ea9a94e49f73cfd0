#pragma once

typedef struct _cairo_font_face cairo_font_face_t;

namespace artkit {

// The game's typeface (a rounded Japanese gothic from a Debian font package,
// the same one the bitmap fonts are made from), loaded once per run. Aborts
// with a message when the font file is missing: the art cannot be made
// without it.
cairo_font_face_t* gameFontFace();

// The font file's path (set at build time).
const char* gameFontPath();

}  // namespace artkit
