/*
 * Paints the shared building blocks of the interface pictures: soft shadows, plates, glossy faces,
 * outlined captions, hearts, icons and small figures, all as cairo vector paths. The larger pieces
 * work in layers, shadow first, then a face, then rim and highlights, so the order of the calls
 * decides what stays visible. A fill or stroke uses up the current path unless its last argument
 * is true, which is why shapes are often built twice or passed around as functions. Icons scale
 * from a centre and a size, with y growing downward. The noise generator at the end is separate
 * and gives repeatable numbers.
 */
#include "tools/art/hud_kit.h"

#include "tools/art/heroine_figure.h"
#include "tools/art/heroine_rig.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace art::hud {

namespace pal = artkit::palette;

// Imitates a blur with five passes over the same shape, each at a fifth of alpha. With a spread of
// 5 the strokes reach 5, 4, 3, 2 and 1 units past the edge, so the tint thickens toward the shape.
// The interior gets darker still, and the face drawn over it afterwards hides that.
void softShadow(Canvas& c, const PathFn& path, double dx, double dy, double spread, double alpha,
                const Rgba& tint) {
    if (alpha <= 0) {
        return;
    }
    cairo_t* cr = c.cr();
    constexpr int kSteps = 5;
    cairo_save(cr);
    // The path is built under this offset, so callers can hand over the very shape they use for
    // the face.
    cairo_translate(cr, dx, dy);
    for (int i = kSteps; i >= 1; --i) {
        // Rebuilt on every pass because the fill below consumes it.
        path(c);
        c.stroke(tint.withAlpha(alpha / kSteps), spread * 2.0 * i / kSteps, true);
        c.fill(tint.withAlpha(alpha / kSteps));
    }
    cairo_restore(cr);
}

// The shadow is dropped by 4 and spreads by 5, so it can show up to 9 units below the rectangle
// and 5 at either side. Half of the rim also lies outside the rectangle, so leave a margin on the
// canvas.
void plate(Canvas& c, double x, double y, double w, double h, const PlateStyle& s) {
    const auto shape = [&](Canvas& cv) { cv.roundedRect(x, y, w, h, s.radius); };
    softShadow(c, shape, 0, 4, 5, s.shadow);
    shape(c);
    c.fillVertical(s.top, s.bottom, y, y + h, true);
    c.stroke(s.rim, s.rimWidth);
    if (s.innerLine) {
        // A rim of width 4 covers 2 units inside the edge; the inset is then 6 and the white line
        // spans 5 to 7, leaving 3 units of face between them. Reducing the radius by the same
        // inset keeps the corners parallel.
        const double inset = s.rimWidth + 2;
        c.roundedRect(x + inset, y + inset, w - 2 * inset, h - 2 * inset, std::max(2.0, s.radius - inset));
        c.stroke(pal::kWhite.withAlpha(0.9), 2);
    }
}

void glossyFace(Canvas& c, double x, double y, double w, double h, double radius, const Rgba& base,
                bool pressed, double shadowAlpha) {
    const double drop = pressed ? 1 : 4;
    // The face is h - 3 high and the lip sits 3 lower. With y = 2 and h = 96 the face covers 2 to
    // 95 and the lip ends at 98; pressed, they move to 5 to 98 and 101, so a pressed button needs
    // 3 more units below y + h.
    const double top = pressed ? y + 3 : y;
    const auto shape = [&](Canvas& cv) { cv.roundedRect(x, top, w, h - 3, radius); };
    if (!pressed) {
        softShadow(c, shape, 0, drop, 3, shadowAlpha);
    }
    // Darker lip under the face gives it thickness.
    c.roundedRect(x, top + 3, w, h - 3, radius);
    c.fill(base.shade(-0.25));
    shape(c);
    const Rgba face = pressed ? base.shade(-0.1) : base;
    c.fillVertical(face.shade(0.35), face, top, top + h, true);
    c.stroke(base.shade(-0.3), 2.5);
    // Shine.
    c.roundedRect(x + 8, top + 5, w - 16, (h - 3) * 0.38, std::max(2.0, radius - 6));
    // The gradient spans exactly the height of the shine and has almost vanished at its end, so no
    // hard lower edge shows.
    c.fillVertical(pal::kWhite.withAlpha(pressed ? 0.35 : 0.6), pal::kWhite.withAlpha(0.05), top + 5,
                   top + 5 + (h - 3) * 0.38);
}

// Pressing lowers the circle by 2 and removes the shadow. Callers that put an icon or caption on
// it, such as roundButton, must shift those by the same 2 to keep them on the face.
void glossyCircle(Canvas& c, double cx, double cy, double r, const Rgba& base, bool pressed,
                  double shadowAlpha) {
    const double oy = pressed ? 2 : 0;
    const auto shape = [&](Canvas& cv) { cv.ellipse(cx, cy + oy, r, r); };
    if (!pressed) {
        softShadow(c, shape, 0, 4, 3, shadowAlpha);
    }
    c.ellipse(cx, cy + oy + 3, r, r);
    c.fill(base.shade(-0.25));
    shape(c);
    const Rgba face = pressed ? base.shade(-0.1) : base;
    c.fillVertical(face.shade(0.4), face, cy - r, cy + r, true);
    c.stroke(pal::kWhite, 4);
    // The white rim reaches from r - 2 to r + 2, and this ring from r + 1 to r + 3. It therefore
    // covers the outer part of the white and has to be drawn after it.
    c.ellipse(cx, cy + oy, r + 2, r + 2);
    c.stroke(base.shade(-0.3), 2);
    c.ellipse(cx, cy + oy - r * 0.45, r * 0.62, r * 0.34);
    c.fillVertical(pal::kWhite.withAlpha(pressed ? 0.3 : 0.55), pal::kWhite.withAlpha(0.0), cy - r * 0.8,
                   cy - r * 0.1);
}

// Centres the text on x and draws it twice, a translucent copy first and the real letters over it.
// Callers give the baseline, not the top or middle of the letters.
void captionText(Canvas& c, const std::string& utf8, double x, double baseline, double size, const Rgba& fill,
                 const Rgba& outline, double outlineWidth, artkit::Spacing spacing) {
    // Evenly spaced letters keep their gap between the outlines, not under them.
    const double gap = artkit::kEvenGap + outlineWidth / std::max(size, 1.0);
    // Outline width, spacing and gap must match the main style below, or the letters of the shadow
    // would drift away from those they belong to.
    artkit::TextStyle shadow{.size = size,
                             .color = outline.shade(-0.3).withAlpha(0.35),
                             .align = artkit::Align::Center,
                             .outline = outlineWidth,
                             .outlineColor = outline.shade(-0.3).withAlpha(0.35),
                             .spacing = spacing,
                             .gap = gap};
    c.text(utf8, x, baseline + 2, shadow);
    artkit::TextStyle main{.size = size,
                           .color = fill,
                           .align = artkit::Align::Center,
                           .outline = outlineWidth,
                           .outlineColor = outline,
                           .spacing = spacing,
                           .gap = gap};
    c.text(utf8, x, baseline, main);
}

// Leaves a heart path that exactly fills the box and paints nothing; the caller fills or strokes
// it. A stroke goes past the box by half its width: expHeart's box starts at 4 and its stroke of 5
// begins at 1.5.
void heartInBox(Canvas& c, double x, double y, double w, double h) {
    cairo_t* cr = c.cr();
    // Measure the kit's heart once at unit size, then map its extents to the box.
    c.heart(0, 0, 1);
    double x0 = 0;
    double y0 = 0;
    double x1 = 0;
    double y1 = 0;
    cairo_path_extents(cr, &x0, &y0, &x1, &y1);
    // Drops the measuring heart, which would otherwise be painted along with the real one.
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // Cairo applies the last transform first: the heart's corner (x0, y0) moves to the origin, is
    // scaled to w by h, then lands on (x, y).
    cairo_scale(cr, w / (x1 - x0), h / (y1 - y0));
    cairo_translate(cr, -x0, -y0);
    c.heart(0, 0, 1);
    // Cairo fixes path points when they are added, so restoring here keeps the heart's shape while
    // a later stroke gets an even pen instead of a stretched one.
    cairo_restore(cr);
}

void glossyHeart(Canvas& c, double cx, double cy, double size, const Rgba& fill) {
    c.heart(cx, cy, size);
    c.fillVertical(fill.shade(0.35), fill.shade(-0.12), cy - size * 0.4, cy + size * 0.5, true);
    // The floor keeps small hearts outlined: size 16 would give 0.96 and gets 1.5, and the
    // proportional width takes over above size 25.
    c.stroke(fill.shade(-0.35), std::max(1.5, size * 0.06));
    c.ellipse(cx - size * 0.2, cy - size * 0.14, size * 0.12, size * 0.08);
    c.fill(pal::kWhite.withAlpha(0.85));
    c.ellipse(cx - size * 0.06, cy - size * 0.2, size * 0.04, size * 0.03);
    c.fill(pal::kWhite.withAlpha(0.7));
}

// A star with four points. Both control points of each curve coincide close to the centre, which
// pulls the sides inward; for r = 8 the middle of a side passes only about 1.7 from the centre on
// each axis.
void sparkle(Canvas& c, double cx, double cy, double r, const Rgba& color) {
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, cx, cy - r);
    cairo_curve_to(cr, cx + r * 0.12, cy - r * 0.12, cx + r * 0.12, cy - r * 0.12, cx + r, cy);
    cairo_curve_to(cr, cx + r * 0.12, cy + r * 0.12, cx + r * 0.12, cy + r * 0.12, cx, cy + r);
    cairo_curve_to(cr, cx - r * 0.12, cy + r * 0.12, cx - r * 0.12, cy + r * 0.12, cx - r, cy);
    cairo_curve_to(cr, cx - r * 0.12, cy - r * 0.12, cx - r * 0.12, cy - r * 0.12, cx, cy - r);
    cairo_close_path(cr);
    c.fill(color);
}

// ---- icons ---------------------------------------------------------------

namespace {

// The fill covers the inner half of the stroke, so only half of width shows, all of it outside the
// shape. Callers pass twice the line they want, and fill should be opaque or the line shows
// through.
void strokeFill(Canvas& c, const Rgba& fill, const Rgba& line, double width) {
    c.stroke(line, width, true);
    c.fill(fill);
}

}  // namespace

// The eaves reach the full half size h and the outline lies beyond them, so at s = 44 the picture
// extends about 4 units past its nominal box on each side.
void iconHouse(Canvas& c, double cx, double cy, double s, const Rgba& fill, const Rgba& line) {
    cairo_t* cr = c.cr();
    const double h = s / 2;
    const double lw = s * 0.09;
    cairo_new_path(cr);
    cairo_move_to(cr, cx, cy - h * 0.95);
    cairo_line_to(cr, cx + h, cy - h * 0.05);
    cairo_line_to(cr, cx + h * 0.72, cy - h * 0.05);
    cairo_line_to(cr, cx + h * 0.72, cy + h * 0.8);
    cairo_line_to(cr, cx - h * 0.72, cy + h * 0.8);
    cairo_line_to(cr, cx - h * 0.72, cy - h * 0.05);
    cairo_line_to(cr, cx - h, cy - h * 0.05);
    cairo_close_path(cr);
    strokeFill(c, fill, line, lw * 2);
    cairo_new_path(cr);
    // The door starts at 0.22 h and is 0.58 h high, so it ends at 0.8 h, level with the bottom of
    // the walls.
    c.roundedRect(cx - h * 0.2, cy + h * 0.22, h * 0.4, h * 0.58, h * 0.12);
    c.fill(line);
    c.heart(cx, cy - h * 0.25, h * 0.42);
    c.fill(pal::kDeepPink);
}

void iconBag(Canvas& c, double cx, double cy, double s, const Rgba& fill, const Rgba& line) {
    cairo_t* cr = c.cr();
    const double h = s / 2;
    // Handle.
    cairo_new_path(cr);
    // From pi to 2 pi is the upper half circle, since y grows downward. A wide line stroke under a
    // narrower fill stroke leaves 0.1 h of outline on both sides, and the body drawn later covers
    // the open ends.
    cairo_arc(cr, cx, cy - h * 0.25, h * 0.42, M_PI, 2 * M_PI);
    c.stroke(line, h * 0.36);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy - h * 0.25, h * 0.42, M_PI, 2 * M_PI);
    c.stroke(fill, h * 0.16);
    // Body: a trapezoid with rounded bottom.
    cairo_new_path(cr);
    cairo_move_to(cr, cx - h * 0.7, cy - h * 0.25);
    cairo_line_to(cr, cx + h * 0.7, cy - h * 0.25);
    cairo_line_to(cr, cx + h * 0.92, cy + h * 0.72);
    cairo_curve_to(cr, cx + h * 0.95, cy + h * 0.9, cx + h * 0.85, cy + h * 0.92, cx + h * 0.7,
                   cy + h * 0.92);
    cairo_line_to(cr, cx - h * 0.7, cy + h * 0.92);
    cairo_curve_to(cr, cx - h * 0.85, cy + h * 0.92, cx - h * 0.95, cy + h * 0.9, cx - h * 0.92,
                   cy + h * 0.72);
    cairo_close_path(cr);
    strokeFill(c, fill, line, s * 0.18);
    // Ribbon.
    c.heart(cx, cy + h * 0.32, h * 0.55);
    c.fill(pal::kDeepPink);
}

void iconShop(Canvas& c, double cx, double cy, double s, const Rgba& fill, const Rgba& line) {
    cairo_t* cr = c.cr();
    const double h = s / 2;
    // Storefront box.
    c.roundedRect(cx - h * 0.78, cy - h * 0.2, h * 1.56, h * 1.1, h * 0.1);
    strokeFill(c, fill, line, s * 0.18);
    // Scalloped awning.
    cairo_new_path(cr);
    cairo_move_to(cr, cx - h * 0.95, cy - h * 0.2);
    cairo_line_to(cr, cx - h * 0.78, cy - h * 0.85);
    cairo_line_to(cr, cx + h * 0.78, cy - h * 0.85);
    cairo_line_to(cr, cx + h * 0.95, cy - h * 0.2);
    // Five scallops of 0.38 h make up the 1.9 h wide edge. The outline arrives at the right corner
    // and each arc runs from right to left, so counting down joins them end to end; counting up
    // would add lines across the awning.
    for (int i = 4; i >= 0; --i) {
        const double x0 = cx - h * 0.95 + h * 1.9 * i / 5.0;
        cairo_arc(cr, x0 + h * 0.19, cy - h * 0.2, h * 0.19, 0, M_PI);
    }
    cairo_close_path(cr);
    strokeFill(c, fill, line, s * 0.18);
    // Steps by two to colour the first, third and fifth scallops, leaving the fill colour between
    // them.
    for (int i = 0; i < 5; i += 2) {
        const double x0 = cx - h * 0.95 + h * 1.9 * i / 5.0;
        cairo_new_path(cr);
        cairo_move_to(cr, x0 + h * 0.04, cy - h * 0.2);
        cairo_line_to(cr, x0 + h * 0.08 + h * 0.05, cy - h * 0.82);
        cairo_line_to(cr, x0 + h * 0.38 + h * 0.02, cy - h * 0.82);
        cairo_line_to(cr, x0 + h * 0.38, cy - h * 0.2);
        cairo_arc(cr, x0 + h * 0.19, cy - h * 0.2, h * 0.19, 0, M_PI);
        cairo_close_path(cr);
        c.fill(pal::kPink);
    }
    // Coin on the door.
    c.ellipse(cx, cy + h * 0.4, h * 0.3, h * 0.3);
    c.fill(Rgba::hex(0xffc93c));
    c.ellipse(cx, cy + h * 0.4, h * 0.3, h * 0.3);
    c.stroke(line, s * 0.05);
}

void iconPicture(Canvas& c, double cx, double cy, double s, const Rgba& fill, const Rgba& line) {
    const double h = s / 2;
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // Rotating after the move to (cx, cy) tilts the picture around its own centre, so everything
    // up to the restore uses coordinates relative to that centre.
    cairo_rotate(cr, -0.12);
    c.roundedRect(-h * 0.9, -h * 0.72, h * 1.8, h * 1.44, h * 0.14);
    strokeFill(c, fill, line, s * 0.18);
    c.roundedRect(-h * 0.68, -h * 0.5, h * 1.36, h * 0.96, h * 0.06);
    c.fill(pal::kSky);
    // Hills and a sun.
    cairo_new_path(cr);
    // The hills start at the lower left corner of the sky panel, whose bottom is -0.5 h + 0.96 h =
    // 0.46 h; change the two together.
    cairo_move_to(cr, -h * 0.68, h * 0.46);
    cairo_line_to(cr, -h * 0.68, h * 0.18);
    cairo_curve_to(cr, -h * 0.4, -h * 0.15, -h * 0.15, -h * 0.05, h * 0.05, h * 0.2);
    cairo_curve_to(cr, h * 0.25, -h * 0.05, h * 0.5, -h * 0.05, h * 0.68, h * 0.15);
    cairo_line_to(cr, h * 0.68, h * 0.46);
    cairo_close_path(cr);
    c.fill(pal::kMint.shade(-0.1));
    c.heart(h * 0.35, -h * 0.2, h * 0.36);
    c.fill(pal::kDeepPink);
    cairo_restore(cr);
}

void iconGear(Canvas& c, double cx, double cy, double s, const Rgba& fill, const Rgba& line) {
    cairo_t* cr = c.cr();
    const double r = s / 2;
    cairo_new_path(cr);
    constexpr int kTeeth = 8;
    for (int i = 0; i < kTeeth * 4; ++i) {
        const double a = i * M_PI * 2 / (kTeeth * 4);
        // Four points make a tooth, two on the outer radius and two on the inner. The points are
        // 11.25 degrees apart, so the first tooth has its tip at 0 and 11.25 degrees and the next
        // starts at 45.
        const double rr = (i % 4 == 0 || i % 4 == 1) ? r : r * 0.74;
        const double x = cx + rr * std::cos(a);
        const double y = cy + rr * std::sin(a);
        i == 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
    strokeFill(c, fill, line, s * 0.16);
    c.ellipse(cx, cy, r * 0.3, r * 0.3);
    c.fill(line);
}

void iconDress(Canvas& c, double cx, double cy, double s, const Rgba& fill, const Rgba& line) {
    cairo_t* cr = c.cr();
    const double h = s / 2;
    cairo_new_path(cr);
    cairo_move_to(cr, cx - h * 0.28, cy - h * 0.95);
    cairo_line_to(cr, cx - h * 0.12, cy - h * 0.55);
    cairo_line_to(cr, cx + h * 0.12, cy - h * 0.55);
    cairo_line_to(cr, cx + h * 0.28, cy - h * 0.95);
    cairo_line_to(cr, cx + h * 0.42, cy - h * 0.88);
    cairo_line_to(cr, cx + h * 0.3, cy - h * 0.2);
    // The right side, the hem and then the left side, which mirrors the right with its control
    // points in reverse order. A change to one side needs the same change on the other.
    cairo_curve_to(cr, cx + h * 0.6, cy + h * 0.2, cx + h * 0.85, cy + h * 0.6, cx + h * 0.95, cy + h * 0.9);
    cairo_curve_to(cr, cx + h * 0.3, cy + h * 1.02, cx - h * 0.3, cy + h * 1.02, cx - h * 0.95, cy + h * 0.9);
    cairo_curve_to(cr, cx - h * 0.85, cy + h * 0.6, cx - h * 0.6, cy + h * 0.2, cx - h * 0.3, cy - h * 0.2);
    cairo_line_to(cr, cx - h * 0.42, cy - h * 0.88);
    cairo_close_path(cr);
    strokeFill(c, fill, line, s * 0.16);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - h * 0.36, cy - h * 0.2);
    cairo_line_to(cr, cx + h * 0.36, cy - h * 0.2);
    c.stroke(pal::kDeepPink, s * 0.08);
    c.heart(cx, cy - h * 0.2, h * 0.3);
    c.fill(pal::kDeepPink);
}

void iconQuestion(Canvas& c, double cx, double cy, double s, const Rgba& fill, const Rgba& line) {
    artkit::TextStyle st{.size = s * 1.05,
                         .color = fill,
                         .align = artkit::Align::Center,
                         .outline = s * 0.08,
                         .outlineColor = line};
    // The y given to text is a baseline, so it is lowered by 0.38 s to bring the glyph's middle
    // near cy.
    c.text("?", cx, cy + s * 0.38, st);
}

// Unlike the other icons this takes a radius and brings its own colours, so it does not fit the
// IconFn signature. The darker disc, set 0.12 r lower, shows as the coin's thick edge.
void iconCoin(Canvas& c, double cx, double cy, double r) {
    const Rgba gold = Rgba::hex(0xffc93c);
    c.ellipse(cx, cy + r * 0.12, r, r);
    c.fill(Rgba::hex(0xd08a1c));
    c.ellipse(cx, cy, r, r);
    c.fillVertical(gold.shade(0.4), gold, cy - r, cy + r, true);
    c.stroke(Rgba::hex(0xc07a10), std::max(1.2, r * 0.12));
    c.ellipse(cx, cy, r * 0.66, r * 0.66);
    c.stroke(Rgba::hex(0xe8a422), std::max(1.0, r * 0.08));
    c.heart(cx, cy + r * 0.02, r * 0.62);
    c.fill(Rgba::hex(0xe89a1a));
    c.ellipse(cx - r * 0.4, cy - r * 0.45, r * 0.18, r * 0.12);
    c.fill(artkit::palette::kWhite.withAlpha(0.8));
}

void iconMovie(Canvas& c, double cx, double cy, double s, const Rgba& fill, const Rgba& line) {
    cairo_t* cr = c.cr();
    const double h = s / 2;
    // A little television with a play mark.
    cairo_new_path(cr);
    cairo_move_to(cr, cx - h * 0.3, cy - h * 0.95);
    cairo_line_to(cr, cx, cy - h * 0.62);
    cairo_line_to(cr, cx + h * 0.3, cy - h * 0.95);
    c.stroke(line, s * 0.08);
    c.roundedRect(cx - h, cy - h * 0.62, h * 2, h * 1.5, h * 0.3);
    strokeFill(c, fill, line, s * 0.14);
    c.roundedRect(cx - h * 0.75, cy - h * 0.4, h * 1.5, h * 1.05, h * 0.18);
    c.fill(pal::kSky.shade(-0.1));
    cairo_new_path(cr);
    // The triangle's centre of mass, not its bounding box, sits at the middle of the screen: about
    // (-0.02 h, 0.12 h) from the icon's centre.
    cairo_move_to(cr, cx - h * 0.22, cy - h * 0.25);
    cairo_line_to(cr, cx + h * 0.38, cy + h * 0.12);
    cairo_line_to(cr, cx - h * 0.22, cy + h * 0.5);
    cairo_close_path(cr);
    c.fill(pal::kWhite);
}

// ---- figures ---------------------------------------------------------------

void plainGirl(Canvas& c, double cx, double feetY, double height, Mood mood) {
    // Each mood is one of her own movements held where it shows best.
    heroine::Still s;
    // A mood without a case here would be painted with the defaults of Still.
    switch (mood) {
        case Mood::Sad:
            s.movement = "4";
            s.frame = 0;
            break;
        case Mood::Surprised:
            s.movement = "2";
            s.frame = 16;
            break;
        case Mood::Determined:
            s.movement = "9";
            s.frame = 60;
            // Only this mood replaces parts of the face; the others leave eyes, brows and mouth as
            // Still sets them.
            s.eyes = heroine::kEyeOpen;
            s.brows = heroine::kBrowAngry;
            s.mouth = heroine::kMouthFlat;
            break;
        case Mood::Happy:
            s.movement = "1";
            s.frame = 22;
            break;
    }
    s.fx = -1;
    heroine::paintHeroine(c, cx, feetY, height, 0, s);
}

// Laid out in hundredths of height, measured up from the feet: the head's centre is at 80 and the
// top of the hair at 97.5. Parts are painted from back to front, so the hair behind must come
// first and the fringe after the head.
void classmate(Canvas& c, double cx, double feetY, double height, const Rgba& hair, const Rgba& dress,
               bool facingLeft) {
    cairo_t* cr = c.cr();
    const double u = height / 100.0;
    const double headY = feetY - 80 * u;
    // Mirrors only the face and the hair clip, since the body is symmetric. The eyes at 6 and -3
    // average 1.5, the same offset as the mouth, which turns the face to one side.
    const double dir = facingLeft ? -1 : 1;
    // Long hair behind.
    c.roundedRect(cx - 17 * u, headY - 6 * u, 34 * u, 44 * u, 14 * u);
    c.fill(hair);
    c.roundedRect(cx - 8 * u, feetY - 30 * u, 6 * u, 30 * u, 3 * u);
    c.fill(pal::kSkin);
    c.roundedRect(cx + 2 * u, feetY - 30 * u, 6 * u, 30 * u, 3 * u);
    c.fill(pal::kSkin);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 10 * u, headY + 16 * u);
    cairo_line_to(cr, cx + 10 * u, headY + 16 * u);
    cairo_line_to(cr, cx + 22 * u, feetY - 26 * u);
    cairo_line_to(cr, cx - 22 * u, feetY - 26 * u);
    cairo_close_path(cr);
    c.fill(dress);
    c.ellipse(cx, headY, 15 * u, 15.5 * u);
    c.fill(pal::kSkin);
    cairo_new_path(cr);
    cairo_arc(cr, cx, headY - 1 * u, 16.5 * u, M_PI, 2 * M_PI);
    // Returns from right to left across the forehead, closing the half circle of hair into a
    // fringe.
    cairo_curve_to(cr, cx + 8 * u, headY - 6 * u, cx - 8 * u, headY - 4 * u, cx - 16.5 * u, headY + 1 * u);
    cairo_close_path(cr);
    c.fill(hair);
    // A sparkly smile toward the side she faces.
    c.ellipse(cx + dir * 6 * u, headY + 3 * u, 1.6 * u, 2.2 * u);
    c.fill(Rgba::hex(0x4a2c22));
    c.ellipse(cx - dir * 3 * u, headY + 3 * u, 1.6 * u, 2.2 * u);
    c.fill(Rgba::hex(0x4a2c22));
    cairo_new_path(cr);
    cairo_arc(cr, cx + dir * 1.5 * u, headY + 8 * u, 2.5 * u, 0.15 * M_PI, 0.85 * M_PI);
    c.stroke(Rgba::hex(0xc0505a), 1.2 * u);
    c.ellipse(cx + dir * 10 * u, headY + 7 * u, 2.5 * u, 1.5 * u);
    c.fill(pal::kPink.withAlpha(0.6));
    c.roundedRect(cx + dir * 9 * u - 3 * u, headY - 12 * u, 6 * u, 4 * u, 2 * u);
    c.fill(pal::kDeepPink);
}

// State 1 becomes 8193 after the first two steps and 270369 after the third. A state of zero would
// stay zero, so the seed must not be zero. Each call advances the sequence, so an added draw
// changes the values that follow it.
std::uint32_t Noise::next() {
    // xorshift32: tiny, fast, and the same on every run.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
}

// Dividing by 2^32 gives a fraction from 0 to just under 1, so lo can be returned and hi is not
// reached, apart from rounding. Uses one step of the sequence per call.
double Noise::range(double lo, double hi) {
    return lo + (hi - lo) * (next() / 4294967296.0);
}

}  // namespace art::hud
