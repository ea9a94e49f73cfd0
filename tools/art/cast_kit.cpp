/*
 * Traces cartoon shapes as cairo paths and paints them with an outline derived from the fill
 * colour. The path helpers leave one current path on the context; fillKeep paints it and leaves it
 * in place, while fill, stroke and ink use it up. Later paint covers earlier paint, so hair behind
 * the head has to go down before faceSkin, and faceFeatures after it. faceFeatures chooses eyes,
 * brows and mouth by expression and lays glasses over them. The context is shared state: line
 * settings made by stroke persist, and Saved limits how long clips and transforms last.
 */
#include "tools/art/cast_kit.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace art::cast {

namespace {

constexpr Rgba kInkBrown = Rgba::hex(0x5a3026);
constexpr Rgba kMouthDark = Rgba::hex(0x9a3a3a);
constexpr Rgba kTongue = Rgba::hex(0xff8f96);
constexpr Rgba kBlushPink = Rgba::hex(0xff8fa0);
constexpr Rgba kTear = Rgba::hex(0x8fd3ff);

void setRgba(cairo_t* cr, const Rgba& c) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

}  // namespace

// Linear blend of all four channels, alpha included: t = 0 gives a, t = 1 gives b. t is not
// clamped, so values outside 0..1 extrapolate.
Rgba mix(const Rgba& a, const Rgba& b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Darkens the fill, then moves it 35% of the way to the ink brown. Alpha is forced to 1, so a
// translucent fill still gets a solid outline.
Rgba lineOf(const Rgba& fill) {
    Rgba c = mix(fill.shade(-0.55), kInkBrown, 0.35);
    c.a = 1;
    return c;
}

// Runs a Catmull-Rom style curve through the points, one cubic Bezier per pair of neighbours. The
// curve passes through each point, and the handles at a point follow the line between its two
// neighbours.
void smoothPath(cairo_t* cr, const std::vector<Pt>& pts, bool closed, double tension) {
    cairo_new_path(cr);
    const std::size_t n = pts.size();
    // Fewer than two points leave the path empty, so a following fill or stroke paints nothing.
    // The return also protects pts[0] and the modulo by n below.
    if (n < 2) {
        return;
    }
    // Neighbour lookup beyond the ends. A closed shape wraps round, and n is added before the
    // second modulo because % keeps the sign in C++: i = -1 with n = 10 gives 9. An open line
    // repeats its end point instead.
    auto at = [&](long i) -> Pt {
        if (closed) {
            return pts[static_cast<std::size_t>((i % static_cast<long>(n) + static_cast<long>(n)) %
                                                static_cast<long>(n))];
        }
        return pts[static_cast<std::size_t>(std::clamp<long>(i, 0, static_cast<long>(n) - 1))];
    };
    cairo_move_to(cr, pts[0].x, pts[0].y);
    // A closed shape has one more segment, from the last point back to the first.
    const long segments = closed ? static_cast<long>(n) : static_cast<long>(n) - 1;
    // Tension 1 gives the usual Catmull-Rom factor of 1/6. Smaller values shorten the handles and
    // flatten the curve: 0.9 gives 0.15, and 0 gives straight sides.
    const double k = tension / 6.0;
    for (long i = 0; i < segments; ++i) {
        const Pt p0 = at(i - 1);
        const Pt p1 = at(i);
        const Pt p2 = at(i + 1);
        const Pt p3 = at(i + 2);
        cairo_curve_to(cr, p1.x + (p2.x - p0.x) * k, p1.y + (p2.y - p0.y) * k, p2.x - (p3.x - p1.x) * k,
                       p2.y - (p3.y - p1.y) * k, p2.x, p2.y);
    }
    if (closed) {
        cairo_close_path(cr);
    }
}

void capsulePath(cairo_t* cr, Pt a, Pt b, double radius) {
    limbPath(cr, a, b, radius, radius);
}

// The two arcs become one outline because cairo_arc draws a straight line from the current point
// to its own start, and closing the path adds the other side. With equal radii the offset is 0 and
// each end is a half circle, which is the capsule.
void limbPath(cairo_t* cr, Pt a, Pt b, double ra, double rb) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    // The floor avoids a division by zero when both ends coincide.
    const double len = std::max(1e-6, std::hypot(dx, dy));
    const double ang = std::atan2(dy, dx);
    // Tangent angle offset for unequal end radii.
    const double s = std::clamp((ra - rb) / len, -0.95, 0.95);
    const double off = std::asin(s);
    cairo_new_path(cr);
    cairo_arc(cr, a.x, a.y, ra, ang + M_PI / 2 + off, ang + 3 * M_PI / 2 - off);
    cairo_arc(cr, b.x, b.y, rb, ang - M_PI / 2 - off, ang + M_PI / 2 + off);
    cairo_close_path(cr);
}

// Traces a unit circle under a scaled matrix. The matrix is restored before painting, so a later
// stroke keeps an even width instead of being stretched with the ellipse; the path itself survives
// cairo_restore.
void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // A scale of zero would make the matrix singular and put the context into an error state,
    // which blocks later drawing. The floor lets a radius shrink to nothing.
    cairo_scale(cr, std::max(rx, 1e-6), std::max(ry, 1e-6));
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_close_path(cr);
}

void roundRectPath(cairo_t* cr, double x, double y, double w, double h, double r) {
    // The radius is capped at half the shorter side, so that opposite corners can't overlap: 10 x
    // 4 with r = 3 uses 2.
    r = std::min({r, w / 2, h / 2});
    cairo_new_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

// Straight edges in the order given, closed at the end. An empty list gives an empty path.
void polygonPath(cairo_t* cr, const std::vector<Pt>& pts) {
    cairo_new_path(cr);
    for (std::size_t i = 0; i < pts.size(); ++i) {
        if (i == 0) {
            cairo_move_to(cr, pts[i].x, pts[i].y);
        } else {
            cairo_line_to(cr, pts[i].x, pts[i].y);
        }
    }
    cairo_close_path(cr);
}

// Starts at the bottom tip, goes up the left lobe to the notch and comes back down the mirrored
// right lobe. With size 20, s is 10: the tip lies 9.5 below cy and the notch 4.5 above it.
void heartPath(cairo_t* cr, double cx, double cy, double size) {
    const double s = size / 2;
    cairo_new_path(cr);
    cairo_move_to(cr, cx, cy + s * 0.95);
    cairo_curve_to(cr, cx - s * 1.25, cy + s * 0.05, cx - s * 1.05, cy - s * 1.0, cx, cy - s * 0.45);
    cairo_curve_to(cr, cx + s * 1.05, cy - s * 1.0, cx + s * 1.25, cy + s * 0.05, cx, cy + s * 0.95);
    cairo_close_path(cr);
}

// Alternates outer and inner corners, starting straight up at -90 degrees. Five points give ten
// corners 36 degrees apart, with even indexes on the outer radius.
void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points) {
    cairo_new_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        const double a = -M_PI / 2 + i * M_PI / points;
        const double rr = i % 2 == 0 ? outer : inner;
        if (i == 0) {
            cairo_move_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
        } else {
            cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
        }
    }
    cairo_close_path(cr);
}

// Uses up the path. Call fillKeep instead when the same shape is to be stroked or clipped
// afterwards.
void fill(cairo_t* cr, const Rgba& c) {
    setRgba(cr, c);
    cairo_fill(cr);
}

void fillKeep(cairo_t* cr, const Rgba& c) {
    setRgba(cr, c);
    cairo_fill_preserve(cr);
}

// Uses up the path. Width, round caps and round joins stay set on the context, so direct
// cairo_stroke calls made later inherit them unless a restore intervenes.
void stroke(cairo_t* cr, const Rgba& c, double width) {
    setRgba(cr, c);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// The fill goes first because the stroke is centred on the edge: half of its width covers the fill
// and half lies outside, so the shape grows by width / 2 on each side.
void ink(cairo_t* cr, const Rgba& fillColor, double width) {
    fillKeep(cr, fillColor);
    stroke(cr, lineOf(fillColor), width);
}

// y0 and y1 are canvas positions, not fractions of the shape. Parts of the path above y0 or below
// y1 take the nearest end colour. The outline comes from the midpoint of the two colours.
void inkVertical(cairo_t* cr, const Rgba& top, const Rgba& bottom, double y0, double y1, double width) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(g, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(g, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    // Drops only this function's reference. The context holds its own until stroke sets another
    // source.
    cairo_pattern_destroy(g);
    stroke(cr, lineOf(mix(top, bottom, 0.5)), width);
}

// A single flat translucent ellipse without outline. It has to be painted before whatever stands
// on it.
void groundShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
    ellipsePath(cr, cx, cy, rx, ry);
    fill(cr, Rgba::hex(0x6d3c2c, alpha));
}

// A four-pointed star whose sides bend inwards, because their control points sit close to the
// centre. With size 10 the tips are 10 away and the control points no more than 2.2 along either
// axis.
void sparkle(cairo_t* cr, double cx, double cy, double size, const Rgba& color) {
    const double s = size;
    const double t = size * 0.22;
    cairo_new_path(cr);
    cairo_move_to(cr, cx, cy - s);
    cairo_curve_to(cr, cx + t * 0.3, cy - t, cx + t, cy - t * 0.3, cx + s, cy);
    cairo_curve_to(cr, cx + t, cy + t * 0.3, cx + t * 0.3, cy + t, cx, cy + s);
    cairo_curve_to(cr, cx - t * 0.3, cy + t, cx - t, cy + t * 0.3, cx - s, cy);
    cairo_curve_to(cr, cx - t, cy - t * 0.3, cx - t * 0.3, cy - t, cx, cy - s);
    cairo_close_path(cr);
    fill(cr, color);
}

// The outline is a fixed blue, not the lineOf tone that inkVertical would derive, so the gradient
// is set up here by hand. The small white ellipse comes last to sit on top as a glint.
void sweatDrop(cairo_t* cr, double cx, double cy, double h, double lineWidth) {
    // A drop with its point up; (cx, cy) is its middle.
    const double w = h * 0.34;
    const double top = cy - h / 2;
    const double bottom = cy + h / 2;
    cairo_new_path(cr);
    cairo_move_to(cr, cx, top);
    cairo_curve_to(cr, cx + w * 0.5, top + h * 0.3, cx + w * 1.45, bottom - w * 1.6, cx + w * 1.25,
                   bottom - w * 0.8);
    cairo_curve_to(cr, cx + w * 1.0, bottom + w * 0.05, cx - w * 1.0, bottom + w * 0.05, cx - w * 1.25,
                   bottom - w * 0.8);
    cairo_curve_to(cr, cx - w * 1.45, bottom - w * 1.6, cx - w * 0.5, top + h * 0.3, cx, top);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, top, 0, bottom);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.86, 0.96, 1.0, 1);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.45, 0.76, 0.98, 1);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    stroke(cr, Rgba::hex(0x3f7fb8), lineWidth);
    ellipsePath(cr, cx - w * 0.45, bottom - w * 1.2, w * 0.28, w * 0.45);
    fill(cr, Rgba::hex(0xffffff, 0.9));
}

// The highlight is placed relative to size, up and to the left, and is painted after ink so the
// fill doesn't cover it.
void heartIcon(cairo_t* cr, double cx, double cy, double size, const Rgba& color, double lineWidth) {
    heartPath(cr, cx, cy, size);
    ink(cr, color, lineWidth);
    ellipsePath(cr, cx - size * 0.2, cy - size * 0.15, size * 0.09, size * 0.06);
    fill(cr, Rgba::hex(0xffffff, 0.85));
}

// Keep it in a named variable: an unnamed temporary would restore at once. It does not own the
// context, which must outlive it. The current path is not part of the saved state.
Saved::Saved(cairo_t* cr) : cr_(cr) {
    cairo_save(cr_);
}
Saved::~Saved() {
    cairo_restore(cr_);
}

void faceSkin(cairo_t* cr, double cx, double cy, double r, const FaceStyle& style) {
    const double lw = style.line;
    // The ears go first, so the head shape covers their inner halves. Each is centred 0.9 r from
    // the middle and reaches from 0.74 r to 1.06 r.
    for (int side = -1; side <= 1; side += 2) {
        ellipsePath(cr, cx + side * 0.9 * r, cy + 0.12 * r, 0.16 * r, 0.22 * r);
        ink(cr, style.redEars ? mix(style.skin, Rgba::hex(0xff6f7f), 0.75) : style.skin, lw);
    }
    // Ten points mirrored about cx, from the left temple down round the chin at cy + r and back
    // over the crown. The smoothing rounds off the corners.
    smoothPath(cr, {{cx - 0.93 * r, cy - 0.25 * r},
                    {cx - 0.86 * r, cy + 0.35 * r},
                    {cx - 0.52 * r, cy + 0.83 * r},
                    {cx, cy + r},
                    {cx + 0.52 * r, cy + 0.83 * r},
                    {cx + 0.86 * r, cy + 0.35 * r},
                    {cx + 0.93 * r, cy - 0.25 * r},
                    {cx + 0.72 * r, cy - 0.78 * r},
                    {cx, cy - 0.97 * r},
                    {cx - 0.72 * r, cy - 0.78 * r}});
    ink(cr, style.skin, lw);
}

namespace {

// Centre and half sizes of one eye. The eye painters below scale their offsets by w and h, so the
// eye keeps its proportions at different sizes.
struct EyeGeo {
    double x;
    double y;
    double w;  // half width
    double h;  // half height
};

// lookX and lookY shift the iris by up to 0.3 w and 0.2 h for values in -1..1. lid is the closed
// share of the eye's full height. side is -1 for the left eye in the picture and 1 for the right,
// and only places the lash.
void openEye(cairo_t* cr, const EyeGeo& e, const FaceStyle& s, double lookX, double lookY, double lid,
             int side) {
    // Iris with a gradient, pupil and highlights, clipped under the upper lid.
    {
        // The clip lasts only for this block; otherwise it would also cut the lid line and the
        // lash below.
        Saved keep(cr);
        // lid 0 puts the edge at the top of the eye, 0.5 at its middle. With h = 10 and lid = 0.42
        // it lies 1.6 above the centre, and what is higher gets clipped.
        const double lidY = e.y - e.h + lid * 2 * e.h;
        cairo_rectangle(cr, e.x - e.w * 2, lidY, e.w * 4, e.h * 3);
        cairo_clip(cr);
        ellipsePath(cr, e.x, e.y, e.w * 1.05, e.h);
        fill(cr, Rgba::hex(0xffffff));
        const double ix = e.x + lookX * e.w * 0.3;
        const double iy = e.y + lookY * e.h * 0.2;
        ellipsePath(cr, ix, iy, e.w * 0.82, e.h * 0.92);
        cairo_pattern_t* g = cairo_pattern_create_linear(0, iy - e.h, 0, iy + e.h);
        const Rgba top = s.iris.shade(-0.45);
        const Rgba bottom = s.iris.shade(0.25);
        cairo_pattern_add_color_stop_rgba(g, 0, top.r, top.g, top.b, 1);
        cairo_pattern_add_color_stop_rgba(g, 1, bottom.r, bottom.g, bottom.b, 1);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        ellipsePath(cr, ix, iy + e.h * 0.05, e.w * 0.4, e.h * 0.48);
        fill(cr, s.iris.shade(-0.7));
        // Both highlights move with the iris. They are painted after the pupil, and a low lid
        // hides much of this upper one.
        ellipsePath(cr, ix - e.w * 0.3, iy - e.h * 0.38, e.w * 0.3, e.h * 0.26);
        fill(cr, Rgba::hex(0xffffff, 0.95));
        ellipsePath(cr, ix + e.w * 0.3, iy + e.h * 0.42, e.w * 0.15, e.h * 0.12);
        fill(cr, Rgba::hex(0xffffff, 0.8));
    }
    // Upper lid line.
    const double lidY = e.y - e.h + lid * 2 * e.h;
    cairo_new_path(cr);
    cairo_move_to(cr, e.x - e.w * 1.15, lidY + e.h * 0.3);
    cairo_curve_to(cr, e.x - e.w * 0.6, lidY - e.h * 0.12, e.x + e.w * 0.6, lidY - e.h * 0.12,
                   e.x + e.w * 1.15, lidY + e.h * 0.3);
    // The minimum width keeps the line visible on small faces; it applies while h is below about
    // 7.3.
    stroke(cr, kInkBrown, std::max(1.6, e.h * 0.22));
    if (s.lashes) {
        // A lash flick at the outer corner.
        const double ox = e.x + side * e.w * 1.1;
        cairo_new_path(cr);
        cairo_move_to(cr, ox, lidY + e.h * 0.25);
        cairo_line_to(cr, ox + side * e.w * 0.45, lidY - e.h * 0.1);
        stroke(cr, kInkBrown, std::max(1.4, e.h * 0.16));
    }
}

// The middle of the curve moves by three quarters of the control offset: bend = 1.1 with h = 10
// lifts the controls by 11 and the middle by 8.25.
void arcEye(cairo_t* cr, const EyeGeo& e, double bend, double width) {
    // bend > 0: a happy "^" arc; bend < 0: a relaxed closed "u" lid.
    cairo_new_path(cr);
    cairo_move_to(cr, e.x - e.w * 1.1, e.y + e.h * 0.2);
    cairo_curve_to(cr, e.x - e.w * 0.5, e.y + e.h * 0.2 - bend * e.h, e.x + e.w * 0.5,
                   e.y + e.h * 0.2 - bend * e.h, e.x + e.w * 1.1, e.y + e.h * 0.2);
    stroke(cr, kInkBrown, width);
}

void squeezedEye(cairo_t* cr, const EyeGeo& e, int side, double width) {
    // ">" (side -1) or "<" (side 1): shut tight.
    const double inner = -side;
    cairo_new_path(cr);
    cairo_move_to(cr, e.x - inner * e.w, e.y - e.h * 0.55);
    cairo_line_to(cr, e.x + inner * e.w, e.y);
    cairo_line_to(cr, e.x - inner * e.w, e.y + e.h * 0.55);
    stroke(cr, kInkBrown, width);
}

// A positive innerLift raises the inner end for a worried look, and a negative one lowers it for a
// frown. At y = 100 a lift of 9 starts the inner end at 91, while the outer end does not move.
void brow(cairo_t* cr, double x, double y, double len, double innerLift, int side, double width) {
    // side: -1 left brow (inner end on the right), +1 right brow.
    const double innerX = x - side * len / 2;
    const double outerX = x + side * len / 2;
    cairo_new_path(cr);
    cairo_move_to(cr, innerX, y - innerLift);
    cairo_curve_to(cr, x - side * len * 0.1, y - len * 0.18 - innerLift * 0.5, x + side * len * 0.2,
                   y - len * 0.18, outerX, y + len * 0.06);
    stroke(cr, kInkBrown.shade(0.1), width);
}

}  // namespace

// Paints from back to front: blush, eyes, tears, brows, nose, mouth, glasses. Sizes are fractions
// of r, measured from the face centre.
void faceFeatures(cairo_t* cr, double cx, double cy, double r, const FaceStyle& s, Expr expr) {
    // Features slide sideways with the gaze while the head outline stays put, which suggests a
    // turned head. The nose moves 1.6 times and the mouth 1.3 times as far: with r = 100 and look
    // = -1 the eyes shift by -10, the nose by -16 and the mouth by -13.
    const double dx = s.look * 0.1 * r;
    const double eyeW = (s.lashes ? 0.16 : 0.14) * r * s.eyeScale;
    const double eyeH = (s.lashes ? 0.23 : 0.19) * r * s.eyeScale;
    // Index 0 is the eye on the left of the picture, matching side = -1 in the loops below.
    EyeGeo eyes[2] = {{cx + dx - 0.37 * r, cy + 0.08 * r, eyeW, eyeH},
                      {cx + dx + 0.37 * r, cy + 0.08 * r, eyeW, eyeH}};
    // Base line width for the features, separate from style.line. Below a radius of about 29 the
    // minimum of 1.6 takes over.
    const double lw = std::max(1.6, r * 0.055);
    const bool sun = s.glasses == Glasses::Sun;

    // Blush under everything else.
    double blush = s.blush;
    // Shy overrides the resting blush with the full value. The happy expressions only raise it to
    // at least 0.6, so a stronger resting blush is kept.
    if (expr == Expr::Shy) {
        blush = 1.0;
    } else if (expr == Expr::Beam || expr == Expr::Wink || expr == Expr::Grin) {
        blush = std::max(blush, 0.6);
    }
    if (blush > 0) {
        for (const EyeGeo& e : eyes) {
            ellipsePath(cr, e.x, cy + 0.4 * r, 0.19 * r, 0.1 * r);
            fill(cr, kBlushPink.withAlpha(0.55 * blush));
        }
        // Three slanted strokes on each cheek. Shy has just set blush to 1, so the enclosing test
        // can't suppress them.
        if (expr == Expr::Shy) {
            for (const EyeGeo& e : eyes) {
                for (int i = -1; i <= 1; ++i) {
                    cairo_new_path(cr);
                    cairo_move_to(cr, e.x + i * 0.08 * r + 0.03 * r, cy + 0.35 * r);
                    cairo_line_to(cr, e.x + i * 0.08 * r - 0.03 * r, cy + 0.45 * r);
                    stroke(cr, Rgba::hex(0xe8557f, 0.7), lw * 0.55);
                }
            }
        }
    }

    // Eyes (hidden behind dark lenses, except tears).
    if (!sun) {
        for (int i = 0; i < 2; ++i) {
            const EyeGeo& e = eyes[i];
            const int side = i == 0 ? -1 : 1;
            // The last numbers passed to openEye before side are the lid: from 0.02 for a calm
            // look through 0.3 for Stern to 0.42 for the half-closed Smirk.
            switch (expr) {
                case Expr::Neutral:
                case Expr::Talk:
                    openEye(cr, e, s, s.look, 0, 0.02, side);
                    break;
                case Expr::Smile:
                    openEye(cr, e, s, s.look, 0.1, 0.12, side);
                    break;
                case Expr::Stern:
                    openEye(cr, e, s, s.look, 0, 0.3, side);
                    break;
                case Expr::Smirk:
                    openEye(cr, e, s, s.look, 0.2, 0.42, side);
                    break;
                case Expr::Shy:
                    // Looks down and against the direction the face is turned: look = -1 gives 1.2
                    // to the right. A face looking straight ahead has no opposite side, so it gets
                    // 1.
                    openEye(cr, e, s, -s.look * 1.2 + (s.look == 0 ? 1 : 0), 0.9, 0.15, side);
                    break;
                case Expr::Surprise: {
                    ellipsePath(cr, e.x, e.y, e.w * 1.05, e.h * 1.05);
                    fillKeep(cr, Rgba::hex(0xffffff));
                    stroke(cr, kInkBrown, lw * 0.9);
                    ellipsePath(cr, e.x, e.y, e.w * 0.36, e.h * 0.36);
                    fill(cr, s.iris.shade(-0.5));
                    break;
                }
                case Expr::Beam:
                case Expr::Grin:
                    arcEye(cr, e, 1.1, lw * 1.1);
                    break;
                case Expr::Blink:
                    arcEye(cr, e, -0.6, lw);
                    break;
                case Expr::Wink:
                    // The left eye in the picture stays open and the right one shuts.
                    if (i == 0) {
                        openEye(cr, e, s, s.look, 0.1, 0.1, side);
                    } else {
                        squeezedEye(cr, e, side, lw * 1.1);
                    }
                    break;
                case Expr::Teary:
                    squeezedEye(cr, e, side, lw * 1.1);
                    break;
            }
        }
    }
    // Kept outside the lens test so that tears show below sunglasses. With r = 100 and default
    // eyes a tear runs 57 below the eye centre, while the dark lens ends at about 23.
    if (expr == Expr::Teary) {
        for (const EyeGeo& e : eyes) {
            cairo_new_path(cr);
            cairo_move_to(cr, e.x - e.w * 0.3, e.y + e.h * 0.5);
            cairo_curve_to(cr, e.x - e.w * 0.6, e.y + e.h * 1.6, e.x - e.w * 0.1, e.y + e.h * 2.4,
                           e.x - e.w * 0.4, e.y + e.h * 3.0);
            stroke(cr, kTear, lw * 1.6);
            ellipsePath(cr, e.x + e.w * 0.5, e.y + e.h * 2.0, e.w * 0.25, e.h * 0.3);
            fill(cr, kTear);
        }
    }

    // Brows.
    const double browY = cy - 0.24 * r - (s.lashes ? 0.03 * r : 0);
    const double browLen = 0.3 * r;
    const double browW = s.thickBrows ? lw * 1.6 : lw * 0.9;
    for (int i = 0; i < 2; ++i) {
        const int side = i == 0 ? -1 : 1;
        // lift tilts a brow by its inner end; raise moves the whole brow up. Smirk raises only the
        // right one, which gives the lopsided look.
        double lift = 0;
        double raise = 0;
        switch (expr) {
            case Expr::Surprise:
                raise = 0.1 * r;
                break;
            case Expr::Shy:
            case Expr::Teary:
                lift = 0.09 * r;
                break;
            case Expr::Stern:
                lift = -0.08 * r;
                break;
            case Expr::Smirk:
                raise = side > 0 ? 0.05 * r : 0;
                break;
            default:
                break;
        }
        // Dark glasses hide the brows except for the two expressions that depend on them, and
        // there they sit 0.12 r higher.
        if (!sun || expr == Expr::Surprise || expr == Expr::Teary) {
            brow(cr, eyes[i].x, browY - raise - (sun ? 0.12 * r : 0), browLen, lift, side, browW);
        }
    }

    // Nose: a small soft mark.
    cairo_new_path(cr);
    cairo_move_to(cr, cx + dx * 1.6 - 0.02 * r, cy + 0.28 * r);
    cairo_line_to(cr, cx + dx * 1.6 + 0.03 * r, cy + 0.34 * r);
    stroke(cr, s.skin.shade(-0.3), lw * 0.8);

    if (s.moustache) {
        // Two mirrored halves that share the starting point under the nose, each filled and
        // outlined separately.
        for (int side = -1; side <= 1; side += 2) {
            smoothPath(cr, {{cx + dx, cy + 0.42 * r},
                            {cx + dx + side * 0.16 * r, cy + 0.38 * r},
                            {cx + dx + side * 0.32 * r, cy + 0.48 * r},
                            {cx + dx + side * 0.18 * r, cy + 0.5 * r},
                            {cx + dx + side * 0.04 * r, cy + 0.5 * r}});
            ink(cr, s.moustacheColor, lw * 0.7);
        }
    }

    // Mouth.
    const double mx = cx + dx * 1.3;
    // A moustache pushes the mouth down a little to make room.
    const double my = cy + 0.58 * r + (s.moustache ? 0.05 * r : 0);
    // w is half the width, and depth is the offset of the lower control points, so the lip only
    // drops three quarters of it: 26 gives 19.5. The inside is painted first, clipped to the mouth
    // shape, and the outline goes over it.
    auto openMouth = [&](double w, double depth, bool teeth) {
        cairo_new_path(cr);
        cairo_move_to(cr, mx - w, my);
        cairo_curve_to(cr, mx - w * 0.3, my + w * 0.12, mx + w * 0.3, my + w * 0.12, mx + w, my);
        cairo_curve_to(cr, mx + w * 0.8, my + depth, mx - w * 0.8, my + depth, mx - w, my);
        cairo_close_path(cr);
        fillKeep(cr, kMouthDark);
        {
            // Trims tongue and teeth to the mouth. The tongue's top is at half of depth, so just
            // its upper part shows.
            Saved keep(cr);
            cairo_clip_preserve(cr);
            ellipsePath(cr, mx, my + depth * 0.95, w * 0.62, depth * 0.45);
            fill(cr, kTongue);
            if (teeth) {
                cairo_rectangle(cr, mx - w, my - 1, w * 2, depth * 0.28);
                fill(cr, Rgba::hex(0xffffff));
            }
        }
        // The mouth has to be traced again because the tongue replaced the path. The outline waits
        // until the clip has ended, or its outer half would be cut off.
        cairo_new_path(cr);
        cairo_move_to(cr, mx - w, my);
        cairo_curve_to(cr, mx - w * 0.3, my + w * 0.12, mx + w * 0.3, my + w * 0.12, mx + w, my);
        cairo_curve_to(cr, mx + w * 0.8, my + depth, mx - w * 0.8, my + depth, mx - w, my);
        cairo_close_path(cr);
        stroke(cr, kInkBrown, lw * 0.8);
    };
    switch (expr) {
        case Expr::Neutral:
        case Expr::Blink: {
            cairo_new_path(cr);
            cairo_move_to(cr, mx - 0.1 * r, my);
            cairo_curve_to(cr, mx - 0.04 * r, my + 0.04 * r, mx + 0.04 * r, my + 0.04 * r, mx + 0.1 * r, my);
            stroke(cr, kInkBrown, lw * 0.85);
            break;
        }
        case Expr::Smile: {
            cairo_new_path(cr);
            cairo_move_to(cr, mx - 0.17 * r, my - 0.03 * r);
            cairo_curve_to(cr, mx - 0.08 * r, my + 0.1 * r, mx + 0.08 * r, my + 0.1 * r, mx + 0.17 * r,
                           my - 0.03 * r);
            stroke(cr, kInkBrown, lw * 0.9);
            break;
        }
        case Expr::Beam:
            openMouth(0.22 * r, 0.26 * r, false);
            break;
        case Expr::Grin:
        case Expr::Wink:
            openMouth(0.24 * r, 0.24 * r, true);
            break;
        case Expr::Talk:
            openMouth(0.12 * r, 0.15 * r, false);
            break;
        case Expr::Surprise:
            ellipsePath(cr, mx, my + 0.04 * r, 0.08 * r, 0.11 * r);
            fillKeep(cr, kMouthDark);
            stroke(cr, kInkBrown, lw * 0.8);
            break;
        // Two joined curves, the first bending up and the second down, make the wavy line.
        case Expr::Shy: {
            cairo_new_path(cr);
            cairo_move_to(cr, mx - 0.14 * r, my + 0.02 * r);
            cairo_curve_to(cr, mx - 0.09 * r, my - 0.05 * r, mx - 0.05 * r, my - 0.05 * r, mx, my + 0.01 * r);
            cairo_curve_to(cr, mx + 0.05 * r, my + 0.07 * r, mx + 0.09 * r, my + 0.07 * r, mx + 0.14 * r, my);
            stroke(cr, kInkBrown, lw * 0.85);
            break;
        }
        case Expr::Stern: {
            cairo_new_path(cr);
            cairo_move_to(cr, mx - 0.12 * r, my + 0.03 * r);
            cairo_curve_to(cr, mx - 0.05 * r, my - 0.01 * r, mx + 0.05 * r, my - 0.01 * r, mx + 0.12 * r,
                           my + 0.03 * r);
            stroke(cr, kInkBrown, lw * 0.9);
            break;
        }
        // The upper lip is one curve with its controls on opposite sides of the line, hence the
        // wobble; a second curve closes the mouth below.
        case Expr::Teary: {
            cairo_new_path(cr);
            cairo_move_to(cr, mx - 0.22 * r, my + 0.02 * r);
            cairo_curve_to(cr, mx - 0.1 * r, my - 0.06 * r, mx + 0.1 * r, my + 0.06 * r, mx + 0.22 * r,
                           my - 0.02 * r);
            cairo_curve_to(cr, mx + 0.18 * r, my + 0.22 * r, mx - 0.18 * r, my + 0.22 * r, mx - 0.22 * r,
                           my + 0.02 * r);
            cairo_close_path(cr);
            fillKeep(cr, kMouthDark);
            stroke(cr, kInkBrown, lw * 0.8);
            break;
        }
        case Expr::Smirk: {
            cairo_new_path(cr);
            cairo_move_to(cr, mx - 0.12 * r, my + 0.02 * r);
            cairo_curve_to(cr, mx - 0.02 * r, my + 0.06 * r, mx + 0.08 * r, my + 0.04 * r, mx + 0.16 * r,
                           my - 0.06 * r);
            stroke(cr, kInkBrown, lw * 0.9);
            break;
        }
    }

    // Glasses on top.
    if (s.glasses != Glasses::None) {
        // Turns the glasses about the point midway between the eyes. Cairo applies the last matrix
        // call to the points first, so the calls read backwards: centre to origin, rotate, move
        // back. With y down, positive degrees turn clockwise. The restore keeps the tilt off later
        // drawing.
        Saved keep(cr);
        cairo_translate(cr, cx + dx, cy + 0.08 * r);
        cairo_rotate(cr, s.glassesTilt * M_PI / 180.0);
        cairo_translate(cr, -(cx + dx), -(cy + 0.08 * r));
        const double gw = 0.25 * r;
        const double gh = s.glasses == Glasses::Square ? 0.2 * r : 0.24 * r;
        for (const EyeGeo& e : eyes) {
            if (s.glasses == Glasses::Square) {
                roundRectPath(cr, e.x - gw, e.y - gh, gw * 2, gh * 2, 0.06 * r);
            } else if (s.glasses == Glasses::Sun) {
                smoothPath(cr,
                           {{e.x - gw * 1.05, e.y - gh * 0.8},
                            {e.x + gw * 1.05, e.y - gh * 0.8},
                            {e.x + gw * 0.9, e.y + gh * 0.55},
                            {e.x, e.y + gh * 0.95},
                            {e.x - gw * 0.9, e.y + gh * 0.55}},
                           true, 0.8);
            } else {
                ellipsePath(cr, e.x, e.y, gw, gh);
            }
            // Dark lenses are opaque and cover what lies beneath. The others get only an 18% white
            // tint, so the eyes painted earlier show through.
            if (s.glasses == Glasses::Sun) {
                inkVertical(cr, Rgba::hex(0x2a2030), Rgba::hex(0x5a4a70), e.y - gh, e.y + gh, lw);
                ellipsePath(cr, e.x - gw * 0.4, e.y - gh * 0.3, gw * 0.3, gh * 0.18);
                fill(cr, Rgba::hex(0xffffff, 0.55));
            } else {
                fillKeep(cr, Rgba::hex(0xffffff, 0.18));
                stroke(cr, s.glassesColor, lw * 1.05);
                cairo_new_path(cr);
                cairo_move_to(cr, e.x - gw * 0.5, e.y - gh * 0.45);
                cairo_line_to(cr, e.x - gw * 0.1, e.y - gh * 0.75);
                stroke(cr, Rgba::hex(0xffffff, 0.8), lw * 0.6);
            }
        }
        // The bridge spans the gap between the lenses: eye centres 0.37 r out minus lens half
        // width 0.25 r leaves 0.12 r on either side.
        cairo_new_path(cr);
        cairo_move_to(cr, eyes[0].x + gw, eyes[0].y - gh * 0.2);
        cairo_curve_to(cr, cx + dx - 0.05 * r, eyes[0].y - gh * 0.55, cx + dx + 0.05 * r,
                       eyes[0].y - gh * 0.55, eyes[1].x - gw, eyes[1].y - gh * 0.2);
        stroke(cr, s.glasses == Glasses::Sun ? Rgba::hex(0x2a2030) : s.glassesColor, lw);
        // Temples towards the ears.
        cairo_new_path(cr);
        // The outer ends hang on cx, not on the shifted centre, because the head outline doesn't
        // move. With r = 100 and look = -1 the left temple spans 14 and the right one 34, which
        // adds to the turned look.
        cairo_move_to(cr, eyes[0].x - gw, eyes[0].y - gh * 0.3);
        cairo_line_to(cr, cx - 0.86 * r, eyes[0].y - gh * 0.5);
        cairo_move_to(cr, eyes[1].x + gw, eyes[1].y - gh * 0.3);
        cairo_line_to(cr, cx + 0.86 * r, eyes[1].y - gh * 0.5);
        stroke(cr, s.glasses == Glasses::Sun ? Rgba::hex(0x2a2030) : s.glassesColor, lw * 0.9);
    }
}

Canvas crop(const Canvas& source, double cx, double cy, int w, int h) {
    Canvas out(w, h);
    // The offset brings (cx, cy) to the middle of the new picture: w = 100 and cx = 300 give -250.
    // Dividing by 2.0 keeps the half pixel for odd sizes.
    out.paint(source, w / 2.0 - cx, h / 2.0 - cy);
    return out;
}

// A source point p lands at (p - s) * scale + d. With sx = 50, scale = 2 and dx = 10, source x =
// 50 goes to 10 and x = 60 to 30.
Canvas scaled(const Canvas& source, double sx, double sy, double scale, int w, int h, double dx, double dy) {
    Canvas out(w, h);
    cairo_t* cr = out.cr();
    // Declared after out, so the context is restored before out can be destroyed.
    Saved keep(cr);
    cairo_translate(cr, dx, dy);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, source.surface(), -sx, -sy);
    // The filter belongs to the source pattern, so it has to be set after the surface becomes the
    // source and before painting.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BEST);
    cairo_paint(cr);
    return out;
}

// One xorshift step. The same seed repeats the same sequence, so an extra call shifts the draws
// that follow it. From a zero state the shifts yield zero again.
double Scatter::next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // The low 24 bits divided by 2^24 give a value from 0 up to but not including 1.
    return (state_ & 0xffffff) / static_cast<double>(0x1000000);
}

}  // namespace art::cast

namespace art::cast {

// One closed outline: up the left side, over the dome, down the right side and back along the
// fringe. edgeY and sideY are canvas positions, while depth is a distance; a larger dome raises
// the crown.
void bangs(cairo_t* cr, double cx, double cy, double r, const Rgba& color, double edgeY, int scallops,
           double depth, double sideY, double lineWidth, double dome) {
    std::vector<Pt> pts = {{cx - 1.02 * r, sideY},
                           {cx - 1.04 * r, cy - 0.35 * r},
                           {cx - 0.72 * r, cy - 0.92 * r * dome},
                           {cx, cy - 1.08 * r * dome},
                           {cx + 0.72 * r, cy - 0.92 * r * dome},
                           {cx + 1.04 * r, cy - 0.35 * r},
                           {cx + 1.02 * r, sideY},
                           {cx + 0.86 * r, sideY - 0.1 * r}};
    // The fringe, right to left.
    const double x0 = cx + 0.8 * r;
    const double x1 = cx - 0.8 * r;
    // At least one lock, so the loop always puts a tip between the two end notches.
    const int n = std::max(1, scallops);
    pts.push_back({cx + 0.84 * r, edgeY - depth});
    for (int i = 0; i < n; ++i) {
        const double t0 = (i + 0.5) / n;
        const double t1 = (i + 1.0) / n;
        // Lets the fringe follow the forehead by pulling outer tips towards cy. With three locks
        // t0 is 1/6, 1/2 and 5/6, so the outer tips cover about 89% of the distance from cy to
        // edgeY and the middle one all of it.
        const double curve = 1.0 - 0.25 * std::pow((t0 - 0.5) * 2, 2);
        pts.push_back({x0 + (x1 - x0) * t0, cy + (edgeY - cy) * curve});
        // Notches go only between locks; the one after the last lock is added below the loop.
        if (i + 1 < n) {
            pts.push_back({x0 + (x1 - x0) * t1, edgeY - depth});
        }
    }
    pts.push_back({cx - 0.84 * r, edgeY - depth});
    pts.push_back({cx - 0.86 * r, sideY - 0.1 * r});
    smoothPath(cr, pts, true, 0.9);
    ink(cr, color, lineWidth);
    // Painted after ink, which would otherwise cover the gloss.
    hairShine(cr, cx, cy, r, color);
}

// width is half the width of the mass, measured from cx, and bottomY is a canvas position. The
// fill crosses the whole head area, so it goes down before the face. Its slightly darker tone sets
// it behind the bangs.
void backHair(cairo_t* cr, double cx, double cy, double r, const Rgba& color, double bottomY, double width,
              double lineWidth) {
    smoothPath(cr,
               {{cx - width * 0.9, bottomY},
                {cx - width, cy + 0.2 * r},
                {cx - width * 0.85, cy - 0.7 * r},
                {cx, cy - 1.15 * r},
                {cx + width * 0.85, cy - 0.7 * r},
                {cx + width, cy + 0.2 * r},
                {cx + width * 0.9, bottomY},
                {cx, bottomY + 0.05 * r}},
               true, 0.9);
    ink(cr, color.shade(-0.12), lineWidth);
}

// Two arcs of one circle, a long one on the upper left and a short one just right of the top,
// where 1.5 pi points straight up. The space from 1.42 pi to 1.5 pi breaks the gloss. Its width
// grows with r.
void hairShine(cairo_t* cr, double cx, double cy, double r, const Rgba& hair) {
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy + 0.1 * r, r * 0.82, M_PI * 1.18, M_PI * 1.42);
    stroke(cr, hair.shade(0.45).withAlpha(0.8), r * 0.09);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy + 0.1 * r, r * 0.82, M_PI * 1.5, M_PI * 1.62);
    stroke(cr, hair.shade(0.45).withAlpha(0.8), r * 0.09);
}

}  // namespace art::cast
