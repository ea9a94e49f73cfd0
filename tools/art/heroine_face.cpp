// The heroine's face pictures (eyes, brows, mouth, cheeks), the effects that
// pop up around her head and the things she holds. They are the same in every
// look, which keeps her recognisable.

#include "tools/art/heroine_parts.h"

#include <cairo.h>

#include <cmath>

namespace art::heroine {
namespace {

using artkit::Rgba;

constexpr Rgba kWhite = Rgba::hex(0xffffff);
constexpr Rgba kLash = Rgba::hex(0x3b2028);
constexpr Rgba kPupil = Rgba::hex(0x341522);
constexpr Rgba kBrow = Rgba::hex(0x6a4438);
constexpr Rgba kMouthDark = Rgba::hex(0xa8414e);
constexpr Rgba kTongue = Rgba::hex(0xff8f9c);
constexpr Rgba kBlushPink = Rgba::hex(0xff8aa6);
constexpr Rgba kTearBlue = Rgba::hex(0x9fd6ff);

// Small shrinks the iris, Heart replaces iris and pupil with a heart, and Star keeps the normal
// iris but swaps the main highlight for a star.
enum class Iris { Normal, Small, Heart, Star };

// Callers name just the fields they change, and the rest keep these defaults. {.irisDy = -2}, for
// example, still has irisDx = -1.2.
struct EyeLook {
    double irisDx = -1.2;  // she looks a little to her left
    double irisDy = -1.0;
    Iris iris = Iris::Normal;
    bool watery = false;
};

// Draws the upper lash line and its corner flick around an eye centred on e, with half sizes rx
// and ry. y grows upward here, so + ry is the top of the eye. outerLeft picks the side of the
// flick.
void lashArc(cairo_t* cr, Pt e, double rx, double ry, bool outerLeft, double width = 3.4) {
    cairo_new_path(cr);
    cairo_move_to(cr, e.x - rx - 1.5, e.y + ry * 0.25);
    // The curve peaks at about 0.93 * ry. With ry = 12.5 that is 11.6 above the centre, and the
    // 3.4 wide stroke covers roughly 9.9 to 13.3, hiding the top edge of the white at 12.
    cairo_curve_to(cr, e.x - rx * 0.7, e.y + ry * 1.15, e.x + rx * 0.7, e.y + ry * 1.15, e.x + rx + 1,
                   e.y + ry * 0.3);
    stroke(cr, kLash, width);
    // The outer corner flicks up.
    cairo_new_path(cr);
    if (outerLeft) {
        cairo_move_to(cr, e.x - rx - 1, e.y + ry * 0.3);
        cairo_line_to(cr, e.x - rx - 5, e.y + ry * 0.62);
    } else {
        cairo_move_to(cr, e.x + rx + 0.5, e.y + ry * 0.35);
        cairo_line_to(cr, e.x + rx + 4, e.y + ry * 0.66);
    }
    stroke(cr, kLash, 2.2);
}

// Paints an eye from back to front: white, iris and pupil, lid shadow, highlights, tears, then the
// lashes. Whatever moves with the gaze is placed from the iris centre c, while lid and tears are
// placed from the eye centre e.
void openEye(cairo_t* cr, Pt e, double rx, double ry, bool outerLeft, const EyeLook& look) {
    ellipsePath(cr, e.x, e.y - 0.5, rx, ry);
    fillKeep(cr, kWhite);
    {
        // The clip holds the iris and its effects inside the white. Looking up shows why: with
        // irisDy = 3 the iris reaches 14.5 above the centre, but the white ends at 12.
        ClipScope clip(cr);
        // For rx = 10 and ry = 12.5 the normal iris is 8 x 11.5 in half sizes, nearly filling the
        // height of the eye. The small one leaves white showing all round.
        const double irx = look.iris == Iris::Small ? rx * 0.55 : rx * 0.8;
        const double iry = look.iris == Iris::Small ? ry * 0.6 : ry * 0.92;
        const Pt c{e.x + look.irisDx, e.y + look.irisDy};
        if (look.iris == Iris::Heart) {
            heartPath(cr, c.x, c.y, rx * 1.9);
            fillGradientKeep(cr, Rgba::hex(0xff4f8e), Rgba::hex(0xff9cc0), c.y + ry, c.y - ry);
            // The fill helpers with Keep in their name leave the path in place, so it is cleared
            // before the next shape is begun.
            cairo_new_path(cr);
        } else {
            ellipsePath(cr, c.x, c.y, irx, iry);
            fillGradientKeep(cr, kIrisTop, kIrisBottom, c.y + iry, c.y - iry);
            cairo_new_path(cr);
            ellipsePath(cr, c.x, c.y + 0.5, irx * 0.45, iry * 0.5);
            fillKeep(cr, kPupil);
            cairo_new_path(cr);
            // A lighter rim low in the iris.
            cairo_new_path(cr);
            // With y upward, angles from 1.15 to 1.85 of pi run through the bottom of the circle,
            // so the light rim falls low in the iris.
            cairo_arc(cr, c.x, c.y, irx * 0.72, M_PI * 1.15, M_PI * 1.85);
            stroke(cr, Rgba::hex(0xffb3a0).withAlpha(0.7), 1.6);
        }
        // The shadow of the upper lid.
        ellipsePath(cr, e.x, e.y + ry * 1.05, rx * 1.3, ry * 0.42);
        fillKeep(cr, Rgba::hex(0x6a3a50).withAlpha(0.25));
        cairo_new_path(cr);
        if (look.iris == Iris::Star) {
            // Four points with an inner radius of 0.3 against an outer one of 0.8 make a large
            // glint, more than twice the reach of the round highlight below.
            starPath(cr, c.x - irx * 0.25, c.y + iry * 0.25, irx * 0.8, irx * 0.3, 4);
            fillKeep(cr, kWhite);
            cairo_new_path(cr);
        } else {
            ellipsePath(cr, c.x - irx * 0.35, c.y + iry * 0.38, irx * 0.36, irx * 0.36);
            fillKeep(cr, kWhite);
            cairo_new_path(cr);
        }
        ellipsePath(cr, c.x + irx * 0.35, c.y - iry * 0.42, irx * 0.17, irx * 0.17);
        fillKeep(cr, kWhite.withAlpha(0.9));
        cairo_new_path(cr);
        if (look.watery) {
            cairo_new_path(cr);
            // A wet line across the lower part of the eye, about 0.4 of ry below the centre,
            // followed by one more glint on the right.
            cairo_move_to(cr, e.x - rx, e.y - ry * 0.45);
            cairo_curve_to(cr, e.x - rx * 0.4, e.y - ry * 0.25, e.x + rx * 0.3, e.y - ry * 0.6, e.x + rx,
                           e.y - ry * 0.4);
            stroke(cr, kTearBlue.withAlpha(0.85), 2.4);
            ellipsePath(cr, e.x + rx * 0.35, e.y - ry * 0.05, irx * 0.22, irx * 0.22);
            fillKeep(cr, kWhite);
            cairo_new_path(cr);
        }
    }
    cairo_new_path(cr);
    // The lashes come after the clip has ended because they reach past the white on both sides.
    lashArc(cr, e, rx, ry, outerLeft);
    // Lower lash.
    cairo_new_path(cr);
    cairo_move_to(cr, e.x - rx * 0.45, e.y - ry - 0.2);
    cairo_line_to(cr, e.x + rx * 0.3, e.y - ry - 0.2);
    stroke(cr, kLash.withAlpha(0.55), 1.3);
}

// Covers the eye above a lid line with skin and draws the lid; the line runs
// from (x0, y0) to (x1, y1) across the eye.
void lid(cairo_t* cr, Pt e, double rx, double ry, double yLeft, double yRight) {
    // The patch rises to ry + 6, above the lash line's top, so the open eye's lashes vanish under
    // it. It stops 3 beyond the eye at the sides, which leaves the tip of the corner flick
    // showing.
    polygon(cr, {{e.x - rx - 3, yLeft},
                 {e.x - rx - 3, e.y + ry + 6},
                 {e.x + rx + 3, e.y + ry + 6},
                 {e.x + rx + 3, yRight}});
    fillKeep(cr, kSkin);
    cairo_new_path(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, e.x - rx - 1.5, yLeft);
    cairo_line_to(cr, e.x + rx + 1.5, yRight);
    stroke(cr, kLash, 3.4);
}

void closedArc(cairo_t* cr, Pt e, double rx, double bend, double width = 3.2) {
    // bend > 0: a smile-shaped line (relaxed), < 0: an arch (happy ^).
    cairo_new_path(cr);
    cairo_move_to(cr, e.x - rx, e.y + bend * 0.3);
    // The middle of the line lies at about -0.68 * bend. A bend of 3 puts the ends 0.9 up and the
    // middle 2 down, while -5 puts the ends 1.5 down and the middle 3.4 up.
    cairo_curve_to(cr, e.x - rx * 0.4, e.y - bend, e.x + rx * 0.4, e.y - bend, e.x + rx, e.y + bend * 0.3);
    stroke(cr, kLash, width);
}

// Draws both eyes for one expression. Lids are laid over eyes that are already painted, and an
// unknown value falls through to the plain open eyes.
void eyePair(cairo_t* cr, int eye) {
    const Pt l = kEyeLeft;
    const Pt r = kEyeRight;
    // The left eye is a little wider than the right, 10 against 9, so changes to one side cannot
    // simply be mirrored with the same numbers.
    const double lrx = 10, rrx = 9, ry = 12.5;
    switch (eye) {
        case kEyeOpen:
        default:
            openEye(cr, l, lrx, ry, true, {});
            openEye(cr, r, rrx, ry, false, {});
            break;
        case kEyeBlink:
            closedArc(cr, {l.x, l.y - 2}, lrx, 3);
            closedArc(cr, {r.x, r.y - 2}, rrx, 3);
            cairo_new_path(cr);
            cairo_move_to(cr, l.x - lrx, l.y - 1.5);
            cairo_line_to(cr, l.x - lrx - 4, l.y + 0.5);
            stroke(cr, kLash, 2);
            break;
        case kEyeHappy:
            closedArc(cr, {l.x, l.y - 1}, lrx - 1, -5);
            closedArc(cr, {r.x, r.y - 1}, rrx - 1, -5);
            break;
        case kEyeSurprised:
            // The eye is raised by 1 and made taller, 14 instead of 12.5, around a small centred
            // iris of 5.5 x 8.4. White then shows on every side of the iris.
            openEye(cr, {l.x, l.y + 1}, lrx, ry + 1.5, true, {.irisDx = 0, .irisDy = 0, .iris = Iris::Small});
            openEye(cr, {r.x, r.y + 1}, rrx, ry + 1.5, false,
                    {.irisDx = 0, .irisDy = 0, .iris = Iris::Small});
            break;
        case kEyeSad:
            openEye(cr, l, lrx, ry, true, {.irisDy = -2, .watery = true});
            openEye(cr, r, rrx, ry, false, {.irisDy = -2, .watery = true});
            // Inner corners lifted.
            lid(cr, l, lrx, ry, l.y + 6, l.y + 10.5);
            lid(cr, r, rrx, ry, r.y + 10.5, r.y + 6);
            break;
        case kEyeAngry:
            openEye(cr, l, lrx, ry, true, {.irisDx = -0.5, .irisDy = -1.5});
            openEye(cr, r, rrx, ry, false, {.irisDx = -0.5, .irisDy = -1.5});
            // The reverse slope of the sad lids: 10 at the outer corner down to 4 at the inner
            // one, which makes the frown.
            lid(cr, l, lrx, ry, l.y + 10, l.y + 4);
            lid(cr, r, rrx, ry, r.y + 4, r.y + 10);
            break;
        case kEyeWink:
            openEye(cr, l, lrx, ry, true, {});
            closedArc(cr, {r.x, r.y - 1}, rrx - 1, -5);
            cairo_new_path(cr);
            cairo_move_to(cr, r.x + rrx - 1, r.y - 0.7);
            cairo_line_to(cr, r.x + rrx + 3, r.y + 2);
            stroke(cr, kLash, 2);
            break;
        case kEyeSparkle:
            openEye(cr, l, lrx, ry, true, {.iris = Iris::Star});
            openEye(cr, r, rrx, ry, false, {.iris = Iris::Star});
            break;
        case kEyeTeary:
            openEye(cr, l, lrx, ry, true, {.irisDy = -1.5, .watery = true});
            openEye(cr, r, rrx, ry, false, {.irisDy = -1.5, .watery = true});
            break;
        case kEyeSleepy:
            openEye(cr, l, lrx, ry, true, {.irisDy = -3});
            openEye(cr, r, rrx, ry, false, {.irisDy = -3});
            // The lid lies just above the centre and hides the upper half. The iris is lowered by
            // 3, so more of it remains visible beneath the lid.
            lid(cr, l, lrx, ry, l.y + 1, l.y + 2);
            lid(cr, r, rrx, ry, r.y + 2, r.y + 1);
            break;
        case kEyeShut:
            cairo_new_path(cr);
            // Two chevrons with their points toward the nose, > on the left and < on the right.
            // They use fixed offsets rather than the eye's half sizes.
            cairo_move_to(cr, l.x - 8, l.y + 6);
            cairo_line_to(cr, l.x + 6, l.y);
            cairo_line_to(cr, l.x - 8, l.y - 6);
            stroke(cr, kLash, 3.2);
            cairo_new_path(cr);
            cairo_move_to(cr, r.x + 8, r.y + 6);
            cairo_line_to(cr, r.x - 6, r.y);
            cairo_line_to(cr, r.x + 8, r.y - 6);
            stroke(cr, kLash, 3.2);
            break;
        case kEyeLookUp:
            openEye(cr, l, lrx, ry, true, {.irisDx = 1.5, .irisDy = 3});
            openEye(cr, r, rrx, ry, false, {.irisDx = 1.5, .irisDy = 3});
            break;
        case kEyeHeart:
            openEye(cr, l, lrx, ry, true, {.irisDx = 0, .irisDy = -0.5, .iris = Iris::Heart});
            openEye(cr, r, rrx, ry, false, {.irisDx = 0, .irisDy = -0.5, .iris = Iris::Heart});
            break;
        case kEyeLookDown:
            openEye(cr, l, lrx, ry, true, {.irisDx = -1.5, .irisDy = -4});
            openEye(cr, r, rrx, ry, false, {.irisDx = -1.5, .irisDy = -4});
            // The iris sinks by 4, and the lid comes down to about 8 above the centre so that no
            // wide band of white is left over it.
            lid(cr, l, lrx, ry, l.y + 7.5, l.y + 8.5);
            lid(cr, r, rrx, ry, r.y + 8.5, r.y + 7.5);
            break;
    }
}

// lift moves both brows from their base height of 242. innerTilt moves the inner end fully and the
// nearer control point by half, so the brow bends smoothly instead of turning as a stiff bar.
void browPair(cairo_t* cr, double lift, double innerTilt) {
    // innerTilt > 0 lifts the inner ends (worried), < 0 lowers them (angry).
    const Pt l{kEyeLeft.x, 242 + lift};
    const Pt r{kEyeRight.x, 242 + lift};
    cairo_new_path(cr);
    cairo_move_to(cr, l.x - 8, l.y - 1);
    cairo_curve_to(cr, l.x - 3, l.y + 2, l.x + 3, l.y + 2 + innerTilt * 0.5, l.x + 7, l.y + innerTilt);
    stroke(cr, kBrow.withAlpha(0.9), 2.4);
    cairo_new_path(cr);
    cairo_move_to(cr, r.x + 7, r.y - 1);
    cairo_curve_to(cr, r.x + 3, r.y + 2, r.x - 3, r.y + 2 + innerTilt * 0.5, r.x - 6, r.y + innerTilt);
    stroke(cr, kBrow.withAlpha(0.9), 2.4);
}

// w is half the mouth's width. h sets how far down the control points lie, so the opening itself
// ends at about 0.75 * h below c: for h = 8 the lowest point is about 5.6 down.
void openMouth(cairo_t* cr, Pt c, double w, double h) {
    cairo_new_path(cr);
    cairo_move_to(cr, c.x - w, c.y + 1.5);
    cairo_curve_to(cr, c.x - w * 0.4, c.y + 2.5, c.x + w * 0.4, c.y + 2.5, c.x + w, c.y + 1.5);
    cairo_curve_to(cr, c.x + w * 0.8, c.y - h, c.x - w * 0.8, c.y - h, c.x - w, c.y + 1.5);
    cairo_close_path(cr);
    fillKeep(cr, kMouthDark);
    {
        ClipScope clip(cr);
        // The tongue's centre lies at 0.8 * h, below the mouth's own bottom edge. The clip cuts it
        // to the rounded top that shows inside the mouth.
        ellipsePath(cr, c.x, c.y - h * 0.8, w * 0.7, h * 0.5);
        fillKeep(cr, kTongue);
        cairo_new_path(cr);
    }
    // The outline is stroked outside the clip's scope so that its full width shows; inside it, the
    // outer half would be cut away.
    stroke(cr, lineOf(kMouthDark), 1.6);
}

// A drop centred near c with its point at the top, h / 2 up. The round bottom reaches about 0.43 *
// h down, because the curve does not touch its control points.
void drop(cairo_t* cr, Pt c, double w, double h, const Rgba& colour) {
    cairo_new_path(cr);
    cairo_move_to(cr, c.x, c.y + h * 0.5);
    cairo_curve_to(cr, c.x + w * 0.2, c.y + h * 0.1, c.x + w * 0.5, c.y - h * 0.05, c.x + w * 0.5,
                   c.y - h * 0.22);
    cairo_curve_to(cr, c.x + w * 0.5, c.y - h * 0.5, c.x - w * 0.5, c.y - h * 0.5, c.x - w * 0.5,
                   c.y - h * 0.22);
    cairo_curve_to(cr, c.x - w * 0.5, c.y - h * 0.05, c.x - w * 0.2, c.y + h * 0.1, c.x, c.y + h * 0.5);
    cairo_close_path(cr);
    fillKeep(cr, colour);
    stroke(cr, lineOf(colour), 1.5);
    ellipsePath(cr, c.x - w * 0.15, c.y - h * 0.18, w * 0.12, h * 0.12);
    fillKeep(cr, kWhite.withAlpha(0.9));
    cairo_new_path(cr);
}

void twinkle(cairo_t* cr, Pt c, double r, const Rgba& colour) {
    cairo_new_path(cr);
    cairo_move_to(cr, c.x, c.y + r);
    // Both control points of a side fall on the same spot, 0.12 * r from the centre on each axis,
    // which pulls the sides far in. For r = 10 a side passes about 2.2 right and 2.2 up from the
    // centre, leaving narrow arms.
    cairo_curve_to(cr, c.x + r * 0.12, c.y + r * 0.12, c.x + r * 0.12, c.y + r * 0.12, c.x + r, c.y);
    cairo_curve_to(cr, c.x + r * 0.12, c.y - r * 0.12, c.x + r * 0.12, c.y - r * 0.12, c.x, c.y - r);
    cairo_curve_to(cr, c.x - r * 0.12, c.y - r * 0.12, c.x - r * 0.12, c.y - r * 0.12, c.x - r, c.y);
    cairo_curve_to(cr, c.x - r * 0.12, c.y + r * 0.12, c.x - r * 0.12, c.y + r * 0.12, c.x, c.y + r);
    cairo_close_path(cr);
    fillKeep(cr, colour);
    stroke(cr, lineOf(colour).withAlpha(0.5), 1.0);
}

void heartShape(cairo_t* cr, Pt c, double size, const Rgba& colour) {
    heartPath(cr, c.x, c.y, size);
    // The gradient is given from top to bottom, so the lighter shade is at the top, on the same
    // side as the gloss spot below.
    fillGradientKeep(cr, colour.shade(0.3), colour, c.y + size * 0.5, c.y - size * 0.5);
    stroke(cr, lineOf(colour), 1.6);
    ellipsePath(cr, c.x - size * 0.22, c.y + size * 0.15, size * 0.1, size * 0.07);
    fillKeep(cr, kWhite.withAlpha(0.85));
    cairo_new_path(cr);
}

// c is the middle of the note's head, not of the whole note. The stem rises 1.2 * s from there, so
// a note of size 11 reaches 13.2 above c.
void note(cairo_t* cr, Pt c, double s, const Rgba& colour) {
    cairo_save(cr);
    cairo_translate(cr, c.x, c.y);
    ellipsePath(cr, 0, 0, s * 0.42, s * 0.3);
    ink(cr, colour, 1.2);
    cairo_new_path(cr);
    cairo_move_to(cr, s * 0.38, 0);
    cairo_line_to(cr, s * 0.38, s * 1.2);
    cairo_curve_to(cr, s * 0.6, s * 1.0, s * 0.9, s * 0.9, s * 0.8, s * 0.55);
    stroke(cr, lineOf(colour), 2.0);
    cairo_restore(cr);
}

void zed(cairo_t* cr, Pt c, double s) {
    cairo_new_path(cr);
    cairo_move_to(cr, c.x - s / 2, c.y + s / 2);
    cairo_line_to(cr, c.x + s / 2, c.y + s / 2);
    cairo_line_to(cr, c.x - s / 2, c.y - s / 2);
    cairo_line_to(cr, c.x + s / 2, c.y - s / 2);
    // One path takes two strokes: a wide white one, then a narrower coloured one on top. The white
    // left at both edges, 0.09 * s, keeps the letter readable over hair or background.
    strokeKeep(cr, kWhite, s * 0.34);
    stroke(cr, Rgba::hex(0x7f8fd9), s * 0.16);
}

void cloudPuff(cairo_t* cr, Pt c, double r) {
    // Every circle is filled and outlined before the next one, so a later circle covers the
    // outline of those beneath it. The top puff is last and lies in front.
    for (const Pt& d : {Pt{0, 0}, Pt{r * 0.8, r * 0.2}, Pt{-r * 0.7, r * 0.25}, Pt{r * 0.1, r * 0.65}}) {
        ellipsePath(cr, c.x + d.x, c.y + d.y, r * 0.6, r * 0.55);
        fillKeep(cr, kWhite.withAlpha(0.95));
        stroke(cr, Rgba::hex(0xb9b4c4), 1.3);
    }
}

void ribbonKnot(cairo_t* cr, Pt c) {
    // The sign mirrors one set of points into a left and a right loop. The knot is drawn after
    // both so that it covers the spot where they meet.
    for (const double s : {-1.0, 1.0}) {
        smoothClosed(cr,
                     {{c.x, c.y}, {c.x + s * 6, c.y + 4}, {c.x + s * 8, c.y - 1}, {c.x + s * 5, c.y - 3}});
        ink(cr, Rgba::hex(0xffb3c6), 1.1);
    }
    ellipsePath(cr, c.x, c.y, 2, 2);
    ink(cr, Rgba::hex(0xffb3c6), 1.0);
}

}  // namespace

void drawEyes(cairo_t* cr, int eye) {
    eyePair(cr, eye);
}

// Picks the lift and inner tilt of the brows; an unknown value gives the raised pair. For the
// worried pair the base is 243, the outer ends 242 and the inner ends 247.5. For the angry pair
// they are 241, 240 and 236.
void drawBrows(cairo_t* cr, int brow) {
    switch (brow) {
        case kBrowRaised:
        default:
            browPair(cr, 5, 1);
            break;
        case kBrowWorried:
            browPair(cr, 1, 4.5);
            break;
        case kBrowAngry:
            browPair(cr, -1, -5);
            break;
    }
}

// Draws one mouth around kMouthCentre. With y upward, corners above the middle make a smile and
// corners below it a frown. An unknown value gives the smile.
void drawMouth(cairo_t* cr, int mouth) {
    const Pt c = kMouthCentre;
    const Rgba line = Rgba::hex(0x9a4a4a);
    switch (mouth) {
        case kMouthSmile:
        default:
            cairo_new_path(cr);
            cairo_move_to(cr, c.x - 5, c.y + 1.5);
            cairo_curve_to(cr, c.x - 2, c.y - 2.5, c.x + 2, c.y - 2.5, c.x + 5, c.y + 1.5);
            stroke(cr, line, 2.0);
            break;
        case kMouthOpen:
            openMouth(cr, c, 6.5, 8);
            break;
        case kMouthO:
            ellipsePath(cr, c.x, c.y - 1, 3.6, 4.6);
            fillKeep(cr, kMouthDark);
            stroke(cr, lineOf(kMouthDark), 1.5);
            break;
        case kMouthFrown:
            cairo_new_path(cr);
            cairo_move_to(cr, c.x - 5, c.y - 2);
            cairo_curve_to(cr, c.x - 2, c.y + 2, c.x + 2, c.y + 2, c.x + 5, c.y - 2);
            stroke(cr, line, 2.0);
            break;
        case kMouthWavy:
            cairo_new_path(cr);
            cairo_move_to(cr, c.x - 7, c.y);
            for (int i = 0; i < 4; ++i) {
                // The points fall at -3.5, 0, 3.5 and 7 from the centre, at heights -2.2, 0.8,
                // -2.2 and 0.8. Together with the start at -7 they make an even zigzag.
                const double x = c.x - 7 + (i + 1) * 3.5;
                cairo_line_to(cr, x, c.y + (i % 2 == 0 ? -2.2 : 0.8));
            }
            stroke(cr, line, 1.8);
            break;
        case kMouthPout:
            cairo_new_path(cr);
            cairo_move_to(cr, c.x - 6, c.y - 2.5);
            cairo_line_to(cr, c.x - 1, c.y + 1.5);
            cairo_line_to(cr, c.x + 4, c.y - 2.5);
            stroke(cr, line, 2.0);
            // A tiny puff of the cheek.
            cairo_new_path(cr);
            // The arc covers just the right side of a small circle, about 69 degrees either way
            // from straight right, so it bulges away from the mouth.
            cairo_arc(cr, c.x + 7, c.y, 2.5, -1.2, 1.2);
            stroke(cr, kSkinLine.withAlpha(0.6), 1.2);
            break;
        case kMouthCat:
            cairo_new_path(cr);
            cairo_move_to(cr, c.x - 7, c.y + 1.5);
            cairo_curve_to(cr, c.x - 6, c.y - 2.5, c.x - 1, c.y - 2.5, c.x, c.y + 0.5);
            cairo_curve_to(cr, c.x + 1, c.y - 2.5, c.x + 6, c.y - 2.5, c.x + 7, c.y + 1.5);
            stroke(cr, line, 1.9);
            break;
        case kMouthYawn:
            ellipsePath(cr, c.x, c.y - 3, 6.5, 8.5);
            fillKeep(cr, kMouthDark);
            {
                // The tongue reaches 14.5 below the centre while the mouth ends at 11.5, so the
                // clip is what gives its lower edge the mouth's shape.
                ClipScope clip(cr);
                ellipsePath(cr, c.x, c.y - 10, 5.5, 4.5);
                fillKeep(cr, kTongue);
                cairo_new_path(cr);
            }
            stroke(cr, lineOf(kMouthDark), 1.6);
            break;
        case kMouthFlat:
            cairo_new_path(cr);
            cairo_move_to(cr, c.x - 3.5, c.y);
            cairo_line_to(cr, c.x + 3.5, c.y - 0.5);
            stroke(cr, line, 1.8);
            break;
        case kMouthLaugh:
            // The mouth is raised by 1, but the teeth below are still measured from the unmoved c.
            // Changing this shift means moving the teeth as well.
            openMouth(cr, {c.x, c.y + 1}, 8.5, 10.5);
            // Upper teeth.
            cairo_new_path(cr);
            // No clip is active here, so the numbers themselves hold the teeth within the mouth: 7
            // to either side against its 8.5, and their top at 2.7 under an upper lip that rises
            // to about 3.3.
            cairo_move_to(cr, c.x - 6.5, c.y + 2);
            cairo_curve_to(cr, c.x - 3, c.y + 0, c.x + 3, c.y + 0, c.x + 6.5, c.y + 2);
            cairo_line_to(cr, c.x + 7, c.y + 2.7);
            cairo_line_to(cr, c.x - 7, c.y + 2.7);
            cairo_close_path(cr);
            fillKeep(cr, kWhite);
            cairo_new_path(cr);
            break;
        case kMouthMunch:
            ellipsePath(cr, c.x, c.y - 0.5, 4.5, 2.8);
            fillKeep(cr, kMouthDark);
            stroke(cr, lineOf(kMouthDark), 1.4);
            cairo_new_path(cr);
            // The angles 2.0 to 4.3 straddle pi, so the arc bulges to the left and reads as a full
            // cheek.
            cairo_arc(cr, c.x - 10, c.y + 1, 3, 2.0, 4.3);
            stroke(cr, kSkinLine.withAlpha(0.6), 1.2);
            break;
        case kMouthKiss:
            cairo_new_path(cr);
            cairo_move_to(cr, c.x - 1, c.y + 4);
            // Two curves bulge to the right and meet at c, which gives the shape of a small 3 for
            // pursed lips.
            cairo_curve_to(cr, c.x + 4, c.y + 4, c.x + 4, c.y, c.x, c.y);
            cairo_curve_to(cr, c.x + 4, c.y, c.x + 4, c.y - 4, c.x - 1, c.y - 4);
            stroke(cr, line, 2.0);
            break;
    }
}

void drawBlush(cairo_t* cr, int blush) {
    // Strength is carried by alpha alone: 0.72 strong, 0.2 faint, and 0.45 for every other value,
    // so a new level needs its own case here.
    const double alpha = blush == kBlushStrong ? 0.72 : blush == kBlushFaint ? 0.2 : 0.45;
    for (const auto& [c, rx] : {std::pair{Pt{-33, 209}, 9.5}, std::pair{Pt{25, 209}, 7.5}}) {
        // The gradient is made round, in unsqueezed coordinates. It is set as the source while the
        // scale below is in force, so colour and circle flatten together.
        cairo_pattern_t* g = cairo_pattern_create_radial(c.x, c.y, 0.5, c.x, c.y, rx);
        cairo_pattern_add_color_stop_rgba(g, 0, kBlushPink.r, kBlushPink.g, kBlushPink.b, alpha);
        cairo_pattern_add_color_stop_rgba(g, 1, kBlushPink.r, kBlushPink.g, kBlushPink.b, 0);
        cairo_save(cr);
        // Moving to the cheek's centre, scaling and moving back squeezes the spot in place.
        // Without the moves, the scale would also pull the spot toward y = 0. A radius of 9.5
        // comes out 9.5 wide and 5.7 high, in half sizes.
        cairo_translate(cr, c.x, c.y);
        cairo_scale(cr, 1, 0.6);
        cairo_translate(cr, -c.x, -c.y);
        cairo_new_path(cr);
        cairo_arc(cr, c.x, c.y, rx, 0, 2 * M_PI);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_restore(cr);
        cairo_pattern_destroy(g);
        if (blush == kBlushStrong) {
            for (int i = 0; i < 3; ++i) {
                // Three slanted strokes over the cheek. With rx = 9.5 their middles lie at -4.75,
                // -0.48 and 3.8 from its centre.
                const double x = c.x - rx * 0.5 + i * rx * 0.45;
                cairo_new_path(cr);
                cairo_move_to(cr, x - 1.5, c.y - 2.5);
                cairo_line_to(cr, x + 1.5, c.y + 2.5);
                stroke(cr, Rgba::hex(0xf0607e).withAlpha(0.8), 1.3);
            }
        }
    }
}

// Places the chosen effect at fixed figure coordinates around the head. There is no default case,
// so an unknown value draws nothing.
void drawFx(cairo_t* cr, int fx) {
    switch (fx) {
        case kFxSweat:
            drop(cr, {46, 258}, 10, 15, kTearBlue);
            break;
        case kFxAnger: {
            const Pt c{40, 278};
            const Rgba red = Rgba::hex(0xf0455a);
            for (int i = 0; i < 4; ++i) {
                cairo_save(cr);
                cairo_translate(cr, c.x, c.y);
                // One curved corner is drawn four times, a quarter turn apart, around the mark's
                // centre. The restore at the end of each round keeps the turns from adding up.
                cairo_rotate(cr, i * M_PI / 2);
                cairo_new_path(cr);
                cairo_move_to(cr, 2.5, 9);
                cairo_curve_to(cr, 3, 4, 4, 3, 9, 2.5);
                strokeKeep(cr, kWhite, 6);
                stroke(cr, red, 3.2);
                cairo_restore(cr);
            }
            break;
        }
        case kFxHearts:
            heartShape(cr, {54, 270}, 18, Rgba::hex(0xff6f9f));
            heartShape(cr, {70, 246}, 12, Rgba::hex(0xff8fb1));
            heartShape(cr, {-62, 282}, 10, Rgba::hex(0xff8fb1));
            break;
        case kFxSparkles:
            twinkle(cr, {-64, 262}, 10, Rgba::hex(0xfff1a8));
            twinkle(cr, {56, 286}, 12, Rgba::hex(0xfff1a8));
            twinkle(cr, {68, 236}, 7, kWhite);
            twinkle(cr, {-52, 296}, 6, kWhite);
            break;
        case kFxExclaim: {
            const Pt c{50, 282};
            const Rgba orange = Rgba::hex(0xff7a59);
            polygon(cr,
                    {{c.x - 4.5, c.y + 14}, {c.x + 4.5, c.y + 14}, {c.x + 2, c.y - 4}, {c.x - 2, c.y - 4}});
            // The halo is stroked before the fill, which then covers its inner half. The white
            // that shows is the part outside the shape.
            strokeKeep(cr, kWhite, 5);
            fillKeep(cr, orange);
            stroke(cr, lineOf(orange), 1.4);
            ellipsePath(cr, c.x, c.y - 10, 3.2, 3.2);
            strokeKeep(cr, kWhite, 4);
            fillKeep(cr, orange);
            stroke(cr, lineOf(orange), 1.4);
            for (int i = -1; i <= 1; ++i) {
                cairo_new_path(cr);
                // Three short rays fan out to the right. Their start heights above c.y are 18, 10
                // and 2, and their ends 24, 13 and 2, so the upper ones rise and the lowest is
                // level.
                cairo_move_to(cr, c.x + 10 + i * 0, c.y + 10 - i * 8);
                cairo_line_to(cr, c.x + 17, c.y + 13 - i * 11);
                stroke(cr, orange, 2.2);
            }
            break;
        }
        case kFxQuestion: {
            const Pt c{50, 282};
            const Rgba blue = Rgba::hex(0x6fa8ff);
            cairo_new_path(cr);
            // The negative direction takes the arc from the left over the top to the lower right,
            // forming the hook. The curve that follows carries on from that end down to the stem.
            cairo_arc_negative(cr, c.x, c.y + 8, 6.5, M_PI * 0.95, -M_PI * 0.35);
            cairo_curve_to(cr, c.x + 2, c.y, c.x, c.y - 1, c.x, c.y - 4);
            strokeKeep(cr, kWhite, 8);
            stroke(cr, blue, 4);
            ellipsePath(cr, c.x, c.y - 10, 2.8, 2.8);
            strokeKeep(cr, kWhite, 4);
            fillKeep(cr, blue);
            cairo_new_path(cr);
            break;
        }
        case kFxNotes:
            note(cr, {54, 262}, 11, Rgba::hex(0xff8fb1));
            note(cr, {70, 284}, 9, Rgba::hex(0x8fc8ff));
            break;
        case kFxZzz:
            // The letters grow from 8 to 14 as they climb to the right, so they seem to drift away
            // from her head.
            zed(cr, {48, 266}, 8);
            zed(cr, {60, 282}, 11);
            zed(cr, {74, 300}, 14);
            break;
        case kFxGloom:
            for (int i = 0; i < 6; ++i) {
                const double x = -32 + i * 10;
                cairo_new_path(cr);
                // Six lines stand 10 apart from x = -32 to 18. Their tops alternate between 268
                // and 264 and their bottoms cycle through 244, 241 and 238, which avoids a regular
                // grid.
                cairo_move_to(cr, x, 268 - (i % 2) * 4);
                cairo_line_to(cr, x, 244 - (i % 3) * 3);
                stroke(cr, Rgba::hex(0x7d74c9).withAlpha(0.55), 2.4);
            }
            break;
        case kFxTears:
            // Each stream starts 10 below the centre of its eye and runs 26 further down the
            // cheek. Because it is placed from the eye positions, it follows if those move.
            for (const Pt& e : {Pt{kEyeLeft.x - 4, kEyeLeft.y - 10}, Pt{kEyeRight.x + 3, kEyeRight.y - 10}}) {
                cairo_new_path(cr);
                cairo_move_to(cr, e.x - 2.5, e.y);
                cairo_curve_to(cr, e.x - 4, e.y - 10, e.x - 1, e.y - 18, e.x - 3, e.y - 26);
                cairo_line_to(cr, e.x + 3, e.y - 26);
                cairo_curve_to(cr, e.x + 5, e.y - 18, e.x + 2, e.y - 10, e.x + 3, e.y);
                cairo_close_path(cr);
                fillKeep(cr, kTearBlue.withAlpha(0.9));
                stroke(cr, Rgba::hex(0x6fb0e6), 1.2);
            }
            drop(cr, {-50, 214}, 6, 9, kTearBlue);
            drop(cr, {42, 212}, 5, 8, kTearBlue);
            break;
        case kFxYawnTear:
            drop(cr, {kEyeLeft.x - 12, kEyeLeft.y + 1}, 5, 8, kTearBlue);
            break;
        case kFxBigHeart:
            heartShape(cr, {-66, 226}, 34, Rgba::hex(0xff5f95));
            twinkle(cr, {-84, 248}, 6, kWhite);
            break;
        case kFxSteam:
            cloudPuff(cr, {-60, 276}, 9);
            cloudPuff(cr, {56, 280}, 9);
            break;
        case kFxShine:
            twinkle(cr, {-70, 240}, 9, Rgba::hex(0xfff1a8));
            twinkle(cr, {64, 270}, 11, Rgba::hex(0xffd6e2));
            twinkle(cr, {-48, 298}, 7, kWhite);
            twinkle(cr, {72, 212}, 6, Rgba::hex(0xd7c4ff));
            heartShape(cr, {-66, 208}, 9, Rgba::hex(0xff8fb1));
            heartShape(cr, {48, 300}, 8, Rgba::hex(0xff8fb1));
            break;
    }
}

// Draws what she holds, placed from kHandFront so that a change to the hand's position carries the
// prop along. An unknown value gives the handheld game.
void drawProp(cairo_t* cr, int prop) {
    const Pt h = kHandFront;
    switch (prop) {
        case kPropGame:
        default: {
            // A handheld game with a love story on its screen.
            const Rgba body = Rgba::hex(0xff8fb1);
            // The case runs from 8 left of the hand to 32 right of it, so the hand is at its left
            // end and the screen stays clear of it.
            roundRectPath(cr, h.x - 8, h.y - 8, 40, 24, 7);
            ink(cr, body, 2.0);
            roundRectPath(cr, h.x + 3, h.y - 4, 18, 15, 2);
            fillGradientKeep(cr, Rgba::hex(0xfff3f8), Rgba::hex(0xd7ecff), h.y + 11, h.y - 4);
            stroke(cr, lineOf(body), 1.2);
            heartPath(cr, h.x + 12, h.y + 3.5, 8);
            fillKeep(cr, Rgba::hex(0xff5f95));
            cairo_new_path(cr);
            // Buttons.
            polygon(cr, {{h.x - 3, h.y + 5}, {h.x + 0, h.y + 5}, {h.x + 0, h.y + 8}, {h.x - 3, h.y + 8}});
            fillKeep(cr, Rgba::hex(0x8a4a64));
            cairo_new_path(cr);
            ellipsePath(cr, h.x + 26, h.y + 7, 2.2, 2.2);
            fillKeep(cr, Rgba::hex(0xfff1a8));
            cairo_new_path(cr);
            ellipsePath(cr, h.x + 27, h.y + 1, 2.2, 2.2);
            fillKeep(cr, Rgba::hex(0xa9d8ff));
            cairo_new_path(cr);
            break;
        }
        case kPropSweets: {
            // A little strawberry parfait in a glass.
            const Pt c{h.x + 2, h.y + 4};
            cairo_new_path(cr);
            cairo_move_to(cr, c.x - 9, c.y + 22);
            cairo_line_to(cr, c.x + 9, c.y + 22);
            cairo_curve_to(cr, c.x + 8, c.y + 10, c.x + 5, c.y + 2, c.x + 3, c.y);
            cairo_line_to(cr, c.x - 3, c.y);
            cairo_curve_to(cr, c.x - 5, c.y + 2, c.x - 8, c.y + 10, c.x - 9, c.y + 22);
            cairo_close_path(cr);
            fillKeep(cr, Rgba::hex(0xfff7f0));
            {
                ClipScope clip(cr);
                cairo_new_path(cr);
                // The layers are plain bars 24 wide, more than the glass's 18 at the rim, and the
                // clip trims them to its curved sides. They stack without gaps at 0 to 8, 8 to 13
                // and 13 to 18.
                cairo_rectangle(cr, c.x - 12, c.y, 24, 8);
                setRgba(cr, Rgba::hex(0xffb3c6));
                cairo_fill(cr);
                cairo_rectangle(cr, c.x - 12, c.y + 8, 24, 5);
                setRgba(cr, Rgba::hex(0xf2c27a));
                cairo_fill(cr);
                cairo_rectangle(cr, c.x - 12, c.y + 13, 24, 5);
                setRgba(cr, Rgba::hex(0xff8fb1));
                cairo_fill(cr);
            }
            stroke(cr, Rgba::hex(0xb9a9b8), 1.5);
            roundRectPath(cr, c.x - 2, c.y - 6, 4, 7, 1.5);
            ink(cr, Rgba::hex(0xeef4ff), 1.2);
            // The cream starts at 20 in the middle, below the rim at 22, and is a little wider
            // than the glass, so it covers the rim and looks piled on top.
            smoothClosed(cr, {{c.x - 11, c.y + 22},
                              {c.x - 7, c.y + 29},
                              {c.x, c.y + 32},
                              {c.x + 7, c.y + 29},
                              {c.x + 11, c.y + 22},
                              {c.x, c.y + 20}});
            ink(cr, Rgba::hex(0xfffdf8), 1.6);
            heartPath(cr, c.x - 1, c.y + 33, 10);
            ink(cr, Rgba::hex(0xf0455a), 1.4);
            // A wafer stick.
            cairo_save(cr);
            cairo_translate(cr, c.x + 6, c.y + 30);
            // With y upward a negative angle leans the stick to the right. It turns about a point
            // near its lower end, so that end stays in the cream.
            cairo_rotate(cr, -0.5);
            roundRectPath(cr, -1.8, -2, 3.6, 14, 1.2);
            ink(cr, Rgba::hex(0xf2c27a), 1.1);
            cairo_restore(cr);
            break;
        }
        case kPropPlush: {
            // A round plush of her favourite idol: blond, a crown, a star.
            const Pt c{h.x - 2, h.y + 12};
            ellipsePath(cr, c.x, c.y - 4, 12, 11);
            ink(cr, Rgba::hex(0xa9d8ff), 1.8);
            starPath(cr, c.x, c.y - 5, 5, 2.3);
            fillKeep(cr, Rgba::hex(0xffd45e));
            cairo_new_path(cr);
            ellipsePath(cr, c.x, c.y + 14, 13, 12);
            ink(cr, kSkin, 1.8);
            cairo_new_path(cr);
            cairo_move_to(cr, c.x - 13, c.y + 16);
            // The hair rises to about 26.5, just over the head's top at 26, and its fringe ends
            // near 19 in the middle. The eyes at 12 stay clear of it.
            cairo_curve_to(cr, c.x - 12, c.y + 30, c.x + 12, c.y + 30, c.x + 13, c.y + 16);
            cairo_curve_to(cr, c.x + 6, c.y + 20, c.x - 6, c.y + 20, c.x - 13, c.y + 16);
            cairo_close_path(cr);
            ink(cr, Rgba::hex(0xffe08a), 1.6);
            for (const double dx : {-4.5, 4.5}) {
                ellipsePath(cr, c.x + dx, c.y + 12, 1.6, 2.2);
                fillKeep(cr, kLash);
                cairo_new_path(cr);
            }
            cairo_new_path(cr);
            cairo_move_to(cr, c.x - 2, c.y + 8);
            cairo_curve_to(cr, c.x - 1, c.y + 6.5, c.x + 1, c.y + 6.5, c.x + 2, c.y + 8);
            stroke(cr, Rgba::hex(0x9a4a4a), 1.2);
            polygon(cr, {{c.x - 6, c.y + 26},
                         {c.x - 4, c.y + 32},
                         {c.x, c.y + 28},
                         {c.x + 4, c.y + 32},
                         {c.x + 6, c.y + 26}});
            ink(cr, Rgba::hex(0xffd45e), 1.2);
            break;
        }
        case kPropBouquet: {
            // A small round bouquet with ribbons, held in front of her.
            const Pt c{h.x + 10, h.y + 8};
            for (const double dx : {-4.0, 4.0}) {
                // dx mirrors the tail and also sets how far it spreads: from about 1.2 off the
                // middle at the top to 6.4 at the bottom.
                polygon(cr, {{c.x + dx * 0.3, c.y - 4},
                             {c.x + dx * 1.6, c.y - 22},
                             {c.x + dx * 0.9, c.y - 23},
                             {c.x + dx * 0.1, c.y - 4}});
                ink(cr, Rgba::hex(0xffd6e2), 1.2);
            }
            for (int i = 0; i < 7; ++i) {
                // Seven leaves stand evenly around an oval of 9 x 7. They go down before the
                // flowers, so only their outer parts peep out.
                const double a = i * 2 * M_PI / 7;
                ellipsePath(cr, c.x + std::cos(a) * 9, c.y + 4 + std::sin(a) * 7, 4, 3);
                ink(cr, Rgba::hex(0x8fcf8a), 1.0);
            }
            const Rgba petals[] = {Rgba::hex(0xffffff), Rgba::hex(0xffd6e2), Rgba::hex(0xfff1a8)};
            const Pt spots[] = {{0, 6}, {-7, 3}, {7, 3}, {-4, 10}, {4, 10}, {0, 0}, {-8, 8}, {8, 8}};
            int k = 0;
            for (const Pt& p : spots) {
                ellipsePath(cr, c.x + p.x, c.y + p.y, 4.2, 4.2);
                // The three colours are dealt out in turn over the eight spots: white, pink,
                // yellow, white and so on. Each flower gets its yellow centre at once, so a
                // neighbour painted later overlaps it as a whole.
                ink(cr, petals[k++ % 3], 1.1);
                ellipsePath(cr, c.x + p.x, c.y + p.y, 1.3, 1.3);
                fillKeep(cr, Rgba::hex(0xffc94a));
                cairo_new_path(cr);
            }
            // The knot comes last, at 3 below c, to hide where the ribbon tails begin at 4 below.
            ribbonKnot(cr, {c.x, c.y - 3});
            break;
        }
    }
}

}  // namespace art::heroine
