/*
 * Draws and measures figure parts with cairo: a reusable pixel board, path builders and painting
 * calls. A part is drawn on the cleared board in y-up figure units, measured with inked() and
 * lifted out with cut(), both converting to y-down pixel rows at one pixel a unit. Path builders
 * replace the context's current path, except smoothThrough, which extends it. The Keep painters
 * leave that path for the next call, while stroke() and the ink functions use it up.
 */
#include "tools/art/heroine_paint.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace art::heroine {

// An empty box adds nothing, so a running union can start from a default Box. Without the checks
// its zeros would count as a corner: {0, 0, 0, 0} with {5, 5, 9, 9} would give {0, 0, 9, 9}.
Box Box::united(const Box& o) const {
    if (empty()) {
        return o;
    }
    if (o.empty()) {
        return *this;
    }
    return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
}

Board::Board() : canvas_(static_cast<int>(kRight - kLeft), static_cast<int>(kTop - kBottom)) {
    clear();
}

void Board::clear() {
    cairo_t* c = canvas_.cr();
    // A clip left by the last part would limit the wipe, and a leftover matrix would add to the
    // figure transform set below.
    cairo_identity_matrix(c);
    cairo_reset_clip(c);
    cairo_save(c);
    cairo_set_operator(c, CAIRO_OPERATOR_CLEAR);
    cairo_paint(c);
    cairo_restore(c);
    // Figure coordinates: x right from the middle, y up from the feet.
    cairo_translate(c, -kLeft, kTop);
    // The flip acts on a point before the translation does, so figure point (0, 0) lands on pixel
    // (180, 360) and (0, 100) on (180, 260).
    cairo_scale(c, 1, -1);
    cairo_new_path(c);
}

Box Board::inked() const {
    return inkedBox(canvas_, kLeft, kTop);
}

// Edges are the outer sides of the pixels, hence the + 1 below: on the board, one inked pixel at
// column 180, row 359 gives x 0 to 1 and y 0 to 1.
Box inkedBox(const artkit::Canvas& canvas, double left, double top) {
    cairo_surface_t* s = canvas.surface();
    cairo_surface_flush(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    const int w = canvas.width();
    const int h = canvas.height();
    int minX = w, minY = h, maxX = -1, maxY = -1;
    for (int y = 0; y < h; ++y) {
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < w; ++x) {
            // Alpha below 4 of 255 is invisible once packed and scaled.
            if ((row[x] >> 24) > 3) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
        }
    }
    if (maxX < 0) {
        return {};
    }
    // Pixel rows count down from the top of the picture.
    return {left + minX, top - (maxY + 1), left + (maxX + 1), top - minY};
}

// Whole-unit edges give cut() exact integer sizes: {0.5, 0, 9.2, 20} becomes {-1, -1, 11, 21}. A
// default empty box still grows to 2 by 2, so test for emptiness first.
Box cutBox(const Box& box) {
    return {std::floor(box.x0) - 1, std::floor(box.y0) - 1, std::ceil(box.x1) + 1, std::ceil(box.y1) + 1};
}

// Takes the box before rounding, since cutBox is applied here; an already cut box would be widened
// again.
artkit::Canvas Board::cut(const Box& box) const {
    const Box b = cutBox(box);
    artkit::Canvas out(static_cast<int>(b.x1 - b.x0), static_cast<int>(b.y1 - b.y0));
    // Board pixel of figure point (x, y): (x - kLeft, kTop - y).
    out.paint(canvas_, -(b.x0 - kLeft), -(kTop - b.y1));
    return out;
}

namespace {

// Catmull-Rom through the points, as cubic Bezier segments.
void catmull(cairo_t* cr, const std::vector<Pt>& p, bool closed, double tension, bool continuing = false) {
    const std::size_t n = p.size();
    if (n < 2) {
        return;
    }
    // Closed curves wrap the index, and the added n keeps it from going negative: with n = 4, -1
    // gives 3 and 5 gives 1. Open curves repeat their end points as the missing neighbours.
    auto at = [&](long i) -> const Pt& {
        if (closed) {
            return p[static_cast<std::size_t>((i % static_cast<long>(n) + static_cast<long>(n)) %
                                              static_cast<long>(n))];
        }
        return p[static_cast<std::size_t>(std::clamp(i, 0L, static_cast<long>(n) - 1))];
    };
    continuing ? cairo_line_to(cr, p[0].x, p[0].y) : cairo_move_to(cr, p[0].x, p[0].y);
    const long segments = closed ? static_cast<long>(n) : static_cast<long>(n) - 1;
    // A Catmull-Rom tangent is half the step between the neighbours and a Bezier handle a third of
    // that, hence the 6. Tension 0 gives straight lines.
    const double k = tension / 6.0;
    for (long i = 0; i < segments; ++i) {
        const Pt& p0 = at(i - 1);
        const Pt& p1 = at(i);
        const Pt& p2 = at(i + 1);
        const Pt& p3 = at(i + 2);
        cairo_curve_to(cr, p1.x + (p2.x - p0.x) * k, p1.y + (p2.y - p0.y) * k, p2.x - (p3.x - p1.x) * k,
                       p2.y - (p3.y - p1.y) * k, p2.x, p2.y);
    }
    // The last curve already ends on p[0]; closing makes a stroke join there instead of leaving
    // two caps.
    if (closed) {
        cairo_close_path(cr);
    }
}

}  // namespace

void smoothClosed(cairo_t* cr, const std::vector<Pt>& pts, double tension) {
    cairo_new_path(cr);
    catmull(cr, pts, true, tension);
}

void smoothOpen(cairo_t* cr, const std::vector<Pt>& pts, double tension) {
    cairo_new_path(cr);
    catmull(cr, pts, false, tension);
}

void smoothThrough(cairo_t* cr, const std::vector<Pt>& pts, double tension) {
    catmull(cr, pts, false, tension, true);
}

void polygon(cairo_t* cr, std::initializer_list<Pt> pts) {
    cairo_new_path(cr);
    bool first = true;
    for (const Pt& p : pts) {
        if (first) {
            cairo_move_to(cr, p.x, p.y);
            first = false;
        } else {
            cairo_line_to(cr, p.x, p.y);
        }
    }
    cairo_close_path(cr);
}

// The path is built under the scaled matrix, and restoring before any stroke keeps the outline an
// even width. Both radii must be non-zero, as cairo rejects a singular matrix.
void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_close_path(cr);
}

void roundRectPath(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Keeps opposite corners from overlapping: w = 10, h = 4, r = 5 uses 2. The straight sides
    // come from cairo_arc, which links each arc to the current point.
    r = std::min({r, w / 2, h / 2});
    cairo_new_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void heartPath(cairo_t* cr, double cx, double cy, double size) {
    // y is up here: the point is at the bottom.
    const double s = size / 2;
    cairo_new_path(cr);
    cairo_move_to(cr, cx, cy - s * 0.95);
    cairo_curve_to(cr, cx - s * 1.25, cy - s * 0.1, cx - s * 0.95, cy + s * 0.95, cx, cy + s * 0.45);
    cairo_curve_to(cr, cx + s * 0.95, cy + s * 0.95, cx + s * 1.25, cy - s * 0.1, cx, cy - s * 0.95);
    cairo_close_path(cr);
}

void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points) {
    cairo_new_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        const double r = i % 2 == 0 ? outer : inner;
        // Starts straight up; 5 points make ten corners 36 degrees apart, so the first inner one
        // is at 126.
        const double a = M_PI / 2 + i * M_PI / points;
        const double x = cx + r * std::cos(a);
        const double y = cy + r * std::sin(a);
        i == 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

void setRgba(cairo_t* cr, const artkit::Rgba& c) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

void fillKeep(cairo_t* cr, const artkit::Rgba& c) {
    setRgba(cr, c);
    cairo_fill_preserve(cr);
}

void fillGradientKeep(cairo_t* cr, const artkit::Rgba& top, const artkit::Rgba& bottom, double yTop,
                      double yBottom) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, yTop, 0, yBottom);
    cairo_pattern_add_color_stop_rgba(g, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(g, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    // The context holds its own reference to the pattern, so this drops only the one from
    // creation.
    cairo_pattern_destroy(g);
}

void strokeKeep(cairo_t* cr, const artkit::Rgba& c, double width) {
    setRgba(cr, c);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke_preserve(cr);
}

void stroke(cairo_t* cr, const artkit::Rgba& c, double width) {
    strokeKeep(cr, c, width);
    cairo_new_path(cr);
}

artkit::Rgba lineOf(const artkit::Rgba& fill) {
    // Warm, not black: mix the darkened fill with the ink brown.
    const artkit::Rgba d = fill.shade(-0.55);
    const artkit::Rgba inkBrown = artkit::Rgba::hex(0x5a3028);
    return {d.r * 0.6 + inkBrown.r * 0.4, d.g * 0.6 + inkBrown.g * 0.4, d.b * 0.6 + inkBrown.b * 0.4, fill.a};
}

// The fill goes first because the stroke straddles the path: at width 2, one unit of the line
// covers the fill's edge.
void ink(cairo_t* cr, const artkit::Rgba& fill, double width) {
    fillKeep(cr, fill);
    stroke(cr, lineOf(fill), width);
}

void inkGradient(cairo_t* cr, const artkit::Rgba& top, const artkit::Rgba& bottom, double yTop,
                 double yBottom, double width) {
    fillGradientKeep(cr, top, bottom, yTop, yBottom);
    stroke(cr, lineOf(bottom), width);
}

// Saving before clipping lets the destructor lift the clip. The restore also drops colours and
// line widths set inside the scope, but not the path, which cairo keeps outside its saved state.
// Other saves on the same context must nest with the scope.
ClipScope::ClipScope(cairo_t* cr) : cr_(cr) {
    cairo_save(cr_);
    cairo_clip_preserve(cr_);
}

ClipScope::~ClipScope() {
    cairo_restore(cr_);
}

}  // namespace art::heroine
