/*
 * Draws on a cairo image surface that each Canvas owns together with its context. A shape method
 * leaves a path in the context, and fill(), stroke() or fillVertical() paints that path and clears
 * it unless told to keep it. Colour, line width and path carry over between calls, while the text
 * and paint methods put their other changes back with cairo_restore. Drawing and styled measuring
 * both go through layoutRun(), so their widths agree.
 */
#include "tools/artkit/canvas.h"

#include "tools/artkit/font.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <utility>
#include <vector>

namespace artkit {

Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {
    cairo_set_antialias(cr_, CAIRO_ANTIALIAS_BEST);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
}

Canvas::~Canvas() {
    if (cr_ != nullptr) {
        cairo_destroy(cr_);
    }
    if (surface_ != nullptr) {
        cairo_surface_destroy(surface_);
    }
}

// The source must give up its handles, or both destructors would release the same cairo objects.
// It keeps its size but can no longer be drawn on.
Canvas::Canvas(Canvas&& other) noexcept
    : width_(other.width_), height_(other.height_), surface_(other.surface_), cr_(other.cr_) {
    other.surface_ = nullptr;
    other.cr_ = nullptr;
}

// Swapping hands the old surface to the source, whose destructor releases it; assigning a canvas
// to itself changes nothing.
Canvas& Canvas::operator=(Canvas&& other) noexcept {
    std::swap(width_, other.width_);
    std::swap(height_, other.height_);
    std::swap(surface_, other.surface_);
    std::swap(cr_, other.cr_);
    return *this;
}

void Canvas::setColor(const Rgba& c) {
    cairo_set_source_rgba(cr_, c.r, c.g, c.b, c.a);
}

void Canvas::roundedRect(double x, double y, double w, double h, double radius) {
    // A radius above half of either side would make the corner arcs overlap. For w 40, h 10 and
    // radius 8, r becomes 5 and the short ends turn into half circles.
    const double r = std::min({radius, w / 2, h / 2});
    cairo_new_path(cr_);
    cairo_arc(cr_, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr_, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr_, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr_, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr_);
}

void Canvas::ellipse(double cx, double cy, double rx, double ry) {
    cairo_new_path(cr_);
    // The scale that turns the unit circle into an ellipse is undone before any stroke, as it
    // would stretch the line width too; cairo_restore leaves the path in place. Neither radius may
    // be zero, because cairo rejects such a scale.
    cairo_save(cr_);
    cairo_translate(cr_, cx, cy);
    cairo_scale(cr_, rx, ry);
    cairo_arc(cr_, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr_);
    cairo_close_path(cr_);
}

void Canvas::heart(double cx, double cy, double size) {
    // Two lobes and a point, as one smooth path; `size` is the full width.
    const double s = size / 2;
    cairo_new_path(cr_);
    // The two curves mirror each other about cx. With size 100, s is 50, so the tip lies 47.5
    // below cy and the dip between the lobes 22.5 above it.
    cairo_move_to(cr_, cx, cy + s * 0.95);
    cairo_curve_to(cr_, cx - s * 1.25, cy + s * 0.1, cx - s * 0.95, cy - s * 0.95, cx, cy - s * 0.45);
    cairo_curve_to(cr_, cx + s * 0.95, cy - s * 0.95, cx + s * 1.25, cy + s * 0.1, cx, cy + s * 0.95);
    cairo_close_path(cr_);
}

void Canvas::star(double cx, double cy, double outer, double inner, int points) {
    cairo_new_path(cr_);
    for (int i = 0; i < points * 2; ++i) {
        const double r = i % 2 == 0 ? outer : inner;
        // The first corner is at the top, since y points down. Five points give ten corners, 36
        // degrees apart, on the outer and inner radius in turn.
        const double a = -M_PI / 2 + i * M_PI / points;
        if (i == 0) {
            cairo_move_to(cr_, cx + r * std::cos(a), cy + r * std::sin(a));
        } else {
            cairo_line_to(cr_, cx + r * std::cos(a), cy + r * std::sin(a));
        }
    }
    cairo_close_path(cr_);
}

void Canvas::fill(const Rgba& c, bool keepPath) {
    setColor(c);
    keepPath ? cairo_fill_preserve(cr_) : cairo_fill(cr_);
}

void Canvas::stroke(const Rgba& c, double width, bool keepPath) {
    setColor(c);
    cairo_set_line_width(cr_, width);
    keepPath ? cairo_stroke_preserve(cr_) : cairo_stroke(cr_);
}

void Canvas::fillVertical(const Rgba& top, const Rgba& bottom, double y0, double y1, bool keepPath) {
    // y0 and y1 are canvas positions, not fractions of the shape; beyond them cairo goes on with
    // the nearer end colour.
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(gradient, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(gradient, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_set_source(cr_, gradient);
    keepPath ? cairo_fill_preserve(cr_) : cairo_fill(cr_);
    cairo_pattern_destroy(gradient);
}

double Canvas::textWidth(const std::string& utf8, double size) const {
    cairo_save(cr_);
    cairo_set_font_face(cr_, gameFontFace());
    cairo_set_font_size(cr_, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr_, utf8.c_str(), &extents);
    cairo_restore(cr_);
    return extents.x_advance;
}

double Canvas::textWidth(const std::string& utf8, const TextStyle& style) const {
    cairo_save(cr_);
    cairo_set_font_face(cr_, gameFontFace());
    cairo_set_font_size(cr_, style.size);
    const TextRun run = layoutRun(cairo_get_scaled_font(cr_), utf8, style.size, style.spacing, style.gap);
    cairo_restore(cr_);
    return style.spacing == Spacing::Even ? run.inkRight - run.inkLeft : run.advance;
}

void Canvas::text(const std::string& utf8, double x, double baselineY, const TextStyle& style) {
    cairo_save(cr_);
    cairo_set_font_face(cr_, gameFontFace());
    cairo_set_font_size(cr_, style.size);
    const TextRun run = layoutRun(cairo_get_scaled_font(cr_), utf8, style.size, style.spacing, style.gap);
    // The letters are placed as one run: by the pen for running text, by the
    // ink for Even titles, so a centred title is centred on what shows.
    const bool byInk = style.spacing == Spacing::Even;
    const double left = byInk ? run.inkLeft : 0;
    const double width = byInk ? run.inkRight - run.inkLeft : run.advance;
    // Taking left off puts the ink, not the pen, on x. In an Even run whose ink spans 4 to 44,
    // centred on x 100, startX is 76 and the ink shows from 80 to 120.
    double startX = x - left;
    if (style.align == Align::Center) {
        startX = x - left - width / 2;
    } else if (style.align == Align::Right) {
        startX = x - left - width;
    }
    std::vector<cairo_glyph_t> glyphs;
    glyphs.reserve(run.glyphs.size());
    for (const GlyphPlace& g : run.glyphs) {
        glyphs.push_back({g.index, startX + g.x, baselineY});
    }
    // cairo_glyph_path adds to the current path, so a shape left over from the caller would be
    // painted along with the letters.
    cairo_new_path(cr_);
    cairo_glyph_path(cr_, glyphs.data(), static_cast<int>(glyphs.size()));
    if (style.outline > 0) {
        setColor(style.outlineColor);
        // A stroke straddles the letter's edge and the fill then covers its inner half: an outline
        // of 3 is stroked 6 wide and shows 3 outside.
        cairo_set_line_width(cr_, style.outline * 2);
        cairo_stroke_preserve(cr_);
    }
    setColor(style.color);
    cairo_fill(cr_);
    cairo_restore(cr_);
}

void Canvas::textInBox(const std::string& utf8, double x, double y, double w, double h,
                       const TextStyle& style) {
    std::vector<std::string> lines;
    std::stringstream in(utf8);
    // An empty line in the middle keeps its height, while a final newline adds no line.
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    if (lines.empty()) {
        return;
    }
    // For size 40 and two lines in a box 200 high, lines are 50 apart, the block is 100 high and
    // the baselines fall at y + 88 and y + 138.
    const double lineHeight = style.size * 1.25;
    const double blockHeight = lineHeight * static_cast<double>(lines.size());
    // The baseline sits about 0.8 em below a line's top for this face.
    double baseline = y + (h - blockHeight) / 2 + style.size * 0.95;
    double anchorX = x + w / 2;
    if (style.align == Align::Left) {
        anchorX = x;
    } else if (style.align == Align::Right) {
        anchorX = x + w;
    }
    for (const std::string& line : lines) {
        text(line, anchorX, baseline, style);
        baseline += lineHeight;
    }
}

void Canvas::paint(const Canvas& other, double x, double y, double scale, double alpha) {
    cairo_save(cr_);
    // Translating before scaling keeps x and y in this canvas's pixels; the other way round they
    // would be multiplied by scale.
    cairo_translate(cr_, x, y);
    cairo_scale(cr_, scale, scale);
    cairo_set_source_surface(cr_, other.surface_, 0, 0);
    cairo_paint_with_alpha(cr_, alpha);
    cairo_restore(cr_);
}

bool Canvas::save(const std::string& path, int jpegQuality) const {
    std::error_code ignored;
    const std::filesystem::path target(path);
    if (target.has_parent_path()) {
        // The error is dropped because a folder that is still missing makes the write below fail,
        // and that is reported.
        std::filesystem::create_directories(target.parent_path(), ignored);
    }
    cairo_surface_flush(surface_);
    if (target.extension() == ".jpg" || target.extension() == ".jpeg") {
        // JPEG has no alpha: the picture is flattened onto white first.
        Canvas flat(width_, height_);
        cairo_set_source_rgb(flat.cr_, 1, 1, 1);
        cairo_paint(flat.cr_);
        flat.paint(*this, 0, 0);
        cairo_surface_flush(flat.surface_);
        // SDL uses the cairo pixels in place, so flat has to outlive the SDL surface. Both formats
        // are native-endian 32-bit ARGB, and on the opaque white ground cairo's premultiplied
        // alpha makes no difference.
        SDL_Surface* sdl = SDL_CreateRGBSurfaceWithFormatFrom(
            cairo_image_surface_get_data(flat.surface_), width_, height_, 32,
            cairo_image_surface_get_stride(flat.surface_), SDL_PIXELFORMAT_ARGB8888);
        const bool ok = sdl != nullptr && IMG_SaveJPG(sdl, path.c_str(), jpegQuality) == 0;
        if (sdl != nullptr) {
            SDL_FreeSurface(sdl);
        }
        if (!ok) {
            std::fprintf(stderr, "art: cannot write %s: %s\n", path.c_str(), IMG_GetError());
        }
        return ok;
    }
    if (cairo_surface_write_to_png(surface_, path.c_str()) != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "art: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

}  // namespace artkit
