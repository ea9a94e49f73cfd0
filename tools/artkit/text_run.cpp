/*
 * Places the glyphs of one line and measures their ink, in pixels from the run's start. One loop
 * serves both spacings: Font moves a pen by advances and kerning, while Even sets each ink a gap
 * after the one before and works the pen out from that. Text that is empty or cannot be turned
 * into glyphs gives an empty run with zero widths.
 */
#include "tools/artkit/text_run.h"

#include "tools/artkit/font.h"

#include <cairo-ft.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>

namespace artkit {

TextRun layoutRun(cairo_scaled_font_t* font, const std::string& utf8, double size, Spacing spacing,
                  double gap) {
    TextRun run;
    cairo_glyph_t* glyphs = nullptr;
    int count = 0;
    if (utf8.empty() ||
        cairo_scaled_font_text_to_glyphs(font, 0, 0, utf8.c_str(), static_cast<int>(utf8.size()), &glyphs,
                                         &count, nullptr, nullptr, nullptr) != CAIRO_STATUS_SUCCESS) {
        return run;
    }
    FT_Face face = cairo_ft_scaled_font_lock_face(font);
    const bool kerning = face != nullptr && FT_HAS_KERNING(face);
    double pen = 0;
    double pendingGap = 0;
    bool inked = false;
    for (int i = 0; i < count; ++i) {
        cairo_glyph_t one{glyphs[i].index, 0, 0};
        cairo_text_extents_t e;
        cairo_scaled_font_glyph_extents(font, &one, 1, &e);
        const bool hasInk = e.width > 0;
        if (spacing == Spacing::Font && kerning && i > 0) {
            FT_Vector delta{0, 0};
            FT_Get_Kerning(face, static_cast<FT_UInt>(glyphs[i - 1].index),
                           static_cast<FT_UInt>(glyphs[i].index), FT_KERNING_UNFITTED, &delta);
            // FreeType counts in 64ths of a pixel: a delta of -96 moves the pen back by 1.5
            // pixels.
            pen += delta.x / 64.0;
        }
        GlyphPlace g;
        g.index = glyphs[i].index;
        if (spacing == Spacing::Even) {
            if (!hasInk) {
                // A space keeps half its cell as extra room before the next letter.
                pendingGap += e.x_advance * 0.5;
                g.x = pen;
                g.inkLeft = g.inkRight = pen;
                run.glyphs.push_back(g);
                continue;
            }
            // The first letter's ink starts the run; each next one starts a gap
            // after the ink before it.
            const double inkStart = inked ? run.inkRight + gap * size + pendingGap : pendingGap;
            // The pen goes back by the bearing so that the ink itself starts at inkStart. At size
            // 100 with gap 0.07 and the last ink ending at 50, the next starts at 57, or at 72
            // after a space 30 wide; with a bearing of 4 the pens are 53 and 68.
            g.x = inkStart - e.x_bearing;
            pendingGap = 0;
        } else {
            g.x = pen;
        }
        g.inkLeft = hasInk ? g.x + e.x_bearing : g.x;
        g.inkRight = hasInk ? g.inkLeft + e.width : g.x;
        if (hasInk) {
            run.inkLeft = inked ? std::min(run.inkLeft, g.inkLeft) : g.inkLeft;
            run.inkRight = inked ? std::max(run.inkRight, g.inkRight) : g.inkRight;
            inked = true;
        }
        pen = spacing == Spacing::Even ? std::max(g.x + e.x_advance, g.inkRight) : g.x + e.x_advance;
        run.glyphs.push_back(g);
    }
    if (face != nullptr) {
        cairo_ft_scaled_font_unlock_face(font);
    }
    cairo_glyph_free(glyphs);
    // An Even run ends at its last ink, so trailing spaces add nothing; in a Font run they count.
    run.advance = spacing == Spacing::Even ? run.inkRight : pen;
    return run;
}

TextRun layoutRun(const std::string& utf8, double size, Spacing spacing, double gap) {
    // A scratch context gives the font exactly as a canvas would set it up.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t* cr = cairo_create(surface);
    cairo_set_font_face(cr, gameFontFace());
    cairo_set_font_size(cr, size);
    // The scaled font belongs to the context, so the layout has to be done before cairo_destroy.
    const TextRun run = layoutRun(cairo_get_scaled_font(cr), utf8, size, spacing, gap);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    return run;
}

}  // namespace artkit
