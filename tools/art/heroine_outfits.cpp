// The heroine's clothes, costume by costume: the torso (with her neck), the
// skirt or trousers at the hips, the front arm and the front leg.

#include "tools/art/heroine_parts.h"

#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace art::heroine {
namespace {

using artkit::Rgba;

// Paints one limb or garment of a standing figure onto a cairo context, chosen by a costume number
// from 0 to 13. drawTorso and drawSkirt switch straight to a painter, while drawArm and drawLeg
// first look up a style record and pass it to a shared limb painter. Everything uses one
// coordinate space: y grows upward from soles near 0 to a neck near 190, and the toes and thumb
// point towards negative x. Later strokes cover earlier ones, so the order of calls within a
// painter is part of the drawing. The four switches must agree on what a number means.
constexpr Rgba kWhite = Rgba::hex(0xffffff);
constexpr Rgba kGold = Rgba::hex(0xffcf4a);
constexpr Rgba kGoldDeep = Rgba::hex(0xe09a1e);

// ---------------------------------------------------------------- shapes

struct TorsoShape {
    // The widths are measured from x = 0 to one side, and torsoPath mirrors them. Their heights
    // are fixed there: shoulder at 174, chest at 150 and waist at 118. Callers name the fields
    // they change and inherit the rest, and designated initializers must follow this order of
    // declaration.
    double shoulder = 25;  // half widths
    double chest = 23;
    double waist = 19.5;
    double hem = 21;
    // Hem and neck are the two heights a garment may choose. The hem ranges from 112 for the
    // yukata, which ends at the waist, down to 66 for the winter coat.
    double hemY = 108;
    double neckY = 185;
};

// Traces the outline from the front of the neck down the front side, across the hem and back up,
// leaving the path current for the caller to ink, clip or stroke. With the defaults it passes
// (-24, 174), (-23, 150), (-19.5, 118) and (-21, 108) before crossing to the other side.
void torsoPath(cairo_t* cr, const TorsoShape& t) {
    cairo_new_path(cr);
    cairo_move_to(cr, -8, t.neckY);
    cairo_curve_to(cr, -14, 180, -22, 178, -t.shoulder + 1, 174);
    cairo_curve_to(cr, -t.shoulder - 3, 170, -t.shoulder - 1, 160, -t.chest, 150);
    cairo_curve_to(cr, -t.chest + 1, 136, -t.waist, 126, -t.waist, 118);
    cairo_curve_to(cr, -t.waist, 114, -t.hem, t.hemY + 6, -t.hem, t.hemY);
    // Both control points sit 2 below the hem corners, so the hem sags by 1.5 in the middle: a
    // hemY of 108 reaches 106.5 at x = 0. A band meant to hide the hem has to start below that.
    cairo_curve_to(cr, -t.hem * 0.4, t.hemY - 2, t.hem * 0.4, t.hemY - 2, t.hem, t.hemY);
    cairo_curve_to(cr, t.hem, t.hemY + 6, t.waist, 114, t.waist, 118);
    cairo_curve_to(cr, t.waist, 126, t.chest - 1, 136, t.chest, 150);
    cairo_curve_to(cr, t.shoulder + 1, 160, t.shoulder + 3, 170, t.shoulder - 1, 174);
    cairo_curve_to(cr, 22, 178, 14, 180, 8, t.neckY);
    cairo_close_path(cr);
}

// Spans y 168 to 196, deliberately deeper than the visible neck. The tops call this before their
// own outline, so the garment covers the lower end and no gap opens at the neckline.
void neck(cairo_t* cr) {
    roundRectPath(cr, -7.5, 168, 15, 28, 4);
    ink(cr, kSkin, 1.8);
    // The chin's shadow.
    ellipsePath(cr, -1, 190, 8, 4);
    // fillKeep leaves the ellipse as the current path, so it is dropped afterwards; otherwise the
    // next shape could be joined to it.
    fillKeep(cr, kSkinShade.withAlpha(0.9));
    cairo_new_path(cr);
}

// Bare shoulders and upper chest for open necklines, drawn under the dress.
void bareShoulders(cairo_t* cr, double width) {
    // The skin runs down to y = 140, well below necklines that sit between about 154 and 166. The
    // bodice drawn on top therefore hides the straight lower edge and its outline. A neckline cut
    // lower than 140 would expose that edge.
    cairo_new_path(cr);
    cairo_move_to(cr, -8, 190);
    cairo_curve_to(cr, -12, 178, -width + 2, 178, -width, 170);
    cairo_curve_to(cr, -width - 2, 160, -width + 2, 150, -width + 4, 140);
    cairo_line_to(cr, width - 4, 140);
    cairo_curve_to(cr, width - 2, 150, width + 2, 160, width, 170);
    cairo_curve_to(cr, width - 2, 178, 12, 178, 8, 190);
    cairo_close_path(cr);
    ink(cr, kSkin, 1.8);
    // Collarbones.
    cairo_new_path(cr);
    cairo_move_to(cr, -14, 170);
    cairo_curve_to(cr, -10, 168, -6, 168, -3, 166);
    cairo_move_to(cr, 12, 170);
    cairo_curve_to(cr, 8, 168, 5, 168, 2, 166);
    stroke(cr, kSkinLine.withAlpha(0.5), 1.1);
}

// Takes no outline as an argument: the clip scope opens on whatever path the caller has left
// current, before the new path begins. That is why trackJacket calls it directly after
// inkGradient, with nothing drawn in between.
void fabricShade(cairo_t* cr, const Rgba& colour) {
    // Soft shade down her back side (right) and under the chest.
    ClipScope clip(cr);
    cairo_new_path(cr);
    // The shaded strip covers x 10 to 70 and y 60 to 200. The longest garment, the coat with its
    // hem at 66, still fits; a hem below 60 would lose its shade at the bottom.
    cairo_rectangle(cr, 10, 60, 60, 140);
    setRgba(cr, colour.shade(-0.3).withAlpha(0.22));
    cairo_fill(cr);
}

void button(cairo_t* cr, Pt c, double r, const Rgba& colour) {
    ellipsePath(cr, c.x, c.y, r, r);
    ink(cr, colour, 1.1);
}

// Scales from one size s around the knot at c. With s = 10 the loops reach 11 to either side and
// 5.5 up, and the tails hang 12.5 down. The small offsets of 1 and 2 at the knot do not scale, so
// very small bows have relatively thick tail roots.
void bowAt(cairo_t* cr, Pt c, double s, const Rgba& colour) {
    smoothClosed(cr, {{c.x, c.y},
                      {c.x - s * 0.7, c.y + s * 0.55},
                      {c.x - s * 1.1, c.y + s * 0.2},
                      {c.x - s, c.y - s * 0.4},
                      {c.x - s * 0.5, c.y - s * 0.3}});
    ink(cr, colour, 1.6);
    // The second loop lists the mirrored points in reverse order, so both loops start at the knot.
    smoothClosed(cr, {{c.x, c.y},
                      {c.x + s * 0.5, c.y - s * 0.3},
                      {c.x + s, c.y - s * 0.4},
                      {c.x + s * 1.1, c.y + s * 0.2},
                      {c.x + s * 0.7, c.y + s * 0.55}});
    ink(cr, colour, 1.6);
    polygon(cr, {{c.x - 2, c.y - 1},
                 {c.x - s * 0.55, c.y - s * 1.2},
                 {c.x - s * 0.2, c.y - s * 1.1},
                 {c.x + 1, c.y - 2}});
    ink(cr, colour.shade(-0.08), 1.4);
    polygon(cr, {{c.x + 2, c.y - 1},
                 {c.x + s * 0.5, c.y - s * 1.25},
                 {c.x + s * 0.15, c.y - s * 1.15},
                 {c.x - 1, c.y - 2}});
    ink(cr, colour.shade(-0.08), 1.4);
    // The knot comes last because it has to cover the point where both loops and both tails meet.
    ellipsePath(cr, c.x, c.y, s * 0.25, s * 0.28);
    ink(cr, colour.shade(0.15), 1.3);
}

// Draws a strip with a straight upper edge at y + r and lobes hanging below it. The lobes meet at
// y + 0.2r and reach down to y - 0.625r, so a row at y = 62 with r = 5 spans 67 to about 58.9.
void frillRow(cairo_t* cr, double x0, double x1, double y, double r, const Rgba& colour) {
    // One lobe is aimed at every 1.6r of width, rounded down, then stretched to fill the row
    // exactly. From -52 to 52 with r = 5 that gives 104 / 8 = 13 lobes; from -12 to 10 with r = 3
    // it gives 22 / 4.8, cut to 4 lobes of 5.5 each. r must be above zero because it divides here.
    const int n = std::max(2, static_cast<int>((x1 - x0) / (r * 1.6)));
    cairo_new_path(cr);
    cairo_move_to(cr, x0, y + r);
    for (int i = 0; i < n; ++i) {
        const double a = x0 + (x1 - x0) * i / n;
        const double b = x0 + (x1 - x0) * (i + 1) / n;
        cairo_curve_to(cr, a, y - r * 0.9, b, y - r * 0.9, b, y + r * 0.2);
    }
    cairo_line_to(cr, x1, y + r);
    cairo_close_path(cr);
    ink(cr, colour, 1.3);
}

// Each mark is a plus sign rather than a dot: the arms reach 2r from the centre and the line is
// 0.8r thick, so the default r of 1.3 gives a cross 5.2 wide. Nothing clips the marks, so callers
// pick points inside the cloth.
void sparkleDots(cairo_t* cr, const std::vector<Pt>& pts, const Rgba& colour, double r = 1.3) {
    for (const Pt& p : pts) {
        cairo_new_path(cr);
        cairo_move_to(cr, p.x - r * 2, p.y);
        cairo_line_to(cr, p.x + r * 2, p.y);
        cairo_move_to(cr, p.x, p.y - r * 2);
        cairo_line_to(cr, p.x, p.y + r * 2);
        stroke(cr, colour, r * 0.8);
    }
}

void flowerDots(cairo_t* cr, const std::vector<Pt>& pts, const Rgba& petal, double r) {
    for (const Pt& p : pts) {
        for (int i = 0; i < 5; ++i) {
            // Starts at a quarter turn, which puts the first petal straight up, then steps by 72
            // degrees. Petal centres lie 0.6r out and petals are 0.48r in radius, so with r = 5 a
            // flower reaches 5.4 from its centre, a little more than r.
            const double a = M_PI / 2 + i * 2 * M_PI / 5;
            ellipsePath(cr, p.x + std::cos(a) * r * 0.6, p.y + std::sin(a) * r * 0.6, r * 0.48, r * 0.48);
            fillKeep(cr, petal);
            cairo_new_path(cr);
        }
        // The yellow centre follows the petals so that it covers their overlapping inner ends.
        ellipsePath(cr, p.x, p.y, r * 0.32, r * 0.32);
        fillKeep(cr, Rgba::hex(0xffd45e));
        cairo_new_path(cr);
    }
}

void goldfish(cairo_t* cr, Pt c, double s, bool left) {
    // Every horizontal offset is multiplied by d, so one set of points serves both directions. At
    // x = -12 with s = 6 and left set, the nose lands at -18 and the tail tips at -4.8.
    const double d = left ? -1 : 1;
    const Rgba red = Rgba::hex(0xf0504a);
    smoothClosed(
        cr, {{c.x + d * s, c.y}, {c.x, c.y + s * 0.45}, {c.x - d * s * 0.6, c.y}, {c.x, c.y - s * 0.45}});
    fillKeep(cr, red);
    cairo_new_path(cr);
    polygon(cr, {{c.x - d * s * 0.5, c.y},
                 {c.x - d * s * 1.2, c.y + s * 0.55},
                 {c.x - d * s * 1.0, c.y},
                 {c.x - d * s * 1.2, c.y - s * 0.55}});
    fillKeep(cr, red.shade(0.25));
    cairo_new_path(cr);
    ellipsePath(cr, c.x + d * s * 0.5, c.y + s * 0.1, s * 0.1, s * 0.1);
    fillKeep(cr, kWhite);
    cairo_new_path(cr);
}

// ---------------------------------------------------------------- arms

enum class Sleeve { Long, Baggy, Puff, Bare, Kimono, Fluffy, Glove, Cuffed };

// Describes one arm for drawArmStyled. Which fields matter depends on the sleeve: stripes are read
// for the long sleeve shapes, while the glove takes its colour from cuff and ignores cloth.
struct ArmStyle {
    Sleeve sleeve = Sleeve::Long;
    Rgba cloth = kWhite;
    Rgba cuff = kWhite;
    bool stripes = false;
    Rgba stripe = kWhite;
    // Zero alpha means no nail polish; hand tests the alpha, not the colour.
    Rgba nails = Rgba::hex(0x000000, 0);
    // A mitten takes priority over the sleeve kind in hand, both for the fist and for the raised
    // fingers.
    bool mitten = false;
    Rgba mittenColour = kWhite;
};

void peaceFingers(cairo_t* cr, Pt c, const Rgba& skin) {
    // Two fingers past the fist, along the forearm.
    for (const double dx : {-2.6, 2.2}) {
        cairo_save(cr);
        // Each finger spans 7 below to 5 above this origin, so it runs from c.y - 16 to c.y - 4
        // before the tilt. The fist reaches down to c.y - 7 and is drawn later, which hides the
        // roots of the fingers.
        cairo_translate(cr, c.x + dx, c.y - 9);
        // Opposite tilts of about 10 degrees push the two tips apart into a V.
        cairo_rotate(cr, dx < 0 ? -0.18 : 0.18);
        roundRectPath(cr, -2.2, -7, 4.4, 12, 2.2);
        ink(cr, skin, 1.4);
        cairo_restore(cr);
    }
}

// Paints the raised fingers before the fist so the fist overlaps them, then takes one of three
// routes. Mittens and gloves return early, which keeps bare skin and nail polish from being
// painted over them.
void hand(cairo_t* cr, Pt c, const ArmStyle& a, bool peace) {
    if (peace) {
        peaceFingers(cr, c, a.mitten ? a.mittenColour : a.sleeve == Sleeve::Glove ? a.cuff : kSkin);
    }
    if (a.mitten) {
        ellipsePath(cr, c.x, c.y, 7.5, 8);
        ink(cr, a.mittenColour, 1.8);
        ellipsePath(cr, c.x - 6, c.y + 2, 3, 4);
        ink(cr, a.mittenColour, 1.4);
        return;
    }
    if (a.sleeve == Sleeve::Glove) {
        ellipsePath(cr, c.x, c.y, 6.5, 7);
        ink(cr, a.cuff, 1.7);
        return;
    }
    ellipsePath(cr, c.x, c.y, 6.2, 7);
    ink(cr, kSkin, 1.7);
    // The thumb, turned forward.
    ellipsePath(cr, c.x - 5, c.y + 2, 2.6, 3.4);
    ink(cr, kSkin, 1.3);
    if (a.nails.a > 0) {
        for (int i = 0; i < 3; ++i) {
            // The arm hangs down, so the fingertips are at the lower rim of the fist and the nails
            // sit at c.y - 5.5, spaced 3 apart around the centre.
            ellipsePath(cr, c.x - 3 + i * 3, c.y - 5.5, 1.2, 1.5);
            fillKeep(cr, a.nails);
            cairo_new_path(cr);
        }
    }
}

// Draws a bare arm from fromY down to 112. The hand, centred on 106 with a radius of 7, reaches up
// to 113 and so covers the lower edge, provided it is drawn afterwards.
void armSkin(cairo_t* cr, double fromY) {
    const Pt s = kShoulderFront;
    cairo_new_path(cr);
    cairo_move_to(cr, s.x - 5.5, fromY);
    cairo_curve_to(cr, s.x - 6, 140, s.x - 5, 125, s.x - 4.5, 112);
    cairo_line_to(cr, s.x + 4.5, 112);
    cairo_curve_to(cr, s.x + 5, 125, s.x + 6, 140, s.x + 5.5, fromY);
    cairo_close_path(cr);
    ink(cr, kSkin, 1.8);
}

// Draws the whole arm hanging straight down from the front shoulder, hand included. It knows
// nothing of elbows or sides: drawArm clips the result into an upper or lower part and mirrors it.
// Both parts are cut from this same picture, which is what makes them match at the joint.
void drawArmStyled(cairo_t* cr, const ArmStyle& a, bool peace) {
    const Pt s = kShoulderFront;
    const Pt h{s.x, 106};
    switch (a.sleeve) {
        case Sleeve::Long:
        case Sleeve::Cuffed:
        case Sleeve::Baggy:
        case Sleeve::Fluffy: {
            const bool baggy = a.sleeve == Sleeve::Baggy || a.sleeve == Sleeve::Fluffy;
            const double top = baggy ? 9.5 : 7.5;
            const double low = baggy ? 9 : 6.5;
            // The hand reaches up to 113. A baggy sleeve ending at 109 therefore falls over the
            // top of it, while the other sleeves stop just above at 115.
            const double end = a.sleeve == Sleeve::Baggy ? 109 : 115;
            // The hand goes first so that the sleeve end, cuff or fluff can overlap the wrist.
            hand(cr, h, a, peace);
            cairo_new_path(cr);
            cairo_move_to(cr, s.x - top, s.y);
            cairo_curve_to(cr, s.x - top - 1, 150, s.x - low, 130, s.x - low, end);
            cairo_curve_to(cr, s.x - low * 0.3, end - 2, s.x + low * 0.3, end - 2, s.x + low, end);
            cairo_curve_to(cr, s.x + low, 130, s.x + top + 1, 150, s.x + top, s.y);
            // Since y grows upward, the arc from 0 to pi passes over the top and forms a round
            // shoulder cap. It starts and ends exactly on the sleeve's two upper corners because
            // its radius is the same top value.
            cairo_arc(cr, s.x, s.y, top, 0, M_PI);
            cairo_close_path(cr);
            inkGradient(cr, a.cloth.shade(0.1), a.cloth.shade(-0.05), s.y + 8, end, 1.9);
            if (a.stripes) {
                for (const double dx : {-2.2, 2.2}) {
                    cairo_new_path(cr);
                    cairo_move_to(cr, s.x + dx - 3, s.y + 4);
                    // The stripes stop at end + 6, which is where the upper edge of the cuff lies,
                    // so they run neatly into it.
                    cairo_curve_to(cr, s.x + dx - 4, 150, s.x + dx - 3, 132, s.x + dx - 2.6, end + 6);
                    stroke(cr, a.stripe, 1.6);
                }
            }
            if (a.sleeve == Sleeve::Cuffed || a.sleeve == Sleeve::Baggy) {
                // Half a unit wider than the sleeve on both sides. For the baggy sleeve this gives
                // a band 19 wide from 108 to 115, covering the sagging sleeve edge.
                roundRectPath(cr, s.x - low - 0.5, end - 1, 2 * low + 1, 7, 3);
                ink(cr, a.cuff, 1.6);
            }
            if (a.sleeve == Sleeve::Fluffy) {
                std::vector<Pt> fluff;
                // Builds a zigzag ring: nine points forward along the upper edge, then nine back
                // along the lower one. The second loop has to run backwards, or the outline would
                // cross itself. Alternating heights of 6.5 and 9 above, and 1.5 and 3.5 below,
                // make the tufts.
                for (int i = 0; i <= 8; ++i) {
                    const double x = s.x - low - 1 + (2 * low + 2) * i / 8.0;
                    fluff.push_back({x, end + (i % 2 == 0 ? 6.5 : 9)});
                }
                for (int i = 8; i >= 0; --i) {
                    const double x = s.x - low - 1 + (2 * low + 2) * i / 8.0;
                    fluff.push_back({x, end - (i % 2 == 0 ? 1.5 : 3.5)});
                }
                smoothClosed(cr, fluff, 0.8);
                ink(cr, a.cuff, 1.5);
            }
            break;
        }
        case Sleeve::Puff:
            // The bare arm may start at 160 because the puff drawn over it reaches down to 144 and
            // hides the cut edge.
            armSkin(cr, 160);
            hand(cr, h, a, peace);
            smoothClosed(cr, {{s.x - 8, s.y + 6},
                              {s.x - 12, 158},
                              {s.x - 9, 146},
                              {s.x, 144},
                              {s.x + 9, 146},
                              {s.x + 12, 158},
                              {s.x + 8, s.y + 6}});
            inkGradient(cr, a.cloth.shade(0.15), a.cloth, s.y + 8, 144, 1.9);
            roundRectPath(cr, s.x - 9, 143, 18, 5, 2.5);
            ink(cr, a.cuff, 1.4);
            break;
        case Sleeve::Bare:
            armSkin(cr, s.y - 2);
            // A plain fill without an outline covers the line across the top of the arm, so the
            // skin runs on into the shoulder.
            ellipsePath(cr, s.x, s.y - 2, 6, 5);
            fillKeep(cr, kSkin);
            cairo_new_path(cr);
            hand(cr, h, a, peace);
            break;
        case Sleeve::Glove: {
            armSkin(cr, s.y - 2);
            ellipsePath(cr, s.x, s.y - 2, 6, 5);
            fillKeep(cr, kSkin);
            cairo_new_path(cr);
            // The gloved hand is painted before the tube. The tube reaches down to 110 and
            // overlaps the hand's upper rim at 113, which closes the wrist; skin stays visible
            // above about 147.
            hand(cr, h, a, peace);
            cairo_new_path(cr);
            cairo_move_to(cr, s.x - 6, 146);
            cairo_curve_to(cr, s.x - 6, 135, s.x - 5, 122, s.x - 4.8, 110);
            cairo_line_to(cr, s.x + 4.8, 110);
            cairo_curve_to(cr, s.x + 5, 122, s.x + 6, 135, s.x + 6, 146);
            cairo_curve_to(cr, s.x + 2, 148, s.x - 2, 148, s.x - 6, 146);
            cairo_close_path(cr);
            inkGradient(cr, a.cuff.shade(0.1), a.cuff.shade(-0.05), 146, 110, 1.7);
            break;
        }
        case Sleeve::Kimono: {
            // A wide sleeve hanging from the arm; the hand peeks out in front.
            hand(cr, {s.x - 2, 112}, a, peace);
            cairo_new_path(cr);
            cairo_move_to(cr, s.x - 8, s.y + 2);
            cairo_curve_to(cr, s.x - 12, 150, s.x - 9, 120, s.x - 6, 116);
            cairo_line_to(cr, s.x + 8, 116);
            cairo_curve_to(cr, s.x + 16, 118, s.x + 18, 124, s.x + 17, 132);
            cairo_curve_to(cr, s.x + 14, 150, s.x + 11, 160, s.x + 8, s.y + 2);
            // The centre is raised by 2 along with both sleeve corners, and the radius of 8
            // matches their distance from s.x. These values have to change together.
            cairo_arc(cr, s.x, s.y + 2, 8, 0, M_PI);
            cairo_close_path(cr);
            inkGradient(cr, a.cloth.shade(0.08), a.cloth.shade(-0.06), s.y, 116, 1.9);
            goldfish(cr, {s.x + 6, 128}, 6, false);
            cairo_new_path(cr);
            cairo_move_to(cr, s.x - 7, 117);
            cairo_line_to(cr, s.x + 7, 117);
            stroke(cr, a.cuff, 2.0);
            break;
        }
    }
}

// ---------------------------------------------------------------- legs

enum class Legwear { Skin, TrackPants, Jeans, Tights };
enum class Shoe { Sneaker, Loafer, MaryJane, Geta, Heel, Platform, Boot, FurBoot };

// Describes one leg with its sock and shoe. Heights such as sockTop and bootTop are measured from
// the ground, not from the shoe. Fields left out by a costume keep these defaults, so a bare leg
// in a plain white sneaker is the starting point.
struct LegStyle {
    Legwear wear = Legwear::Skin;
    Rgba cloth = kWhite;
    double sockTop = 0;  // 0: no socks
    Rgba sock = kWhite;
    bool sockRibbon = false;
    bool looseSock = false;
    Shoe shoe = Shoe::Sneaker;
    Rgba shoeColour = kWhite;
    Rgba shoeTrim = kWhite;
    // Read for the platform, boot and fur boot shapes. The shaft has fixed points at 20 and 24, so
    // the top must stay clearly above those.
    double bootTop = 50;
};

// Traces a leg around the front pivot's x with the knee fixed at y = 50. The curve controls at 74,
// 60, 36 and 26 are fixed too, so top belongs above 74 and bottom below 26, or the sides fold back
// on themselves. The path is left current for inking or clipping.
void legShape(cairo_t* cr, double topHalf, double kneeHalf, double ankleHalf, double top, double bottom) {
    const Pt p = kLegFrontPivot;
    cairo_new_path(cr);
    cairo_move_to(cr, p.x - topHalf, top);
    cairo_curve_to(cr, p.x - topHalf, 74, p.x - kneeHalf - 0.5, 60, p.x - kneeHalf, 50);
    cairo_curve_to(cr, p.x - kneeHalf + 0.5, 36, p.x - ankleHalf, 26, p.x - ankleHalf, bottom);
    cairo_line_to(cr, p.x + ankleHalf, bottom);
    cairo_curve_to(cr, p.x + ankleHalf, 26, p.x + kneeHalf + 0.5, 36, p.x + kneeHalf, 50);
    cairo_curve_to(cr, p.x + kneeHalf + 0.5, 60, p.x + topHalf, 74, p.x + topHalf, top);
    cairo_close_path(cr);
}

// Draws footwear around the front pivot's x, with toes towards negative x and the sole close to y
// = 0. It runs after the leg and so hides the flat lower end of the leg or trouser.
void shoe(cairo_t* cr, const LegStyle& l) {
    const double x = kLegFrontPivot.x;
    const Rgba c = l.shoeColour;
    switch (l.shoe) {
        case Shoe::Sneaker:
            smoothClosed(
                cr,
                {{x + 7, 14}, {x - 4, 16}, {x - 13, 12}, {x - 16, 6}, {x - 14, 2}, {x + 8, 2}, {x + 9, 8}},
                0.8);
            ink(cr, c, 1.8);
            // The sole is a separate strip from 1 to 5 laid over the upper, which covers the
            // upper's rounded underside.
            roundRectPath(cr, x - 16, 1, 26, 4, 2);
            ink(cr, l.shoeTrim, 1.4);
            cairo_new_path(cr);
            cairo_move_to(cr, x - 6, 13);
            cairo_line_to(cr, x - 1, 11);
            cairo_move_to(cr, x - 8, 10.5);
            cairo_line_to(cr, x - 3, 8.5);
            stroke(cr, l.shoeTrim, 1.4);
            break;
        case Shoe::Loafer:
        case Shoe::MaryJane:
            smoothClosed(cr,
                         {{x + 6, 12},
                          {x - 4, 13},
                          {x - 13, 9},
                          {x - 15, 4},
                          {x - 12, 1.5},
                          {x + 7, 1.5},
                          {x + 7.5, 6}},
                         0.8);
            inkGradient(cr, c.shade(0.2), c, 13, 2, 1.8);
            // Both shoes share the upper and the sole; they differ in a buckled strap across the
            // instep or a single seam.
            if (l.shoe == Shoe::MaryJane) {
                cairo_new_path(cr);
                cairo_move_to(cr, x - 5, 12.5);
                cairo_line_to(cr, x + 5, 14);
                stroke(cr, c.shade(-0.1), 2.4);
                ellipsePath(cr, x + 3, 13.6, 1.6, 1.6);
                ink(cr, l.shoeTrim, 0.8);
            } else {
                cairo_new_path(cr);
                cairo_move_to(cr, x - 9, 9.5);
                cairo_line_to(cr, x - 1, 11);
                stroke(cr, lineOf(c), 1.6);
            }
            roundRectPath(cr, x - 14, 0.5, 22, 2.6, 1.3);
            ink(cr, c.shade(-0.35), 1.0);
            break;
        case Shoe::Geta:
            // Bare foot on a wooden clog with a red thong.
            smoothClosed(cr, {{x + 5, 14}, {x - 6, 12}, {x - 12, 9}, {x - 11, 7}, {x + 6, 7}}, 0.8);
            ink(cr, kSkin, 1.5);
            // The board from 3.5 to 7.5 covers the sole of the foot at 7. The two teeth below
            // reach up to 4, half a unit into the board, so no gap shows between them.
            roundRectPath(cr, x - 14, 3.5, 23, 4, 1.5);
            ink(cr, Rgba::hex(0xe8c089), 1.4);
            roundRectPath(cr, x - 11, 0.5, 4, 3.5, 1);
            ink(cr, Rgba::hex(0xb98a55), 1.0);
            roundRectPath(cr, x + 2, 0.5, 4, 3.5, 1);
            ink(cr, Rgba::hex(0xb98a55), 1.0);
            cairo_new_path(cr);
            cairo_move_to(cr, x - 8, 8);
            cairo_line_to(cr, x - 3, 12.5);
            cairo_line_to(cr, x + 4, 8);
            stroke(cr, c, 2.2);
            break;
        case Shoe::Heel:
            // The spike is drawn before the shoe so that its upper end disappears beneath the
            // body.
            polygon(cr, {{x + 6, 4}, {x + 7, 0.5}, {x + 4.5, 0.5}, {x + 3.5, 4}});
            ink(cr, c.shade(-0.15), 1.0);
            smoothClosed(
                cr,
                {{x + 6, 13}, {x - 3, 11}, {x - 14, 4}, {x - 15, 1.5}, {x - 8, 1}, {x + 1, 4}, {x + 7, 6}},
                0.7);
            inkGradient(cr, c.shade(0.25), c, 13, 1, 1.6);
            break;
        case Shoe::Platform:
        case Shoe::Boot:
        case Shoe::FurBoot: {
            // Sole thickness lifts the whole foot part of the upper. For the platform the strip
            // runs from 0.5 to 9 and the upper starts at 9; for the other two it ends at 5 and the
            // upper starts there.
            const double sole = l.shoe == Shoe::Platform ? 7 : 3;
            smoothClosed(cr,
                         {{x + 6.5, l.bootTop},
                          {x + 7, 20},
                          {x + 8, sole + 3},
                          {x - 14, sole + 2},
                          {x - 15, sole + 7},
                          {x - 8, sole + 12},
                          {x - 6.5, 24},
                          {x - 6.5, l.bootTop}},
                         0.5);
            inkGradient(cr, c.shade(0.15), c.shade(-0.05), l.bootTop, 2, 1.8);
            roundRectPath(cr, x - 16, 0.5, 26, sole + 1.5, 2.5);
            ink(cr, l.shoeTrim, 1.4);
            if (l.shoe == Shoe::FurBoot) {
                std::vector<Pt> fur;
                for (int i = 0; i <= 6; ++i) {
                    // The fur ring is built like the one on the fluffy sleeve: forward above the
                    // boot top, back below it. It spans 9 to each side while the shaft is 6.5 wide
                    // on each side, so it overhangs by 2.5.
                    fur.push_back({x - 9 + 18 * i / 6.0, l.bootTop + (i % 2 == 0 ? 4 : 6)});
                }
                for (int i = 6; i >= 0; --i) {
                    fur.push_back({x - 9 + 18 * i / 6.0, l.bootTop - (i % 2 == 0 ? 4 : 5.5)});
                }
                smoothClosed(cr, fur, 0.8);
                ink(cr, Rgba::hex(0xfff7ea), 1.4);
            } else if (l.shoe == Shoe::Platform) {
                roundRectPath(cr, x - 8, l.bootTop - 2, 16, 5, 2);
                ink(cr, l.shoeTrim, 1.2);
            } else {
                // Laces up the front of a stage boot.
                for (int i = 0; i < 4; ++i) {
                    // The four laces start at 22, 29, 36 and 43 and rise by 3, so the last ends at
                    // 46. A laced boot needs a bootTop above that; costume 11 uses 52.
                    const double y = 22 + i * 7;
                    cairo_new_path(cr);
                    cairo_move_to(cr, x - 5, y);
                    cairo_line_to(cr, x + 1, y + 3);
                    stroke(cr, l.shoeTrim, 1.3);
                }
            }
            break;
        }
    }
}

// Works from the inside out: leg or trouser, then sock, then shoe. Each layer hides the raw edge
// of the one beneath, so shoe must stay the last call.
void drawLegStyled(cairo_t* cr, const LegStyle& l) {
    const Pt p = kLegFrontPivot;
    const bool boots = l.shoe == Shoe::Platform || l.shoe == Shoe::Boot || l.shoe == Shoe::FurBoot;
    switch (l.wear) {
        case Legwear::Skin:
        case Legwear::Tights:
            legShape(cr, 8.5, 6.5, 4.8, p.y + 4, 10);
            if (l.wear == Legwear::Tights) {
                inkGradient(cr, l.cloth.shade(0.12), l.cloth, 104, 10, 1.8);
            } else {
                inkGradient(cr, kSkin, kSkin.shade(-0.03), 104, 10, 1.8);
                // The knee.
                cairo_new_path(cr);
                cairo_move_to(cr, p.x - 3, 50);
                cairo_curve_to(cr, p.x - 1, 48, p.x + 1, 48, p.x + 3, 50);
                stroke(cr, kSkinLine.withAlpha(0.45), 1.1);
            }
            // Boots cover the shin, so the sock is skipped for them whatever sockTop says. Socks
            // also belong to the bare and tights branch; trousers never reach this test.
            if (l.sockTop > 0 && !boots) {
                cairo_save(cr);
                legShape(cr, 8.5, 6.5, 4.8, p.y + 4, 10);
                // Clipping to the leg lets a plain rectangle from the ground to sockTop act as the
                // sock. cairo_clip uses up the path, and the surrounding save and restore lift the
                // clip again before the outline is drawn.
                cairo_clip(cr);
                cairo_new_path(cr);
                cairo_rectangle(cr, p.x - 20, 0, 40, l.sockTop);
                fillKeep(cr, l.sock);
                cairo_new_path(cr);
                cairo_restore(cr);
                // The sock fill painted over the inner half of the leg's outline, so the shape is
                // traced once more and stroked in the sock's line colour.
                legShape(cr, 8.5, 6.5, 4.8, p.y + 4, 10);
                stroke(cr, lineOf(l.sock), 1.6);
                cairo_new_path(cr);
                cairo_move_to(cr, p.x - 7, l.sockTop);
                cairo_line_to(cr, p.x + 7, l.sockTop);
                stroke(cr, lineOf(l.sock), 1.4);
                if (l.looseSock) {
                    smoothClosed(cr,
                                 {{p.x - 8, l.sockTop + 1},
                                  {p.x - 10, l.sockTop - 10},
                                  {p.x - 8, l.sockTop - 20},
                                  {p.x - 9, l.sockTop - 28},
                                  {p.x + 9, l.sockTop - 28},
                                  {p.x + 8, l.sockTop - 18},
                                  {p.x + 10, l.sockTop - 9},
                                  {p.x + 8, l.sockTop + 1}},
                                 0.8);
                    ink(cr, l.sock, 1.5);
                    for (int i = 0; i < 3; ++i) {
                        cairo_new_path(cr);
                        cairo_move_to(cr, p.x - 8, l.sockTop - 7 - i * 7);
                        cairo_curve_to(cr, p.x - 3, l.sockTop - 5 - i * 7, p.x + 3, l.sockTop - 9 - i * 7,
                                       p.x + 8, l.sockTop - 7 - i * 7);
                        stroke(cr, lineOf(l.sock).withAlpha(0.5), 1.1);
                    }
                }
                if (l.sockRibbon) {
                    // Placed 4 towards the front and just below the sock's edge, so the bow sits
                    // on the sock and not on the skin.
                    bowAt(cr, {p.x - 4, l.sockTop - 3}, 4.5, Rgba::hex(0xff8fb1));
                }
            }
            break;
        case Legwear::TrackPants: {
            legShape(cr, 11, 10, 9.5, p.y + 6, 14);
            inkGradient(cr, l.cloth.shade(0.05), l.cloth.shade(-0.08), 106, 14, 1.9);
            // Side stripe and the gathered cuff.
            cairo_new_path(cr);
            cairo_move_to(cr, p.x + 7.5, 104);
            cairo_curve_to(cr, p.x + 8, 70, p.x + 7, 40, p.x + 6.5, 20);
            stroke(cr, kWhite.withAlpha(0.9), 1.8);
            // The trouser ends at 14 with a half width of 9.5, and this cuff covers 10 to 17 with
            // a half width of 8. Being narrower, it makes the cloth look gathered.
            roundRectPath(cr, p.x - 8, 10, 16, 7, 3);
            ink(cr, l.cloth.shade(-0.12), 1.5);
            for (int i = 0; i < 3; ++i) {
                cairo_new_path(cr);
                cairo_move_to(cr, p.x - 4 + i * 4, 11);
                cairo_line_to(cr, p.x - 4 + i * 4, 16);
                stroke(cr, lineOf(l.cloth).withAlpha(0.5), 1.0);
            }
            // Slack wrinkles.
            cairo_new_path(cr);
            cairo_move_to(cr, p.x - 6, 44);
            cairo_curve_to(cr, p.x - 2, 46, p.x + 2, 42, p.x + 5, 44);
            cairo_move_to(cr, p.x - 5, 28);
            cairo_curve_to(cr, p.x - 1, 30, p.x + 2, 27, p.x + 5, 29);
            stroke(cr, lineOf(l.cloth).withAlpha(0.4), 1.1);
            break;
        }
        case Legwear::Jeans:
            legShape(cr, 9.5, 7.8, 7, p.y + 6, 12);
            inkGradient(cr, l.cloth.shade(0.1), l.cloth.shade(-0.05), 106, 12, 1.9);
            cairo_new_path(cr);
            cairo_move_to(cr, p.x + 4, 104);
            cairo_curve_to(cr, p.x + 4, 70, p.x + 3.5, 40, p.x + 3.5, 20);
            stroke(cr, Rgba::hex(0xffd27a).withAlpha(0.7), 1.0);
            // The turn-up from 11 to 19 hides the trouser's flat end at 12; its lighter shade
            // suggests the inside of the denim.
            roundRectPath(cr, p.x - 8, 11, 16, 8, 2.5);
            ink(cr, l.cloth.shade(0.3), 1.5);
            break;
    }
    shoe(cr, l);
}

// ---------------------------------------------------------------- skirts

void pantsHips(cairo_t* cr, const Rgba& cloth, double crotchY) {
    cairo_new_path(cr);
    cairo_move_to(cr, -21, 120);
    cairo_curve_to(cr, -24, 112, -24, 100, -23, crotchY - 6);
    cairo_line_to(cr, -2, crotchY - 6);
    cairo_line_to(cr, 0, crotchY);
    cairo_line_to(cr, 2, crotchY - 6);
    cairo_line_to(cr, 23, crotchY - 6);
    cairo_curve_to(cr, 24, 100, 24, 112, 21, 120);
    cairo_close_path(cr);
    inkGradient(cr, cloth.shade(0.05), cloth.shade(-0.08), 120, crotchY - 6, 1.9);
}

// Traces a skirt from the front of the waist down, along a wavy hem and up again. The path stays
// current, so the caller can ink it or, as the checked skirt does, clip to it.
void skirtOutline(cairo_t* cr, double waistY, double waistHalf, double hemY, double hemHalf, int waves) {
    cairo_new_path(cr);
    cairo_move_to(cr, -waistHalf, waistY);
    cairo_curve_to(cr, -waistHalf - 6, waistY - 18, -hemHalf + 4, hemY + 14, -hemHalf, hemY);
    // Divides the hem width evenly. A half width of 36 with 8 waves gives steps of 9, and each
    // wave dips from hemY to 3 below it. At least one wave is needed, since these curves are what
    // carries the path across the hem.
    const double step = 2 * hemHalf / waves;
    for (int i = 0; i < waves; ++i) {
        const double a = -hemHalf + step * i;
        cairo_curve_to(cr, a + step * 0.25, hemY - 4, a + step * 0.75, hemY - 4, a + step, hemY);
    }
    cairo_curve_to(cr, hemHalf - 4, hemY + 14, waistHalf + 6, waistY - 18, waistHalf, waistY);
    cairo_close_path(cr);
}

void flaredSkirt(cairo_t* cr, double waistY, double waistHalf, double hemY, double hemHalf, const Rgba& top,
                 const Rgba& bottom, int waves) {
    skirtOutline(cr, waistY, waistHalf, hemY, hemHalf, waves);
    inkGradient(cr, top, bottom, waistY, hemY, 2.0);
}

void pleats(cairo_t* cr, double waistY, double waistHalf, double hemY, double hemHalf, const Rgba& line,
            int n) {
    // Starts at 1 and stops before n, leaving out the two side edges, so n = 8 draws 7 lines. For
    // the checked skirt the first runs from x = -15 at the waist to -27 at the hem. That is also
    // where the first two waves meet, because pleats and waves both use 8.
    for (int i = 1; i < n; ++i) {
        const double t = static_cast<double>(i) / n;
        cairo_new_path(cr);
        cairo_move_to(cr, -waistHalf + 2 * waistHalf * t, waistY - 3);
        cairo_line_to(cr, -hemHalf + 2 * hemHalf * t, hemY + 1);
        stroke(cr, line, 1.2);
    }
}

// Draws a floor-length bell from a fixed waist 19 wide on each side to the given hem half width.
// The hem corners lie at 8 and the middle sags to 3.5.
void ballGown(cairo_t* cr, double hemHalf, const Rgba& top, const Rgba& bottom, const Rgba& trim) {
    cairo_new_path(cr);
    cairo_move_to(cr, -19, 118);
    cairo_curve_to(cr, -34, 96, -hemHalf + 6, 50, -hemHalf, 8);
    cairo_curve_to(cr, -hemHalf * 0.5, 2, hemHalf * 0.5, 2, hemHalf, 8);
    cairo_curve_to(cr, hemHalf - 6, 50, 34, 96, 19, 118);
    cairo_close_path(cr);
    inkGradient(cr, top, bottom, 118, 4, 2.0);
    // Soft folds.
    for (const double x : {-0.55, -0.2, 0.2, 0.55}) {
        cairo_new_path(cr);
        cairo_move_to(cr, x * 30, 112);
        cairo_curve_to(cr, x * 40, 80, x * hemHalf * 0.9, 40, x * hemHalf, 8);
        stroke(cr, lineOf(bottom).withAlpha(0.35), 1.3);
    }
    cairo_new_path(cr);
    // The trim repeats the curve of the hem 4 units higher and one unit in from each corner. If
    // the hem curve changes, this one has to follow.
    cairo_move_to(cr, -hemHalf + 1, 12);
    cairo_curve_to(cr, -hemHalf * 0.5, 6, hemHalf * 0.5, 6, hemHalf - 1, 12);
    stroke(cr, trim, 3.0);
}

// ---------------------------------------------------------------- tops

void trackJacket(cairo_t* cr) {
    const Rgba c = Rgba::hex(0x8e9c86);
    neck(cr);
    torsoPath(cr, {.shoulder = 28, .chest = 27, .waist = 26, .hem = 28, .hemY = 92, .neckY = 187});
    inkGradient(cr, c.shade(0.06), c.shade(-0.06), 186, 92, 2.0);
    fabricShade(cr, c);
    // Hem band, zip and the high collar.
    roundRectPath(cr, -28, 90, 56, 8, 3);
    ink(cr, c.shade(-0.08), 1.6);
    cairo_new_path(cr);
    cairo_move_to(cr, -3, 186);
    cairo_line_to(cr, -3, 92);
    stroke(cr, Rgba::hex(0x5a6656), 1.6);
    roundRectPath(cr, -5, 160, 4, 6, 1);
    ink(cr, Rgba::hex(0xc8cfc4), 1.0);
    // The collar reaches from 174 up to 192, past the neckline at 187, and is drawn last so that
    // it wraps over the front of the neck.
    polygon(cr, {{-11, 178}, {-12, 192}, {10, 192}, {9, 178}, {-1, 174}});
    ink(cr, c.shade(0.08), 1.8);
    // Wrinkles of a size too big.
    cairo_new_path(cr);
    cairo_move_to(cr, -22, 130);
    cairo_curve_to(cr, -16, 126, -12, 128, -8, 124);
    cairo_move_to(cr, 20, 136);
    cairo_curve_to(cr, 14, 132, 10, 134, 6, 130);
    cairo_move_to(cr, -20, 108);
    cairo_curve_to(cr, -14, 104, -10, 106, -6, 102);
    stroke(cr, lineOf(c).withAlpha(0.45), 1.2);
}

void blazerTop(cairo_t* cr) {
    const Rgba navy = Rgba::hex(0x3a4a7e);
    neck(cr);
    // The white shirt underneath, collar points at the neck.
    torsoPath(cr, {.hem = 22, .hemY = 106});
    ink(cr, kWhite, 2.0);
    // Multiplying every x by side draws the left and right pieces from one set of points.
    for (const double side : {-1.0, 1.0}) {
        polygon(cr, {{side * 1, 178}, {side * 10, 186}, {side * 12, 176}, {side * 2, 170}});
        ink(cr, kWhite, 1.4);
    }
    // The ironed blazer: two fronts meeting below the chest.
    for (const double side : {-1.0, 1.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, side * 9, 184);
        cairo_curve_to(cr, side * 16, 180, side * 22, 178, side * 25, 174);
        cairo_curve_to(cr, side * 28, 168, side * 26, 158, side * 24, 150);
        cairo_curve_to(cr, side * 22, 136, side * 20.5, 126, side * 21, 118);
        cairo_curve_to(cr, side * 21.5, 112, side * 23, 106, side * 23, 100);
        // The fronts stop half a unit short of the middle on both sides, leaving a thin line
        // between them up to 136. From there the edge opens out to (6, 150) and then the neck, and
        // the shirt shows in the V.
        cairo_line_to(cr, side * 0.5, 101);
        cairo_line_to(cr, side * 0.5, 136);
        cairo_line_to(cr, side * 6, 150);
        cairo_close_path(cr);
        inkGradient(cr, navy.shade(0.12), navy, 184, 100, 1.9);
        // Lapel.
        cairo_new_path(cr);
        cairo_move_to(cr, side * 9, 184);
        cairo_line_to(cr, side * 13, 160);
        cairo_line_to(cr, side * 6, 150);
        stroke(cr, lineOf(navy).withAlpha(0.8), 1.3);
    }
    fabricShade(cr, navy);
    button(cr, {-3, 126}, 2.3, kGold);
    button(cr, {-3, 113}, 2.3, kGold);
    // School crest on the pocket.
    smoothClosed(cr, {{14, 160}, {9, 156}, {10, 150}, {14, 147}, {18, 150}, {19, 156}});
    ink(cr, kGold, 1.1);
    cairo_new_path(cr);
    cairo_move_to(cr, 8, 144);
    cairo_line_to(cr, 20, 144);
    stroke(cr, lineOf(navy), 1.2);
    // Last on purpose: the bow covers the inner collar points and the top of the V.
    bowAt(cr, {0, 174}, 9, Rgba::hex(0xe0485a));
}

void hoodie(cairo_t* cr) {
    const Rgba pink = Rgba::hex(0xf7a8c4);
    // The hood lies behind her neck.
    smoothClosed(cr, {{-22, 180}, {-18, 194}, {0, 198}, {18, 194}, {22, 180}, {0, 174}});
    ink(cr, pink.shade(-0.12), 1.8);
    neck(cr);
    torsoPath(cr, {.shoulder = 27, .chest = 26, .waist = 25, .hem = 26, .hemY = 96, .neckY = 184});
    inkGradient(cr, pink.shade(0.12), pink, 186, 96, 2.0);
    fabricShade(cr, pink);
    roundRectPath(cr, -26, 93, 52, 8, 3);
    ink(cr, pink.shade(-0.1), 1.6);
    // Kangaroo pocket.
    cairo_new_path(cr);
    // The pocket is left open at the bottom. Its ends at y = 100 meet the hem band, which reaches
    // 101.
    cairo_move_to(cr, -16, 100);
    cairo_line_to(cr, -12, 122);
    cairo_line_to(cr, 10, 122);
    cairo_line_to(cr, 14, 100);
    stroke(cr, lineOf(pink).withAlpha(0.7), 1.5);
    // Neckline and drawstrings.
    cairo_new_path(cr);
    cairo_move_to(cr, -9, 184);
    cairo_curve_to(cr, -5, 178, 3, 178, 7, 184);
    stroke(cr, lineOf(pink), 1.5);
    for (const double x : {-6.0, 4.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, x, 180);
        cairo_curve_to(cr, x - 1, 168, x + 1, 160, x, 152);
        stroke(cr, kWhite, 1.8);
        ellipsePath(cr, x, 151, 1.8, 2.2);
        ink(cr, kWhite, 1.0);
    }
    // A little heart print.
    heartPath(cr, 14, 160, 9);
    ink(cr, Rgba::hex(0xfff7f0), 1.2);
}

void floralBodice(cairo_t* cr) {
    const Rgba pink = Rgba::hex(0xffc7d6);
    neck(cr);
    torsoPath(cr, {.hem = 20, .hemY = 110});
    inkGradient(cr, pink.shade(0.2), pink, 186, 110, 2.0);
    flowerDots(cr, {{-14, 160}, {8, 150}, {-6, 132}, {14, 124}, {-16, 118}}, kWhite.withAlpha(0.95), 5);
    fabricShade(cr, pink);
    // A round white collar.
    smoothClosed(cr, {{-1, 178}, {-10, 184}, {-19, 177}, {-13, 168}, {-2, 172}});
    ink(cr, kWhite, 1.5);
    smoothClosed(cr, {{-1, 178}, {8, 184}, {17, 177}, {11, 168}, {0, 172}});
    ink(cr, kWhite, 1.5);
    // Waist ribbon.
    roundRectPath(cr, -21, 110, 42, 8, 3);
    ink(cr, Rgba::hex(0xffe08a), 1.5);
    bowAt(cr, {-12, 114}, 7, Rgba::hex(0xffe08a));
    // An open cardigan over it.
    const Rgba knit = Rgba::hex(0xfff1c4);
    for (const double side : {-1.0, 1.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, side * 11, 183);
        cairo_curve_to(cr, side * 17, 180, side * 22, 178, side * 25, 174);
        cairo_curve_to(cr, side * 28, 168, side * 26, 158, side * 24, 150);
        cairo_curve_to(cr, side * 22, 136, side * 20.5, 126, side * 21, 116);
        cairo_line_to(cr, side * 21.5, 104);
        cairo_line_to(cr, side * 13, 104);
        cairo_curve_to(cr, side * 13, 130, side * 14, 160, side * 11, 183);
        cairo_close_path(cr);
        inkGradient(cr, knit.shade(0.3), knit, 184, 104, 1.8);
        // A rectangle is placed by its left edge, so multiplying by side would not mirror it. The
        // front piece starts at -21.5 and the back one at 13; with a width of 8.5 they cover -21.5
        // to -13 and 13 to 21.5.
        roundRectPath(cr, side > 0 ? 13 : -21.5, 101, 8.5, 5, 2);
        ink(cr, knit.shade(-0.06), 1.2);
    }
    for (int i = 0; i < 3; ++i) {
        // Gives heights of 160, 144 and 128. The 16.0 keeps the value a double; computing it from
        // the int i alone would be a narrowing conversion, which braces do not allow.
        button(cr, {-15, 160 - i * 16.0}, 1.8, Rgba::hex(0xffb3c6));
    }
}

void sportyTop(cairo_t* cr) {
    const Rgba mint = Rgba::hex(0x6fd3bd);
    neck(cr);
    torsoPath(cr, {.shoulder = 26, .chest = 24, .waist = 22, .hem = 23, .hemY = 104});
    inkGradient(cr, kWhite, Rgba::hex(0xeefaf6), 186, 104, 2.0);
    fabricShade(cr, Rgba::hex(0xb7e6da));
    // Raglan panels and side stripes.
    cairo_save(cr);
    // The same shape values are written three times in this function, for the fill, the clip and
    // the final outline. They must stay identical, or the panels will not line up with the shirt.
    torsoPath(cr, {.shoulder = 26, .chest = 24, .waist = 22, .hem = 23, .hemY = 104});
    cairo_clip(cr);
    polygon(cr, {{-30, 170}, {-12, 188}, {-30, 188}});
    fillKeep(cr, mint);
    cairo_new_path(cr);
    polygon(cr, {{30, 170}, {12, 188}, {30, 188}});
    fillKeep(cr, mint);
    cairo_new_path(cr);
    // The stripes span 21 to 26 on both sides and rely on the clip to trim them. At the chest, 24
    // wide, about 3 units stay visible; at the waist, 22 wide, only about 1.
    cairo_rectangle(cr, -26, 100, 5, 60);
    cairo_rectangle(cr, 21, 100, 5, 60);
    setRgba(cr, Rgba::hex(0x34467a));
    cairo_fill(cr);
    cairo_restore(cr);
    // The panels covered the inner half of the outline, and restoring the context does not bring a
    // path back. The body is therefore traced again and stroked without a clip.
    torsoPath(cr, {.shoulder = 26, .chest = 24, .waist = 22, .hem = 23, .hemY = 104});
    stroke(cr, lineOf(Rgba::hex(0xb7e6da)), 2.0);
    // Half zip with a collar.
    polygon(cr, {{-10, 182}, {-10, 190}, {8, 190}, {8, 182}, {-1, 178}});
    ink(cr, mint, 1.6);
    cairo_new_path(cr);
    cairo_move_to(cr, -1, 178);
    cairo_line_to(cr, -1, 156);
    stroke(cr, Rgba::hex(0x4d9d8b), 1.5);
    // A big star on the chest.
    starPath(cr, 10, 140, 8, 3.6);
    ink(cr, Rgba::hex(0xffd45e), 1.3);
}

constexpr Rgba kIndigo = Rgba::hex(0x3d4e8e);
constexpr Rgba kIndigoDeep = Rgba::hex(0x2c3a70);
constexpr Rgba kRipple = Rgba::hex(0x9fc0f0);

void yukataTop(cairo_t* cr) {
    neck(cr);
    // The bow of the obi peeks out behind her.
    for (const double dy : {8.0, -8.0}) {
        // Both loops of the bow share their first point at y = 128, and dy flips the rest above or
        // below it: the widest point is 12.8 away.
        smoothClosed(cr, {{26, 128}, {36, 128 + dy * 1.6}, {46, 128 + dy * 1.2}, {44, 128 + dy * 0.2}});
        ink(cr, Rgba::hex(0xff8fb1), 1.6);
    }
    torsoPath(cr, {.hem = 22, .hemY = 112});
    inkGradient(cr, kIndigo.shade(0.08), kIndigoDeep, 186, 112, 2.0);
    goldfish(cr, {-12, 160}, 6, true);
    goldfish(cr, {12, 150}, 5, false);
    cairo_new_path(cr);
    cairo_arc(cr, 4, 166, 5, M_PI, 2 * M_PI);
    // Without a new sub-path, cairo would join the end of the first ripple to the start of the
    // second with a straight line. From pi to twice pi the arcs trace the lower half, since y
    // grows upward.
    cairo_new_sub_path(cr);
    cairo_arc(cr, -12, 146, 4, M_PI, 2 * M_PI);
    stroke(cr, kRipple, 1.2);
    fabricShade(cr, kIndigo);
    // Crossed collar, left over right, white under-collar showing.
    cairo_new_path(cr);
    cairo_move_to(cr, -9, 186);
    cairo_line_to(cr, 12, 138);
    stroke(cr, kWhite, 3.6);
    cairo_new_path(cr);
    cairo_move_to(cr, 9, 186);
    // This edge stops at (2, 166), close to where the longer one passes, at about x = 0 for that
    // height. It therefore seems to slip under it; the longer edge runs on to 138, the top of the
    // obi.
    cairo_line_to(cr, 2, 166);
    stroke(cr, kWhite, 3.2);
    // The obi and its cord.
    roundRectPath(cr, -22, 116, 44, 22, 3);
    inkGradient(cr, Rgba::hex(0xff6a5e), Rgba::hex(0xe0403c), 138, 116, 1.8);
    cairo_new_path(cr);
    cairo_move_to(cr, -22, 127);
    cairo_line_to(cr, 22, 127);
    stroke(cr, Rgba::hex(0xffd45e), 2.4);
    ellipsePath(cr, -6, 127, 3.5, 3);
    ink(cr, Rgba::hex(0xffd45e), 1.0);
}

void lolitaBodice(cairo_t* cr) {
    const Rgba pink = Rgba::hex(0xffc6dc);
    const Rgba mint = Rgba::hex(0xbdeee0);
    neck(cr);
    torsoPath(cr, {.hem = 20, .hemY = 110});
    inkGradient(cr, pink.shade(0.25), pink, 186, 110, 2.0);
    fabricShade(cr, pink);
    // A white frilled front panel with lacing.
    polygon(cr, {{-10, 176}, {8, 176}, {6, 112}, {-8, 112}});
    ink(cr, kWhite, 1.4);
    for (int i = 0; i < 5; ++i) {
        // Five crosses at 166, 155, 144, 133 and 122, each 5 high. The lowest ends at 117, inside
        // the panel, which stops at 112.
        const double y = 166 - i * 11;
        cairo_new_path(cr);
        cairo_move_to(cr, -6, y);
        cairo_line_to(cr, 4, y - 5);
        cairo_move_to(cr, 4, y);
        cairo_line_to(cr, -6, y - 5);
        stroke(cr, Rgba::hex(0xd7a6ff), 1.4);
    }
    frillRow(cr, -12, 10, 180, 3, kWhite);
    bowAt(cr, {-1, 176}, 10, Rgba::hex(0xd7c4ff));
    roundRectPath(cr, -21, 110, 42, 7, 3);
    ink(cr, mint, 1.4);
}

void gyaruTop(cairo_t* cr) {
    const Rgba top = kWhite;
    const Rgba pink = Rgba::hex(0xff5fa2);
    neck(cr);
    // The shoulders are 25 wide and the band over them 27, so the top overhangs the arms slightly
    // and hides the lower edge of the skin.
    bareShoulders(cr, 25);
    // Off-shoulder top: a band across the arms and a short hem.
    cairo_new_path(cr);
    cairo_move_to(cr, -27, 160);
    cairo_curve_to(cr, -10, 164, 10, 164, 27, 160);
    cairo_curve_to(cr, 25, 140, 22, 132, 21, 122);
    cairo_curve_to(cr, 8, 119, -8, 119, -21, 122);
    cairo_curve_to(cr, -22, 132, -25, 140, -27, 160);
    cairo_close_path(cr);
    inkGradient(cr, top, Rgba::hex(0xfff0f6), 164, 120, 2.0);
    fabricShade(cr, Rgba::hex(0xffd6e2));
    frillRow(cr, -28, 28, 159, 3.2, Rgba::hex(0xffe0ee));
    // A bare midriff, then the skirt's waist.
    polygon(cr, {{-20, 122}, {20, 122}, {20, 114}, {-20, 114}});
    ink(cr, kSkin, 1.6);
    // Heart necklace and a word print.
    cairo_new_path(cr);
    cairo_move_to(cr, -9, 182);
    cairo_curve_to(cr, -7, 170, 5, 170, 7, 182);
    stroke(cr, kGold, 1.2);
    heartPath(cr, -1, 170, 7);
    ink(cr, pink, 1.2);
    for (int i = 0; i < 3; ++i) {
        // The middle star sits 5 lower than its neighbours, at 137 against 142, and takes the
        // yellow colour.
        starPath(cr, -10 + i * 10, 142 - (i % 2) * 5, 4, 1.8);
        ink(cr, i == 1 ? Rgba::hex(0xffd45e) : pink, 0.9);
    }
}

void winterCoat(cairo_t* cr) {
    const Rgba coat = Rgba::hex(0xf4e6cf);
    const Rgba scarf = Rgba::hex(0xff8fb1);
    neck(cr);
    torsoPath(cr, {.shoulder = 28, .chest = 27, .waist = 26, .hem = 34, .hemY = 66, .neckY = 184});
    inkGradient(cr, coat.shade(0.25), coat, 186, 66, 2.0);
    fabricShade(cr, coat);
    // Fur edge down the front and along the hem.
    auto fur = [&](double x0, double y0, double x1, double y1, double r) {
        // Spaces the tufts at no more than 1.2r, less than their width, so they overlap. The front
        // edge is 80 long with r = 3.6: 80 / 4.32 gives 18, plus 1 makes 19 steps and 20 tufts.
        // The added 1 also keeps n above zero for very short runs.
        const int n = static_cast<int>(std::hypot(x1 - x0, y1 - y0) / (r * 1.2)) + 1;
        for (int i = 0; i <= n; ++i) {
            const double t = static_cast<double>(i) / n;
            ellipsePath(cr, x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, r, r * 0.9);
            fillKeep(cr, Rgba::hex(0xfffaf2));
            // fillKeep leaves the ellipse in place for this outline. Outlining each tuft before
            // the next is filled lets the next one cover part of the line, which gives the
            // scalloped edge.
            stroke(cr, Rgba::hex(0xd9c6a8), 1.1);
        }
    };
    fur(-1, 150, -1, 70, 3.6);
    fur(-33, 68, 33, 68, 4);
    // Toggles.
    for (int i = 0; i < 3; ++i) {
        roundRectPath(cr, 2, 136 - i * 18, 9, 3.5, 1.7);
        ink(cr, Rgba::hex(0x9a6a48), 1.0);
    }
    // The fluffy muffler and its hanging end.
    smoothClosed(cr, {{-20, 170}, {-22, 186}, {0, 194}, {20, 186}, {18, 170}, {0, 166}});
    inkGradient(cr, scarf.shade(0.2), scarf, 194, 166, 1.8);
    roundRectPath(cr, -18, 128, 13, 42, 5);
    inkGradient(cr, scarf.shade(0.1), scarf.shade(-0.05), 170, 128, 1.8);
    for (int i = 0; i < 4; ++i) {
        cairo_new_path(cr);
        cairo_move_to(cr, -16 + i * 3, 129);
        cairo_line_to(cr, -16 + i * 3, 123);
        stroke(cr, scarf.shade(-0.1), 2.2);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, -14, 182);
    cairo_curve_to(cr, -6, 176, 6, 176, 14, 182);
    stroke(cr, lineOf(scarf).withAlpha(0.5), 1.2);
}

void nightDressBodice(cairo_t* cr) {
    const Rgba navy = Rgba::hex(0x2c3a7c);
    neck(cr);
    bareShoulders(cr, 24);
    // Sweetheart neckline, thin straps.
    cairo_new_path(cr);
    cairo_move_to(cr, -22, 158);
    cairo_curve_to(cr, -16, 164, -6, 162, -1, 154);
    cairo_curve_to(cr, 4, 162, 14, 164, 20, 158);
    cairo_curve_to(cr, 20, 140, 18, 126, 18, 112);
    cairo_line_to(cr, -19, 112);
    cairo_curve_to(cr, -20, 126, -22, 140, -22, 158);
    cairo_close_path(cr);
    inkGradient(cr, Rgba::hex(0x4b5fb8), navy, 162, 112, 1.9);
    sparkleDots(cr, {{-12, 146}, {6, 138}, {-4, 124}, {12, 152}, {-16, 128}}, Rgba::hex(0xfff1a8));
    for (const double x : {-17.0, 15.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, x, 159);
        // The straps lean outwards by 3: the front one goes from -17 to -20, the back one from 15
        // to 18.
        cairo_line_to(cr, x + (x < 0 ? -3 : 3), 176);
        stroke(cr, navy, 1.8);
    }
    // Pearl necklace.
    for (int i = 0; i <= 8; ++i) {
        const double t = i / 8.0;
        const double x = -11 + 22 * t;
        // Half a sine wave hangs the string: the end pearls are at 176 and the middle one at 167.
        // They are 2.75 apart sideways and 4.2 wide, so they touch and overlap.
        const double y = 176 - std::sin(t * M_PI) * 9;
        ellipsePath(cr, x - 0.5, y, 2.1, 2.1);
        ink(cr, Rgba::hex(0xfdf6ee), 0.8);
    }
    // A silver sash.
    roundRectPath(cr, -20, 110, 40, 7, 3);
    ink(cr, Rgba::hex(0xdfe4f2), 1.4);
    starPath(cr, -8, 113.5, 5, 2.2);
    ink(cr, Rgba::hex(0xfff1a8), 1.0);
}

void princessBodice(cairo_t* cr) {
    const Rgba pink = Rgba::hex(0xff9dc0);
    neck(cr);
    bareShoulders(cr, 24);
    cairo_new_path(cr);
    cairo_move_to(cr, -22, 160);
    cairo_curve_to(cr, -14, 166, -6, 164, -1, 156);
    cairo_curve_to(cr, 4, 164, 14, 166, 20, 160);
    cairo_curve_to(cr, 20, 140, 16, 126, 14, 110);
    cairo_line_to(cr, -1, 104);
    cairo_line_to(cr, -16, 110);
    cairo_curve_to(cr, -18, 126, -22, 140, -22, 160);
    cairo_close_path(cr);
    inkGradient(cr, pink.shade(0.3), pink, 166, 106, 1.9);
    cairo_new_path(cr);
    // The gold edge repeats the neckline of the filled bodice point for point, and the lower trim
    // repeats its pointed waist. A change to the bodice has to be made in both places.
    cairo_move_to(cr, -22, 160);
    cairo_curve_to(cr, -14, 166, -6, 164, -1, 156);
    cairo_curve_to(cr, 4, 164, 14, 166, 20, 160);
    stroke(cr, kGold, 2.4);
    cairo_new_path(cr);
    cairo_move_to(cr, -16, 110);
    cairo_line_to(cr, -1, 104);
    cairo_line_to(cr, 14, 110);
    stroke(cr, kGold, 2.4);
    // A jewel and a pearl choker.
    smoothClosed(cr, {{-1, 160}, {-5, 155}, {-1, 149}, {3, 155}});
    ink(cr, Rgba::hex(0x8fd3ff), 1.2);
    cairo_new_path(cr);
    cairo_move_to(cr, -7, 182);
    cairo_curve_to(cr, -3, 179, 3, 179, 7, 182);
    stroke(cr, Rgba::hex(0xfdf6ee), 2.6);
    smoothClosed(cr, {{0, 180}, {-3, 176}, {0, 171}, {3, 176}});
    ink(cr, Rgba::hex(0xff6fae), 1.0);
}

void idolTop(cairo_t* cr) {
    const Rgba pink = Rgba::hex(0xff7fb5);
    neck(cr);
    torsoPath(cr, {.hem = 20, .hemY = 110});
    inkGradient(cr, kWhite, Rgba::hex(0xfff0f6), 186, 110, 2.0);
    fabricShade(cr, Rgba::hex(0xffd6e2));
    // Pink jacket fronts with gold buttons.
    for (const double s : {-1.0, 1.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, s * 9, 184);
        cairo_line_to(cr, s * 24, 174);
        cairo_curve_to(cr, s * 24, 150, s * 20, 130, s * 20, 112);
        cairo_line_to(cr, s * 7, 112);
        cairo_curve_to(cr, s * 9, 140, s * 6, 160, s * 9, 184);
        cairo_close_path(cr);
        inkGradient(cr, pink.shade(0.2), pink, 184, 112, 1.7);
    }
    for (int i = 0; i < 3; ++i) {
        // The buttons are placed around x = -1, like the bow, at heights 150, 137 and 124. Writing
        // 150.0 keeps the braces free of a narrowing conversion from int.
        button(cr, {-11, 150.0 - i * 13}, 2.2, kGold);
        button(cr, {9, 150.0 - i * 13}, 2.2, kGold);
    }
    bowAt(cr, {-1, 174}, 12, Rgba::hex(0xff4f8e));
    starPath(cr, -1, 174, 3.5, 1.6);
    ink(cr, kGold, 0.8);
    roundRectPath(cr, -21, 110, 42, 6, 3);
    ink(cr, kGold, 1.3);
}

void actressBodice(cairo_t* cr) {
    const Rgba red = Rgba::hex(0xd81e3c);
    neck(cr);
    bareShoulders(cr, 24);
    // One-shoulder crimson bodice.
    cairo_new_path(cr);
    cairo_move_to(cr, -22, 156);
    // The neckline climbs from 156 at the front side to 178 on the back shoulder, which makes the
    // single strap. The other shoulder shows the skin painted by bareShoulders.
    cairo_curve_to(cr, -10, 160, 4, 164, 16, 178);
    cairo_curve_to(cr, 22, 176, 22, 170, 21, 160);
    cairo_curve_to(cr, 20, 140, 18, 126, 18, 110);
    cairo_line_to(cr, -19, 110);
    cairo_curve_to(cr, -20, 126, -22, 140, -22, 156);
    cairo_close_path(cr);
    inkGradient(cr, Rgba::hex(0xf0455a), red, 176, 110, 1.9);
    cairo_new_path(cr);
    cairo_move_to(cr, -18, 150);
    cairo_curve_to(cr, -6, 146, 6, 140, 18, 128);
    cairo_move_to(cr, -18, 134);
    cairo_curve_to(cr, -8, 130, 4, 124, 16, 114);
    stroke(cr, lineOf(red).withAlpha(0.45), 1.3);
    // A gold necklace with a drop.
    cairo_new_path(cr);
    cairo_move_to(cr, -8, 180);
    cairo_curve_to(cr, -6, 170, 4, 170, 6, 180);
    stroke(cr, kGold, 1.4);
    smoothClosed(cr, {{-1, 171}, {-3.5, 166}, {-1, 162}, {1.5, 166}});
    ink(cr, kGold, 1.0);
    sparkleDots(cr, {{12, 146}, {-10, 126}}, kWhite.withAlpha(0.8));
}

void weddingBodice(cairo_t* cr) {
    const Rgba white = Rgba::hex(0xfffdfb);
    neck(cr);
    bareShoulders(cr, 24);
    cairo_new_path(cr);
    cairo_move_to(cr, -22, 160);
    cairo_curve_to(cr, -14, 166, -6, 164, -1, 156);
    cairo_curve_to(cr, 4, 164, 14, 166, 20, 160);
    cairo_curve_to(cr, 20, 140, 18, 126, 18, 112);
    cairo_line_to(cr, -19, 112);
    cairo_curve_to(cr, -20, 126, -22, 140, -22, 160);
    cairo_close_path(cr);
    inkGradient(cr, white, Rgba::hex(0xf1edf8), 166, 112, 1.9);
    // Lace scallops and pearls.
    for (int i = 0; i < 5; ++i) {
        cairo_new_path(cr);
        // Five arcs 8 apart with a radius of 3.6 leave gaps of 0.8, and each hangs downward. The
        // new path on every pass keeps them from being linked by lines.
        cairo_arc(cr, -16 + i * 8, 150, 3.6, M_PI, 2 * M_PI);
        stroke(cr, Rgba::hex(0xd9d2e6), 1.1);
    }
    for (int i = 0; i < 4; ++i) {
        ellipsePath(cr, -1, 146 - i * 8, 1.6, 1.6);
        ink(cr, Rgba::hex(0xfdf6ee), 0.7);
    }
    roundRectPath(cr, -20, 110, 40, 6, 3);
    ink(cr, Rgba::hex(0xe8e2f4), 1.2);
    bowAt(cr, {10, 113}, 6, Rgba::hex(0xffe0ea));
}

}  // namespace

// ---------------------------------------------------------------- public

void drawTorso(cairo_t* cr, int costume) {
    switch (costume) {
        case 0:
        default:
            trackJacket(cr);
            break;
        case 1:
            blazerTop(cr);
            break;
        case 2:
            hoodie(cr);
            break;
        case 3:
            floralBodice(cr);
            break;
        case 4:
            sportyTop(cr);
            break;
        case 5:
            yukataTop(cr);
            break;
        case 6:
            lolitaBodice(cr);
            break;
        case 7:
            gyaruTop(cr);
            break;
        case 8:
            winterCoat(cr);
            break;
        case 9:
            nightDressBodice(cr);
            break;
        case 10:
            princessBodice(cr);
            break;
        case 11:
            idolTop(cr);
            break;
        case 12:
            actressBodice(cr);
            break;
        case 13:
            weddingBodice(cr);
            break;
    }
}

// Paints whatever hangs from the waist. Cloth colours are repeated as hex values in the top, arm
// and leg code, so recolouring a costume means changing each of them.
void drawSkirt(cairo_t* cr, int costume) {
    switch (costume) {
        case 0:
        default:
            pantsHips(cr, Rgba::hex(0x8e9c86), 84);
            break;
        case 1: {
            // A pleated skirt in a blue-grey check.
            const Rgba check = Rgba::hex(0x5d6c9c);
            flaredSkirt(cr, 118, 20, 64, 36, check.shade(0.1), check, 8);
            cairo_save(cr);
            flaredSkirt(cr, 118, 20, 64, 36, check.shade(0.1), check, 8);
            skirtOutline(cr, 118, 20, 64, 36, 8);
            // The bands run from -40 to 40, wider than the skirt's 36 at the hem, and the clip
            // trims them to its slanted sides. The pleats come after the restore, so they lie over
            // the check.
            cairo_clip(cr);
            cairo_new_path(cr);
            for (const double y : {72.0, 88.0, 104.0}) {
                cairo_rectangle(cr, -40, y, 80, 2.2);
            }
            setRgba(cr, Rgba::hex(0xd8485a).withAlpha(0.55));
            cairo_fill(cr);
            cairo_restore(cr);
            pleats(cr, 118, 20, 64, 36, lineOf(check).withAlpha(0.6), 8);
            break;
        }
        case 2: {
            const Rgba denim = Rgba::hex(0x6f9fd8);
            pantsHips(cr, denim, 86);
            cairo_new_path(cr);
            cairo_move_to(cr, 8, 112);
            cairo_curve_to(cr, 14, 108, 18, 100, 18, 94);
            stroke(cr, Rgba::hex(0xffd27a).withAlpha(0.7), 1.0);
            break;
        }
        case 3: {
            const Rgba pink = Rgba::hex(0xffc7d6);
            flaredSkirt(cr, 116, 20, 58, 46, pink.shade(0.15), pink.shade(-0.04), 7);
            // The flowers are not clipped. Their points were chosen inside this skirt and would
            // have to move if its hem or width shrank.
            flowerDots(cr,
                       {{-30, 70}, {-12, 84}, {8, 72}, {26, 86}, {-24, 96}, {34, 66}, {0, 100}, {16, 100}},
                       kWhite.withAlpha(0.95), 5);
            flowerDots(cr, {{-38, 62}, {-2, 62}, {22, 60}}, Rgba::hex(0xfff1a8), 4);
            break;
        }
        case 4: {
            // Skirt-shorts with side stripes.
            const Rgba navy = Rgba::hex(0x2f3f6b);
            flaredSkirt(cr, 116, 21, 80, 31, navy.shade(0.12), navy, 4);
            cairo_new_path(cr);
            cairo_move_to(cr, -21, 114);
            cairo_curve_to(cr, -25, 104, -28, 92, -29, 81);
            cairo_move_to(cr, 21, 114);
            cairo_curve_to(cr, 25, 104, 28, 92, 29, 81);
            stroke(cr, kWhite, 2.4);
            break;
        }
        case 5: {
            // The yukata's lower part down to the ankles, front panel over.
            cairo_new_path(cr);
            cairo_move_to(cr, -21, 122);
            cairo_curve_to(cr, -24, 90, -26, 50, -25, 14);
            // The hem ends at 14, which leaves the feet and clogs below it uncovered.
            cairo_line_to(cr, 24, 14);
            cairo_curve_to(cr, 25, 50, 23, 90, 21, 122);
            cairo_close_path(cr);
            inkGradient(cr, kIndigo, kIndigoDeep, 122, 14, 2.0);
            cairo_new_path(cr);
            cairo_move_to(cr, 12, 120);
            cairo_curve_to(cr, 6, 80, 2, 40, 4, 14);
            stroke(cr, lineOf(kIndigo), 1.6);
            goldfish(cr, {-12, 90}, 6.5, true);
            goldfish(cr, {14, 60}, 6, false);
            goldfish(cr, {-8, 36}, 5.5, true);
            for (const Pt& r : {Pt{10, 84}, Pt{-16, 56}, Pt{16, 30}, Pt{-14, 104}}) {
                cairo_new_path(cr);
                cairo_arc(cr, r.x, r.y, 5, M_PI, 2 * M_PI);
                stroke(cr, kRipple, 1.2);
            }
            break;
        }
        case 6: {
            const Rgba pink = Rgba::hex(0xffc6dc);
            flaredSkirt(cr, 116, 20, 66, 50, pink.shade(0.2), pink, 6);
            // With r = 5 this frill spans 67 down to about 59 and so covers the skirt's own wavy
            // hem, which lies between 66 and 63.
            frillRow(cr, -52, 52, 62, 5, kWhite);
            frillRow(cr, -40, 40, 88, 3.5, Rgba::hex(0xd7c4ff));
            for (const double x : {-36.0, 0.0, 36.0}) {
                bowAt(cr, {x, 80}, 5.5, Rgba::hex(0xbdeee0));
            }
            break;
        }
        case 7: {
            const Rgba pink = Rgba::hex(0xff5fa2);
            flaredSkirt(cr, 116, 20, 80, 31, pink.shade(0.15), pink, 5);
            roundRectPath(cr, -21, 110, 42, 7, 2);
            ink(cr, Rgba::hex(0x3a3040), 1.3);
            roundRectPath(cr, -6, 110, 9, 7, 1.5);
            ink(cr, kGold, 1.0);
            break;
        }
        case 8: {
            // A checked skirt hem peeking under the coat.
            const Rgba red = Rgba::hex(0xc9504e);
            // The skirt ends at 58 while the coat's hem is at 66, so only about 8 units are meant
            // to show.
            flaredSkirt(cr, 116, 22, 58, 36, red, red.shade(-0.05), 6);
            for (const double x : {-26.0, -12.0, 2.0, 16.0, 30.0}) {
                cairo_new_path(cr);
                cairo_move_to(cr, x, 58);
                // Multiplying by 0.8 draws the lines together towards the waist: the one at 30 on
                // the hem is at 24 by a height of 80.
                cairo_line_to(cr, x * 0.8, 80);
                stroke(cr, Rgba::hex(0x2f3f6b).withAlpha(0.6), 1.6);
            }
            cairo_new_path(cr);
            cairo_move_to(cr, -34, 64);
            cairo_line_to(cr, 34, 64);
            stroke(cr, Rgba::hex(0x2f3f6b).withAlpha(0.6), 1.6);
            break;
        }
        case 9: {
            const Rgba navy = Rgba::hex(0x2c3a7c);
            // Tulle over satin, knee length.
            flaredSkirt(cr, 114, 20, 58, 46, Rgba::hex(0x4b5fb8), navy, 7);
            // The sheer layer is 4 shorter and narrower than the satin and has six waves instead
            // of seven, so the two hems do not run in step.
            flaredSkirt(cr, 114, 20, 62, 42, Rgba::hex(0x8fa0e6).withAlpha(0.35),
                        Rgba::hex(0x6f84d8).withAlpha(0.35), 6);
            sparkleDots(cr,
                        {{-30, 70}, {-10, 90}, {12, 76}, {30, 94}, {-22, 104}, {24, 66}, {0, 64}, {-38, 62}},
                        Rgba::hex(0xfff1a8));
            break;
        }
        case 10: {
            ballGown(cr, 74, Rgba::hex(0xffc6da), Rgba::hex(0xff9dc0), kGold);
            // Ruffled overskirt with bows.
            flaredSkirt(cr, 114, 18, 56, 50, Rgba::hex(0xffe0ea), Rgba::hex(0xffc6da), 5);
            for (const double x : {-40.0, 0.0, 40.0}) {
                bowAt(cr, {x, 58}, 6, kGold);
            }
            break;
        }
        case 11: {
            const Rgba pink = Rgba::hex(0xff7fb5);
            // The tiers go from longest to shortest, with hems at 70, 80 and 94. The order
            // matters: a longer tier drawn later would cover the shorter ones instead of peeking
            // out below them.
            flaredSkirt(cr, 114, 20, 70, 48, kWhite, Rgba::hex(0xfff0f6), 8);
            flaredSkirt(cr, 114, 20, 80, 42, pink.shade(0.2), pink, 7);
            flaredSkirt(cr, 114, 20, 94, 34, kWhite, Rgba::hex(0xffe0ee), 6);
            sparkleDots(cr, {{-30, 78}, {26, 84}, {-6, 74}}, kGold, 1.5);
            break;
        }
        case 12: {
            // A mermaid line: close to the knees, flaring to the floor.
            const Rgba red = Rgba::hex(0xd81e3c);
            cairo_new_path(cr);
            cairo_move_to(cr, -19, 116);
            // The dress narrows to 18 on each side at y = 46 and then widens to 50 at the floor.
            // The folds start at 44, just below that narrowest point.
            cairo_curve_to(cr, -24, 90, -18, 60, -18, 46);
            cairo_curve_to(cr, -24, 30, -40, 14, -50, 4);
            cairo_curve_to(cr, -20, 0, 20, 0, 50, 4);
            cairo_curve_to(cr, 40, 14, 24, 30, 18, 46);
            cairo_curve_to(cr, 18, 60, 24, 90, 19, 116);
            cairo_close_path(cr);
            inkGradient(cr, Rgba::hex(0xe8354e), red.shade(-0.1), 116, 2, 2.0);
            for (const double x : {-0.5, 0.0, 0.5}) {
                cairo_new_path(cr);
                cairo_move_to(cr, x * 16, 44);
                cairo_curve_to(cr, x * 22, 30, x * 40, 14, x * 56, 4);
                stroke(cr, lineOf(red).withAlpha(0.4), 1.3);
            }
            sparkleDots(cr, {{-10, 90}, {8, 64}, {-26, 16}, {30, 12}}, kWhite.withAlpha(0.85));
            break;
        }
        case 13: {
            ballGown(cr, 70, Rgba::hex(0xfffdfb), Rgba::hex(0xefeaf7), Rgba::hex(0xe8e2f4));
            // Lace tiers.
            for (int i = 0; i < 3; ++i) {
                const double y = 26 + i * 28;
                // The tiers sit at 26, 54 and 82 and shrink from 62 to 48 to 34, following the
                // taper of the gown.
                const double half = 62 - i * 14;
                for (int k = 0; k < 7; ++k) {
                    cairo_new_path(cr);
                    // Adding 0.5 centres each arc in its seventh of the width. In the lowest tier
                    // the sevenths are 17.7 wide and the arcs 16.5, which leaves a small gap.
                    cairo_arc(cr, -half + (2 * half) * (k + 0.5) / 7, y, half / 7.5, M_PI, 2 * M_PI);
                    stroke(cr, Rgba::hex(0xd9d2e6), 1.1);
                }
            }
            flowerDots(cr, {{-30, 40}, {26, 60}, {-6, 84}, {36, 22}, {-44, 18}}, Rgba::hex(0xffe0ea), 4);
            break;
        }
    }
}

namespace {

// Looks up the arm style for a costume. Assigning a braced list builds a fresh record, so a field
// not named gets its default from ArmStyle, for example no stripes, no mitten and no nail polish.
ArmStyle armOf(int costume) {
    ArmStyle a;
    switch (costume) {
        case 0:
        default:
            a = {.sleeve = Sleeve::Baggy,
                 .cloth = Rgba::hex(0x8e9c86),
                 .cuff = Rgba::hex(0x7d8b76),
                 .stripes = true};
            break;
        case 1:
            a = {.sleeve = Sleeve::Cuffed, .cloth = Rgba::hex(0x3a4a7e), .cuff = kWhite};
            break;
        case 2:
            a = {.sleeve = Sleeve::Cuffed, .cloth = Rgba::hex(0xf7a8c4), .cuff = Rgba::hex(0xef96b6)};
            break;
        case 3:
            a = {.sleeve = Sleeve::Cuffed, .cloth = Rgba::hex(0xfff1c4), .cuff = Rgba::hex(0xf6e2a8)};
            break;
        case 4:
            a = {.sleeve = Sleeve::Cuffed, .cloth = Rgba::hex(0x6fd3bd), .cuff = Rgba::hex(0xff8fb1)};
            break;
        case 5:
            a = {.sleeve = Sleeve::Kimono, .cloth = Rgba::hex(0x3d4e8e), .cuff = kWhite};
            break;
        case 6:
            a = {.sleeve = Sleeve::Puff, .cloth = Rgba::hex(0xffc6dc), .cuff = kWhite};
            break;
        case 7:
            a = {.sleeve = Sleeve::Bare, .nails = Rgba::hex(0xff5fa2)};
            break;
        case 8:
            a = {.sleeve = Sleeve::Fluffy,
                 .cloth = Rgba::hex(0xf4e6cf),
                 .cuff = Rgba::hex(0xfffaf2),
                 .mitten = true,
                 .mittenColour = Rgba::hex(0xff8fb1)};
            break;
        case 9:
            a = {.sleeve = Sleeve::Bare};
            break;
        case 10:
            a = {.sleeve = Sleeve::Puff, .cloth = Rgba::hex(0xffb3cf), .cuff = kGold};
            break;
        case 11:
            a = {.sleeve = Sleeve::Puff, .cloth = Rgba::hex(0xff7fb5), .cuff = kWhite};
            break;
        case 12:
            a = {.sleeve = Sleeve::Glove, .cuff = Rgba::hex(0x3a2030)};
            break;
        case 13:
            a = {.sleeve = Sleeve::Glove, .cuff = Rgba::hex(0xfffdfb)};
            break;
    }
    return a;
}

// Fills the leg style and draws the front leg in place. The order of the named fields has to
// follow LegStyle, and drawLeg moves the result for the other leg.
void drawLegFront(cairo_t* cr, int costume) {
    LegStyle l;
    switch (costume) {
        case 0:
        default:
            l = {.wear = Legwear::TrackPants,
                 .cloth = Rgba::hex(0x8e9c86),
                 .shoe = Shoe::Sneaker,
                 .shoeColour = Rgba::hex(0xd7d4cf),
                 .shoeTrim = Rgba::hex(0xa9a5a0)};
            break;
        case 1:
            l = {.sockTop = 44,
                 .sock = Rgba::hex(0x34467a),
                 .shoe = Shoe::Loafer,
                 .shoeColour = Rgba::hex(0x7a4a34)};
            break;
        case 2:
            l = {.wear = Legwear::Jeans,
                 .cloth = Rgba::hex(0x6f9fd8),
                 .shoe = Shoe::Sneaker,
                 .shoeColour = kWhite,
                 .shoeTrim = Rgba::hex(0xff8fb1)};
            break;
        case 3:
            l = {.sockTop = 16,
                 .sock = kWhite,
                 .shoe = Shoe::MaryJane,
                 .shoeColour = Rgba::hex(0xf08aa8),
                 .shoeTrim = Rgba::hex(0xffe08a)};
            break;
        case 4:
            l = {.sockTop = 18,
                 .sock = kWhite,
                 .shoe = Shoe::Sneaker,
                 .shoeColour = Rgba::hex(0x6fd3bd),
                 .shoeTrim = kWhite};
            break;
        case 5:
            l = {.shoe = Shoe::Geta, .shoeColour = Rgba::hex(0xe0403c)};
            break;
        case 6:
            l = {.sockTop = 48,
                 .sock = kWhite,
                 .sockRibbon = true,
                 .shoe = Shoe::MaryJane,
                 .shoeColour = Rgba::hex(0xff9cc6),
                 .shoeTrim = kWhite};
            break;
        case 7:
            l = {.sockTop = 40,
                 .sock = kWhite,
                 .looseSock = false,
                 .shoe = Shoe::Platform,
                 .shoeColour = kWhite,
                 .shoeTrim = Rgba::hex(0xff5fa2),
                 .bootTop = 42};
            break;
        case 8:
            l = {.wear = Legwear::Tights,
                 .cloth = Rgba::hex(0x5a4a52),
                 .shoe = Shoe::FurBoot,
                 .shoeColour = Rgba::hex(0xb98a5e),
                 .shoeTrim = Rgba::hex(0x8a6444),
                 .bootTop = 34};
            break;
        case 9:
            l = {.shoe = Shoe::Heel, .shoeColour = Rgba::hex(0xc9d2f2)};
            break;
        case 10:
            l = {.shoe = Shoe::Heel, .shoeColour = Rgba::hex(0xffd45e)};
            break;
        case 11:
            l = {.shoe = Shoe::Boot, .shoeColour = kWhite, .shoeTrim = Rgba::hex(0xff7fb5), .bootTop = 52};
            break;
        case 12:
            l = {.shoe = Shoe::Heel, .shoeColour = Rgba::hex(0xd81e3c)};
            break;
        case 13:
            l = {.shoe = Shoe::Heel, .shoeColour = Rgba::hex(0xfffdfb)};
            break;
    }
    drawLegStyled(cr, l);
}

}  // namespace

// Draws one part of an arm by painting all of it through a clip. Upper keeps what lies above the
// elbow, the other parts what lies below, and ForePeace also raises two fingers. The parts are not
// rotated here; both stay in the straight hanging pose, ready to be turned about the elbow.
void drawArm(cairo_t* cr, int costume, ArmPart part, bool back) {
    const ArmStyle a = armOf(costume);
    const Pt e = kElbowFront;
    // The joint radius roughly matches half the sleeve's width at the elbow: 9.2 for wide sleeves,
    // 5.9 for a bare or gloved arm. joint is the colour found there, used for the crease line, so
    // a new sleeve kind needs both.
    double w = 6.8;
    Rgba joint = a.cloth;
    switch (a.sleeve) {
        case Sleeve::Baggy:
        case Sleeve::Fluffy:
            w = 9.2;
            break;
        case Sleeve::Puff:
        case Sleeve::Bare:
            w = 5.9;
            joint = kSkin;
            break;
        case Sleeve::Glove:
            w = 5.9;
            joint = a.cuff;
            break;
        case Sleeve::Kimono:
            w = 8;
            break;
        case Sleeve::Long:
        case Sleeve::Cuffed:
            break;
    }
    cairo_save(cr);
    if (back) {
        // The far arm: the same arm mirrored onto her other shoulder.
        cairo_scale(cr, -1, 1);
    }
    cairo_save(cr);
    cairo_new_path(cr);
    if (part == ArmPart::Upper) {
        cairo_rectangle(cr, e.x - 40, e.y, 80, 80);
    } else {
        cairo_rectangle(cr, e.x - 40, e.y - 80, 80, 80);
    }
    // Keeps cairo from drawing a line from the rectangle's corner to the start of the circle.
    cairo_new_sub_path(cr);
    // Both parts include this full circle around the elbow. They overlap there, so the arm stays
    // closed with a rounded joint when the parts are turned against each other.
    cairo_arc(cr, e.x, e.y, w, 0, 2 * M_PI);
    // Rectangle and circle run in the same direction, so the winding rule joins them into one
    // area. The even-odd rule would cut out the half circle where they overlap. The enclosing save
    // and restore put the old rule back.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_clip(cr);
    drawArmStyled(cr, a, part == ArmPart::ForePeace);
    cairo_restore(cr);
    if (part != ArmPart::Upper) {
        // The forearm's rounded top, outlined so a bent elbow reads.
        cairo_new_path(cr);
        // Covers the upper half of the joint, stopping about 14 degrees short of each side. The
        // radius is 0.9 smaller than the clip circle, which keeps the line inside the sleeve.
        cairo_arc(cr, e.x, e.y, w - 0.9, 0.25, M_PI - 0.25);
        stroke(cr, lineOf(joint).withAlpha(0.45), 1.3);
    }
    if (back) {
        // Farther away, a touch darker.
        cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
        cairo_identity_matrix(cr);
        // A tenth of a dark plum is mixed in, so pure white becomes about 0.94, 0.92 and 0.93.
        cairo_set_source_rgba(cr, 0.35, 0.18, 0.25, 0.1);
        cairo_paint(cr);
    }
    cairo_restore(cr);
}

void drawLeg(cairo_t* cr, int costume, bool back) {
    cairo_save(cr);
    if (back) {
        // The far leg is shifted rather than mirrored as the arm is, because both feet must point
        // the same way.
        cairo_translate(cr, kLegBackPivot.x - kLegFrontPivot.x, 0);
    }
    drawLegFront(cr, costume);
    if (back) {
        // The same tint as for the far arm, with the same condition: whatever else is already on
        // the target would be darkened too.
        cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
        cairo_identity_matrix(cr);
        cairo_set_source_rgba(cr, 0.35, 0.18, 0.25, 0.1);
        cairo_paint(cr);
    }
    cairo_restore(cr);
}

}  // namespace art::heroine
