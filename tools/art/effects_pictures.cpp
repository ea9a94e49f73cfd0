/*
 * Draws small effect pictures with cairo, each on a new canvas returned by value. Shapes go down
 * from back to front: usually a soft shadow or glow, then the body, its rim and the highlights. A
 * fill or stroke uses up the current path unless it is passed true, so a shape needed again is
 * kept as a lambda or rebuilt. Cairo transforms points as they join a path, so a shape can be
 * built under a turned or mirrored matrix and painted after that matrix is undone. Measures follow
 * the requested size, with lower limits on many line widths.
 */
#include "tools/art/effects_pictures.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace art::fx {
namespace {

using artkit::Canvas;
using artkit::Rgba;
namespace palette = artkit::palette;

constexpr Rgba kGold = Rgba::hex(0xffd54a);
// The deep gold ends the gradients of both the coin and the star, so a change here shifts the two
// together.
constexpr Rgba kGoldDeep = Rgba::hex(0xf2a516);
constexpr Rgba kGoldRim = Rgba::hex(0xc98310);

// A blurred copy of a shape under it: the path is stroked ever thinner at a
// low alpha, which reads as a soft edge without a real blur.
void softShadow(Canvas& c, const std::function<void()>& path, double dx, double dy, double blur,
                double alpha) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    // The offset has to be in force before path() runs, because cairo fixes points in place as
    // they are added. The callback therefore builds its shape in the caller's own coordinates.
    cairo_translate(cr, dx, dy);
    constexpr int kSteps = 5;
    for (int i = kSteps; i >= 1; --i) {
        path();
        // The alpha is split over the passes: 0.35 gives 0.07 a layer, and five overlapping fills
        // build up to about 0.30 inside the shape.
        cairo_set_source_rgba(cr, palette::kInk.r, palette::kInk.g, palette::kInk.b, alpha / kSteps);
        // With a blur of 5 the widths run 10, 8, 6, 4, 2, so the strokes reach 5, 4, 3, 2 and 1
        // beyond the outline and the shadow thins out in steps.
        cairo_set_line_width(cr, blur * 2.0 * i / kSteps);
        cairo_stroke_preserve(cr);
        // This fill consumes the path, which is why path() is called anew in each pass and why
        // callers must build the shape again before painting it.
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

void radialGlow(Canvas& c, double cx, double cy, double radius, const Rgba& color) {
    cairo_t* cr = c.cr();
    cairo_pattern_t* glow = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
    // The three stops share one hue and differ in alpha alone, so the glow fades out without a
    // dark or grey edge. The middle stop drops quickly to 35 percent, which keeps the brightness
    // near the centre.
    cairo_pattern_add_color_stop_rgba(glow, 0, color.r, color.g, color.b, color.a);
    cairo_pattern_add_color_stop_rgba(glow, 0.45, color.r, color.g, color.b, color.a * 0.35);
    cairo_pattern_add_color_stop_rgba(glow, 1, color.r, color.g, color.b, 0);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, radius, 0, 2 * M_PI);
    cairo_set_source(cr, glow);
    cairo_fill(cr);
    // The context holds its own reference to the pattern as its source, so this gives up just the
    // one taken at creation.
    cairo_pattern_destroy(glow);
}

// Four points joined by curves that dip toward the centre.
void twinklePath(Canvas& c, double cx, double cy, double radius, double waist) {
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, cx, cy - radius);
    // A smaller waist gives thinner arms. With radius 47 and waist 0.22, w is 10.3, so the first
    // curve is pulled toward points (4.1, -10.3) and (10.3, -4.1) from the centre.
    const double w = radius * waist;
    cairo_curve_to(cr, cx + w * 0.4, cy - w, cx + w, cy - w * 0.4, cx + radius, cy);
    cairo_curve_to(cr, cx + w, cy + w * 0.4, cx + w * 0.4, cy + w, cx, cy + radius);
    cairo_curve_to(cr, cx - w * 0.4, cy + w, cx - w, cy + w * 0.4, cx - radius, cy);
    cairo_curve_to(cr, cx - w, cy - w * 0.4, cx - w * 0.4, cy - w, cx, cy - radius);
    cairo_close_path(cr);
}

void roundedTriangleDown(Canvas& c, double x, double y, double w, double h, double r) {
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    // Corners: top left, top right, bottom middle, each rounded by an arc of
    // radius r tangent to both sides.
    const double pts[3][2] = {{x, y}, {x + w, y}, {x + w / 2, y + h}};
    for (int i = 0; i < 3; ++i) {
        // Each corner p1 is handled with its neighbours p0 before and p2 after it. For i = 0 that
        // is the bottom point, the top left and the top right.
        const double* p0 = pts[(i + 2) % 3];
        const double* p1 = pts[i];
        const double* p2 = pts[(i + 1) % 3];
        const double mx = p1[0] + (p0[0] - p1[0]) * 0.5;
        const double my = p1[1] + (p0[1] - p1[1]) * 0.5;
        if (i == 0) {
            // Starting halfway along the side from the bottom point to the top left lets the
            // closing line run along that same side, with no visible seam.
            cairo_move_to(cr, mx, my);
        }
        // A rounded corner: a quadratic-like curve through the corner point.
        const double len0 = std::hypot(p0[0] - p1[0], p0[1] - p1[1]);
        const double len2 = std::hypot(p2[0] - p1[0], p2[1] - p1[1]);
        // Here r is the distance back from the corner at which the curve begins, turned into a
        // fraction of the side. The cap of one half stops the curves at both ends of a short side
        // from overlapping.
        const double t0 = std::min(r / len0, 0.5);
        const double t2 = std::min(r / len2, 0.5);
        const double ax = p1[0] + (p0[0] - p1[0]) * t0;
        const double ay = p1[1] + (p0[1] - p1[1]) * t0;
        const double bx = p1[0] + (p2[0] - p1[0]) * t2;
        const double by = p1[1] + (p2[1] - p1[1]) * t2;
        cairo_line_to(cr, ax, ay);
        // Both control points lie a fifth of the way from the corner to the curve's ends, so the
        // curve stays close to the corner and the point reads as only slightly blunted.
        cairo_curve_to(cr, p1[0] + (ax - p1[0]) * 0.2, p1[1] + (ay - p1[1]) * 0.2, p1[0] + (bx - p1[0]) * 0.2,
                       p1[1] + (by - p1[1]) * 0.2, bx, by);
    }
    cairo_close_path(cr);
}

}  // namespace

Canvas sparkle(int size, const Rgba& core, const Rgba& glow) {
    Canvas c(size, size);
    const double mid = size / 2.0;
    radialGlow(c, mid, mid, mid * 0.7, glow.withAlpha(glow.a * 0.9));
    // A deeper rim of the glow's hue keeps a pale twinkle visible on the
    // cream dialogs it sparkles over.
    twinklePath(c, mid, mid, mid * 0.94, 0.22);
    // The rim is stroked first and its path kept, so the fill then covers the line's inner half.
    // At size 40 the line is 2.4 wide and 1.2 of it shows.
    c.stroke(glow.shade(-0.25).withAlpha(0.85), std::max(1.5, size * 0.06), true);
    c.fill(core);
    // A smaller diagonal twinkle makes it glitter rather than look like a cross.
    cairo_save(c.cr());
    cairo_translate(c.cr(), mid, mid);
    // An eighth of a turn sets the small arms between the large ones. They are about half as long,
    // so the large cross still leads.
    cairo_rotate(c.cr(), M_PI / 4);
    twinklePath(c, 0, 0, mid * 0.48, 0.28);
    c.fill(core.withAlpha(0.85));
    cairo_restore(c.cr());
    c.ellipse(mid, mid, mid * 0.16, mid * 0.16);
    c.fill(palette::kWhite);
    return c;
}

Canvas heart(int size, const Rgba& top, const Rgba& bottom) {
    Canvas c(size, size);
    const double mid = size / 2.0;
    const double body = size * 0.80;
    // The heart sits slightly below the middle. At size 100 the body is 80 and cy is 54, so the
    // gradient below runs from y = 22 to y = 90.
    const double cy = mid + size * 0.04;
    const auto path = [&] { c.heart(mid, cy, body); };
    softShadow(c, path, 0, size * 0.03, size * 0.05, 0.35);
    path();
    c.fillVertical(top, bottom, cy - body * 0.4, cy + body * 0.45, true);
    c.stroke(palette::kWhite, std::max(2.0, size * 0.06));
    // Gloss on the left lobe.
    cairo_save(c.cr());
    cairo_translate(c.cr(), mid - body * 0.2, cy - body * 0.2);
    cairo_rotate(c.cr(), -0.6);
    c.ellipse(0, 0, body * 0.13, body * 0.07);
    // The tilted ellipse is already in the path, and cairo's restore does not touch the path, so
    // the gloss can be filled after the turn is undone.
    cairo_restore(c.cr());
    c.fill(palette::kWhite.withAlpha(0.8));
    return c;
}

Canvas coin(int size) {
    Canvas c(size, size);
    const double mid = size / 2.0;
    // At size 100 the radius is 42, the rim adds 2.5 and the shadow reaches 42 + 3 + 5 = 50
    // downward, exactly the picture's lower edge.
    const double r = size * 0.42;
    softShadow(
        c, [&] { c.ellipse(mid, mid, r, r); }, 0, size * 0.03, size * 0.05, 0.35);
    c.ellipse(mid, mid, r, r);
    c.fillVertical(kGold.shade(0.2), kGoldDeep, mid - r, mid + r, true);
    c.stroke(kGoldRim, std::max(1.5, size * 0.05));
    c.ellipse(mid, mid, r * 0.74, r * 0.74);
    c.stroke(kGoldRim.withAlpha(0.55), std::max(1.0, size * 0.03));
    c.star(mid, mid + r * 0.04, r * 0.5, r * 0.22);
    c.fill(Rgba::hex(0xfff4b8));
    // The fill above used up the star's path, so the same star is built again for its outline. The
    // two calls must keep equal arguments.
    c.star(mid, mid + r * 0.04, r * 0.5, r * 0.22);
    c.stroke(kGoldRim.withAlpha(0.6), std::max(1.0, size * 0.025));
    cairo_save(c.cr());
    cairo_translate(c.cr(), mid - r * 0.45, mid - r * 0.5);
    cairo_rotate(c.cr(), -0.7);
    c.ellipse(0, 0, r * 0.22, r * 0.1);
    cairo_restore(c.cr());
    c.fill(palette::kWhite.withAlpha(0.75));
    return c;
}

Canvas arrowDown(int width, int height, const Rgba& top, const Rgba& bottom) {
    Canvas c(width, height);
    // The margin is taken from both sides, so width and height must exceed 2 * m for the triangle
    // to have a size. A 100 x 80 picture gives m = 12 and a triangle of 76 x 56.
    const double m = std::max(3.0, width * 0.12);
    const double w = width - 2 * m;
    const double h = height - 2 * m;
    const double r = std::min(w, h) * 0.22;
    const auto path = [&] { roundedTriangleDown(c, m, m * 0.8, w, h, r); };
    // The triangle starts at 0.8 m, which leaves 1.2 m below its tip. The shadow needs 0.35 m of
    // drop and 0.45 m of blur, so it fits there.
    softShadow(c, path, 0, m * 0.35, m * 0.45, 0.35);
    path();
    c.fillVertical(top, bottom, m, m + h, true);
    c.stroke(palette::kWhite, std::max(2.0, width * 0.07));
    // A light band along the top edge.
    roundedTriangleDown(c, m + w * 0.22, m * 0.8 + h * 0.1, w * 0.56, h * 0.3, r * 0.5);
    c.fill(palette::kWhite.withAlpha(0.35));
    return c;
}

Canvas arrowSide(int width, int height, bool left) {
    Canvas c(width, height);
    cairo_t* cr = c.cr();
    cairo_save(cr);
    if (left) {
        // Maps x to width - x, so the left arrow is an exact mirror of the right one. The shadow
        // has no sideways offset, so mirroring does not change where its light comes from.
        cairo_translate(cr, width, 0);
        cairo_scale(cr, -1, 1);
    }
    const double m = std::max(3.0, width * 0.12);
    // A triangle pointing right: the down arrow turned a quarter.
    const auto path = [&] {
        cairo_save(cr);
        cairo_translate(cr, 0, height);
        // After this turn a point (x, y) lands at (y, height - x), so the triangle's downward tip
        // points right. That is why width and height swap places in the call below. In a 60 x 80
        // picture the tip lands at (51.4, 40).
        cairo_rotate(cr, -M_PI / 2);
        roundedTriangleDown(c, m, m * 0.8, height - 2 * m, width - 2 * m, (width - 2 * m) * 0.25);
        cairo_restore(cr);
    };
    softShadow(c, path, 0, m * 0.3, m * 0.45, 0.35);
    path();
    // The finished path survives the restore, so the gradient and rim are painted in plain picture
    // coordinates.
    cairo_restore(cr);
    cairo_save(cr);
    c.fillVertical(palette::kPink.shade(0.25), palette::kDeepPink, m, height - m, true);
    c.stroke(palette::kWhite, std::max(2.0, width * 0.08));
    cairo_restore(cr);
    return c;
}

Canvas pointingHand(int size) {
    Canvas c(size, size);
    cairo_t* cr = c.cr();
    const double s = size;
    const double line = std::max(2.0, s * 0.035);
    const Rgba skin = palette::kSkin;
    const Rgba edge = palette::kInk.shade(0.15);
    const auto fist = [&] { c.roundedRect(s * 0.24, s * 0.44, s * 0.52, s * 0.40, s * 0.14); };
    const auto finger = [&] { c.roundedRect(s * 0.26, s * 0.06, s * 0.16, s * 0.50, s * 0.08); };
    // Both shadows go down before the hand is painted; otherwise the finger's shadow would darken
    // the fist.
    softShadow(c, fist, s * 0.02, s * 0.03, s * 0.03, 0.3);
    softShadow(c, finger, s * 0.02, s * 0.03, s * 0.03, 0.3);
    // The sleeve cuff.
    c.roundedRect(s * 0.30, s * 0.78, s * 0.42, s * 0.17, s * 0.06);
    c.fill(palette::kPink, true);
    c.stroke(edge, line);
    fist();
    c.fill(skin, true);
    c.stroke(edge, line);
    // Curled fingers: three soft bumps across the fist.
    for (int i = 0; i < 3; ++i) {
        const double x = s * (0.45 + i * 0.1);
        cairo_new_path(cr);
        cairo_move_to(cr, x, s * 0.50);
        cairo_line_to(cr, x, s * 0.60);
        c.stroke(edge.withAlpha(0.6), line * 0.8);
    }
    // The thumb, folded over the front.
    cairo_save(cr);
    cairo_translate(cr, s * 0.36, s * 0.66);
    cairo_rotate(cr, -0.35);
    c.ellipse(0, 0, s * 0.14, s * 0.07);
    cairo_restore(cr);
    c.fill(skin, true);
    c.stroke(edge, line);
    // The finger runs down to 0.56, inside the fist that begins at 0.44. Painting it last puts its
    // rounded base in front of the fist.
    finger();
    c.fill(skin, true);
    c.stroke(edge, line);
    // Nail.
    c.roundedRect(s * 0.30, s * 0.09, s * 0.08, s * 0.08, s * 0.03);
    c.fill(palette::kBlush);
    return c;
}

Canvas ring(int size, double lineWidth, const Rgba& color) {
    Canvas c(size, size);
    const double mid = size / 2.0;
    // The white line is twice lineWidth, so its outer edge falls exactly on the picture's edge.
    // For size 60 and lineWidth 4, r is 26, white covers 22 to 30 and the colour 24 to 28.
    // lineWidth must stay below half the size.
    const double r = mid - lineWidth;
    c.ellipse(mid, mid, r, r);
    c.stroke(palette::kWhite.withAlpha(0.8), lineWidth * 2.0);
    c.ellipse(mid, mid, r, r);
    c.stroke(color, lineWidth);
    return c;
}

Canvas dot(int size, const Rgba& color) {
    Canvas c(size, size);
    const double mid = size / 2.0;
    // Radius, drop and blur come to 0.35 + 0.05 + 0.08 = 0.48 of the size, just inside the half
    // that is available below the centre.
    const auto path = [&] { c.ellipse(mid, mid, mid * 0.7, mid * 0.7); };
    softShadow(c, path, 0, size * 0.05, size * 0.08, 0.3);
    path();
    c.fill(color, true);
    c.stroke(palette::kWhite, std::max(1.5, size * 0.1));
    return c;
}

Canvas caption(const std::string& utf8, double size, const Rgba& fill, const Rgba& outline,
               double outlineWidth) {
    // The text has to be measured before the real canvas can be sized, so a one-pixel canvas
    // serves for the measuring.
    Canvas probe(1, 1);
    // The 3 beyond the outline makes room for the first pass, which is 1.5 wider and sits 1.5
    // lower. With size 30 and outline 3, pad is 6, the height 48 and the baseline 33.6.
    const double pad = outlineWidth + 3;
    const int width = static_cast<int>(std::ceil(probe.textWidth(utf8, size) + 2 * pad));
    const int height = static_cast<int>(std::ceil(size * 1.2 + 2 * pad));
    Canvas c(width, height);
    artkit::TextStyle style;
    style.size = size;
    style.color = fill;
    style.align = artkit::Align::Center;
    // A soft drop under the outline keeps white letters legible on light art.
    style.outline = outlineWidth + 1.5;
    style.outlineColor = palette::kInk.withAlpha(0.25);
    const double baseline = pad + size * 0.92;
    c.text(utf8, width / 2.0, baseline + 1.5, style);
    style.outline = outlineWidth;
    style.outlineColor = outline;
    c.text(utf8, width / 2.0, baseline, style);
    return c;
}

Canvas newBadge() {
    constexpr int kWidth = 76;
    constexpr int kHeight = 38;
    Canvas c(kWidth, kHeight);
    // The radius is half the pill's height, 14 of 28, which makes the ends full half circles. The
    // pill ends at y = 32, and the shadow's 2 + 2.5 stays within the 38.
    const auto pill = [&] { c.roundedRect(4, 4, kWidth - 8, kHeight - 10, (kHeight - 10) / 2.0); };
    softShadow(c, pill, 0, 2, 2.5, 0.35);
    pill();
    c.fillVertical(palette::kPink.shade(0.2), palette::kDeepPink, 4, kHeight - 6, true);
    c.stroke(palette::kWhite, 2.5);
    c.roundedRect(12, 7, kWidth - 24, 7, 3.5);
    c.fill(palette::kWhite.withAlpha(0.35));
    artkit::TextStyle style;
    style.size = 21;
    style.color = palette::kWhite;
    style.outline = 1.5;
    style.outlineColor = palette::kDeepPink.shade(-0.2);
    c.text("NEW", kWidth / 2.0, kHeight / 2.0 + 5.5, style);
    return c;
}

Canvas ribbon(const std::string& utf8, int width, int height) {
    Canvas c(width, height);
    cairo_t* cr = c.cr();
    // The measures below come from the height, so the width must exceed 0.88 * height + 12 for the
    // band and its inset stitching to keep a positive width.
    const double tail = height * 0.55;
    const double bandTop = height * 0.12;
    const double bandH = height * 0.62;
    const Rgba back = palette::kDeepPink.shade(-0.12);
    // Folded tails, behind the band, each with a notch.
    for (int side = 0; side < 2; ++side) {
        // dir points inward from either edge, so one set of points draws both tails. At height 60
        // the notch cuts 14.9 inward, and the tail ends 41.25 in from its edge, well under the
        // band that starts at 26.4.
        const double dir = side == 0 ? 1.0 : -1.0;
        const double edge = side == 0 ? 3.0 : width - 3.0;
        cairo_new_path(cr);
        cairo_move_to(cr, edge + dir * tail * 1.25, bandTop + bandH * 0.35);
        cairo_line_to(cr, edge, bandTop + bandH * 0.35);
        cairo_line_to(cr, edge + dir * tail * 0.45,
                      bandTop + bandH * 0.35 + (height - bandTop - bandH * 0.35) * 0.5);
        cairo_line_to(cr, edge, height - 4.0);
        cairo_line_to(cr, edge + dir * tail * 1.25, height - 4.0);
        cairo_close_path(cr);
        c.fill(back, true);
        c.stroke(palette::kWhite, 2.5);
    }
    const auto band = [&] { c.roundedRect(tail * 0.8, bandTop, width - tail * 1.6, bandH, bandH * 0.22); };
    softShadow(c, band, 0, 3, 3, 0.35);
    band();
    c.fillVertical(palette::kPink.shade(0.25), palette::kDeepPink, bandTop, bandTop + bandH, true);
    c.stroke(palette::kWhite, 3);
    // Stitching along the band.
    cairo_save(cr);
    const double dashes[] = {6.0, 5.0};
    cairo_set_dash(cr, dashes, 2, 0);
    c.roundedRect(tail * 0.8 + 6, bandTop + 6, width - tail * 1.6 - 12, bandH - 12, bandH * 0.16);
    c.stroke(palette::kWhite.withAlpha(0.7), 1.5);
    cairo_restore(cr);
    artkit::TextStyle style;
    style.size = bandH * 0.56;
    style.color = palette::kWhite;
    style.outline = 2.5;
    style.outlineColor = palette::kDeepPink.shade(-0.3);
    c.text(utf8, width / 2.0, bandTop + bandH * 0.5 + style.size * 0.36, style);
    return c;
}

Canvas goldStar(int size) {
    Canvas c(size, size);
    const double mid = size / 2.0;
    // The star's centre is lowered by 0.03 of the size. The lambda serves the shadow first and
    // then the body, so both have the same outline.
    const auto path = [&] { c.star(mid, mid + size * 0.03, size * 0.44, size * 0.2); };
    softShadow(c, path, 0, size * 0.04, size * 0.04, 0.3);
    path();
    c.fillVertical(Rgba::hex(0xfff3a0), kGoldDeep, mid - size * 0.44, mid + size * 0.4, true);
    c.stroke(palette::kWhite, std::max(2.0, size * 0.07));
    return c;
}

}  // namespace art::fx
