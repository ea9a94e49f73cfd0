/*
 * Paints whole illustrations in code with cairo. Each public function creates its own Canvas, lays
 * a background gradient or page, adds shapes roughly from far to near, and returns the canvas.
 * Order is the only depth there is: a later fill covers an earlier one, so moving a block can
 * bring a hidden edge into view. The helpers at the top draw on the cairo context they are given,
 * and the figures come from the heroine and cast painters. Scattered details take their numbers
 * from Scatter objects with constant seeds, one per picture or helper call, so adding a draw in
 * the middle shifts the details that follow it.
 */
#include "tools/art/pictures_scenes.h"

#include "tools/art/cast_kit.h"
#include "tools/art/cast_parts.h"
#include "tools/art/screens_girl.h"

#include <cairo.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace art::pictures {

namespace {

using artkit::Canvas;
using artkit::Rgba;
using cast::ellipsePath;
using cast::fill;
using cast::ink;
using cast::polygonPath;
using cast::Pt;
using cast::roundRectPath;
using cast::Saved;
using cast::Scatter;
using cast::sparkle;
using cast::stroke;

// The size of the full-screen pictures. filmSet() and proposal() keep the width but are 860 high,
// and mangaPage() is 600 x 540, so kH must not be used for the bottom edge there.
constexpr int kW = 640;
constexpr int kH = 1136;

// Fills a rectangle with a vertical gradient whose stops are spread evenly from top to bottom:
// three colours sit at 0, 0.5 and 1. A single colour goes to stop 0, which avoids dividing by n -
// 1 = 0. The rectangle is added to the current path without starting a new one, so a path still
// pending is filled with it.
void gradientRect(cairo_t* cr, double x, double y, double w, double h, std::initializer_list<Rgba> stops) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
    const int n = static_cast<int>(stops.size());
    int i = 0;
    for (const Rgba& c : stops) {
        cairo_pattern_add_color_stop_rgba(g, n > 1 ? static_cast<double>(i) / (n - 1) : 0, c.r, c.g, c.b,
                                          c.a);
        ++i;
    }
    cairo_rectangle(cr, x, y, w, h);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    // The context holds its own reference to the source pattern, so this gives up just the one
    // taken at creation.
    cairo_pattern_destroy(g);
}

// A soft round light: both stops have the same colour and the alpha alone falls from c.a at the
// centre to 0 at radius r, so the disc has no visible rim. Callers draw it before the object that
// shines when the object must stay crisp on top.
void glow(cairo_t* cr, double cx, double cy, double r, const Rgba& c) {
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, c.a);
    cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

// Five overlapping puffs, each given as x offset, y offset and radius in units of s, with the
// height squashed to 0.85 of the width. The outer puffs reach 1.65 s to either side, so s = 60
// gives a cloud 198 pixels wide centred on cx.
void cloud(cairo_t* cr, double cx, double cy, double s) {
    for (const auto& b : std::array<std::array<double, 3>, 5>{{{-1.1, 0.2, 0.55},
                                                               {-0.45, -0.25, 0.75},
                                                               {0.35, -0.35, 0.85},
                                                               {1.05, 0.1, 0.6},
                                                               {0, 0.25, 0.7}}}) {
        ellipsePath(cr, cx + b[0] * s, cy + b[1] * s, b[2] * s, b[2] * s * 0.85);
        fill(cr, Rgba::hex(0xffffff, 0.95));
    }
}

// Scatters `count` dots between y0 and y1 across the full width, then one larger sparkle for every
// ten dots. The division is whole: 70 dots bring 7 sparkles, and fewer than 10 bring none.
void stars(cairo_t* cr, unsigned seed, double y0, double y1, int count) {
    Scatter s(seed);
    for (int i = 0; i < count; ++i) {
        const double x = s.range(0, kW);
        const double y = s.range(y0, y1);
        const double r = s.range(0.8, 2.2);
        ellipsePath(cr, x, y, r, r);
        fill(cr, Rgba::hex(0xffffff, s.range(0.5, 1.0)));
    }
    for (int i = 0; i < count / 10; ++i) {
        sparkle(cr, s.range(0, kW), s.range(y0, y1), s.range(5, 10), Rgba::hex(0xfff6c8, 0.9));
    }
}

// A light beam from (x, y) fanning to width w at distance len along angle.
void beam(cairo_t* cr, double x, double y, double angleDeg, double len, double w, const Rgba& c) {
    // Angle 0 points straight down, because y grows downwards; positive angles lean right and 180
    // points up. Sine therefore goes with x and cosine with y.
    const double a = angleDeg * M_PI / 180.0;
    const double ex = x + std::sin(a) * len;
    const double ey = y + std::cos(a) * len;
    // Half of the far width, laid at right angles to the beam's direction.
    const double px = std::cos(a) * w / 2;
    const double py = -std::sin(a) * w / 2;
    cairo_pattern_t* g = cairo_pattern_create_linear(x, y, ex, ey);
    cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, c.a);
    cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0);
    cairo_new_path(cr);
    // The near end keeps 8% of the far width, so the beam leaves a lamp and not a point. With w =
    // 260 it starts 20.8 pixels wide.
    cairo_move_to(cr, x - px * 0.08, y - py * 0.08);
    cairo_line_to(cr, ex - px, ey - py);
    cairo_line_to(cr, ex + px, ey + py);
    cairo_line_to(cr, x + px * 0.08, y + py * 0.08);
    cairo_close_path(cr);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

// A paper lantern centred on (cx, cy) with s as half the body's height. The glow goes first so the
// body covers its middle; the dark caps come last and overlap the body's ends by 0.1 s, which
// leaves no gap. The lower limits on the line widths keep the outline and ribs visible on small
// lanterns.
void lantern(cairo_t* cr, double cx, double cy, double s, const Rgba& c) {
    glow(cr, cx, cy, s * 2.4, c.withAlpha(0.35));
    ellipsePath(cr, cx, cy, s * 0.8, s);
    ink(cr, c, std::max(1.0, s * 0.1));
    for (int i = -1; i <= 1; ++i) {
        cairo_new_path(cr);
        cairo_move_to(cr, cx - s * 0.75, cy + i * s * 0.4);
        cairo_line_to(cr, cx + s * 0.75, cy + i * s * 0.4);
        stroke(cr, c.shade(-0.3).withAlpha(0.6), std::max(0.8, s * 0.06));
    }
    ellipsePath(cr, cx - s * 0.25, cy - s * 0.3, s * 0.18, s * 0.28);
    fill(cr, Rgba::hex(0xffffff, 0.5));
    cairo_rectangle(cr, cx - s * 0.4, cy - s * 1.1, s * 0.8, s * 0.2);
    fill(cr, Rgba::hex(0x3a2a2a));
    cairo_rectangle(cr, cx - s * 0.4, cy + s * 0.9, s * 0.8, s * 0.2);
    fill(cr, Rgba::hex(0x3a2a2a));
}

// A head-and-shoulders silhouette of someone in a crowd.
void crowdHead(cairo_t* cr, double cx, double cy, double s, const Rgba& c) {
    // (cx, cy) is the centre of the head. The shoulders are 3 s wide and end 2.3 s below that
    // point, which matters when heads are lined up behind an edge. The two shapes are filled
    // separately, so a translucent colour is denser where they overlap.
    ellipsePath(cr, cx, cy + s * 1.4, s * 1.5, s * 0.9);
    fill(cr, c);
    ellipsePath(cr, cx, cy, s * 0.75, s * 0.8);
    fill(cr, c);
}

// The heroine standing with her feet centred on (cx, footY), `height` tall,
// in her own rest pose or `still`.
void standing(Canvas& c, double cx, double footY, double height, int costume,
              const heroine::Still& still = {}, bool faceRight = false) {
    heroine::paintHeroine(c, cx, footY, height, costume, still, faceRight);
}

// Paints a person of the cast scaled, feet on (cx, footY).
void person(Canvas& c, cast::Person who, cast::Expr expr, cast::Variant v, double cx, double footY,
            double scale) {
    const Canvas fig = cast::drawPerson(who, expr, v);
    cairo_t* cr = c.cr();
    Saved keep(cr);
    // The offset uses the scaled size and is applied before the scale, so it is in canvas pixels
    // and puts the bottom centre of the figure's canvas on (cx, footY). A footY beyond the
    // picture's height crops the figure at the bottom, as filmSet() and proposal() do.
    cairo_translate(cr, cx - fig.width() * scale / 2, footY - fig.height() * scale);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, fig.surface(), 0, 0);
    // The filter belongs to the current source pattern, so it has to be set after the surface
    // becomes the source.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
}

// Hangs a rope from a to b and puts small made-up flags along it. The rope is a cubic curve whose
// inner control points lie at the thirds of the span and `sag` below their own ends, so its middle
// hangs 0.75 * sag below the midpoint of a and b. With ends at y 40 and 200 and a sag of 120, that
// is 120 + 90 = 210.
void flagString(cairo_t* cr, Pt a, Pt b, double sag, int count, unsigned seed) {
    cairo_new_path(cr);
    cairo_move_to(cr, a.x, a.y);
    cairo_curve_to(cr, a.x + (b.x - a.x) / 3, a.y + sag, a.x + 2 * (b.x - a.x) / 3, b.y + sag, b.x, b.y);
    stroke(cr, Rgba::hex(0x6d5a5a), 2);
    static const unsigned kColors[] = {0xff6f6f, 0x4f8fe0, 0xffd24a, 0x4fbf7f, 0xffffff, 0xb87fe0, 0xff9f4a};
    Scatter s(seed);
    // Starts at 1 and stops before count, so neither end carries a flag: a count of 16 gives 15
    // flags.
    for (int i = 1; i < count; ++i) {
        const double t = static_cast<double>(i) / count;
        const double u = 1 - t;
        // The same cubic as the rope above, evaluated at t. The control points are written out in
        // both places and must change together, or the flags leave the rope.
        const double x = u * u * u * a.x + 3 * u * u * t * (a.x + (b.x - a.x) / 3) +
                         3 * u * t * t * (a.x + 2 * (b.x - a.x) / 3) + t * t * t * b.x;
        const double y =
            u * u * u * a.y + 3 * u * u * t * (a.y + sag) + 3 * u * t * t * (b.y + sag) + t * t * t * b.y;
        // Cutting 0 to 6.99 down to a whole number gives an index from 0 to 6, the range of the
        // seven colours. The mark is picked independently and can match the base, which leaves a
        // plain flag.
        const Rgba base = Rgba::hex(kColors[static_cast<int>(s.range(0, 6.99))]);
        const Rgba mark = Rgba::hex(kColors[static_cast<int>(s.range(0, 6.99))]);
        cairo_rectangle(cr, x - 13, y, 26, 18);
        ink(cr, base, 1.2);
        // Chooses among four marks by the same truncation: a disc, a horizontal band, a vertical
        // band or, for 3, a star.
        const int pattern = static_cast<int>(s.range(0, 3.99));
        if (pattern == 0) {
            ellipsePath(cr, x, y + 9, 5, 5);
            fill(cr, mark);
        } else if (pattern == 1) {
            cairo_rectangle(cr, x - 13, y + 6, 26, 6);
            fill(cr, mark);
        } else if (pattern == 2) {
            cairo_rectangle(cr, x - 4, y, 8, 18);
            fill(cr, mark);
        } else {
            cast::starPath(cr, x, y + 9, 6, 2.5);
            fill(cr, mark);
        }
    }
}

}  // namespace

Canvas sportsGround() {
    Canvas c(kW, kH);
    cairo_t* cr = c.cr();
    // The sky ends at y 600, where the ground begins; both gradients and the top of the track
    // share that line.
    gradientRect(cr, 0, 0, kW, 600, {Rgba::hex(0x5fb6ff), Rgba::hex(0xa9dcff), Rgba::hex(0xe3f4ff)});
    cloud(cr, 120, 150, 60);
    cloud(cr, 480, 90, 48);
    cloud(cr, 560, 300, 40);
    // The school building far away.
    roundRectPath(cr, 60, 400, 520, 180, 6);
    ink(cr, Rgba::hex(0xfff4e0), 3);
    roundRectPath(cr, 270, 340, 100, 80, 6);
    ink(cr, Rgba::hex(0xfff4e0), 3);
    ellipsePath(cr, 320, 375, 24, 24);
    ink(cr, Rgba::hex(0xffffff), 3);
    cairo_new_path(cr);
    cairo_move_to(cr, 320, 375);
    cairo_line_to(cr, 320, 360);
    cairo_move_to(cr, 320, 375);
    cairo_line_to(cr, 331, 380);
    stroke(cr, Rgba::hex(0x6d3c2c), 3);
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 10; ++col) {
            // Ten columns 50 apart run from x 80 to 564 and three rows from y 420 to 558, which
            // stays inside the wall of 60 to 580 by 400 to 580.
            roundRectPath(cr, 80 + col * 50, 420 + row * 52, 34, 34, 4);
            ink(cr, Rgba::hex(0xbfe2ff), 2);
        }
    }
    // Trees along the fence.
    for (int i = 0; i < 12; ++i) {
        // The crowns are 84 wide but 56 apart, so they merge into a hedge that hides the foot of
        // the building. Alternate shades keep single trees readable.
        ellipsePath(cr, 20 + i * 56, 585, 42, 34);
        ink(cr, Rgba::hex(0x7fcf8f).shade(i % 2 ? 0.1 : 0), 2.5);
    }
    // The ground and the track.
    gradientRect(cr, 0, 600, kW, kH - 600, {Rgba::hex(0xf0d4a8), Rgba::hex(0xe2bd8a)});
    Saved keep(cr);
    for (int lane = 0; lane < 2; ++lane) {
        // The first ellipse is the track and the second, 150 x 90 smaller in its radii, is the
        // grass inside. Both are wider than the canvas, so the picture shows just part of the
        // oval.
        ellipsePath(cr, 320, 900, 560 - lane * 150, 300 - lane * 90);
        fill(cr, lane == 0 ? Rgba::hex(0xd9775a) : Rgba::hex(0x9fd98f));
    }
    for (int i = 0; i <= 4; ++i) {
        // Five lines split that ring into four lanes. They step by 37.5 and 22.5, a quarter of 150
        // and 90, so the last one, 410 x 210, lies exactly on the edge of the grass.
        ellipsePath(cr, 320, 900, 560 - i * 37.5, 300 - i * 22.5);
        stroke(cr, Rgba::hex(0xffffff, 0.9), 3);
    }
    // Tents on both sides.
    for (int side = 0; side < 2; ++side) {
        // A tent is 220 wide, so 20 and 400 leave the same 20 pixel margin on both sides.
        const double x = side == 0 ? 20 : 400;
        polygonPath(cr, {{x, 660}, {x + 30, 610}, {x + 190, 610}, {x + 220, 660}});
        ink(cr, Rgba::hex(0xffffff), 3);
        for (int s = 0; s < 4; ++s) {
            // The stripes are 55 apart along the eaves and 40 apart along the ridge, so they fan
            // out with the sloping roof.
            polygonPath(cr, {{x + 15 + s * 55, 660},
                             {x + 38 + s * 40, 610},
                             {x + 58 + s * 40, 610},
                             {x + 42 + s * 55, 660}});
            fill(cr, Rgba::hex(side == 0 ? 0x6fa8ff : 0xff8fa8));
        }
        for (int p = 0; p < 2; ++p) {
            cairo_rectangle(cr, x + 10 + p * 196, 660, 6, 70);
            fill(cr, Rgba::hex(0xb0a090));
        }
        for (int k = 0; k < 6; ++k) {
            // Drawn after the poles, with shoulders ending near y 730, where the poles end too.
            crowdHead(cr, x + 30 + k * 32, 705, 11, Rgba::hex(0x8a9ac8, 0.6));
        }
    }
    // Flags of many countries across the sky.
    flagString(cr, {-10, 40}, {650, 200}, 120, 16, 3);
    flagString(cr, {650, 20}, {-10, 260}, 110, 16, 7);
    // A finishing tape.
    cairo_rectangle(cr, 250, 780, 6, 120);
    fill(cr, Rgba::hex(0xffffff));
    cairo_rectangle(cr, 384, 780, 6, 120);
    fill(cr, Rgba::hex(0xffffff));
    cairo_new_path(cr);
    // The tape joins the inner faces of the posts, 250 + 6 = 256 and 384, and dips a little
    // between them.
    cairo_move_to(cr, 256, 800);
    cairo_curve_to(cr, 300, 812, 340, 812, 384, 800);
    stroke(cr, Rgba::hex(0xff5f7f), 6);
    return c;
}

Canvas shrineFestival() {
    Canvas c(kW, kH);
    cairo_t* cr = c.cr();
    gradientRect(cr, 0, 0, kW, kH, {Rgba::hex(0x0c1640), Rgba::hex(0x23357a), Rgba::hex(0x3a3a78)});
    stars(cr, 11, 0, 420, 70);
    // A warm light behind the gate, painted before it so that the red beams stand out against it.
    glow(cr, 320, 560, 340, Rgba::hex(0xffb36a, 0.35));
    // The torii at the end of the path.
    const Rgba red = Rgba::hex(0xe5503f);
    roundRectPath(cr, 236, 380, 22, 290, 4);
    ink(cr, red, 3);
    roundRectPath(cr, 382, 380, 22, 290, 4);
    ink(cr, red, 3);
    cairo_new_path(cr);
    cairo_move_to(cr, 186, 360);
    cairo_curve_to(cr, 260, 376, 380, 376, 454, 360);
    cairo_line_to(cr, 448, 388);
    cairo_curve_to(cr, 380, 398, 260, 398, 192, 388);
    cairo_close_path(cr);
    ink(cr, red, 3);
    cairo_rectangle(cr, 218, 428, 204, 18);
    ink(cr, red, 3);
    // The path of stones towards it.
    polygonPath(cr, {{270, 670}, {370, 670}, {520, kH}, {120, kH}});
    fill(cr, Rgba::hex(0x5a5270));
    // Darkens the path and the ground beside it towards the viewer, from clear at y 660 to half
    // opaque at the bottom. It comes before the stalls, so they keep their full brightness.
    gradientRect(cr, 0, 660, kW, kH - 660, {Rgba::hex(0x2e2848, 0.0), Rgba::hex(0x2e2848, 0.5)});
    // Food stalls on both sides, bigger towards us.
    static const unsigned kAwnings[] = {0xff6f6f, 0x6fa8ff, 0xffb84f, 0xff8fd0, 0x6fd4a8};
    for (int i = 0; i < 4; ++i) {
        // Size, height on the page and distance from the centre grow together, which makes the
        // perspective. The scale goes from 0.5 to 1.46; the last pair is centred 75 pixels outside
        // the canvas and shows about 46 pixels of awning at each edge. Going from small to large
        // lets a nearer stall cover the one behind it.
        const double s = 0.5 + i * 0.32;
        const double y = 640 + i * 120;
        for (int side = -1; side <= 1; side += 2) {
            const double x = 320 + side * (110 + i * 95);
            const double w = 150 * s;
            const double top = y - 120 * s;
            glow(cr, x, y - 40 * s, 130 * s, Rgba::hex(0xffd08a, 0.45));
            cairo_rectangle(cr, x - w / 2, top + 40 * s, w, 90 * s);
            ink(cr, Rgba::hex(0x8a5a3a), 2);
            cairo_rectangle(cr, x - w / 2 + 6 * s, top + 46 * s, w - 12 * s, 50 * s);
            fill(cr, Rgba::hex(0xffe8b8));
            // Steps two colours per row and one per side, so facing stalls differ: row 0 uses
            // entries 0 and 1, row 2 uses 4 and 0.
            const Rgba awn = Rgba::hex(kAwnings[(i * 2 + (side > 0 ? 1 : 0)) % 5]);
            for (int k = 0; k < 6; ++k) {
                // Six strips share the awning's width, which is the stall plus an overhang of 8 *
                // s on either side. The odd ones are white, and the outline below is drawn once
                // round the whole awning.
                polygonPath(cr, {{x - w / 2 - 8 * s + k * (w + 16 * s) / 6, top},
                                 {x - w / 2 - 8 * s + (k + 1) * (w + 16 * s) / 6, top},
                                 {x - w / 2 - 8 * s + (k + 1) * (w + 16 * s) / 6, top + 40 * s},
                                 {x - w / 2 - 8 * s + k * (w + 16 * s) / 6, top + 40 * s}});
                fill(cr, k % 2 ? Rgba::hex(0xffffff) : awn);
            }
            cairo_rectangle(cr, x - w / 2 - 8 * s, top, w + 16 * s, 40 * s);
            stroke(cr, awn.shade(-0.4), 2);
            // Goods on the counter.
            for (int k = 0; k < 4; ++k) {
                ellipsePath(cr, x - w / 2 + (k + 0.7) * w / 4.6, top + 86 * s, 9 * s, 7 * s);
                fill(cr, Rgba::hex(kAwnings[(k + i) % 5]).shade(0.3));
            }
        }
    }
    // Strings of red lanterns sweeping towards the torii.
    for (int row = 0; row < 3; ++row) {
        const double y0 = 120 + row * 130;
        for (int side = -1; side <= 1; side += 2) {
            const double x0 = side < 0 ? -20 : 660;
            // The ropes start 20 pixels outside the canvas and stop 90 pixels short of the centre
            // line, which leaves the middle of the gate free.
            const double x1 = 320 + side * 90;
            const double y1 = 330 + row * 20;
            cairo_new_path(cr);
            cairo_move_to(cr, x0, y0);
            cairo_curve_to(cr, (x0 + x1) / 2, y0 + 60, (x0 + x1) / 2, y1, x1, y1);
            stroke(cr, Rgba::hex(0x2a2030), 2);
            for (int k = 0; k < 6; ++k) {
                const double t = (k + 0.5) / 6;
                const double x = x0 + (x1 - x0) * t;
                // The lanterns do not follow the rope's curve exactly: they use the straight line
                // between its ends plus a sine dip of 40 pixels. A change to the control points
                // above does not move them.
                const double y = y0 + (y1 - y0) * t + std::sin(t * M_PI) * 40;
                // Lanterns shrink towards the gate, from about 27 at the outer end to about 14 at
                // the inner one, and the drop below the rope shrinks with them.
                lantern(cr, x, y + 16 * (1.4 - t), 22 * (1.3 - t * 0.7),
                        row == 1 ? Rgba::hex(0xffd45a) : Rgba::hex(0xff5a4a));
            }
        }
    }
    return c;
}

Canvas illumination() {
    Canvas c(kW, kH);
    cairo_t* cr = c.cr();
    gradientRect(cr, 0, 0, kW, kH, {Rgba::hex(0x10184a), Rgba::hex(0x3a2f7a), Rgba::hex(0x6a4f8a)});
    glow(cr, 320, 560, 420, Rgba::hex(0xffd27a, 0.5));
    // The snowy path.
    polygonPath(cr, {{300, 600}, {340, 600}, {620, kH}, {20, kH}});
    fill(cr, Rgba::hex(0xe8ecff));
    gradientRect(cr, 0, 600, kW, kH - 600, {Rgba::hex(0xffe8b0, 0.25), Rgba::hex(0xffffff, 0.0)});
    // Rows of trees wrapped in lights, meeting overhead: from far to near.
    Scatter s(21);
    for (int d = 9; d >= 0; --d) {
        const double t = d / 9.0;  // 1 far, 0 near
        // From the far pair to the near one the scale goes from 0.15 to 1.1, the half distance
        // between trunks from 40 to 340 and the foot of the trees from y 600 to 1080. At 340 the
        // nearest trunks stand wholly outside the canvas, so just their arch of lights frames the
        // view.
        const double scale = 0.15 + (1 - t) * 0.95;
        const double spread = 40 + (1 - t) * 300;
        const double base = 600 + (1 - t) * 480;
        for (int side = -1; side <= 1; side += 2) {
            const double x = 320 + side * spread;
            cairo_rectangle(cr, x - 8 * scale, base - 260 * scale, 16 * scale, 260 * scale);
            fill(cr, Rgba::hex(0x3a2a3a));
        }
        // An arch of lights from one tree to the other.
        const int lights = static_cast<int>(30 + (1 - t) * 60);
        for (int k = 0; k < lights; ++k) {
            // An angle between 0 and pi, with the sine subtracted from y, keeps the lights in the
            // upper half of an ellipse that springs from near the tops of the trunks. The radius
            // factor of 0.75 to 1 spreads them over a band instead of a thin line.
            const double a = s.range(0, M_PI);
            const double r = s.range(0.75, 1.0);
            const double x = 320 - std::cos(a) * (spread + 60 * scale) * r;
            const double y = base - 240 * scale - std::sin(a) * (spread * 0.9 + 120 * scale) * r;
            // Lights grow with their arch: the factor is 0.55 for the farthest and 1.5 for the
            // nearest.
            const double size = s.range(1.5, 3.5) * (0.4 + scale);
            glow(cr, x, y, size * 3, Rgba::hex(0xffd25a, 0.5));
            ellipsePath(cr, x, y, size, size);
            fill(cr, Rgba::hex(0xfff2b0));
        }
    }
    // Light snow.
    for (int i = 0; i < 160; ++i) {
        // The snow continues the stream of numbers the lights used, so a different count of lights
        // also moves the flakes.
        const double r = s.range(1.2, 4.0);
        ellipsePath(cr, s.range(0, kW), s.range(0, kH), r, r);
        fill(cr, Rgba::hex(0xffffff, s.range(0.5, 0.95)));
    }
    return c;
}

Canvas ballroom() {
    Canvas c(kW, kH);
    cairo_t* cr = c.cr();
    gradientRect(cr, 0, 0, kW, 760, {Rgba::hex(0xf8e2bf), Rgba::hex(0xfff3dc)});
    // Tall arched windows with red drapes, between golden pillars.
    for (int i = 0; i < 3; ++i) {
        const double x = 40 + i * 210;
        cairo_new_path(cr);
        cairo_move_to(cr, x + 20, 620);
        cairo_line_to(cr, x + 20, 240);
        // The arch springs from both window sides, x + 85 - 65 and x + 85 + 65. With y pointing
        // down, going from pi to 2 pi passes over the top.
        cairo_arc(cr, x + 85, 240, 65, M_PI, 2 * M_PI);
        cairo_line_to(cr, x + 150, 620);
        cairo_close_path(cr);
        cairo_pattern_t* g = cairo_pattern_create_linear(0, 170, 0, 620);
        cairo_pattern_add_color_stop_rgba(g, 0, 0.2, 0.25, 0.5, 1);
        cairo_pattern_add_color_stop_rgba(g, 1, 0.45, 0.4, 0.7, 1);
        cairo_set_source(cr, g);
        // Keeps the path so that the golden frame below is stroked along the same outline.
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(g);
        stroke(cr, Rgba::hex(0xd9a84a), 5);
        for (int side = 0; side < 2; ++side) {
            const double dx = side == 0 ? x + 14 : x + 156;
            // The sign mirrors one drape shape: both hang from the outer side of the window and
            // bulge towards its middle.
            const double sgn = side == 0 ? 1 : -1;
            cairo_new_path(cr);
            cairo_move_to(cr, dx, 180);
            cairo_curve_to(cr, dx + sgn * 40, 300, dx + sgn * 10, 450, dx + sgn * 30, 630);
            cairo_line_to(cr, dx - sgn * 6, 630);
            cairo_line_to(cr, dx - sgn * 6, 180);
            cairo_close_path(cr);
            ink(cr, Rgba::hex(0xc83a5a), 2.5);
        }
    }
    for (int i = 0; i < 4; ++i) {
        // Pillars stand at x 0, 210, 420 and 630, between the windows and at the edges of the
        // hall; the canvas cuts the last one after 10 pixels. They reach y 640, where the floor
        // starts.
        cairo_rectangle(cr, 14 + i * 210 - 14, 120, 28, 520);
        ink(cr, Rgba::hex(0xf2cf7a), 2.5);
    }
    // Floor.
    gradientRect(cr, 0, 640, kW, kH - 640, {Rgba::hex(0xe0bc8a), Rgba::hex(0xc89a6a)});
    polygonPath(cr, {{250, 640}, {390, 640}, {560, kH}, {80, kH}});
    fill(cr, Rgba::hex(0xc83a5a, 0.75));
    // Chandeliers.
    for (const auto& ch :
         std::array<std::array<double, 3>, 3>{{{130, 110, 0.8}, {320, 150, 1.1}, {510, 110, 0.8}}}) {
        const double x = ch[0];
        const double y = ch[1];
        const double s = ch[2];
        glow(cr, x, y, 150 * s, Rgba::hex(0xfff0b0, 0.6));
        cairo_new_path(cr);
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x, y - 40 * s);
        stroke(cr, Rgba::hex(0xc89a3a), 3);
        for (int tier = 0; tier < 2; ++tier) {
            ellipsePath(cr, x, y + tier * 34 * s, (70 - tier * 25) * s, 12 * s);
            stroke(cr, Rgba::hex(0xd9a84a), 4 * s);
            // The first ring has 9 candles and the second 6. The divisor below is the count minus
            // one, so the candles run from -1 to 1 times the ring's radius, both ends included: on
            // the lower ring k = 0 gives -45 * s and k = 5 gives 45 * s.
            for (int k = 0; k < 9 - tier * 3; ++k) {
                const double dx = (-1 + 2.0 * k / (8 - tier * 3)) * (70 - tier * 25) * s;
                cairo_new_path(cr);
                cairo_move_to(cr, x + dx, y + tier * 34 * s - 16 * s);
                cairo_line_to(cr, x + dx, y + tier * 34 * s);
                stroke(cr, Rgba::hex(0xfffbe8), 4 * s);
                cast::heartPath(cr, x + dx, y + tier * 34 * s + 14 * s, 9 * s);
                fill(cr, Rgba::hex(0xe8f4ff));
                glow(cr, x + dx, y + tier * 34 * s - 18 * s, 9 * s, Rgba::hex(0xffffff, 0.9));
            }
        }
    }
    // The buffet table.
    roundRectPath(cr, 40, 720, 560, 40, 8);
    ink(cr, Rgba::hex(0xffffff), 3);
    cairo_rectangle(cr, 40, 750, 560, 80);
    ink(cr, Rgba::hex(0xfdfbf6), 3);
    for (int k = 0; k < 5; ++k) {
        const double x = 90 + k * 115;
        // Even places get a covered dish, a half disc whose closed path makes the flat rim; odd
        // places get a cake.
        if (k % 2 == 0) {
            cairo_new_path(cr);
            cairo_arc(cr, x, 722, 34, M_PI, 2 * M_PI);
            cairo_close_path(cr);
            ink(cr, Rgba::hex(0xe8e8f0), 2.5);
            ellipsePath(cr, x, 686, 6, 5);
            fill(cr, Rgba::hex(0xc8c8d0));
        } else {
            for (int tier = 0; tier < 3; ++tier) {
                // A tier is 18 narrower than the one below and set in by 9, so the stack stays
                // centred: 60, 42 and 24 wide. Rising 18 for a height of 20 makes the tiers
                // overlap by 2 and leaves no gap.
                roundRectPath(cr, x - 30 + tier * 9, 700 - tier * 18, 60 - tier * 18, 20, 4);
                ink(cr, Rgba::hex(0xffe3ee), 2);
            }
            ellipsePath(cr, x, 642, 6, 6);
            fill(cr, Rgba::hex(0xe8405a));
        }
    }
    // Guests in evening wear, as soft silhouettes.
    const Rgba guest = Rgba::hex(0x5a4a7a, 0.85);
    Scatter s(5);
    for (int i = 0; i < 6; ++i) {
        if (i == 2 || i == 3) {
            // Leaves before a random number is taken, so the two skipped places do not use up any
            // of the stream.
            continue;  // the carpet stays clear
        }
        const double x = 60 + i * 104 + s.range(-10, 10);
        const double foot = i % 2 ? 1110 : 1136;
        // The lower a guest stands, the larger the figure: 1110 gives 1.11 and 1136 gives 1.136.
        const double sc = foot / 1000.0;
        ellipsePath(cr, x, foot - 250 * sc, 22 * sc, 25 * sc);
        fill(cr, guest);
        // Guests 1 and 4 get a wide gown, 0 and 5 a narrow straight figure.
        if (i % 3 == 1) {
            polygonPath(cr, {{x - 22 * sc, foot - 220 * sc},
                             {x + 22 * sc, foot - 220 * sc},
                             {x + 60 * sc, foot},
                             {x - 60 * sc, foot}});
        } else {
            polygonPath(cr, {{x - 34 * sc, foot - 215 * sc},
                             {x + 34 * sc, foot - 215 * sc},
                             {x + 28 * sc, foot},
                             {x - 28 * sc, foot}});
        }
        fill(cr, guest);
    }
    return c;
}

Canvas festivalStage() {
    Canvas c(kW, kH);
    cairo_t* cr = c.cr();
    gradientRect(cr, 0, 0, kW, kH, {Rgba::hex(0x2a2450), Rgba::hex(0x4a3a70)});
    // High gym windows and a basketball hoop.
    for (int i = 0; i < 5; ++i) {
        roundRectPath(cr, 90 + i * 100, 60, 60, 90, 6);
        ink(cr, Rgba::hex(0x7a8ac8), 3);
    }
    // The stage floor.
    polygonPath(cr, {{0, 640}, {kW, 600}, {kW, 830}, {0, 880}});
    fill(cr, Rgba::hex(0xc8965a));
    for (int i = 0; i < 8; ++i) {
        cairo_new_path(cr);
        cairo_move_to(cr, 0, 660 + i * 28);
        // The boards are 28 apart on the left and 26 on the right, so the lines close up slightly
        // as they follow the slanting floor.
        cairo_line_to(cr, kW, 620 + i * 26);
        stroke(cr, Rgba::hex(0xa87a48), 2);
    }
    // The stage's back curtain.
    for (int i = 0; i < 12; ++i) {
        cairo_rectangle(cr, i * 56, 300, 56, 320);
        fill(cr, Rgba::hex(i % 2 ? 0xc8304a : 0xb0263e));
    }
    // Banner for the beauty contest.
    roundRectPath(cr, 100, 330, 440, 110, 16);
    ink(cr, Rgba::hex(0xfff4f8), 4);
    artkit::TextStyle t;
    t.size = 76;
    t.color = Rgba::hex(0xe8557f);
    t.outline = 6;
    t.outlineColor = Rgba::hex(0xffffff);
    c.text("ミスコン", 320, 412, t);
    cast::heartIcon(cr, 130, 360, 30, Rgba::hex(0xff8fb1), 2);
    cast::heartIcon(cr, 510, 360, 30, Rgba::hex(0xff8fb1), 2);
    // Spotlight beams onto the middle of the stage.
    beam(cr, 170, 40, 12, 740, 300, Rgba::hex(0xfff6c0, 0.5));
    beam(cr, 600, 40, -22, 760, 300, Rgba::hex(0xfff6c0, 0.5));
    ellipsePath(cr, 320, 735, 170, 48);
    fill(cr, Rgba::hex(0xfff6c0, 0.55));
    // Wings: the side curtain in front of us and the valance.
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, 150, 0);
    cairo_curve_to(cr, 90, 300, 170, 600, 110, kH);
    cairo_line_to(cr, 0, kH);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 160, 0);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.45, 0.08, 0.16, 1);
    cairo_pattern_add_color_stop_rgba(g, 0.5, 0.75, 0.18, 0.28, 1);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.5, 0.1, 0.2, 1);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    for (int i = 0; i < 4; ++i) {
        cairo_new_path(cr);
        cairo_move_to(cr, 30 + i * 28, 0);
        cairo_curve_to(cr, 20 + i * 24, 400, 40 + i * 26, 800, 20 + i * 24, kH);
        stroke(cr, Rgba::hex(0x5a1020, 0.5), 5);
    }
    for (int i = 0; i < 8; ++i) {
        cairo_new_path(cr);
        cairo_move_to(cr, i * 90 - 10, 0);
        cairo_line_to(cr, i * 90 - 10, 70);
        // The negative direction from pi to 0 passes through the bottom of the circle, since y
        // points down, so the cloth hangs in rounded scallops to y 115.
        cairo_arc_negative(cr, i * 90 + 35, 70, 45, M_PI, 0);
        cairo_line_to(cr, i * 90 + 80, 0);
        cairo_close_path(cr);
        fill(cr, Rgba::hex(0xa82040));
    }
    // The golden rail goes over the straight tops of the scallops.
    cairo_rectangle(cr, 0, 0, kW, 36);
    fill(cr, Rgba::hex(0xf2c14a));
    // The packed audience beyond the stage edge.
    gradientRect(cr, 0, 860, kW, kH - 860, {Rgba::hex(0x1e1a3a), Rgba::hex(0x141028)});
    Scatter s(8);
    for (int row = 0; row < 6; ++row) {
        const double y = 900 + row * 44;
        const double size = 13 + row * 2.4;
        // Heads are 2.6 sizes apart while shoulders are 3 sizes wide, so neighbours overlap into a
        // packed crowd. Odd rows start 22 pixels further right, which sets their heads between
        // those behind.
        for (double x = -10 + (row % 2) * 22; x < kW + 20; x += size * 2.6) {
            crowdHead(cr, x + s.range(-4, 4), y + s.range(-4, 4), size, Rgba::hex(0x3a3466));
        }
        // Lights are added after the heads of their own row and before the next one, so nearer
        // people can hide part of them.
        for (int k = 0; k < 4; ++k) {
            const double x = s.range(20, kW - 20);
            glow(cr, x, y - 16, 16, Rgba::hex(0xffb0e0, 0.7));
            ellipsePath(cr, x, y - 16, 4, 6);
            fill(cr, Rgba::hex(0xffffff));
        }
    }
    return c;
}

Canvas concertHall() {
    Canvas c(kW, kH);
    cairo_t* cr = c.cr();
    gradientRect(cr, 0, 0, kW, kH, {Rgba::hex(0x1a0f3a), Rgba::hex(0x3a1a5a), Rgba::hex(0x5a2a6a)});
    // Balcony tiers far away.
    for (int tier = 0; tier < 3; ++tier) {
        cairo_new_path(cr);
        cairo_move_to(cr, -20, 260 + tier * 110);
        cairo_curve_to(cr, 200, 200 + tier * 110, 440, 200 + tier * 110, 660, 260 + tier * 110);
        stroke(cr, Rgba::hex(0x7a4a9a), 8);
    }
    // Beams of light sweeping out over the hall.
    beam(cr, 320, 1136, 180 + 30, 1100, 220, Rgba::hex(0xff8fd0, 0.45));
    beam(cr, 320, 1136, 180 - 30, 1100, 220, Rgba::hex(0x8fd8ff, 0.45));
    beam(cr, 40, 1136, 180 - 12, 1100, 180, Rgba::hex(0xfff0a0, 0.35));
    beam(cr, 600, 1136, 180 + 12, 1100, 180, Rgba::hex(0xfff0a0, 0.35));
    beam(cr, 320, -20, 0, 700, 260, Rgba::hex(0xffffff, 0.18));
    // A sea of pink glow sticks, small far away and big close to the stage.
    Scatter s(42);
    for (int row = 0; row < 22; ++row) {
        const double t = row / 21.0;
        // The power of 1.4 crowds the far rows: the first two are about 9 pixels apart and the
        // last two about 44, while the stick size grows from 4 to 26.
        const double y = 420 + std::pow(t, 1.4) * 660;
        const double size = 4 + t * 22;
        // A random start for each row keeps the sticks from lining up in columns, and the step
        // widens with the size.
        for (double x = s.range(0, size * 2); x < kW + size; x += size * 1.9 + 4) {
            const double tilt = s.range(-0.5, 0.5);
            const Rgba stick = s.next() < 0.8 ? Rgba::hex(0xff6fb8) : Rgba::hex(0xfff0a0);
            glow(cr, x, y, size * 1.6, stick.withAlpha(0.35));
            cairo_new_path(cr);
            cairo_move_to(cr, x, y);
            // The tilt is measured from upright, so 0 points straight up and 0.5 leans about 29
            // degrees to the right.
            cairo_line_to(cr, x + std::sin(tilt) * size * 1.6, y - std::cos(tilt) * size * 1.6);
            stroke(cr, stick.shade(0.5), std::max(1.5, size * 0.35));
            // True from row 11 on. Farther rows are sticks alone; here the holder's dark head is
            // painted over the foot of the stick.
            if (t > 0.5) {
                crowdHead(cr, x + size * 0.8, y + size * 0.8, size * 0.7, Rgba::hex(0x1a1030, 0.85));
            }
        }
    }
    // The edge of the stage with footlights.
    gradientRect(cr, 0, 1080, kW, 56, {Rgba::hex(0x2a1a3a), Rgba::hex(0x140a20)});
    for (int i = 0; i < 9; ++i) {
        glow(cr, 36 + i * 71, 1086, 26, Rgba::hex(0xfff0c0, 0.8));
    }
    return c;
}

Canvas endingBackdrop() {
    Canvas c(kW, kH);
    cairo_t* cr = c.cr();
    // The page fades to white at the bottom, so the white glows and sparkles tell mostly in the
    // pink upper part and leave the lower part quiet.
    gradientRect(cr, 0, 0, kW, kH, {Rgba::hex(0xffd9e6), Rgba::hex(0xffeef4), Rgba::hex(0xffffff)});
    Scatter s(77);
    for (int i = 0; i < 26; ++i) {
        glow(cr, s.range(0, kW), s.range(0, kH), s.range(30, 90), Rgba::hex(0xffffff, 0.7));
    }
    for (int i = 0; i < 40; ++i) {
        sparkle(cr, s.range(0, kW), s.range(0, kH), s.range(5, 16),
                s.next() < 0.6 ? Rgba::hex(0xffffff) : Rgba::hex(0xffc8dc));
    }
    for (int i = 0; i < 10; ++i) {
        // The hearts go on last but at a quarter of full opacity, so the glows and sparkles show
        // through them.
        cast::heartPath(cr, s.range(0, kW), s.range(0, kH), s.range(14, 30));
        fill(cr, Rgba::hex(0xff9fc0, 0.25));
    }
    return c;
}

Canvas filmSet() {
    Canvas c(kW, 860);
    cairo_t* cr = c.cr();
    gradientRect(cr, 0, 0, kW, 860, {Rgba::hex(0x3a4470), Rgba::hex(0x5a6090)});
    // The painted set: a sunny room with a window.
    roundRectPath(cr, 150, 90, 420, 520, 10);
    ink(cr, Rgba::hex(0xfff0d8), 4);
    roundRectPath(cr, 300, 160, 180, 180, 8);
    ink(cr, Rgba::hex(0xbfe4ff), 4);
    // The cloud lies inside the window pane, and the bars drawn next cross over it at the pane's
    // centre, (390, 250).
    cloud(cr, 380, 230, 30);
    cairo_new_path(cr);
    cairo_move_to(cr, 390, 160);
    cairo_line_to(cr, 390, 340);
    cairo_move_to(cr, 300, 250);
    cairo_line_to(cr, 480, 250);
    stroke(cr, Rgba::hex(0xffffff), 6);
    cairo_rectangle(cr, 150, 560, 420, 50);
    fill(cr, Rgba::hex(0xe8c8a0));
    // Studio lights on stands, their beams on the set.
    for (int side = 0; side < 2; ++side) {
        const double x = side == 0 ? 590 : 120;
        // The beam starts inside the lamp and goes down before it, so the stand and housing hide
        // the narrow end. The right lamp leans its light left by 50 degrees and the left one right
        // by 40.
        beam(cr, x, 120, side == 0 ? -50 : 40, 560, 240, Rgba::hex(0xfff6d0, 0.35));
        cairo_new_path(cr);
        cairo_move_to(cr, x, 130);
        cairo_line_to(cr, x, 600);
        stroke(cr, Rgba::hex(0x2a2a3a), 6);
        roundRectPath(cr, x - 34, 90, 68, 50, 10);
        ink(cr, Rgba::hex(0x4a4a5a), 3);
        ellipsePath(cr, x, 115, 20, 18);
        fill(cr, Rgba::hex(0xfffbe0));
    }
    // Floor.
    gradientRect(cr, 0, 610, kW, 250, {Rgba::hex(0x4a4060), Rgba::hex(0x2e2840)});
    // The heroine acting on the set, in her plain look.
    standing(c, 420, 760, 420, 0, screens::stillOf(screens::Pose::Stand, screens::Mood::Smile));
    // The camera on its tripod, and the director shouting through her megaphone.
    person(c, cast::Person::Arisugawa, cast::Expr::Grin, cast::Variant::Plain, 120, 880, 0.78);
    {
        Saved keep(cr);
        // The camera is drawn round the top of its tripod, with the body and reels above at
        // negative y. The legs run 220 down and end at 860, the bottom edge of the picture. The
        // lens is on the right, towards the heroine. The scope of keep holds this shift to the
        // camera; the next block starts from the canvas origin again.
        cairo_translate(cr, 250, 640);
        for (int leg = -1; leg <= 1; ++leg) {
            cairo_new_path(cr);
            cairo_move_to(cr, 0, 0);
            cairo_line_to(cr, leg * 60, 220);
            stroke(cr, Rgba::hex(0x2a2a3a), 7);
        }
        roundRectPath(cr, -60, -70, 120, 76, 12);
        ink(cr, Rgba::hex(0x50505e), 3);
        ellipsePath(cr, -30, -96, 28, 28);
        ink(cr, Rgba::hex(0x50505e), 3);
        ellipsePath(cr, 30, -96, 28, 28);
        ink(cr, Rgba::hex(0x50505e), 3);
        roundRectPath(cr, 60, -56, 40, 44, 6);
        ink(cr, Rgba::hex(0x3a3a48), 3);
        ellipsePath(cr, 104, -34, 14, 24);
        ink(cr, Rgba::hex(0x8fc8ff), 3);
    }
    // The clapperboard.
    {
        Saved keep(cr);
        cairo_translate(cr, 560, 560);
        // Negative angles turn anticlockwise on the screen, so the board's right side is raised a
        // little.
        cairo_rotate(cr, -0.15);
        roundRectPath(cr, -60, 0, 120, 90, 6);
        ink(cr, Rgba::hex(0x2e2e3a), 3);
        for (int i = 0; i < 2; ++i) {
            cairo_new_path(cr);
            cairo_move_to(cr, -50, 30 + i * 28);
            cairo_line_to(cr, 50, 30 + i * 28);
            stroke(cr, Rgba::hex(0xffffff), 3);
        }
        // Adds to the turn already made, so the striped bar stands at -0.5 in all and opens away
        // from the board by 0.35.
        cairo_rotate(cr, -0.35);
        cairo_rectangle(cr, -62, -26, 124, 22);
        ink(cr, Rgba::hex(0xffffff), 3);
        for (int i = 0; i < 5; ++i) {
            // The literals are doubles on purpose: an int expression with i would be a narrowing
            // conversion inside the braces and would not compile.
            polygonPath(
                cr,
                {{-58.0 + i * 25, -26}, {-46.0 + i * 25, -26}, {-56.0 + i * 25, -4}, {-68.0 + i * 25, -4}});
            fill(cr, Rgba::hex(0x2e2e3a));
        }
    }
    // The director's shout.
    for (int i = 0; i < 3; ++i) {
        cairo_new_path(cr);
        // Three arcs round one centre, with radii 40, 62 and 84. The negative angles lie above the
        // horizontal, so the waves travel up and to the right.
        cairo_arc(cr, 40, 420, 40 + i * 22, -1.2, -0.2);
        stroke(cr, Rgba::hex(0xffffff, 0.9), 5);
    }
    return c;
}

Canvas proposal() {
    Canvas c(kW, 860);
    cairo_t* cr = c.cr();
    gradientRect(cr, 0, 0, kW, 860, {Rgba::hex(0x0f1848), Rgba::hex(0x2a3580), Rgba::hex(0x5a4a8a)});
    stars(cr, 31, 0, 500, 50);
    // Fireworks.
    const std::array<std::array<double, 4>, 4> bursts{{{150, 170, 110, 0xff7fb8},
                                                       {470, 120, 130, 0xffd45a},
                                                       {540, 360, 80, 0x8fe0ff},
                                                       {90, 420, 70, 0xb88fff}}};
    for (const auto& b : bursts) {
        const Rgba col = Rgba::hex(static_cast<std::uint32_t>(b[3]));
        glow(cr, b[0], b[1], b[2] * 1.2, col.withAlpha(0.3));
        for (int k = 0; k < 24; ++k) {
            // The 24 rays are 15 degrees apart. They start at a quarter of the radius, which
            // leaves the middle open for the glow, and end in a white spark at the full radius.
            const double a = k * 2 * M_PI / 24;
            const double r0 = b[2] * 0.25;
            cairo_new_path(cr);
            cairo_move_to(cr, b[0] + std::cos(a) * r0, b[1] + std::sin(a) * r0);
            cairo_line_to(cr, b[0] + std::cos(a) * b[2], b[1] + std::sin(a) * b[2]);
            stroke(cr, col.shade(0.3), 4);
            ellipsePath(cr, b[0] + std::cos(a) * b[2], b[1] + std::sin(a) * b[2], 4, 4);
            fill(cr, Rgba::hex(0xffffff));
        }
    }
    // Lanterns and stalls of the festival behind them.
    for (int k = 0; k < 9; ++k) {
        // The sine moves neighbouring lanterns up or down by at most 8 pixels, so the row does not
        // look ruled.
        lantern(cr, 30 + k * 72, 560 + std::sin(k * 0.9) * 8, 18, Rgba::hex(0xff5a4a));
    }
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 540);
    cairo_curve_to(cr, 200, 560, 440, 560, kW, 540);
    stroke(cr, Rgba::hex(0x2a2030), 2);
    // The ground goes on before the couple and covers the night sky from y 600 down.
    gradientRect(cr, 0, 600, kW, 260, {Rgba::hex(0x3a2f5a), Rgba::hex(0x241c3a)});
    // He holds out the ring; she, in her goldfish yukata, looks at him.
    person(c, cast::Person::Yuto, cast::Expr::Shy, cast::Variant::Yukata, 190, 900, 0.95);
    standing(c, 470, 830, 560, 5, screens::stillOf(screens::Pose::Hold, screens::Mood::Shy));
    for (int i = 0; i < 6; ++i) {
        // Two rows of three hearts between the couple's heads. The last term drops odd ones by 14,
        // so the upper row sits at y 260, 274, 260 and the lower at 324, 310, 324; hearts grow to
        // the right from 18 to 26.
        cast::heartIcon(cr, 300 + (i % 3) * 40, 260 + (i / 3) * 50 + (i % 2) * 14, 18 + (i % 3) * 4,
                        Rgba::hex(0xff8fb1), 2);
    }
    return c;
}

Canvas mangaPage() {
    Canvas c(600, 540);
    cairo_t* cr = c.cr();
    // The open magazine: two pages and the shadow of the spine.
    roundRectPath(cr, 6, 14, 588, 520, 10);
    fill(cr, Rgba::hex(0x6d3c2c, 0.25));
    roundRectPath(cr, 4, 6, 588, 520, 10);
    fill(cr, Rgba::hex(0xfffdf8));
    // Left: the colour page.
    roundRectPath(cr, 20, 20, 270, 492, 4);
    gradientRect(cr, 20, 20, 270, 492, {Rgba::hex(0xffd6e6), Rgba::hex(0xfff4f8), Rgba::hex(0xd8f4ea)});
    {
        Saved keep(cr);
        // The rays below reach 400 pixels from the centre, far past the page, and flowers near the
        // edge can spill over too. The clip trims them to the page until this scope ends.
        cairo_rectangle(cr, 20, 20, 270, 492);
        cairo_clip(cr);
        for (int k = 0; k < 26; ++k) {
            // 26 steps of pi / 13 make one full turn. Rays start 90 pixels out, which leaves a
            // calm space behind the figure.
            const double a = k * M_PI / 13;
            cairo_new_path(cr);
            cairo_move_to(cr, 155 + std::cos(a) * 90, 250 + std::sin(a) * 90);
            cairo_line_to(cr, 155 + std::cos(a) * 400, 250 + std::sin(a) * 400);
            stroke(cr, Rgba::hex(0xffffff, 0.8), 5);
        }
        Scatter s(9);
        for (int k = 0; k < 12; ++k) {
            const double x = s.range(30, 280);
            const double y = s.range(30, 500);
            for (int p = 0; p < 5; ++p) {
                // Five petals of radius 6 sit 7 pixels from the middle, so they overlap into one
                // flower, and the yellow centre covers the place where they meet.
                const double a = p * 2 * M_PI / 5;
                ellipsePath(cr, x + std::cos(a) * 7, y + std::sin(a) * 7, 6, 6);
                fill(cr, Rgba::hex(0xff9fc0, 0.8));
            }
            ellipsePath(cr, x, y, 4, 4);
            fill(cr, Rgba::hex(0xfff1a8));
        }
        // The manga's heroine: ひより in her lolita dress.
        standing(c, 155, 500, 440, 6, screens::stillOf(screens::Pose::Peace, screens::Mood::Joy));
    }
    // Stroked after the clip has ended, so the outer half of the line is not cut away.
    cairo_rectangle(cr, 20, 20, 270, 492);
    stroke(cr, Rgba::hex(0x6d3c2c), 3);
    // The prize ribbon in the corner.
    {
        Saved keep(cr);
        cairo_translate(cr, 236, 78);
        for (int side = -1; side <= 1; side += 2) {
            // Multiplying by the side mirrors one tail of the ribbon to the other. The tails come
            // first so that the rosette hides their upper ends.
            polygonPath(cr, {{side * 6.0, 20},
                             {side * 26.0, 70},
                             {side * 14.0, 62},
                             {side * 4.0, 74},
                             {side * -6.0, 24}});
            ink(cr, Rgba::hex(0xe84a5a), 2.5);
        }
        cast::starPath(cr, 0, 0, 48, 38, 16);
        ink(cr, Rgba::hex(0xffd24a), 2.5);
        ellipsePath(cr, 0, 0, 34, 34);
        ink(cr, Rgba::hex(0xe8405a), 2.5);
        artkit::TextStyle t;
        t.size = 20;
        t.color = Rgba::hex(0xffffff);
        c.text("新人賞", 0, 7, t);
    }
    // Right: black-and-white panels.
    const double px = 308;
    // Panels are x, y, width and height. Gaps of 10 separate them, as in 20 + 150 = 170 to 180,
    // and the last one ends at 512, level with the colour page.
    const std::array<std::array<double, 4>, 4> panels{
        {{px, 20, 270, 150}, {px, 180, 130, 160}, {px + 140, 180, 130, 160}, {px, 350, 270, 162}}};
    for (std::size_t i = 0; i < panels.size(); ++i) {
        const auto& p = panels[i];
        cairo_rectangle(cr, p[0], p[1], p[2], p[3]);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_fill_preserve(cr);
        stroke(cr, Rgba::hex(0x3a3040), 3);
        // Made anew in each pass so that the clip ends with its panel. A clip can only shrink, and
        // a second panel cut against the first would have nothing left to show.
        Saved keep(cr);
        cairo_rectangle(cr, p[0], p[1], p[2], p[3]);
        cairo_clip(cr);
        // Screentone dots.
        for (double y = p[1] + 6; y < p[1] + p[3]; y += 9) {
            // Rows are 9 apart and start on whole numbers, so y changes between even and odd and
            // shifts every second row by 4. In the first panel the row at 26 starts without a
            // shift and the one at 35 with it.
            for (double x = p[0] + 6 + (static_cast<int>(y) % 2) * 4; x < p[0] + p[2]; x += 9) {
                ellipsePath(cr, x, y, 1.3, 1.3);
                fill(cr, Rgba::hex(0x9a9aa8, 0.6));
            }
        }
        if (i == 0) {
            // A girl and a boy, face to face.
            crowdHead(cr, p[0] + 90, p[1] + 70, 28, Rgba::hex(0x5a5a6a));
            crowdHead(cr, p[0] + 190, p[1] + 64, 30, Rgba::hex(0x3a3a4a));
            cast::heartIcon(cr, p[0] + 140, p[1] + 40, 26, Rgba::hex(0xffffff), 2.5);
        } else if (i == 3) {
            for (int k = 0; k < 20; ++k) {
                cairo_new_path(cr);
                cairo_move_to(cr, p[0], p[1] + 8 + k * 8);
                // The lines are 8 apart on the left edge and 6 apart at their right ends, so they
                // draw together towards the sparkle.
                cairo_line_to(cr, p[0] + 110, p[1] + 20 + k * 6);
                stroke(cr, Rgba::hex(0x3a3040, 0.5), 1.5);
            }
            cast::sparkle(cr, p[0] + 190, p[1] + 80, 40, Rgba::hex(0xffffff));
            cast::sparkle(cr, p[0] + 190, p[1] + 80, 22, Rgba::hex(0xffc8dc));
        }
        // An empty speech balloon.
        ellipsePath(cr, p[0] + p[2] - 44, p[1] + 34, 34, 22);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_fill_preserve(cr);
        stroke(cr, Rgba::hex(0x3a3040), 2);
    }
    // The spine.
    gradientRect(cr, 290, 6, 18, 520, {Rgba::hex(0xe8e0d8), Rgba::hex(0xd8d0c8)});
    return c;
}

}  // namespace art::pictures
