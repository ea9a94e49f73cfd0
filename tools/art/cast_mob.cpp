// The five passers-by of the street. Each is a small full figure facing left
// (the game flips the sprite to face right), feet on the bottom edge of a
// 170 x 250 picture, in four frames of one size: two walking steps, standing
// and being talked to.

#include "tools/art/cast_parts.h"
#include "tools/artkit/art_context.h"

#include <cairo.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace art::cast {

namespace {

// Draws five street figures in four poses each with cairo and files the twenty pictures in one
// sprite sheet. drawMobs asks mobFrame for each kind and pose, and mobFrame hands a fresh canvas
// to one figure function. That function fills in a Rig of body measurements, then paints back to
// front: far limbs, body, head, near arm and props. Nothing is depth sorted, so the order of the
// calls alone decides what covers what. The limb helpers return the hand's centre, which the
// figures use to place bags, books and flowers.
constexpr const char* kSheet = "panels/mob.plist";
constexpr int kW = 170;
constexpr int kH = 250;
// The ground line sits 6 px above the bottom edge. The shadows are centred at kFoot - 2 with a
// half height of 6, so they end at 242 + 6 = 248 and still fit in the 250 px picture.
constexpr double kFoot = 244;
// Outline width for the main shapes. Small details such as buttons, collars and jewellery pass
// thinner widths of their own, so changing this value alone shifts the balance between the two.
constexpr double kLine = 2.2;

// Step1 and Step2 change the legs and the swinging arms. Stand and Talk share the same legs and
// swing angles, and differ in what each figure function does with the face, near arm and props.
enum class Pose { Step1, Step2, Stand, Talk };

constexpr Rgba kSkin = Rgba::hex(0xffe1cf);

// Body measurements in canvas pixels with y growing downwards. Each figure overrides the heights
// and widths but leaves cx at 85, the middle of the 170 px picture. The feet are not part of the
// rig: legs always reach down to kFoot, so a larger hipY means shorter legs, not a lower figure.
struct Rig {
    double cx = 85;
    double headY = 60;  // face middle
    double r = 25;      // face half height
    double shoulderY = 96;
    double shoulderW = 26;
    double waistW = 22;
    double hipY = 160;
    Rgba skin = kSkin;
};

double rad(double deg) {
    return deg * M_PI / 180.0;
}

// A direction from straight down, turned by `deg` towards the left (forward).
Pt along(Pt from, double deg, double len) {
    // Y grows downwards, so the cosine is added and the sine subtracted. With len 10, 0 degrees
    // gives (0, +10), 90 gives (-10, 0) and 150 gives about (-5, -8.7), which is up and forward.
    // Negative angles point right, behind the figure.
    return {from.x - std::sin(rad(deg)) * len, from.y + std::cos(rad(deg)) * len};
}

void hand(cairo_t* cr, Pt at, double size, const Rgba& skin) {
    ellipsePath(cr, at.x, at.y, size, size * 0.95);
    ink(cr, skin, kLine);
}

// An arm in two segments; returns the hand's centre.
Pt arm(cairo_t* cr, Pt shoulder, double upperDeg, double foreDeg, double len, double width,
       const Rgba& sleeve, const Rgba& skin, bool cuff = false, bool drawHand = true) {
    // The upper arm takes half of len and the forearm 0.45 of it; the hand then sits another 0.7
    // of width beyond the wrist. For len 56 and width 8 that is 28 + 25.2 + 5.6, so a straight arm
    // puts the hand's centre 58.8 px from the shoulder. Both angles are measured from straight
    // down, so foreDeg is not relative to the upper arm.
    const Pt elbow = along(shoulder, upperDeg, len * 0.5);
    const Pt wrist = along(elbow, foreDeg, len * 0.45);
    limbPath(cr, shoulder, elbow, width, width * 0.92);
    ink(cr, sleeve, kLine);
    limbPath(cr, elbow, wrist, width * 0.92, width * 0.8);
    ink(cr, sleeve, kLine);
    // Smooth the elbow joint.
    ellipsePath(cr, elbow.x, elbow.y, width * 0.86, width * 0.86);
    // Filled without an outline and painted after both segments, so it hides the outline ends that
    // cross at the elbow. Its radius is a little under the segments' 0.92 of width there, which
    // leaves the outer contour showing.
    fill(cr, sleeve);
    if (cuff) {
        ellipsePath(cr, wrist.x, wrist.y, width * 0.85, width * 0.55);
        ink(cr, sleeve.shade(-0.12), kLine);
    }
    const Pt h = along(wrist, foreDeg, width * 0.7);
    // With drawHand false the caller still gets the position and can paint the hand later, on top
    // of whatever it holds.
    if (drawHand) {
        hand(cr, h, width * 0.78, skin);
    }
    return h;
}

// The figures fill this with designated initialisers, which C++ requires in declaration order, so
// moving a member here breaks those calls.
struct LegStyle {
    Rgba pants;
    Rgba shoe;
    Rgba sole = Rgba::hex(0xffffff);
    double width = 8.5;
    // When set, the leg is painted in the skin colour and pants is ignored.
    bool bareShin = false;  // a dress: skin below the hem
};

void leg(cairo_t* cr, Pt hip, Pt ankle, const LegStyle& s, double heelLift, const Rgba& skin) {
    limbPath(cr, hip, ankle, s.width, s.width * 0.85);
    ink(cr, s.bareShin ? skin : s.pants, kLine);
    // The shoe points left; a lifted heel tips it.
    Saved keep(cr);
    // From here the shoe is drawn around its own origin, 4 px below the ankle. On a flat foot the
    // ankle is at 235, so the lowest outline point is 235 + 4 + 4 = 243, just above kFoot. The
    // scoped Saved has to undo this shift before the next leg is placed in canvas coordinates.
    cairo_translate(cr, ankle.x, ankle.y + 4);
    // Each pixel of lift turns the shoe by 2.2 degrees, so the lift of 6 used while walking gives
    // 13.2 degrees. The caller has already raised the ankle by the same lift.
    cairo_rotate(cr, rad(heelLift * 2.2));
    smoothPath(cr, {{-14, 2}, {-12, -4}, {-2, -7}, {7, -5}, {8, 2}, {0, 4}}, true, 0.9);
    ink(cr, s.shoe, kLine);
    // Drops any path still on the context, so that the stroke below draws the sole line alone.
    cairo_new_path(cr);
    cairo_move_to(cr, -14, 2.5);
    cairo_line_to(cr, 8, 2.5);
    stroke(cr, s.sole, 2.2);
}

// Both legs for a pose; the left leg is the near one.
void legs(cairo_t* cr, const Rig& g, Pose pose, const LegStyle& s) {
    // The standing offsets of the ankles from cx, also used for Talk. Only the two steps replace
    // them, and in each step just the trailing foot is lifted.
    double nearX = -9;
    double farX = 9;
    double nearLift = 0;
    double farLift = 0;
    if (pose == Pose::Step1) {
        nearX = -19;
        farX = 15;
        farLift = 6;
    } else if (pose == Pose::Step2) {
        nearX = 13;
        farX = -17;
        nearLift = 6;
    }
    const double ankleY = kFoot - 9;
    // The far leg goes first so that the near one covers it where they cross. In Step1 with cx 85
    // the far ankle lands at (100, 229) and the near one at (66, 235).
    leg(cr, {g.cx + 6, g.hipY}, {g.cx + farX, ankleY - farLift}, s, farLift, g.skin);
    leg(cr, {g.cx - 6, g.hipY}, {g.cx + nearX, ankleY - nearLift}, s, nearLift, g.skin);
}

// Arm swing for walking: the near (left) arm swings against the near leg.
double swingNear(Pose pose) {
    // Positive angles swing forward. In Step1 the near foot is ahead, so the near arm goes back to
    // -18 while swingFar gives 20; Step2 swaps them. The resting 4 and -4 lean the arms slightly
    // away from the body on both sides.
    return pose == Pose::Step1 ? -18 : pose == Pose::Step2 ? 20 : 4;
}
double swingFar(Pose pose) {
    return pose == Pose::Step1 ? 20 : pose == Pose::Step2 ? -18 : -4;
}

// The arm's root is 5 px inside the torso's edge and 7 px below the shoulder line. Far arms are
// painted before the torso, which hides this end; near arms are painted after it and show in full.
Pt leftShoulder(const Rig& g) {
    return {g.cx - g.shoulderW + 5, g.shoulderY + 7};
}
Pt rightShoulder(const Rig& g) {
    return {g.cx + g.shoulderW - 5, g.shoulderY + 7};
}

// A torso from the shoulders to the hem at hemY.
void torso(cairo_t* cr, const Rig& g, double hemY, double hemW, const Rgba& top, const Rgba& bottom) {
    // The outline runs clockwise from the left shoulder and is closed. The waist points lie 8 px
    // below the midpoint of shoulder and hem: with shoulderY 104 and hemY 174 they are at 147. A
    // waistW larger than hemW gives a belly, a smaller one a slim waist.
    smoothPath(cr,
               {{g.cx - g.shoulderW, g.shoulderY + 10},
                {g.cx - g.shoulderW + 6, g.shoulderY},
                {g.cx, g.shoulderY - 3},
                {g.cx + g.shoulderW - 6, g.shoulderY},
                {g.cx + g.shoulderW, g.shoulderY + 10},
                {g.cx + g.waistW, (g.shoulderY + hemY) / 2 + 8},
                {g.cx + hemW, hemY},
                {g.cx, hemY + 2},
                {g.cx - hemW, hemY},
                {g.cx - g.waistW, (g.shoulderY + hemY) / 2 + 8}},
               true, 0.7);
    inkVertical(cr, top, bottom, g.shoulderY, hemY, kLine);
}

void neck(cairo_t* cr, const Rig& g) {
    // The height is worked out so that the neck ends 4 px below shoulderY, wherever the head is:
    // with headY 70, r 26 and shoulderY 104 it runs from 88.2 to 108. It must come after the torso
    // and before faceSkin, so that it overlaps the collar and the chin covers its top.
    roundRectPath(cr, g.cx - 7, g.headY + g.r * 0.7, 14, g.shoulderY - g.headY - g.r * 0.7 + 4, 4);
    ink(cr, g.skin.shade(-0.05), kLine);
}

// Common starting point for the faces. Figures change single fields afterwards, and since skin is
// copied from the rig, g.skin has to be set before this call.
FaceStyle mobFace(const Rig& g) {
    FaceStyle f;
    f.skin = g.skin;
    f.line = kLine;
    f.blush = 0.25;
    return f;
}

void talkSpark(cairo_t* cr, const Rig& g, bool heart) {
    // The marks are placed relative to the head and scale with r, so they follow each figure's
    // height. The position is in frame coordinates, so a caller that has moved or turned the
    // context must reset it first. The heart is optional; the two sparkles are drawn either way.
    const double x = g.cx + g.r * 1.35;
    const double y = g.headY - g.r * 1.05;
    if (heart) {
        heartIcon(cr, x, y, 20, Rgba::hex(0xff7fa6), 1.8);
    }
    sparkle(cr, g.cx - g.r * 1.35, g.headY - g.r * 0.9, 8, Rgba::hex(0xffd24a));
    sparkle(cr, x + 8, y + 20, 5, Rgba::hex(0xffd24a));
}

// 1: the geek. Thick glasses, bowl cut, checked shirt tucked into chinos, a
// backpack with a poster roll, a paper shopping bag.
void geek(cairo_t* cr, Pose pose) {
    Rig g;
    g.headY = 70;
    g.r = 26;
    g.shoulderY = 104;
    g.shoulderW = 27;
    g.waistW = 29;
    g.hipY = 170;
    const Rgba shirt = Rgba::hex(0xd9685f);
    const Rgba pants = Rgba::hex(0xd9c48f);
    const Rgba hair = Rgba::hex(0x3b3344);
    const Rgba pack = Rgba::hex(0x56689c);
    groundShadow(cr, g.cx, kFoot - 2, 36, 6);
    // Poster roll and backpack behind him.
    Saved keep(cr);
    {
        // An inner scope keeps the roll's 18 degree tilt away from the backpack, which is placed
        // in plain canvas coordinates right after it. The roll comes first so that the pack covers
        // its lower end.
        Saved roll(cr);
        cairo_translate(cr, g.cx + 26, g.shoulderY - 16);
        cairo_rotate(cr, rad(18));
        roundRectPath(cr, -6, -34, 12, 70, 6);
        ink(cr, Rgba::hex(0xfff3d9), kLine);
        ellipsePath(cr, 0, -34, 6, 3);
        ink(cr, Rgba::hex(0xff9fbc), kLine);
        cairo_new_path(cr);
        cairo_move_to(cr, -6, -16);
        cairo_line_to(cr, 6, -18);
        stroke(cr, Rgba::hex(0x8fc4ff), 3);
    }
    roundRectPath(cr, g.cx + 10, g.shoulderY + 2, 34, 56, 12);
    ink(cr, pack, kLine);
    roundRectPath(cr, g.cx + 22, g.shoulderY + 26, 20, 22, 6);
    ink(cr, pack.shade(0.15), kLine);
    legs(cr, g, pose,
         {.pants = pants, .shoe = Rgba::hex(0x8a5f45), .sole = Rgba::hex(0xf2e6d8), .width = 9.5});
    // Far arm holds the paper bag (or swings).
    const Pt farHand =
        arm(cr, rightShoulder(g), swingFar(pose) - 8, swingFar(pose) - 4, 56, 8, shirt, kSkin, true);
    torso(cr, g, g.hipY + 4, 27, shirt, shirt.shade(-0.08));
    // The check pattern.
    {
        // Limits the clip to this block; without the scope the belt, the head and the arms would
        // be cut to the shirt's shape too.
        Saved clip(cr);
        // Repeats the shirt's shape with literal numbers: 27 is shoulderW and 21 is shoulderW - 6.
        // If the rig's widths change, these must change with them or the checks will no longer
        // match the shirt.
        smoothPath(cr,
                   {{g.cx - 27, g.shoulderY + 10},
                    {g.cx - 21, g.shoulderY},
                    {g.cx + 21, g.shoulderY},
                    {g.cx + 27, g.shoulderY + 10},
                    {g.cx + 28, g.hipY + 2},
                    {g.cx - 28, g.hipY + 2}},
                   true, 0.6);
        cairo_clip(cr);
        // Six vertical bars from x 55 to 110, taller than the shirt, with the clip trimming the
        // excess. The horizontal bars below use the same translucent colour, so the crossings come
        // out darker, as in woven cloth.
        for (double x = g.cx - 30; x < g.cx + 32; x += 11) {
            cairo_rectangle(cr, x, g.shoulderY - 4, 3.5, 80);
            fill(cr, Rgba::hex(0x9a3b3b, 0.45));
        }
        for (double y = g.shoulderY + 4; y < g.hipY + 4; y += 11) {
            cairo_rectangle(cr, g.cx - 30, y, 62, 3.5);
            fill(cr, Rgba::hex(0x9a3b3b, 0.45));
        }
    }
    // Belt where the shirt is tucked in, and the backpack strap.
    roundRectPath(cr, g.cx - 28, g.hipY - 6, 56, 8, 3);
    ink(cr, Rgba::hex(0x6b4a3a), 1.6);
    roundRectPath(cr, g.cx - 3, g.hipY - 6, 7, 8, 2);
    ink(cr, Rgba::hex(0xf3d36b), 1.4);
    limbPath(cr, {g.cx + 12, g.shoulderY}, {g.cx + 18, g.shoulderY + 46}, 4, 4);
    ink(cr, pack, 1.8);
    // Collar.
    polygonPath(cr, {{g.cx - 10, g.shoulderY - 2}, {g.cx, g.shoulderY + 8}, {g.cx + 10, g.shoulderY - 2}});
    ink(cr, Rgba::hex(0xffffff), 1.8);
    neck(cr, g);
    // The paper bag in his far hand.
    if (pose != Pose::Talk) {
        roundRectPath(cr, farHand.x - 14, farHand.y, 28, 30, 3);
        ink(cr, Rgba::hex(0xffb6cb), kLine);
        heartIcon(cr, farHand.x, farHand.y + 16, 12, Rgba::hex(0xff6f9a), 1.4);
        // cairo_arc joins the current point to the start of the arc with a straight line, so the
        // path is cleared first. From pi to 2 pi is the upper half circle, because y points down,
        // and that forms the bag's handle.
        cairo_new_path(cr);
        cairo_arc(cr, farHand.x, farHand.y + 1, 7, M_PI, 2 * M_PI);
        stroke(cr, Rgba::hex(0xc0708a), 2);
        // Painted a second time, as the bag has just covered the hand that arm drew.
        hand(cr, farHand, 6.2, kSkin);
    }
    // Head.
    FaceStyle f = mobFace(g);
    f.glasses = Glasses::Round;
    f.glassesColor = Rgba::hex(0x30283a);
    f.eyeScale = 0.85;
    // The head is layered: back hair, skin, features, then bangs. Moving the bangs before the
    // features would put the eyes and glasses on top of the hair.
    backHair(cr, g.cx, g.headY, g.r, hair, g.headY + 0.5 * g.r, g.r * 1.12, kLine);
    faceSkin(cr, g.cx, g.headY, g.r, f);
    Expr e = pose == Pose::Talk ? Expr::Shy : Expr::Neutral;
    // Set after faceSkin has run, so only faceFeatures sees this value; faceSkin got the 0.25 from
    // mobFace.
    f.blush = pose == Pose::Talk ? 1.0 : 0.2;
    // Shy serves only as a switch here: it raises the blush to 1.0, while the expression actually
    // drawn is Smile.
    faceFeatures(cr, g.cx, g.headY, g.r, f, e == Expr::Shy ? Expr::Smile : e);
    bangs(cr, g.cx, g.headY, g.r, hair, g.headY - 0.32 * g.r, 7, 3, g.headY + 0.35 * g.r, kLine);
    // Near arm: swings, or pushes his glasses up.
    if (pose == Pose::Talk) {
        arm(cr, leftShoulder(g), -10, 150, 56, 8, shirt, kSkin, true, false);
        hand(cr, {g.cx - 0.1 * g.r, g.headY + 0.2 * g.r}, 6.2, kSkin);
        // Far arm with the bag down at his side.
        roundRectPath(cr, farHand.x - 14, farHand.y, 28, 30, 3);
        ink(cr, Rgba::hex(0xffb6cb), kLine);
        heartIcon(cr, farHand.x, farHand.y + 16, 12, Rgba::hex(0xff6f9a), 1.4);
        hand(cr, farHand, 6.2, kSkin);
        talkSpark(cr, g, true);
        // A glint on the lens.
        sparkle(cr, g.cx - 0.55 * g.r, g.headY - 0.05 * g.r, 6, Rgba::hex(0xffffff));
    } else {
        arm(cr, leftShoulder(g), swingNear(pose), swingNear(pose) + 6, 56, 8, shirt, kSkin, true);
    }
}

void basketball(cairo_t* cr, Pt c, double r) {
    ellipsePath(cr, c.x, c.y, r, r);
    ink(cr, Rgba::hex(0xf28a3a), kLine);
    cairo_new_path(cr);
    cairo_move_to(cr, c.x - r, c.y);
    cairo_line_to(cr, c.x + r, c.y);
    cairo_move_to(cr, c.x, c.y - r);
    cairo_line_to(cr, c.x, c.y + r);
    stroke(cr, Rgba::hex(0x8a4a2a), 1.6);
    cairo_new_path(cr);
    // The side seams are arcs of circles centred outside the ball. For r 17 the left centre is
    // 18.7 px out and the arc's radius is 13.6, so the seam bulges to 5.1 px left of the middle.
    // Its ends lie about 0.87 r from the centre, so no clip is needed to keep it inside.
    cairo_arc(cr, c.x - r * 1.1, c.y, r * 0.8, -0.9, 0.9);
    stroke(cr, Rgba::hex(0x8a4a2a), 1.6);
    cairo_new_path(cr);
    cairo_arc(cr, c.x + r * 1.1, c.y, r * 0.8, M_PI - 0.9, M_PI + 0.9);
    stroke(cr, Rgba::hex(0x8a4a2a), 1.6);
}

// 2: the popular sporty boy. Tall, tanned, spiky hair, a varsity jacket,
// bright sneakers, a basketball under his arm, a big grin.
void real(cairo_t* cr, Pose pose) {
    Rig g;
    g.headY = 44;
    g.r = 25;
    g.shoulderY = 80;
    g.shoulderW = 31;
    g.waistW = 23;
    g.hipY = 156;
    // Passed on as g.skin to the arms and hands below. The other figures pass kSkin directly, so
    // giving one of them another skin tone takes more than setting this field.
    g.skin = Rgba::hex(0xeab48e);
    const Rgba jacket = Rgba::hex(0xe8504f);
    const Rgba sleeve = Rgba::hex(0xfaf4ee);
    const Rgba hair = Rgba::hex(0xb8652e);
    groundShadow(cr, g.cx, kFoot - 2, 36, 6);
    legs(
        cr, g, pose,
        {.pants = Rgba::hex(0x5f80c2), .shoe = Rgba::hex(0xb9f04a), .sole = Rgba::hex(0xff8a3a), .width = 9});
    // Far arm with the ball tucked under it.
    const Pt farHand = arm(cr, rightShoulder(g), -14, 30, 62, 8.5, sleeve, g.skin, true, false);
    basketball(cr, {farHand.x - 2, farHand.y - 14}, 17);
    hand(cr, farHand, 6.5, g.skin);
    torso(cr, g, g.hipY + 2, 25, jacket, jacket.shade(-0.1));
    // White T under the open jacket, rib hem, a letter badge.
    polygonPath(cr, {{g.cx - 9, g.shoulderY - 2},
                     {g.cx + 9, g.shoulderY - 2},
                     {g.cx + 7, g.hipY - 6},
                     {g.cx - 7, g.hipY - 6}});
    ink(cr, Rgba::hex(0xffffff), 1.8);
    roundRectPath(cr, g.cx - 25, g.hipY - 6, 50, 9, 3);
    ink(cr, Rgba::hex(0xfaf4ee), 1.8);
    cairo_new_path(cr);
    cairo_move_to(cr, g.cx - 25, g.hipY - 1.5);
    cairo_line_to(cr, g.cx + 25, g.hipY - 1.5);
    stroke(cr, jacket, 2);
    roundRectPath(cr, g.cx - 22, g.shoulderY + 14, 11, 13, 3);
    ink(cr, Rgba::hex(0xffe27a), 1.4);
    neck(cr, g);
    FaceStyle f = mobFace(g);
    f.thickBrows = true;
    f.eyeScale = 0.95;
    backHair(cr, g.cx, g.headY, g.r, hair, g.headY + 0.1 * g.r, g.r * 1.06, kLine);
    faceSkin(cr, g.cx, g.headY, g.r, f);
    faceFeatures(cr, g.cx, g.headY, g.r, f, pose == Pose::Talk ? Expr::Wink : Expr::Grin);
    // Spiky hair.
    std::vector<Pt> spikes;
    const double cy = g.headY;
    const double r = g.r;
    spikes.push_back({g.cx - 1.05 * r, cy + 0.1 * r});
    // Offsets from the face centre in units of r, alternating outer tip and inner notch from left
    // to right. The first becomes (85 - 31.25, 44 - 13.75) = (53.75, 30.25). The highest, -1.6,
    // lands at y 4, so a higher head or a larger r would soon push the spikes out of the picture.
    const double tips[][2] = {{-1.25, -0.55}, {-1.0, -0.7},  {-1.05, -1.15}, {-0.6, -1.0},
                              {-0.4, -1.55},  {-0.1, -1.15}, {0.25, -1.6},   {0.4, -1.12},
                              {0.85, -1.4},   {0.85, -0.85}, {1.3, -0.9},    {1.05, -0.4}};
    for (const auto& t2 : tips) {
        spikes.push_back({g.cx + t2[0] * r, cy + t2[1] * r});
    }
    // The remaining points run back from right to left as a ragged hairline over the forehead,
    // closing the shape without covering the face.
    spikes.push_back({g.cx + 1.05 * r, cy + 0.1 * r});
    spikes.push_back({g.cx + 0.8 * r, cy - 0.3 * r});
    spikes.push_back({g.cx + 0.45 * r, cy - 0.42 * r});
    spikes.push_back({g.cx + 0.25 * r, cy - 0.25 * r});
    spikes.push_back({g.cx - 0.1 * r, cy - 0.45 * r});
    spikes.push_back({g.cx - 0.45 * r, cy - 0.3 * r});
    spikes.push_back({g.cx - 0.8 * r, cy - 0.45 * r});
    polygonPath(cr, spikes);
    ink(cr, hair, kLine);
    hairShine(cr, g.cx, cy, r, hair);
    // Near arm: swings, or a thumbs-up.
    if (pose == Pose::Talk) {
        // The forearm at 165 degrees points almost straight up and brings the hand to about (33,
        // 80), level with the shoulder line. The returned centre anchors the fist, the thumb and
        // the extra sparkle, so they move together if the angles change.
        const Pt h = arm(cr, leftShoulder(g), 35, 165, 60, 8.5, sleeve, g.skin, true, false);
        ellipsePath(cr, h.x, h.y, 7.5, 7);
        ink(cr, g.skin, kLine);
        capsulePath(cr, {h.x, h.y - 4}, {h.x - 1, h.y - 15}, 3.2);
        ink(cr, g.skin, 1.8);
        talkSpark(cr, g, false);
        sparkle(cr, h.x - 10, h.y - 20, 7, Rgba::hex(0xffd24a));
    } else {
        arm(cr, leftShoulder(g), swingNear(pose), swingNear(pose) + 10, 62, 8.5, sleeve, g.skin, true);
    }
}

// 3: the gentle boy. Slim, soft hair over his eyes, a beige cardigan, a book.
void mojo(cairo_t* cr, Pose pose) {
    Rig g;
    g.headY = 56;
    g.r = 25;
    g.shoulderY = 92;
    g.shoulderW = 23;
    g.waistW = 19;
    g.hipY = 162;
    const Rgba cardigan = Rgba::hex(0xead6b2);
    const Rgba hair = Rgba::hex(0xb9a290);
    const Rgba book = Rgba::hex(0x79c2a2);
    groundShadow(cr, g.cx, kFoot - 2, 32, 6);
    legs(cr, g, pose,
         {.pants = Rgba::hex(0x9b9db0),
          .shoe = Rgba::hex(0x7f6c5c),
          .sole = Rgba::hex(0xf0e8e0),
          .width = 7.5});
    // The swing is damped to 0.6 for a calmer walk: Step1 gives 12 degrees instead of 20. The
    // other 4 degrees bend the forearm slightly forward.
    arm(cr, rightShoulder(g), swingFar(pose) * 0.6, swingFar(pose) * 0.6 + 4, 56, 7, cardigan, kSkin, true);
    torso(cr, g, g.hipY + 6, 22, cardigan, cardigan.shade(-0.08));
    // Shirt and collar showing at the open front, buttons.
    polygonPath(cr, {{g.cx - 8, g.shoulderY - 2},
                     {g.cx + 8, g.shoulderY - 2},
                     {g.cx + 2, g.shoulderY + 40},
                     {g.cx - 2, g.shoulderY + 40}});
    ink(cr, Rgba::hex(0xffffff), 1.6);
    for (int i = 0; i < 3; ++i) {
        ellipsePath(cr, g.cx - 6, g.shoulderY + 48 + i * 10, 2, 2);
        fill(cr, Rgba::hex(0x9a7a5a));
    }
    neck(cr, g);
    FaceStyle f = mobFace(g);
    f.eyeScale = 0.95;
    f.blush = 0.4;
    backHair(cr, g.cx, g.headY, g.r, hair, g.headY + 0.75 * g.r, g.r * 1.12, kLine);
    faceSkin(cr, g.cx, g.headY, g.r, f);
    faceFeatures(cr, g.cx, g.headY, g.r, f, pose == Pose::Talk ? Expr::Shy : Expr::Smile);
    // Long soft fringe over his eyes.
    bangs(cr, g.cx, g.headY, g.r, hair, g.headY + 0.02 * g.r, 5, 7, g.headY + 0.6 * g.r, kLine, 1.18);
    if (pose == Pose::Talk) {
        // Both hands hold the open book up to his mouth.
        arm(cr, leftShoulder(g), -5, 150, 54, 7, cardigan, kSkin, true, false);
        Saved keep(cr);
        // Moves the origin to the book's spine just below the face, so the covers, page and hands
        // can be given as offsets and all take the same 6 degree tilt.
        cairo_translate(cr, g.cx - 0.1 * g.r, g.headY + 0.72 * g.r);
        cairo_rotate(cr, rad(-6));
        polygonPath(cr, {{-26, -10}, {0, -6}, {26, -10}, {26, 16}, {0, 20}, {-26, 16}});
        ink(cr, book, kLine);
        polygonPath(cr, {{-22, -8}, {-1, -4}, {-1, 16}, {-22, 12}});
        ink(cr, Rgba::hex(0xfffdf6), 1.3);
        cairo_new_path(cr);
        cairo_move_to(cr, 0, -6);
        cairo_line_to(cr, 0, 20);
        stroke(cr, lineOf(book), 1.6);
        hand(cr, {-26, 8}, 6, kSkin);
        hand(cr, {26, 8}, 6, kSkin);
        // talkSpark expects frame coordinates, so the book's shift and tilt have to go first. This
        // call clears every transform on the context, not only those two.
        cairo_identity_matrix(cr);
        talkSpark(cr, g, true);
    } else {
        // The book held against his chest.
        const Pt h = arm(cr, leftShoulder(g), 10, 120, 54, 7, cardigan, kSkin, true, false);
        roundRectPath(cr, h.x - 4, h.y - 24, 22, 30, 3);
        ink(cr, book, kLine);
        cairo_rectangle(cr, h.x + 1, h.y - 16, 12, 5);
        fill(cr, Rgba::hex(0xffffff, 0.8));
        hand(cr, h, 6, kSkin);
    }
}

// The given point is the middle of the bloom, and everything scales with s. The stem goes first,
// down and to the right, so that the bloom covers its top end: for s 14 it ends 8.4 px right and
// 22.4 px below.
void rose(cairo_t* cr, Pt at, double s) {
    cairo_new_path(cr);
    cairo_move_to(cr, at.x, at.y);
    cairo_line_to(cr, at.x + s * 0.6, at.y + s * 1.6);
    stroke(cr, Rgba::hex(0x4f9a5a), 2.4);
    ellipsePath(cr, at.x + s * 0.4, at.y + s * 0.9, s * 0.35, s * 0.18);
    ink(cr, Rgba::hex(0x7ac27a), 1.2);
    ellipsePath(cr, at.x, at.y, s * 0.55, s * 0.5);
    ink(cr, Rgba::hex(0xe8405a), 1.8);
    cairo_new_path(cr);
    cairo_arc(cr, at.x, at.y, s * 0.25, 0.3, 5.0);
    stroke(cr, Rgba::hex(0xa82440), 1.5);
}

// 4: the rich young man. White suit, bow tie, slicked blond hair, a rose and
// a gold watch.
void rich(cairo_t* cr, Pose pose) {
    Rig g;
    g.headY = 52;
    g.r = 25;
    g.shoulderY = 88;
    g.shoulderW = 27;
    g.waistW = 21;
    g.hipY = 160;
    const Rgba suit = Rgba::hex(0xfdfbf6);
    const Rgba hair = Rgba::hex(0xf2d36e);
    groundShadow(cr, g.cx, kFoot - 2, 34, 6);
    legs(cr, g, pose,
         {.pants = Rgba::hex(0xf4f0ea),
          .shoe = Rgba::hex(0xa86e48),
          .sole = Rgba::hex(0x6a4030),
          .width = 8.5});
    const Pt farHand =
        arm(cr, rightShoulder(g), swingFar(pose) * 0.5, swingFar(pose) * 0.5, 58, 8, suit, kSkin, false);
    // The gold watch.
    roundRectPath(cr, farHand.x - 7, farHand.y - 13, 14, 6, 2);
    ink(cr, Rgba::hex(0xf5c542), 1.4);
    // The hem is 10 px below the hip, so the jacket overlaps the tops of the legs, which were
    // painted earlier.
    torso(cr, g, g.hipY + 10, 26, suit, Rgba::hex(0xefe9e2));
    // Lapels, pink shirt, bow tie, a pocket square.
    polygonPath(cr, {{g.cx - 10, g.shoulderY - 2}, {g.cx + 10, g.shoulderY - 2}, {g.cx, g.shoulderY + 34}});
    ink(cr, Rgba::hex(0xffe3ee), 1.6);
    polygonPath(cr,
                {{g.cx - 11, g.shoulderY - 2}, {g.cx - 1, g.shoulderY + 36}, {g.cx - 16, g.shoulderY + 14}});
    ink(cr, suit.shade(-0.05), 1.6);
    polygonPath(cr,
                {{g.cx + 11, g.shoulderY - 2}, {g.cx + 1, g.shoulderY + 36}, {g.cx + 16, g.shoulderY + 14}});
    ink(cr, suit.shade(-0.05), 1.6);
    polygonPath(cr, {{g.cx, g.shoulderY + 3}, {g.cx - 11, g.shoulderY - 3}, {g.cx - 11, g.shoulderY + 9}});
    ink(cr, Rgba::hex(0xff6f9f), 1.5);
    polygonPath(cr, {{g.cx, g.shoulderY + 3}, {g.cx + 11, g.shoulderY - 3}, {g.cx + 11, g.shoulderY + 9}});
    ink(cr, Rgba::hex(0xff6f9f), 1.5);
    ellipsePath(cr, g.cx, g.shoulderY + 3, 3, 3);
    ink(cr, Rgba::hex(0xff6f9f), 1.4);
    polygonPath(cr, {{g.cx + 12, g.shoulderY + 22},
                     {g.cx + 22, g.shoulderY + 22},
                     {g.cx + 18, g.shoulderY + 16},
                     {g.cx + 15, g.shoulderY + 19}});
    ink(cr, Rgba::hex(0xa9d8ff), 1.2);
    for (int i = 0; i < 2; ++i) {
        ellipsePath(cr, g.cx - 3, g.shoulderY + 46 + i * 12, 2.2, 2.2);
        fill(cr, Rgba::hex(0xd8c08a));
    }
    neck(cr, g);
    FaceStyle f = mobFace(g);
    // Changed before the face is painted; the remaining fields keep the shared values from
    // mobFace.
    f.iris = Rgba::hex(0x3f7fc8);
    backHair(cr, g.cx, g.headY, g.r, hair, g.headY + 0.05 * g.r, g.r * 1.04, kLine);
    faceSkin(cr, g.cx, g.headY, g.r, f);
    faceFeatures(cr, g.cx, g.headY, g.r, f, pose == Pose::Talk ? Expr::Smile : Expr::Smirk);
    // Slicked back hair with one curl on the forehead.
    smoothPath(cr,
               {{g.cx - 1.02 * g.r, g.headY - 0.05 * g.r},
                {g.cx - 0.95 * g.r, g.headY - 0.75 * g.r},
                {g.cx - 0.3 * g.r, g.headY - 1.15 * g.r},
                {g.cx + 0.6 * g.r, g.headY - 1.05 * g.r},
                {g.cx + 1.05 * g.r, g.headY - 0.45 * g.r},
                {g.cx + 1.02 * g.r, g.headY},
                {g.cx + 0.7 * g.r, g.headY - 0.55 * g.r},
                {g.cx - 0.2 * g.r, g.headY - 0.62 * g.r},
                {g.cx - 0.8 * g.r, g.headY - 0.45 * g.r}},
               true, 0.9);
    ink(cr, hair, kLine);
    hairShine(cr, g.cx, g.headY, g.r, hair);
    cairo_new_path(cr);
    cairo_arc(cr, g.cx - 0.35 * g.r, g.headY - 0.5 * g.r, 0.16 * g.r, -0.5, 3.6);
    stroke(cr, lineOf(hair), 2);
    if (pose == Pose::Talk) {
        // He offers the rose forward.
        const Pt h = arm(cr, leftShoulder(g), 25, 55, 60, 8, suit, kSkin, false, false);
        // The bloom is set up and to the left so that its slanting stem passes about 2.5 px right
        // of the hand's centre. The hand, 6.4 px in radius, is painted next and closes over the
        // stem.
        rose(cr, {h.x - 2, h.y - 12}, 14);
        hand(cr, h, 6.4, kSkin);
        talkSpark(cr, g, false);
        sparkle(cr, h.x - 16, h.y - 30, 8, Rgba::hex(0xffb3d0));
        sparkle(cr, h.x + 4, h.y - 36, 5, Rgba::hex(0xffd24a));
    } else {
        // The rose in his near hand, held at his chest.
        const Pt h = arm(cr, leftShoulder(g), 8, 125, 58, 8, suit, kSkin, false, false);
        rose(cr, {h.x + 4, h.y - 16}, 12);
        hand(cr, h, 6.4, kSkin);
    }
}

// Offsets are fixed pixels around c, with no scale. The body comes first and the head overlaps its
// left side; the ear, eyes, nose and bow go on top. The dog reaches about 22 px to the right of c
// and 19 px below it.
void dog(cairo_t* cr, Pt c) {
    // A tiny fluffy white dog with a pink bow, facing left.
    ellipsePath(cr, c.x + 6, c.y + 8, 16, 11);
    ink(cr, Rgba::hex(0xfffaf3), kLine);
    ellipsePath(cr, c.x - 8, c.y - 4, 12, 11);
    ink(cr, Rgba::hex(0xfffaf3), kLine);
    ellipsePath(cr, c.x - 1, c.y - 13, 4.5, 6.5);
    ink(cr, Rgba::hex(0xf3e2d8), 1.6);
    ellipsePath(cr, c.x - 12, c.y - 6, 1.8, 2.2);
    fill(cr, Rgba::hex(0x3a2a2a));
    ellipsePath(cr, c.x - 6, c.y - 6, 1.8, 2.2);
    fill(cr, Rgba::hex(0x3a2a2a));
    ellipsePath(cr, c.x - 17, c.y - 1, 2.2, 1.8);
    fill(cr, Rgba::hex(0x3a2a2a));
    heartPath(cr, c.x - 1, c.y - 17, 8);
    ink(cr, Rgba::hex(0xff7fa6), 1.2);
}

void pearls(cairo_t* cr, double cx, double y, double w, int n) {
    for (int i = 0; i < n; ++i) {
        // Uses the middle of each of n equal slots, so the row is symmetric and never reaches the
        // ends. With w 11 and n 7 the beads are about 3.1 px apart and overlap; the fourth has t
        // 0.5 and hangs lowest, 4.95 px down. For n 0 the loop does not run, so nothing is divided
        // by zero.
        const double t = (i + 0.5) / n;
        const double x = cx - w + 2 * w * t;
        const double yy = y + std::sin(t * M_PI) * w * 0.45;
        ellipsePath(cr, x, yy, 2.8, 2.8);
        // fillKeep leaves the ellipse on the context, so the stroke after it can outline the same
        // bead.
        fillKeep(cr, Rgba::hex(0xffffff));
        stroke(cr, Rgba::hex(0xc8b8c8), 1);
    }
}

// 5: the rich lady. Big curly hair, big sunglasses, pearls, a fur stole, a
// tiny dog in her arms; the showiest of them.
void madam(cairo_t* cr, Pose pose) {
    Rig g;
    g.headY = 72;
    g.r = 24;
    g.shoulderY = 106;
    g.shoulderW = 25;
    g.waistW = 19;
    g.hipY = 170;
    const Rgba dress = Rgba::hex(0xd9458f);
    const Rgba hair = Rgba::hex(0xa15fbf);
    const Rgba fur = Rgba::hex(0xfff3e2);
    groundShadow(cr, g.cx, kFoot - 2, 34, 6);
    // Big hair behind.
    for (const auto& b : std::vector<std::array<double, 3>>{{-1.15, -0.5, 0.62},
                                                            {1.15, -0.5, 0.62},
                                                            {-1.2, 0.3, 0.55},
                                                            {1.2, 0.3, 0.55},
                                                            {-0.65, -1.2, 0.7},
                                                            {0.65, -1.2, 0.7},
                                                            {0, -1.5, 0.75}}) {
        ellipsePath(cr, g.cx + b[0] * g.r, g.headY + b[1] * g.r, b[2] * g.r, b[2] * g.r);
        ink(cr, hair, kLine);
    }
    legs(cr, g, pose,
         {.pants = dress,
          .shoe = Rgba::hex(0xf5c542),
          .sole = Rgba::hex(0xc8902a),
          .width = 6,
          .bareShin = true});
    // Flared dress to below the knee.
    smoothPath(cr,
               {{g.cx - g.shoulderW, g.shoulderY + 10},
                {g.cx, g.shoulderY - 2},
                {g.cx + g.shoulderW, g.shoulderY + 10},
                {g.cx + 20, g.shoulderY + 52},
                {g.cx + 36, 206},
                {g.cx + 12, 210},
                {g.cx - 12, 210},
                {g.cx - 36, 206},
                {g.cx - 20, g.shoulderY + 52}},
               true, 0.75);
    inkVertical(cr, dress.shade(0.1), dress.shade(-0.1), g.shoulderY, 210, kLine);
    for (double x = g.cx - 30; x <= g.cx + 30; x += 12) {
        ellipsePath(cr, x, 200, 2, 2);
        fill(cr, Rgba::hex(0xffe27a));
    }
    neck(cr, g);
    pearls(cr, g.cx, g.shoulderY - 1, 11, 7);
    FaceStyle f = mobFace(g);
    f.lashes = true;
    f.glasses = Glasses::Sun;
    f.blush = 0.5;
    faceSkin(cr, g.cx, g.headY, g.r, f);
    faceFeatures(cr, g.cx, g.headY, g.r, f, pose == Pose::Talk ? Expr::Beam : Expr::Smile);
    // Lipstick over the smile.
    // Curls on top, framing the forehead.
    for (const auto& b : std::vector<std::array<double, 3>>{{-0.75, -0.75, 0.42},
                                                            {-0.25, -0.95, 0.42},
                                                            {0.3, -0.95, 0.42},
                                                            {0.8, -0.72, 0.42},
                                                            {-0.98, -0.25, 0.3},
                                                            {1.0, -0.25, 0.3}}) {
        // These smaller curls come after the features, so they overlap the edge of the face, while
        // the big puffs behind were painted before it.
        ellipsePath(cr, g.cx + b[0] * g.r, g.headY + b[1] * g.r, b[2] * g.r, b[2] * g.r);
        ink(cr, hair, kLine);
    }
    hairShine(cr, g.cx, g.headY - 0.4 * g.r, g.r * 1.2, hair);
    // Earring.
    ellipsePath(cr, g.cx - 0.92 * g.r, g.headY + 0.45 * g.r, 3.2, 3.2);
    ink(cr, Rgba::hex(0xf5c542), 1.2);
    if (pose == Pose::Talk) {
        // The dog sits on her far arm; a gold fan at her mouth, coins glinting.
        arm(cr, rightShoulder(g), -8, 60, 50, 6.5, dress, kSkin, false, false);
        dog(cr, {g.cx + 14, g.shoulderY + 52});
        hand(cr, {g.cx + 2, g.shoulderY + 60}, 5.5, kSkin);
        const Pt h = arm(cr, leftShoulder(g), 20, 150, 50, 6.5, dress, kSkin, false, false);
        Saved keep(cr);
        cairo_translate(cr, h.x + 2, h.y - 6);
        cairo_new_path(cr);
        // Starting at the pivot makes cairo_arc add the first straight edge, and closing the path
        // adds the second. Negative angles point up, so the wedge spans 100 degrees above the
        // hand.
        cairo_move_to(cr, 0, 0);
        cairo_arc(cr, 0, 0, 24, rad(-160), rad(-60));
        cairo_close_path(cr);
        ink(cr, Rgba::hex(0xffd45a), 1.8);
        for (int i = 0; i < 5; ++i) {
            // The ribs stand at -155, -133, -111, -89 and -67 degrees, all inside the wedge from
            // -160 to -60. Their length of 23 stops just short of its radius of 24.
            const double a = rad(-155 + i * 22);
            cairo_new_path(cr);
            cairo_move_to(cr, 0, 0);
            cairo_line_to(cr, 23 * std::cos(a), 23 * std::sin(a));
            stroke(cr, Rgba::hex(0xc8902a), 1.1);
        }
        // The hand, the coins and talkSpark are given in frame coordinates, so the fan's origin
        // has to be dropped before them.
        cairo_identity_matrix(cr);
        hand(cr, h, 5.5, kSkin);
        for (const auto& c : std::vector<std::array<double, 2>>{{22, 40}, {142, 36}, {150, 80}}) {
            ellipsePath(cr, c[0], c[1], 8, 8);
            ink(cr, Rgba::hex(0xffd24a), 1.6);
            ellipsePath(cr, c[0], c[1], 4.5, 4.5);
            stroke(cr, Rgba::hex(0xd9a020), 1.2);
            sparkle(cr, c[0] + 7, c[1] - 7, 5, Rgba::hex(0xffffff));
        }
        talkSpark(cr, g, false);
        // The fur stole across her shoulders and arms.
        for (double t = 0; t <= 1.0001; t += 0.1) {
            const double x = g.cx - 30 + 60 * t;
            const double y = g.shoulderY + 8 + std::sin(t * M_PI) * 10;
            ellipsePath(cr, x, y, 8.5, 8);
            ink(cr, fur, 1.6);
        }
        for (double t = 0.05; t <= 1.0; t += 0.1) {
            const double x = g.cx - 30 + 60 * t;
            const double y = g.shoulderY + 8 + std::sin(t * M_PI) * 10;
            ellipsePath(cr, x, y, 7, 6.5);
            fill(cr, fur);
        }
    } else {
        // The dog in both arms.
        const Pt farWrist = arm(cr, rightShoulder(g), -8, 72, 50, 6.5, dress, kSkin, false, false);
        const Pt nearWrist = arm(cr, leftShoulder(g), 10, -72, 48, 6.5, dress, kSkin, false, false);
        // One pixel lower in Step1 than in the other poses of this branch, which gives the dog a
        // slight bob as she walks.
        dog(cr, {g.cx - 2, g.shoulderY + 46 + (pose == Pose::Step1 ? 1 : 0)});
        hand(cr, farWrist, 5.5, kSkin);
        hand(cr, nearWrist, 5.5, kSkin);
    }
    // The fur stole across her shoulders and arms.
    for (double t = 0; t <= 1.0001; t += 0.1) {
        const double x = g.cx - 30 + 60 * t;
        const double y = g.shoulderY + 8 + std::sin(t * M_PI) * 10;
        ellipsePath(cr, x, y, 8.5, 8);
        ink(cr, fur, 1.6);
    }
    // A second row, half a step along and without outlines. These ten smaller tufts cover the
    // lines between the outlined ones, leaving one fluffy shape with a scalloped edge.
    for (double t = 0.05; t <= 1.0; t += 0.1) {
        const double x = g.cx - 30 + 60 * t;
        const double y = g.shoulderY + 8 + std::sin(t * M_PI) * 10;
        ellipsePath(cr, x, y, 7, 6.5);
        fill(cr, fur);
    }
}

// Each call starts from its own canvas, so no transform, clip or path carries over from one frame
// to the next. Any kind outside 1 to 4 ends up as madam; a sixth figure needs its own case here as
// well as a longer loop in drawMobs.
Canvas mobFrame(int kind, Pose pose) {
    Canvas c(kW, kH);
    cairo_t* cr = c.cr();
    switch (kind) {
        case 1:
            geek(cr, pose);
            break;
        case 2:
            real(cr, pose);
            break;
        case 3:
            mojo(cr, pose);
            break;
        case 4:
            rich(cr, pose);
            break;
        default:
            madam(cr, pose);
            break;
    }
    return c;
}

std::string frameName(int kind, const char* suffix) {
    char buf[40];
    // Gives names such as mobu1_01.png or mobu5_stand.png, well within the 40 bytes. A longer
    // suffix would be cut off by snprintf, not overrun the buffer, and the return makes a
    // std::string copy of the local array.
    std::snprintf(buf, sizeof buf, "mobu%d_%s.png", kind, suffix);
    return buf;
}

}  // namespace

void drawMobs(artkit::ArtContext& ctx) {
    auto& sheets = ctx.sheets();
    // The sheet is declared once, before any frame is added to it under the same name.
    sheets.declare(kSheet);
    for (int kind = 1; kind <= 5; ++kind) {
        sheets.add(kSheet, frameName(kind, "01"), mobFrame(kind, Pose::Step1));
        sheets.add(kSheet, frameName(kind, "02"), mobFrame(kind, Pose::Step2));
        sheets.add(kSheet, frameName(kind, "stand"), mobFrame(kind, Pose::Stand));
        sheets.add(kSheet, frameName(kind, "talk"), mobFrame(kind, Pose::Talk));
    }
}

}  // namespace art::cast
