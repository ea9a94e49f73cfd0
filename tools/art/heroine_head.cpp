// The heroine's head: skin, hair (back, tails, front with its accessories)
// and her first look's glasses.

#include "tools/art/heroine_parts.h"

#include <cairo.h>

#include <cmath>
#include <vector>

namespace art::heroine {
namespace {

using artkit::Rgba;

constexpr Rgba kWhite = Rgba::hex(0xffffff);
constexpr Rgba kGold = Rgba::hex(0xffcf4a);
constexpr Rgba kGoldDeep = Rgba::hex(0xe09a1e);
constexpr Rgba kPearl = Rgba::hex(0xfdf8f2);

// This one shade step serves the side locks, the tails and the shadow at the bangs' roots, so
// those parts stay matched when a look changes its hair colour.
Rgba hairShade(const Look& look) {
    return look.hair.shade(-0.22);
}

// A strand edge: alternate tips (lowest points, sharp) and valleys (rounded),
// continuing the current path from its current point.
void strandEdge(cairo_t* cr, const std::vector<Pt>& pts) {
    // The caller must already have a path under way: cairo reports 0, 0 when there is no current
    // point, and the first segment would then be shaped from the origin.
    double cx = 0, cy = 0;
    cairo_get_current_point(cr, &cx, &cy);
    Pt prev{cx, cy};
    for (const Pt& p : pts) {
        // The y axis points up, so a smaller y is lower on the picture. Two points at equal height
        // take the other branch.
        const bool down = p.y < prev.y;  // heading to a tip
        if (down) {
            // The first handle hangs straight below the start and the second sits 2 above the end.
            // From (-45, 236) to (-37, 227) the drop is 9, so the handles are (-45, 231.05) and
            // (-39.8, 229).
            cairo_curve_to(cr, prev.x, prev.y - (prev.y - p.y) * 0.55, p.x + (prev.x - p.x) * 0.35, p.y + 2,
                           p.x, p.y);
        } else {
            // This is the same shape run upwards: the handle near the low point is 2 above it and
            // 35% of the way across, and the handle near the high point lies straight below that
            // point.
            cairo_curve_to(cr, prev.x + (p.x - prev.x) * 0.35, prev.y + 2, p.x, p.y - (p.y - prev.y) * 0.55,
                           p.x, p.y);
        }
        prev = p;
    }
}

// Appends steps + 1 points, both ends included, and keeps what the vector already holds. From -5
// to 185 degrees in 12 steps gives 13 points about 15.8 degrees apart. Steps must be positive,
// since 0 would divide zero by zero.
void arcPoints(std::vector<Pt>& out, Pt c, double rx, double ry, double fromDeg, double toDeg, int steps) {
    for (int i = 0; i <= steps; ++i) {
        const double a = (fromDeg + (toDeg - fromDeg) * i / steps) * M_PI / 180.0;
        out.push_back({c.x + rx * std::cos(a), c.y + ry * std::sin(a)});
    }
}

// Draws the shine as four separate dashes that follow the curve of the head: the further a dash
// end is from x 0, the lower it sits.
void glossRing(cairo_t* cr, const Look& look, double y, double half) {
    const Rgba gloss = look.hair.shade(0.45).withAlpha(0.7);
    for (int i = 0; i < 4; ++i) {
        // Each dash gets a quarter of the full width, less a gap of 8. With half 40 the dashes run
        // from -37 to -25, -17 to -5, 3 to 15 and 23 to 35. A half of 16 or less would leave them
        // no length.
        const double x0 = -half + i * (2 * half / 4.0) + 3;
        const double x1 = x0 + 2 * half / 4.0 - 8;
        const double mid = (x0 + x1) / 2;
        // The handles lie above y, so the dash bulges upwards, and less so towards the sides: 2.45
        // at mid -11 but 1.45 at mid -31.
        const double sag = 3.0 - std::abs(mid) * 0.05;
        cairo_new_path(cr);
        cairo_move_to(cr, x0, y - std::abs(x0) * 0.12);
        cairo_curve_to(cr, mid - 4, y + sag, mid + 4, y + sag, x1, y - std::abs(x1) * 0.12);
        stroke(cr, gloss, 3.2);
    }
}

// Each pair is a strand's upper and lower end, in that order, because the handles are placed for a
// line that falls from the first point to the second.
void strandLines(cairo_t* cr, const Look& look, const std::vector<std::pair<Pt, Pt>>& lines) {
    const Rgba line = lineOf(look.hair).withAlpha(0.55);
    for (const auto& [a, b] : lines) {
        cairo_new_path(cr);
        cairo_move_to(cr, a.x, a.y);
        // The last handle is 6 straight above the end, so the strand arrives vertically. From
        // (-16, 278) to (-24, 236) the handles are (-17.6, 252.8) and (-24, 242).
        cairo_curve_to(cr, a.x + (b.x - a.x) * 0.2, a.y - (a.y - b.y) * 0.6, b.x, b.y + 6, b.x, b.y);
        stroke(cr, line, 1.2);
    }
}

// The bow is built around the origin and moved into place by the transform, so size is half its
// width across the loops. A positive tilt turns it from +x towards +y, which is anticlockwise with
// y up.
void ribbonBow(cairo_t* cr, Pt c, double size, const Rgba& colour, double tiltDeg = 0) {
    cairo_save(cr);
    cairo_translate(cr, c.x, c.y);
    cairo_rotate(cr, tiltDeg * M_PI / 180.0);
    const double s = size;
    // Tails first, then the loops, then the knot.
    polygon(cr, {{-s * 0.15, 0}, {-s * 0.55, -s * 0.9}, {-s * 0.25, -s * 0.8}, {0, -s * 0.2}});
    ink(cr, colour.shade(-0.1), 1.6);
    polygon(cr, {{s * 0.15, 0}, {s * 0.5, -s * 0.95}, {s * 0.2, -s * 0.82}, {0, -s * 0.2}});
    ink(cr, colour.shade(-0.1), 1.6);
    smoothClosed(
        cr,
        {{0, 0}, {-s * 0.6, s * 0.5}, {-s * 1.0, s * 0.25}, {-s * 0.95, -s * 0.3}, {-s * 0.5, -s * 0.35}});
    ink(cr, colour, 1.8);
    smoothClosed(
        cr, {{0, 0}, {s * 0.5, -s * 0.35}, {s * 0.95, -s * 0.3}, {s * 1.0, s * 0.25}, {s * 0.6, s * 0.5}});
    ink(cr, colour, 1.8);
    // Loop folds.
    cairo_new_path(cr);
    // Both folds are subpaths of one path, so a single stroke draws the two of them.
    cairo_move_to(cr, -s * 0.25, s * 0.05);
    cairo_line_to(cr, -s * 0.65, s * 0.15);
    cairo_move_to(cr, s * 0.25, s * 0.05);
    cairo_line_to(cr, s * 0.65, s * 0.12);
    stroke(cr, lineOf(colour).withAlpha(0.6), 1.2);
    // The knot comes last because both loops and both tails start at or near the origin, and it
    // has to cover that meeting point.
    ellipsePath(cr, 0, 0, s * 0.22, s * 0.26);
    ink(cr, colour.shade(0.15), 1.6);
    cairo_restore(cr);
}

// Petals are set evenly round the centre, starting straight up; five of them stand 72 degrees
// apart. Each later petal overlaps the one before, and the heart goes on top to hide where they
// meet. A count of 0 leaves just the heart.
void flower(cairo_t* cr, Pt c, double r, const Rgba& petal, const Rgba& heart, int petals = 5) {
    for (int i = 0; i < petals; ++i) {
        const double a = M_PI / 2 + i * 2 * M_PI / petals;
        // The petal centres lie 0.55 r out with radius 0.5 r, so the flower reaches slightly past
        // r: a radius of 10 spreads to 10.5 before its outline.
        ellipsePath(cr, c.x + std::cos(a) * r * 0.55, c.y + std::sin(a) * r * 0.55, r * 0.5, r * 0.5);
        ink(cr, petal, 1.4);
    }
    ellipsePath(cr, c.x, c.y, r * 0.32, r * 0.32);
    ink(cr, heart, 1.2);
}

void starShape(cairo_t* cr, Pt c, double r, const Rgba& colour) {
    starPath(cr, c.x, c.y, r, r * 0.48);
    ink(cr, colour, 1.5);
    // The small highlight sits up and to the left of the centre, and it scales with r so that
    // small stars keep the same look.
    ellipsePath(cr, c.x - r * 0.2, c.y + r * 0.2, r * 0.18, r * 0.14);
    fillKeep(cr, kWhite.withAlpha(0.8));
    // The fill keeps its path, so the highlight is cleared here; otherwise it could become part of
    // whatever is drawn next.
    cairo_new_path(cr);
}

void pearl(cairo_t* cr, Pt c, double r) {
    ellipsePath(cr, c.x, c.y, r, r);
    // The inner circle is shifted up and left of the outer one, which places the bright spot off
    // centre and makes the disc look round.
    cairo_pattern_t* g = cairo_pattern_create_radial(c.x - r * 0.35, c.y + r * 0.35, r * 0.1, c.x, c.y, r);
    cairo_pattern_add_color_stop_rgb(g, 0, 1, 1, 1);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.88, 0.84, 0.86);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    // Cairo's context holds its own reference to a source pattern, so this releases only the
    // reference made here. The preserved path is still there for the outline.
    cairo_pattern_destroy(g);
    stroke(cr, Rgba::hex(0xa89aa0), 1.0);
}

// The hair that covers her crown and frames the face, with its bangs edge.
void capPath(cairo_t* cr, const Look& look) {
    // The cap is one closed outline: this list goes over the crown from her right temple to her
    // left, and the bangs' edge then comes back. Positive x is her right side, because she faces
    // the viewer turned to the left.
    std::vector<Pt> outer;
    // From the right temple over the crown to the left temple.
    outer.push_back({49, 228});
    // The crown is part of an ellipse 55 wide and 51 high from its centre, so its top is at y 289.
    // The back hair uses a slightly larger ellipse and shows as a rim behind it.
    arcPoints(outer, {-3, 238}, 55, 51, -5, 185, 12);
    outer.push_back({-56, 214});
    cairo_new_path(cr);
    cairo_move_to(cr, outer[0].x, outer[0].y);
    smoothThrough(cr, outer);
    // Each edge runs from her left temple back to (49, 228), the point where the outline began, so
    // closing the path adds no visible straight line. A new style has to end there too.
    std::vector<Pt> edge;
    // The styles differ mainly in how much forehead they show. Their highest notch is at y 239 for
    // Heavy, 243 for Neat, 250 for Airy, 254 for Swept and 262 for Parted.
    switch (look.bangs) {
        case Bangs::Heavy:
            edge = {{-51, 222}, {-45, 236}, {-37, 227}, {-30, 238}, {-22, 229},
                    {-14, 239}, {-6, 229},  {2, 239},   {10, 229},  {18, 238},
                    {26, 229},  {32, 237},  {40, 228},  {45, 235},  {49, 228}};
            break;
        case Bangs::Neat:
            edge = {{-51, 222}, {-45, 238}, {-36, 231}, {-26, 242}, {-17, 233}, {-6, 243}, {4, 233},
                    {14, 242},  {24, 233},  {33, 240},  {41, 229},  {46, 236},  {49, 228}};
            break;
        case Bangs::Swept:
            edge = {{-52, 220}, {-45, 236}, {-39, 226}, {-27, 245}, {-19, 231}, {-5, 251}, {1, 236},
                    {14, 254},  {20, 242},  {31, 254},  {39, 238},  {45, 240},  {49, 228}};
            break;
        case Bangs::Parted:
            edge = {{-52, 218}, {-43, 234}, {-36, 224}, {-24, 244}, {-16, 238}, {-9, 262}, {0, 244},
                    {10, 248},  {22, 232},  {32, 242},  {40, 228},  {45, 236},  {49, 228}};
            break;
        case Bangs::Airy:
            edge = {{-50, 222}, {-42, 244}, {-33, 228}, {-24, 249}, {-15, 230}, {-5, 250}, {4, 231},
                    {13, 250},  {22, 231},  {31, 247},  {40, 229},  {45, 237},  {49, 228}};
            break;
    }
    strandEdge(cr, edge);
    cairo_close_path(cr);
}

// The lock is 12 wide at its root and narrows to a single point, length below the root and lean to
// the side. A root at (-50, 236) with length 44 and lean 2 ends at (-48, 192).
void sideLock(cairo_t* cr, const Look& look, Pt top, double length, double lean) {
    const Pt tip{top.x + lean, top.y - length};
    cairo_new_path(cr);
    cairo_move_to(cr, top.x - 6, top.y);
    cairo_curve_to(cr, top.x - 8, top.y - length * 0.5, tip.x - 5, tip.y + length * 0.25, tip.x, tip.y);
    cairo_curve_to(cr, tip.x + 3, tip.y + length * 0.3, top.x + 6, top.y - length * 0.45, top.x + 6, top.y);
    cairo_close_path(cr);
    inkGradient(cr, look.hair, hairShade(look), top.y, tip.y, 1.8);
}

void headAccessory(cairo_t* cr, const Look& look) {
    const Rgba c = look.accColor;
    switch (look.acc) {
        case HeadAcc::None:
        // The veil hangs behind her, so drawHairBack paints it and nothing is left to do here.
        case HeadAcc::Veil:
            break;
        case HeadAcc::Hairpin:
            for (int i = 0; i < 2; ++i) {
                // Saving and restoring inside the loop keeps the second pin's shift and turn from
                // adding to the first's. The pins end up parallel, centred at (-42, 254) and (-35,
                // 257).
                cairo_save(cr);
                cairo_translate(cr, -42 + i * 7, 254 + i * 3);
                cairo_rotate(cr, -0.9);
                roundRectPath(cr, -9, -2, 18, 4, 2);
                ink(cr, c, 1.3);
                cairo_restore(cr);
            }
            break;
        case HeadAcc::StarPin:
            starShape(cr, {-40, 258}, 8, c);
            starShape(cr, {-30, 266}, 5.5, c.shade(0.2));
            break;
        case HeadAcc::FlowerClip:
            flower(cr, {-42, 254}, 10, c, Rgba::hex(0xffe36e));
            flower(cr, {-30, 265}, 6.5, Rgba::hex(0xfff6a8), Rgba::hex(0xffb45e));
            break;
        case HeadAcc::BigFlower:
            flower(cr, {-44, 256}, 14, c, Rgba::hex(0xfff08a), 5);
            // The flower's heart has a radius of about 4.5, so this white dot of radius 3 leaves a
            // ring of the heart's colour round it.
            ellipsePath(cr, -44, 256, 3, 3);
            fillKeep(cr, kWhite);
            cairo_new_path(cr);
            break;
        case HeadAcc::Cap: {
            // A cap on the crown, brim forward (to her left).
            cairo_new_path(cr);
            // The layers go on from back to front: dome, white panel, button, brim, star. The brim
            // has to follow the dome and panel because it overlaps their lower edge.
            cairo_move_to(cr, -50, 252);
            cairo_curve_to(cr, -50, 300, 44, 302, 48, 252);
            cairo_curve_to(cr, 20, 258, -20, 258, -50, 252);
            cairo_close_path(cr);
            inkGradient(cr, c.shade(0.25), c, 292, 252, 2.0);
            // Front panel and button.
            cairo_new_path(cr);
            cairo_move_to(cr, -46, 254);
            cairo_curve_to(cr, -44, 286, -10, 292, 0, 290);
            cairo_curve_to(cr, -4, 276, -10, 262, -14, 257);
            cairo_close_path(cr);
            fillKeep(cr, kWhite.withAlpha(0.85));
            stroke(cr, lineOf(c), 1.4);
            ellipsePath(cr, -2, 292, 4, 2.5);
            ink(cr, c.shade(-0.1), 1.2);
            // Brim.
            cairo_new_path(cr);
            cairo_move_to(cr, -48, 256);
            // The brim runs out to x -82, well past the dome's edge at -50, so this accessory
            // cannot be confined to the shape of the hair.
            cairo_curve_to(cr, -66, 254, -80, 248, -82, 243);
            cairo_curve_to(cr, -70, 240, -40, 246, -20, 254);
            cairo_close_path(cr);
            ink(cr, c.shade(-0.1), 2.0);
            // Star logo.
            starPath(cr, -26, 272, 6, 2.8);
            ink(cr, Rgba::hex(0xffd45e), 1.0);
            break;
        }
        case HeadAcc::Kanzashi:
            break;  // drawn with the bun
        case HeadAcc::Bows:
            // A frilled headband with a bow on top.
            cairo_new_path(cr);
            // With y up this arc passes over the top of the head and stops 0.35 radians, about 20
            // degrees, above the horizontal on each side.
            cairo_arc(cr, -3, 238, 53, 0.35, M_PI - 0.35);
            stroke(cr, kWhite, 7);
            cairo_new_path(cr);
            // The same arc is laid again at half the width, so 1.75 of white is left showing along
            // both sides as the frill.
            cairo_arc(cr, -3, 238, 53, 0.35, M_PI - 0.35);
            stroke(cr, c, 3.5);
            ribbonBow(cr, {14, 288}, 17, c, 12);
            break;
        case HeadAcc::Earmuffs: {
            cairo_new_path(cr);
            cairo_arc(cr, -3, 236, 56, 0.05, M_PI - 0.15);
            stroke(cr, lineOf(c), 7);
            cairo_new_path(cr);
            // The band is drawn twice as well: 4.5 of colour over 7 of line colour leaves an
            // outline of 1.25 along each side.
            cairo_arc(cr, -3, 236, 56, 0.05, M_PI - 0.15);
            stroke(cr, c.shade(-0.15), 4.5);
            auto muff = [&](Pt p, double r) {
                std::vector<Pt> fluff;
                for (int i = 0; i < 14; ++i) {
                    const double a = i * 2 * M_PI / 14;
                    // Every second point is pulled in to 86% of the radius, which gives the fluffy
                    // rim. The point count must stay even, or two full-radius points would meet
                    // where the ring closes.
                    const double rr = r * (i % 2 == 0 ? 1.0 : 0.86);
                    fluff.push_back({p.x + std::cos(a) * rr, p.y + std::sin(a) * rr});
                }
                smoothClosed(cr, fluff);
                inkGradient(cr, c.shade(0.45), c, p.y + r, p.y - r, 1.8);
            };
            muff({-55, 226}, 10);
            muff({48, 224}, 13);
            break;
        }
        case HeadAcc::PearlPin:
            for (int i = 0; i < 5; ++i) {
                // The step of 5.5 across and 4.2 up is about 6.9 long, just over the pearl's
                // diameter of 6.8, so the row looks strung together without overlapping. Changing
                // the radius means changing the step.
                pearl(cr, {-46 + i * 5.5, 250 + i * 4.2}, 3.4);
            }
            break;
        case HeadAcc::Tiara: {
            cairo_new_path(cr);
            // The zigzag makes three points with the middle one highest at y 296, and the curve
            // then returns along the base. The gradient limits of 296 and 270 are that peak and
            // the base's two low ends nearby.
            cairo_move_to(cr, -36, 270);
            cairo_line_to(cr, -30, 284);
            cairo_line_to(cr, -22, 276);
            cairo_line_to(cr, -12, 296);
            cairo_line_to(cr, -2, 277);
            cairo_line_to(cr, 6, 285);
            cairo_line_to(cr, 12, 272);
            cairo_curve_to(cr, -6, 276, -20, 275, -36, 270);
            cairo_close_path(cr);
            inkGradient(cr, kGold.shade(0.4), kGoldDeep, 296, 270, 1.6);
            ellipsePath(cr, -12, 281, 4, 4.5);
            ink(cr, Rgba::hex(0xff6fae), 1.2);
            ellipsePath(cr, -25, 276, 2.4, 2.4);
            ink(cr, Rgba::hex(0x8fd3ff), 1.0);
            ellipsePath(cr, 2, 278, 2.4, 2.4);
            ink(cr, Rgba::hex(0x8fd3ff), 1.0);
            break;
        }
        case HeadAcc::Idol: {
            starShape(cr, {-44, 258}, 9, Rgba::hex(0xffd45e));
            starShape(cr, {-33, 268}, 6, c);
            // Headset: earpiece by her right ear, boom to her mouth.
            cairo_new_path(cr);
            // The boom starts inside the ear that drawFaceSkin paints round (44, 221), so moving
            // the ear means moving this end as well.
            cairo_move_to(cr, 44, 214);
            cairo_curve_to(cr, 30, 196, 4, 194, -14, 199);
            stroke(cr, Rgba::hex(0x4a4a58), 2.4);
            ellipsePath(cr, -16, 199, 3.6, 3.2);
            ink(cr, Rgba::hex(0x4a4a58), 1.0);
            break;
        }
        case HeadAcc::Sunglasses: {
            // Pushed up on her hair.
            for (const double x : {-24.0, 8.0}) {
                // The lenses span x -35 to -13 and -3 to 19. The bridge and arms drawn after the
                // loop use these edges as plain numbers, so they must change together.
                roundRectPath(cr, x - 11, 268, 22, 13, 6);
                fillGradientKeep(cr, Rgba::hex(0x5a4a60), c, 281, 268);
                stroke(cr, Rgba::hex(0x1e1820), 2.0);
                cairo_new_path(cr);
                cairo_move_to(cr, x - 6, 277);
                cairo_line_to(cr, x - 1, 279);
                stroke(cr, kWhite.withAlpha(0.7), 1.6);
            }
            cairo_new_path(cr);
            // Three subpaths share one stroke: the bridge across the gap from -13 to -3, then an
            // arm from each outer lens edge down into the hair.
            cairo_move_to(cr, -13, 276);
            cairo_curve_to(cr, -9, 279, -7, 279, -3, 276);
            cairo_move_to(cr, 19, 276);
            cairo_line_to(cr, 40, 266);
            cairo_move_to(cr, -35, 276);
            cairo_line_to(cr, -50, 266);
            stroke(cr, kGold, 2.0);
            break;
        }
    }
}

}  // namespace

// Paints a soft oval on the ground by squashing a round gradient, so that the fade follows the
// oval's shape instead of staying circular.
void drawShadow(cairo_t* cr) {
    ellipsePath(cr, 0, 5, 46, 5);
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 5, 2, 0, 5, 46);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.42, 0.24, 0.2, 0.32);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.42, 0.24, 0.2, 0.0);
    cairo_save(cr);
    // These three steps scale about y 5 rather than about 0, so the centre stays put. A point at
    // (0, 51) on the circle lands at 5 + 46 * 5 / 46 = 10.
    cairo_translate(cr, 0, 5);
    cairo_scale(cr, 1, 5.0 / 46.0);
    cairo_translate(cr, 0, -5);
    // Cairo fixes a pattern to the transform in force when it is set as the source, so this has to
    // come after the scaling for the gradient to be squashed with the circle.
    cairo_set_source(cr, g);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 5, 46, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_pattern_destroy(g);
}

// The ear goes first so that the face shape covers its inner part and only the outer rim stands
// out.
void drawFaceSkin(cairo_t* cr) {
    // Her right ear shows: she faces left.
    ellipsePath(cr, 44, 221, 6.5, 9);
    ink(cr, kSkin, 1.8);
    cairo_new_path(cr);
    cairo_arc(cr, 44, 221, 3.2, -1.2, 1.4);
    stroke(cr, kSkinLine.withAlpha(0.7), 1.2);
    // The outline starts at her left temple, goes down round the chin and comes back over the
    // crown. The chin is at x -9 rather than 0, which helps turn the face to the left.
    smoothClosed(cr,
                 {{-49, 236},
                  {-47, 214},
                  {-38, 198},
                  {-22, 189},
                  {-9, 186.5},
                  {6, 189.5},
                  {25, 198},
                  {39, 212},
                  {45, 234},
                  {40, 262},
                  {18, 277},
                  {-6, 280},
                  {-30, 274},
                  {-45, 258}},
                 0.9);
    // The gradient limits match the outline's top at 280 and the chin at about 186. The fill keeps
    // the path so that the stroke can edge the same shape.
    fillGradientKeep(cr, kSkin, kSkin.shade(-0.02), 280, 186);
    stroke(cr, kSkinLine, 2.0);
    // A hint of a nose.
    cairo_new_path(cr);
    cairo_move_to(cr, -12, 213);
    cairo_line_to(cr, -10.5, 211.5);
    stroke(cr, kSkinLine.withAlpha(0.8), 1.6);
}

// Gives the point where a tail is rooted. Front matters for the two twin styles alone, which have
// one root per side. The three ponytails in drawTail read their pivot constants directly, so move
// those by editing the constant, not the case here.
Pt tailPivot(const Look& look, bool front) {
    switch (look.tails) {
        case Tails::LowPony:
            return kTailLowPivot;
        case Tails::HighPony:
            return kTailHighPivot;
        case Tails::SidePony:
            return kTailSidePivot;
        case Tails::TwinLow:
            return front ? kTwinFrontPivot : kTwinBackPivot;
        case Tails::TwinHigh:
            return front ? Pt{-44, 264} : Pt{38, 264};
        case Tails::Bun:
            return {26, 270};
        case Tails::Chignon:
            return {46, 236};
        case Tails::None:
            break;
    }
    // Hair without a tail has no root, so callers get the centre of the head instead of an error
    // value.
    return kHeadCentre;
}

// Only the side ponytail answers true. The front one of a twin pair does not, although drawTail
// paints that one in its front pass too.
bool tailOverBody(const Look& look) {
    return look.tails == Tails::SidePony;
}

// Paints what lies behind the head, from back to front: the veil if the look has one, the hair
// mass, then strand lines on the longer styles.
void drawHairBack(cairo_t* cr, const Look& look) {
    const Rgba base = look.hair.shade(-0.1);
    const Rgba deep = look.hair.shade(-0.3);
    if (look.acc == HeadAcc::Veil) {
        // The veil falls behind her to the knees.
        cairo_new_path(cr);
        cairo_move_to(cr, -30, 286);
        cairo_curve_to(cr, -70, 280, -84, 160, -78, 70);
        cairo_curve_to(cr, -40, 60, 40, 60, 80, 70);
        cairo_curve_to(cr, 86, 160, 70, 280, 30, 286);
        cairo_close_path(cr);
        fillGradientKeep(cr, kWhite.withAlpha(0.75), Rgba::hex(0xf3f0ff).withAlpha(0.55), 286, 70);
        stroke(cr, Rgba::hex(0xc9c0dc).withAlpha(0.9), 1.6);
        // Lace edge.
        for (int i = 0; i < 9; ++i) {
            // The nine scallops are centred from x -72 to 72 in steps of 18. Going from pi to 2 pi
            // draws the lower half of each circle, so they hang from the hem.
            const double x = -72 + i * 18;
            cairo_new_path(cr);
            cairo_arc(cr, x, 69, 5, M_PI, 2 * M_PI);
            stroke(cr, Rgba::hex(0xc9c0dc).withAlpha(0.8), 1.2);
        }
    }
    std::vector<Pt> pts;
    // Each list starts at her left temple and ends at her right. The lowest points are y 196 for
    // None, 190 for Nape, 163 for Shoulder, 110 for Wavy, 106 for Long and 94 for Curly. None
    // still gives a short patch behind the head, not an empty shape.
    switch (look.back) {
        case BackHair::None:
            pts = {{-50, 232}, {-44, 204}, {-20, 196}, {20, 196}, {44, 204}, {50, 232}};
            break;
        case BackHair::Nape:
            pts = {{-56, 232}, {-54, 206}, {-38, 194}, {0, 190}, {38, 194}, {52, 206}, {54, 232}};
            break;
        case BackHair::Shoulder:
            pts = {{-58, 236}, {-60, 196}, {-60, 168}, {-48, 164}, {-38, 170}, {0, 172},
                   {36, 170},  {46, 163},  {56, 167},  {56, 196},  {56, 236}};
            break;
        case BackHair::Long:
            pts = {{-58, 236}, {-62, 190}, {-60, 140}, {-56, 112}, {-44, 106}, {-30, 112}, {0, 116},
                   {30, 112},  {44, 106},  {56, 112},  {60, 140},  {60, 190},  {56, 236}};
            break;
        case BackHair::Wavy:
            pts = {{-58, 236}, {-66, 200}, {-58, 176}, {-68, 150}, {-60, 124},
                   {-50, 112}, {-38, 118}, {0, 122},   {38, 118},  {50, 110},
                   {60, 122},  {66, 148},  {58, 174},  {64, 200},  {56, 236}};
            break;
        case BackHair::Curly:
            pts = {{-58, 236}, {-70, 200}, {-62, 178}, {-74, 152}, {-64, 128}, {-72, 108},
                   {-56, 96},  {-42, 104}, {0, 112},   {42, 104},  {56, 94},   {70, 106},
                   {64, 128},  {74, 152},  {62, 178},  {70, 200},  {56, 236}};
            break;
    }
    // The list runs left to right along the bottom; close it over the crown
    // from right to left.
    std::vector<Pt> ring(pts.begin(), pts.end());
    // Nine points from 5 to 175 degrees carry the outline from the right end back to the left
    // start. Skipping the last 5 degrees on each side avoids crowding the temple points. The top
    // is at y 292, 3 above the front cap.
    for (int i = 0; i <= 8; ++i) {
        const double a = (5 + 170.0 * i / 8) * M_PI / 180.0;
        ring.push_back({-3 + 57 * std::cos(a), 240 + 52 * std::sin(a)});
    }
    smoothClosed(cr, ring, 0.9);
    // Every style above fills the list, so the gradient runs from 240 down to 110. Short hair
    // therefore shows only its upper part: at y 190 a Nape cut is about 38% of the way to the deep
    // colour.
    fillGradientKeep(cr, base, deep, 240, pts.empty() ? 190 : 110);
    stroke(cr, lineOf(look.hair), 2.0);
    // The strand lines end between y 120 and 124, so they fit only these three styles. Shoulder
    // hair stops at about 163 and the lines would stick out below it.
    if (look.back == BackHair::Long || look.back == BackHair::Wavy || look.back == BackHair::Curly) {
        strandLines(cr, look,
                    {{{-46, 200}, {-50, 124}},
                     {{44, 200}, {48, 122}},
                     {{-30, 180}, {-34, 120}},
                     {{30, 180}, {34, 120}}});
    }
}

// Meant to be asked once for each layer, with front false and then true; the result tells whether
// anything was painted. Twin styles paint one tail in each pass, the side ponytail only in the
// front one, and the other styles only in the back one.
bool drawTail(cairo_t* cr, const Look& look, bool front) {
    const Rgba base = look.hair;
    const Rgba deep = hairShade(look);
    const Rgba tie = look.accColor;
    switch (look.tails) {
        case Tails::None:
            return false;
        case Tails::LowPony: {
            if (front) {
                return false;
            }
            const Pt p = kTailLowPivot;
            cairo_new_path(cr);
            cairo_move_to(cr, p.x - 8, p.y + 2);
            // All offsets are relative to the pivot, so the whole tail moves with it. This edge
            // goes down the outer side to the tip, 62 below the root, and the next two come back
            // up.
            cairo_curve_to(cr, p.x + 8, p.y - 20, p.x + 14, p.y - 40, p.x + 6, p.y - 62);
            cairo_curve_to(cr, p.x + 2, p.y - 52, p.x - 4, p.y - 44, p.x - 6, p.y - 30);
            cairo_curve_to(cr, p.x - 10, p.y - 14, p.x - 12, p.y - 6, p.x - 8, p.y + 2);
            cairo_close_path(cr);
            inkGradient(cr, base, deep, p.y, p.y - 60, 1.8);
            // A plain black hair tie.
            ellipsePath(cr, p.x - 3, p.y - 3, 6, 4);
            ink(cr, Rgba::hex(0x3a3038), 1.2);
            return true;
        }
        case Tails::HighPony: {
            if (front) {
                return false;
            }
            const Pt p = kTailHighPivot;
            cairo_new_path(cr);
            cairo_move_to(cr, p.x - 4, p.y + 6);
            cairo_curve_to(cr, p.x + 40, p.y + 14, p.x + 52, p.y - 30, p.x + 40, p.y - 74);
            cairo_curve_to(cr, p.x + 36, p.y - 60, p.x + 28, p.y - 50, p.x + 30, p.y - 40);
            cairo_curve_to(cr, p.x + 34, p.y - 20, p.x + 20, p.y - 6, p.x - 2, p.y - 6);
            cairo_close_path(cr);
            inkGradient(cr, base, deep, p.y + 8, p.y - 74, 1.8);
            strandLines(cr, look, {{{p.x + 14, p.y + 2}, {p.x + 40, p.y - 56}}});
            // Scrunchie.
            std::vector<Pt> ring;
            for (int i = 0; i < 12; ++i) {
                const double a = i * 2 * M_PI / 12;
                // The radius alternates between 8.5 and 7 to ruffle the band. Narrowing x to 0.8
                // makes it slightly taller than wide, about 14.7 by 13.6.
                const double r = i % 2 == 0 ? 8.5 : 7;
                ring.push_back({p.x + 2 + std::cos(a) * r * 0.8, p.y + std::sin(a) * r});
            }
            smoothClosed(cr, ring);
            ink(cr, kWhite, 1.5);
            return true;
        }
        case Tails::SidePony: {
            // Only the front pass paints this one, which agrees with tailOverBody.
            if (!front) {
                return false;
            }
            const Pt p = kTailSidePivot;
            cairo_new_path(cr);
            cairo_move_to(cr, p.x - 8, p.y + 4);
            cairo_curve_to(cr, p.x - 20, p.y - 20, p.x - 6, p.y - 50, p.x + 4, p.y - 70);
            cairo_curve_to(cr, p.x + 6, p.y - 58, p.x + 12, p.y - 44, p.x + 8, p.y - 30);
            cairo_curve_to(cr, p.x + 6, p.y - 16, p.x + 10, p.y - 4, p.x + 8, p.y + 4);
            cairo_close_path(cr);
            inkGradient(cr, base, deep, p.y, p.y - 70, 1.8);
            strandLines(cr, look, {{{p.x, p.y - 4}, {p.x + 2, p.y - 56}}});
            // A yellow scrunchie with a dot pattern.
            std::vector<Pt> ring;
            for (int i = 0; i < 12; ++i) {
                const double a = i * 2 * M_PI / 12;
                const double r = i % 2 == 0 ? 9 : 7.5;
                // Flattening y to 0.7 makes the band about 18 wide and 11 high, so it reads as
                // wrapped round hair that hangs down.
                ring.push_back({p.x + std::cos(a) * r, p.y + std::sin(a) * r * 0.7});
            }
            smoothClosed(cr, ring);
            ink(cr, tie, 1.5);
            return true;
        }
        case Tails::TwinLow: {
            const Pt p = tailPivot(look, front);
            // Every sideways offset in the path is multiplied by s, so one set of numbers draws
            // both tails as mirror images. A new offset without it would lean the same way on both
            // sides.
            const double s = front ? -1 : 1;  // outwards
            cairo_new_path(cr);
            cairo_move_to(cr, p.x - 7 * s, p.y + 4);
            cairo_curve_to(cr, p.x + 18 * s, p.y - 6, p.x + 22 * s, p.y - 40, p.x + 10 * s, p.y - 58);
            // Ringlet curls at the end.
            cairo_curve_to(cr, p.x + 26 * s, p.y - 70, p.x + 20 * s, p.y - 100, p.x + 6 * s, p.y - 104);
            cairo_curve_to(cr, p.x + 12 * s, p.y - 90, p.x + 4 * s, p.y - 78, p.x - 2 * s, p.y - 72);
            cairo_curve_to(cr, p.x - 10 * s, p.y - 56, p.x + 2 * s, p.y - 44, p.x - 2 * s, p.y - 30);
            cairo_curve_to(cr, p.x - 6 * s, p.y - 16, p.x - 10 * s, p.y - 6, p.x - 7 * s, p.y + 4);
            cairo_close_path(cr);
            inkGradient(cr, base, deep, p.y, p.y - 104, 1.8);
            cairo_new_path(cr);
            cairo_move_to(cr, p.x + 8 * s, p.y - 62);
            cairo_curve_to(cr, p.x + 16 * s, p.y - 74, p.x + 12 * s, p.y - 88, p.x + 4 * s, p.y - 92);
            stroke(cr, lineOf(look.hair).withAlpha(0.6), 1.2);
            // The bow is painted after the tail to cover its root, and its tilt is mirrored by
            // hand because it does not use s.
            ribbonBow(cr, {p.x, p.y + 2}, 13, tie, front ? -15 : 15);
            return true;
        }
        case Tails::TwinHigh: {
            const Pt p = tailPivot(look, front);
            const double s = front ? -1 : 1;
            cairo_new_path(cr);
            cairo_move_to(cr, p.x - 6 * s, p.y + 6);
            // The tip is 118 below the root. With the roots at (38, 264) and (-44, 264), the tips
            // land at (60, 146) and (-66, 146).
            cairo_curve_to(cr, p.x + 34 * s, p.y + 12, p.x + 40 * s, p.y - 50, p.x + 22 * s, p.y - 118);
            cairo_curve_to(cr, p.x + 20 * s, p.y - 96, p.x + 12 * s, p.y - 84, p.x + 14 * s, p.y - 64);
            cairo_curve_to(cr, p.x + 16 * s, p.y - 30, p.x + 8 * s, p.y - 8, p.x - 4 * s, p.y - 4);
            cairo_close_path(cr);
            inkGradient(cr, base, deep, p.y + 8, p.y - 118, 1.8);
            strandLines(cr, look, {{{p.x + 10 * s, p.y + 2}, {p.x + 26 * s, p.y - 90}}});
            ribbonBow(cr, {p.x, p.y + 4}, 11, tie, front ? -20 : 20);
            // The star shares the bow's height and is shifted 2 inwards, so it must follow the bow
            // to sit on its knot.
            starShape(cr, {p.x - 2 * s, p.y + 4}, 5, Rgba::hex(0xffd45e));
            return true;
        }
        case Tails::Bun: {
            if (front) {
                return false;
            }
            const Pt p = tailPivot(look, false);
            // The bun is centred at (30, 276), a little up and right of its pivot. The crease and
            // the gloss below repeat that same offset.
            ellipsePath(cr, p.x + 4, p.y + 6, 19, 17);
            inkGradient(cr, base.shade(0.08), deep, p.y + 22, p.y - 10, 1.8);
            cairo_new_path(cr);
            cairo_arc(cr, p.x + 4, p.y + 6, 11, 0.4, 2.8);
            stroke(cr, lineOf(look.hair).withAlpha(0.6), 1.3);
            cairo_new_path(cr);
            cairo_arc(cr, p.x + 4, p.y + 6, 13, 3.6, 5.6);
            stroke(cr, base.shade(0.45).withAlpha(0.7), 2.6);
            // This is the one place where the Kanzashi is painted, because headAccessory leaves it
            // out. A look that pairs it with another tail style would show no hairpin.
            if (look.acc == HeadAcc::Kanzashi) {
                // A red flower hairpin with dangling beads.
                cairo_new_path(cr);
                cairo_move_to(cr, p.x - 20, p.y + 24);
                cairo_line_to(cr, p.x + 26, p.y - 4);
                stroke(cr, Rgba::hex(0xb07a3a), 2.2);
                flower(cr, {p.x - 12, p.y + 22}, 11, look.accColor, Rgba::hex(0xffe36e));
                for (int i = 0; i < 3; ++i) {
                    const double x = p.x - 18 + i * 6;
                    cairo_new_path(cr);
                    cairo_move_to(cr, x, p.y + 16);
                    // Each string ends 3 lower than the one before, at p.y - 4, - 7 and - 10. The
                    // bead's centre is 2 below that with radius 2.2, so it just covers the
                    // string's end.
                    cairo_line_to(cr, x - 1, p.y - 4 - i * 3);
                    stroke(cr, Rgba::hex(0xd6b35a), 1.0);
                    ellipsePath(cr, x - 1, p.y - 6 - i * 3, 2.2, 2.2);
                    ink(cr, i == 1 ? Rgba::hex(0xffd45e) : look.accColor, 0.8);
                }
            }
            return true;
        }
        case Tails::Chignon: {
            if (front) {
                return false;
            }
            // A low, elegant bun at her nape with a string of pearls.
            const Pt p = tailPivot(look, false);
            ellipsePath(cr, p.x + 2, p.y, 17, 14);
            inkGradient(cr, base.shade(0.1), deep, p.y + 14, p.y - 14, 1.8);
            cairo_new_path(cr);
            cairo_arc(cr, p.x + 2, p.y, 9, 0.3, 2.9);
            stroke(cr, lineOf(look.hair).withAlpha(0.6), 1.3);
            cairo_new_path(cr);
            cairo_arc(cr, p.x + 2, p.y, 11, 3.7, 5.5);
            stroke(cr, base.shade(0.45).withAlpha(0.7), 2.4);
            for (int i = 0; i < 7; ++i) {
                // The seven pearls run from 2.2 down to -0.32 radians, over the top of the bun and
                // just past its right side. Their 15 by 12 ellipse keeps the centres inside the
                // bun's 17 by 14.
                const double a = 2.2 - i * 0.42;
                pearl(cr, {p.x + 2 + std::cos(a) * 15, p.y + std::sin(a) * 12}, 2.4);
            }
            return true;
        }
    }
    // Each case above returns, so only a value that matches none of them gets here.
    return false;
}

// Paints the hair over the face in a fixed order, with the accessory last so that it lies on top
// of the cap and its strands.
void drawHairFront(cairo_t* cr, const Look& look) {
    // Side locks first: the cap's outline covers their roots.
    if (look.sideLocks) {
        sideLock(cr, look, {-50, 236}, 44, 2);
        sideLock(cr, look, {38, 236}, 38, 1);
    }
    capPath(cr, look);
    // The fill keeps the cap's path because the clip that follows needs it.
    fillGradientKeep(cr, look.hair.shade(0.12), look.hair.shade(-0.06), 290, 226);
    {
        ClipScope clip(cr);
        // A soft shade along the bangs' roots for depth.
        cairo_new_path(cr);
        // The shade covers y 204 to 248, which is where the bangs end. The gloss at 266 sits clear
        // above it.
        ellipsePath(cr, -3, 226, 60, 22);
        setRgba(cr, hairShade(look).withAlpha(0.35));
        cairo_fill(cr);
        // A plain look goes without the shine, which leaves its hair dull.
        if (!look.plain) {
            glossRing(cr, look, 266, 40);
        }
    }
    stroke(cr, lineOf(look.hair), 2.0);
    strandLines(
        cr, look,
        {{{-16, 278}, {-24, 236}}, {{4, 280}, {-2, 238}}, {{22, 274}, {20, 240}}, {{-34, 268}, {-42, 234}}});
    headAccessory(cr, look);
}

// Places the frames from the eye positions, so they follow the eyes. It takes no Look, so the
// caller decides whether she wears them.
void drawGlasses(cairo_t* cr) {
    const Rgba frame = Rgba::hex(0x4d4450);
    for (const Pt& e : {kEyeLeft, kEyeRight}) {
        // The lens on the negative side is wider because her face is turned that way. The bridge
        // and the arm repeat 15 and 13.5 as plain numbers, so all of them must change together.
        const double rx = e.x < 0 ? 15 : 13.5;
        ellipsePath(cr, e.x, e.y, rx, 14);
        fillKeep(cr, Rgba::hex(0xe9f4ff).withAlpha(0.28));
        stroke(cr, frame, 2.6);
        // A reflection across the lens.
        cairo_new_path(cr);
        cairo_move_to(cr, e.x - rx * 0.55, e.y + 4);
        cairo_line_to(cr, e.x - rx * 0.05, e.y + 10);
        stroke(cr, kWhite.withAlpha(0.85), 2.2);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, kEyeLeft.x + 15, kEyeLeft.y + 3);
    // The middle handles use fixed x values of -3 and -1, so the bridge keeps its shape only while
    // the eyes stay on either side of them.
    cairo_curve_to(cr, -3, kEyeLeft.y + 6, -1, kEyeLeft.y + 6, kEyeRight.x - 13.5, kEyeRight.y + 3);
    stroke(cr, frame, 2.4);
    cairo_new_path(cr);
    cairo_move_to(cr, kEyeRight.x + 13.5, kEyeRight.y + 3);
    // The arm stops at x 42, within the width of the ear that drawFaceSkin paints from 37.5 to
    // 50.5.
    cairo_line_to(cr, 42, kEyeRight.y + 6);
    stroke(cr, frame, 2.2);
}

}  // namespace art::heroine
