/*
 * Opens the font on the first call of gameFontFace() and hands later calls the same face; a font
 * that cannot be loaded ends the process.
 */
#include "tools/artkit/font.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdio>
#include <cstdlib>

namespace artkit {

const char* gameFontPath() {
    return GLOWUP_ART_FONT;
}

cairo_font_face_t* gameFontFace() {
    static cairo_font_face_t* face = [] {
        FT_Library library = nullptr;
        FT_Face ftFace = nullptr;
        if (FT_Init_FreeType(&library) != 0 || FT_New_Face(library, gameFontPath(), 0, &ftFace) != 0) {
            std::fprintf(stderr, "art: cannot load the font %s\n", gameFontPath());
            std::exit(1);
        }
        // Lives for the whole run, as the library does.
        return cairo_ft_font_face_create_for_ft_face(ftFace, 0);
    }();
    // The static keeps the reference, so callers must not destroy the face.
    return face;
}

}  // namespace artkit
