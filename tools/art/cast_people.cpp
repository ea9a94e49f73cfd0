// The story's people as tall full figures in their portrait canvases: the
// grown-ups (320 x 820, facing left) and the teens and the little brother
// (320 x 760, facing right). Every face sits at the same place in its canvas
// so the expression overlays can be cut from the same drawing.

#include "tools/art/cast_parts.h"

#include <cairo.h>

#include <array>
#include <cmath>
#include <vector>

namespace art::cast {

namespace {

constexpr double kLine = 3.4;
// Half of the 320 wide canvas made in drawPerson. No figure moves its Body::cx away from this, and
// faceCentre relies on that when it returns kCx.
constexpr double kCx = 160;
// With kR the face spans y 74 to 186, above the default shoulder line at 226. faceCentre and
// faceRadius report these same values to callers, so the figures must keep drawing their heads
// here; only sota has a face position of its own.
constexpr double kFaceY = 130;
constexpr double kR = 56;

double rad(double deg) {
    return deg * M_PI / 180.0;
}
// The point `len` away from `from`, with y growing downwards. 0 degrees is straight down, 90 is
// straight left, -90 straight right and 180 straight up. From (102, 244) at 90 degrees with length
// 10 the result is (92, 244).
Pt along(Pt from, double deg, double len) {
    return {from.x - std::sin(rad(deg)) * len, from.y + std::cos(rad(deg)) * len};
}

// Decides two things at once: the canvas height in drawPerson and the side the face looks to in
// baseFace. A Person left out of this list gets the 760 canvas and looks right.
bool grownUp(Person p) {
    return p == Person::Mama || p == Person::Papa || p == Person::Kuroda || p == Person::Arisugawa ||
           p == Person::Teacher;
}

// Measurements that the shared helpers read. Each figure starts from these defaults and overrides
// fields before it draws anything, because the helpers and the accessors below use whatever the
// fields hold at the time of the call.
struct Body {
    // Has to agree with the canvas height drawPerson picks. The default fits the grown-ups; the
    // 760 figures set it themselves, otherwise their shoes would be placed at 814, below the
    // bottom of their canvas.
    double height = 820;  // canvas height; feet on the bottom edge
    double cx = kCx;
    double shoulderY = 226;
    double shoulderW = 74;
    double waistY = 400;
    double waistW = 54;
    double hipY = 470;
    double hipW = 64;
    Rgba skin = Rgba::hex(0xffe1cf);
    // Sole line, 6 above the bottom edge so the outline under the shoes is not cut off: 814 on the
    // tall canvas, 754 on the short one.
    double foot() const { return height - 6; }
    // Left and right are meant on the canvas, not from the person's own view. The joint sits 16
    // inside the shoulder's outer edge and 18 below its line, so the sleeve starts on the torso:
    // (102, 244) with the defaults.
    Pt leftShoulder() const { return {cx - shoulderW + 16, shoulderY + 18}; }
    Pt rightShoulder() const { return {cx + shoulderW - 16, shoulderY + 18}; }
};

// `size` is the half width; the height is a little less so the fist is not a perfect circle. It is
// a separate step because several poses have to draw a prop first and the hand over it.
void handAt(cairo_t* cr, Pt at, double size, const Rgba& skin) {
    ellipsePath(cr, at.x, at.y, size, size * 0.92);
    ink(cr, skin, kLine);
}

// Joints of an arm that has been drawn, in canvas coordinates. Callers use `hand` to place a prop
// or fingernails where the arm happens to end, so a changed angle carries the prop along.
struct ArmEnds {
    Pt elbow;
    Pt wrist;
    Pt hand;
};

// Upper arm and forearm; angles from straight down, positive towards the left.
ArmEnds arm(cairo_t* cr, Pt shoulder, double upperDeg, double foreDeg, double len, double width,
            const Rgba& sleeve, const Rgba& skin, bool drawHand = true, bool cuff = true) {
    // Both angles are measured from straight down, so foreDeg is not relative to the upper arm: 8
    // then -62 goes down and slightly left, then bends back to the right. With len 250 and width
    // 21 the upper arm is 130 long, the forearm 110, and the hand's centre lies 15.75 past the
    // wrist.
    ArmEnds e;
    e.elbow = along(shoulder, upperDeg, len * 0.52);
    e.wrist = along(e.elbow, foreDeg, len * 0.44);
    limbPath(cr, shoulder, e.elbow, width, width * 0.9);
    ink(cr, sleeve, kLine);
    limbPath(cr, e.elbow, e.wrist, width * 0.9, width * 0.78);
    ink(cr, sleeve, kLine);
    // A plain disc without an outline covers the contour lines that cross where the two limbs
    // meet, so the sleeve looks like one bent piece. It has to come after both limbs are inked.
    ellipsePath(cr, e.elbow.x, e.elbow.y, width * 0.84, width * 0.84);
    fill(cr, sleeve);
    // The cuff goes on before the hand so that the hand overlaps it. Arms that disappear into a
    // pocket switch it off.
    if (cuff) {
        ellipsePath(cr, e.wrist.x, e.wrist.y, width * 0.82, width * 0.5);
        ink(cr, sleeve.shade(-0.1), kLine * 0.8);
    }
    // Worked out even when drawHand is false. Callers that hold something pass false, draw the
    // object at this point and then call handAt, which puts the fingers in front of the object.
    e.hand = along(e.wrist, foreDeg, width * 0.75);
    if (drawHand) {
        handAt(cr, e.hand, width * 0.8, skin);
    }
    return e;
}

// One closed outline running from the shoulders through the waist to the hem, coloured by a
// gradient from shoulderY to hemY. The hem is passed in because it depends on the garment. Call it
// after neck(), since the torso's top edge hides the lower end of the neck.
void torso(cairo_t* cr, const Body& b, double hemY, double hemW, const Rgba& top, const Rgba& bottom) {
    smoothPath(cr,
               {{b.cx - b.shoulderW, b.shoulderY + 26},
                {b.cx - b.shoulderW + 18, b.shoulderY + 2},
                {b.cx, b.shoulderY - 6},
                {b.cx + b.shoulderW - 18, b.shoulderY + 2},
                {b.cx + b.shoulderW, b.shoulderY + 26},
                {b.cx + b.waistW, b.waistY},
                {b.cx + hemW, hemY},
                {b.cx, hemY + 4},
                {b.cx - hemW, hemY},
                {b.cx - b.waistW, b.waistY}},
               true, 0.7);
    inkVertical(cr, top, bottom, b.shoulderY, hemY, kLine);
}

void legs(cairo_t* cr, const Body& b, double topY, double gap, double width, const Rgba& pants,
          const Rgba& shoe, bool bare = false) {
    // The leg stops 14 above the sole, inside the shoe, whose top reaches 20 above it. The overlap
    // hides the leg's rounded end.
    const double ankle = b.foot() - 14;
    // The right leg is drawn first, so the left one lies in front where they touch. Each leg
    // drifts 4 outwards on its way down; socks drawn by the figures have to allow for that shift.
    for (int side = 1; side >= -1; side -= 2) {
        limbPath(cr, {b.cx + side * gap, topY}, {b.cx + side * (gap + 4), ankle}, width, width * 0.72);
        ink(cr, bare ? b.skin : pants, kLine);
    }
    // Shoes get a loop of their own so that both lie over both legs. Their point offsets are not
    // multiplied by `side`, so the two shoes have the same shape and point the same way instead of
    // mirroring each other.
    for (int side = 1; side >= -1; side -= 2) {
        smoothPath(cr,
                   {{b.cx + side * (gap + 4) - 22, b.foot()},
                    {b.cx + side * (gap + 4) - 20, b.foot() - 16},
                    {b.cx + side * (gap + 4) + 12, b.foot() - 20},
                    {b.cx + side * (gap + 4) + 18, b.foot()}},
                   true, 0.8);
        ink(cr, shoe, kLine);
    }
}

// Runs from y 163.6, which is inside the face, to 14 below the shoulder line. Both ends are meant
// to be hidden, by the torso below and by faceSkin above, so it must be drawn before either of
// them. The top is tied to kFaceY, which is why sota draws a neck of his own.
void neck(cairo_t* cr, const Body& b) {
    roundRectPath(cr, b.cx - 19, kFaceY + kR * 0.6, 38, b.shoulderY - kFaceY - kR * 0.6 + 14, 10);
    ink(cr, b.skin.shade(-0.06), kLine);
}

// Common start for a face: line width and the side it looks to, -1 for left and 1 for right. It
// does not know the figure's Body, so a figure that changes b.skin has to copy it to f.skin as
// well, as kuroda and reina do.
FaceStyle baseFace(Person who) {
    FaceStyle f;
    f.line = kLine;
    f.look = grownUp(who) ? -1 : 1;
    return f;
}

// The phone held at the ear on the back side of the head.
void phoneAtEar(cairo_t* cr, const Body& b, const Rgba& sleeve, double side) {
    // `side` is -1 for the left ear and 1 for the right, and mirrors the elbow, the ear and the
    // tilt of the phone. This replaces the arm on that side, so the caller must leave out its
    // usual arm there.
    const Pt shoulder = side < 0 ? b.leftShoulder() : b.rightShoulder();
    const double earX = b.cx + side * kR * 0.95;
    // The elbow is pushed 10 beyond the shoulder's edge and 90 below its line, so the forearm can
    // come back up to the ear. For mama on side 1 that is (240, 316), with the ear at x 213.2.
    const Pt elbow = {b.cx + side * (b.shoulderW + 10), b.shoulderY + 90};
    limbPath(cr, shoulder, elbow, 21, 19);
    ink(cr, sleeve, kLine);
    limbPath(cr, elbow, {earX + side * 6, kFaceY + 70}, 19, 16);
    ink(cr, sleeve, kLine);
    Saved keep(cr);
    cairo_translate(cr, earX + side * 4, kFaceY + 10);
    cairo_rotate(cr, rad(side * -12));
    roundRectPath(cr, -11, -34, 22, 68, 6);
    ink(cr, Rgba::hex(0xff9fbf), kLine);
    roundRectPath(cr, -7, -28, 14, 50, 3);
    fill(cr, Rgba::hex(0x6d7fa8));
    // Clears the whole matrix, not only the tilt, because the hand's position is given in the
    // figure's coordinates and not in the phone's.
    cairo_identity_matrix(cr);
    handAt(cr, {earX + side * 10, kFaceY + 46}, 17, b.skin);
}

// A peace sign by the face.
void peaceSign(cairo_t* cr, Pt at, const Rgba& skin, const Rgba& nails) {
    // Two fingers fan out from `at`, at -14 and 12 degrees. Here the angle counts from straight up
    // and positive leans right, unlike in along(). The tips land about 11 left and 10 right of
    // `at`, some 45 above it.
    for (int i = 0; i < 2; ++i) {
        const double ang = rad(-14 + i * 26);
        const Pt tip = {at.x + std::sin(ang) * 46, at.y - std::cos(ang) * 46};
        capsulePath(cr, at, tip, 7.5);
        ink(cr, skin, kLine);
        ellipsePath(cr, tip.x, tip.y, 4.5, 5.5);
        fill(cr, nails);
    }
    // The palm comes last so that it covers the lower ends of both fingers.
    ellipsePath(cr, at.x, at.y + 6, 18, 16);
    ink(cr, skin, kLine);
}

// ---- the grown-ups ---------------------------------------------------------

void mama(cairo_t* cr, Expr expr, Variant v) {
    // Cairo paints later shapes over earlier ones, so the order of calls is the depth order. It
    // runs from the back hair through legs, skirt, neck, torso and apron to the arms, the face and
    // finally the fringe. Moving a step changes what hides what.
    Body b;
    b.shoulderW = 70;
    b.waistW = 58;
    const Rgba hair = Rgba::hex(0x8d5a3c);
    const Rgba cardigan = Rgba::hex(0xf6a3a0);
    const Rgba apron = Rgba::hex(0xfffbe6);
    backHair(cr, b.cx, kFaceY, kR, hair, kFaceY + 0.75 * kR, kR * 1.22, kLine);
    // The legs begin as low as 640 because the skirt, drawn next, covers everything down to 690.
    // The overlap of 50 keeps their upper ends out of sight.
    legs(cr, b, 640, 20, 15, b.skin, Rgba::hex(0xa8786a), true);
    // Long skirt.
    polygonPath(cr, {{b.cx - 62, 440}, {b.cx + 62, 440}, {b.cx + 84, 690}, {b.cx - 84, 690}});
    ink(cr, Rgba::hex(0xc8b49a), kLine);
    neck(cr, b);
    torso(cr, b, 470, 66, cardigan, cardigan.shade(-0.08));
    // Apron with a frill and a heart pocket.
    smoothPath(cr,
               {{b.cx - 44, 262},
                {b.cx + 44, 262},
                {b.cx + 50, 420},
                {b.cx + 70, 650},
                {b.cx, 660},
                {b.cx - 70, 650},
                {b.cx - 50, 420}},
               true, 0.4);
    ink(cr, apron, kLine);
    // Nine half circles, 16 apart, from cx - 64 to cx + 64. Their height follows the curved hem:
    // 654 in the middle, where i is 4, and 648 at both ends. With y pointing down, an arc from 0
    // to M_PI bulges downwards, and cairo_new_path keeps cairo from joining one arc to the last
    // with a line.
    for (int i = 0; i < 9; ++i) {
        cairo_new_path(cr);
        cairo_arc(cr, b.cx - 64 + i * 16, 654 - std::abs(i - 4) * 1.5, 8, 0, M_PI);
        stroke(cr, Rgba::hex(0xf2c6a0), kLine * 0.8);
    }
    heartPath(cr, b.cx, 520, 52);
    ink(cr, Rgba::hex(0xffc0cb), kLine * 0.8);
    // Straps and the collar of her blouse.
    polygonPath(cr, {{b.cx - 26, b.shoulderY - 4}, {b.cx, b.shoulderY + 26}, {b.cx + 26, b.shoulderY - 4}});
    ink(cr, Rgba::hex(0xffffff), kLine * 0.8);
    // With the phone only the left arm is drawn here; the right one waits for phoneAtEar at the
    // end, so that phone and hand lie over the face and hair.
    if (v == Variant::Phone) {
        arm(cr, b.leftShoulder(), 6, -40, 250, 21, cardigan, b.skin);
    } else {
        arm(cr, b.rightShoulder(), -8, 62, 250, 21, cardigan, b.skin, false);
        const ArmEnds l = arm(cr, b.leftShoulder(), 8, -62, 250, 21, cardigan, b.skin, false);
        // The forearms cross over the middle, so the hands are not drawn where the arms end but
        // clasped near the centre line. Only the height is taken from the left arm: about y 432
        // for one hand and 436 for the other. The second one drawn lies in front.
        handAt(cr, {b.cx + 6, l.hand.y}, 18, b.skin);
        handAt(cr, {b.cx - 8, l.hand.y + 4}, 18, b.skin);
    }
    FaceStyle f = baseFace(Person::Mama);
    f.lashes = true;
    f.iris = Rgba::hex(0x7a4a30);
    f.blush = 0.45;
    // Skin first, then the features on top of it, then the fringe, which may reach over the brows.
    // The other figures keep the same order.
    faceSkin(cr, b.cx, kFaceY, kR, f);
    faceFeatures(cr, b.cx, kFaceY, kR, f, expr);
    // Short wavy hair: a fringe swept aside and soft curls over the ears.
    bangs(cr, b.cx, kFaceY, kR, hair, kFaceY - 0.38 * kR, 4, 8, kFaceY + 0.3 * kR, kLine);
    for (int side = -1; side <= 1; side += 2) {
        for (int i = 0; i < 3; ++i) {
            ellipsePath(cr, b.cx + side * (1.02 + 0.04 * i) * kR, kFaceY - 0.15 * kR + i * 0.32 * kR,
                        0.22 * kR, 0.2 * kR);
            ink(cr, hair, kLine);
        }
    }
    if (v == Variant::Phone) {
        phoneAtEar(cr, b, cardigan, 1);
    }
}

void papa(cairo_t* cr, Expr expr, Variant) {
    // The variant parameter has no name because he has a single pose; whatever is passed, the
    // drawing depends on `expr` alone. The same goes for kuroda and teacher.
    Body b;
    b.shoulderW = 80;
    b.waistW = 62;
    const Rgba hair = Rgba::hex(0x4f4a52);
    const Rgba vest = Rgba::hex(0x5f7fa6);
    const Rgba shirt = Rgba::hex(0xfdfaf4);
    legs(cr, b, 460, 30, 26, Rgba::hex(0x7d7468), Rgba::hex(0x5a4238));
    neck(cr, b);
    torso(cr, b, 490, 66, shirt, shirt.shade(-0.05));
    // Sweater vest with a diamond pattern.
    smoothPath(cr,
               {{b.cx - 62, 250},
                {b.cx - 30, 240},
                {b.cx, 330},
                {b.cx + 30, 240},
                {b.cx + 62, 250},
                {b.cx + 60, 470},
                {b.cx, 480},
                {b.cx - 60, 470}},
               true, 0.4);
    ink(cr, vest, kLine);
    // Diamonds in three rows at y 360, 400 and 440 and three columns at x 124, 160 and 196. The
    // lowest points reach 454, which stays above the vest's hem at 470. They are filled without an
    // outline so they read as knitting.
    for (int row = 0; row < 3; ++row) {
        for (int col = -1; col <= 1; ++col) {
            const double x = b.cx + col * 36;
            const double y = 360 + row * 40;
            polygonPath(cr, {{x, y - 14}, {x + 12, y}, {x, y + 14}, {x - 12, y}});
            fill(cr, vest.shade(0.25));
        }
    }
    // Tie.
    polygonPath(cr, {{b.cx - 9, b.shoulderY + 2},
                     {b.cx + 9, b.shoulderY + 2},
                     {b.cx + 13, 320},
                     {b.cx, 336},
                     {b.cx - 13, 320}});
    ink(cr, Rgba::hex(0xc2565a), kLine * 0.8);
    polygonPath(cr, {{b.cx - 24, b.shoulderY - 6},
                     {b.cx, b.shoulderY + 10},
                     {b.cx + 24, b.shoulderY - 6},
                     {b.cx + 22, b.shoulderY + 12},
                     {b.cx, b.shoulderY + 18},
                     {b.cx - 22, b.shoulderY + 12}});
    ink(cr, shirt, kLine * 0.8);
    // Folded arms.
    arm(cr, b.leftShoulder(), 14, -96, 250, 23, shirt, b.skin, false);
    handAt(cr, {b.cx + 64, 352}, 17, b.skin);
    arm(cr, b.rightShoulder(), -14, 92, 250, 23, shirt, b.skin, false);
    handAt(cr, {b.cx - 66, 348}, 17, b.skin);
    FaceStyle f = baseFace(Person::Papa);
    f.glasses = Glasses::Square;
    f.glassesColor = Rgba::hex(0x4a3a3a);
    f.moustache = true;
    f.moustacheColor = hair;
    f.thickBrows = true;
    f.eyeScale = 0.9;
    f.blush = 0.15;
    // The expression changes the style before any face drawing, since both face calls below read
    // it.
    if (expr == Expr::Surprise) {
        f.glassesTilt = 13;
    }
    faceSkin(cr, b.cx, kFaceY, kR, f);
    faceFeatures(cr, b.cx, kFaceY, kR, f, expr);
    if (expr == Expr::Smile) {
        // A little tear of joy.
        ellipsePath(cr, b.cx - 0.1 * kR - 0.37 * kR - 0.2 * kR, kFaceY + 0.3 * kR, 4, 6);
        fill(cr, Rgba::hex(0x8fd3ff));
    }
    bangs(cr, b.cx, kFaceY, kR, hair, kFaceY - 0.6 * kR, 3, 5, kFaceY + 0.05 * kR, kLine, 1.05);
    // Grey temples, without an outline so they melt into the hair. They have to follow bangs(),
    // which would otherwise paint over them.
    for (int side = -1; side <= 1; side += 2) {
        ellipsePath(cr, b.cx + side * 0.98 * kR, kFaceY - 0.1 * kR, 0.12 * kR, 0.2 * kR);
        fill(cr, Rgba::hex(0xb8b2b8));
    }
}

void kuroda(cairo_t* cr, Expr expr, Variant) {
    Body b;
    b.shoulderW = 94;
    b.waistW = 88;
    b.hipW = 84;
    b.skin = Rgba::hex(0xf6cfb0);
    const Rgba suit = Rgba::hex(0xf7d046);
    const Rgba hair = Rgba::hex(0x2e2a30);
    legs(cr, b, 480, 34, 30, suit, Rgba::hex(0x3a2a2a));
    // Stripes on the trousers.
    neck(cr, b);
    torso(cr, b, 520, 88, suit, suit.shade(-0.08));
    {
        // The block limits the clip to the stripes; the shirt, arms and head drawn afterwards must
        // not be cut by it.
        Saved keep(cr);
        // Repeats the outline that torso() has just drawn for hem 520 and half width 88, this time
        // as a clip. If the torso call, the waist or the shoulders change shape, these points have
        // to follow or the stripes will leave gaps or spill over the edge.
        smoothPath(cr,
                   {{b.cx - b.shoulderW, b.shoulderY + 26},
                    {b.cx - b.shoulderW + 18, b.shoulderY + 2},
                    {b.cx, b.shoulderY - 6},
                    {b.cx + b.shoulderW - 18, b.shoulderY + 2},
                    {b.cx + b.shoulderW, b.shoulderY + 26},
                    {b.cx + b.waistW, b.waistY},
                    {b.cx + 88, 520},
                    {b.cx - 88, 520},
                    {b.cx - b.waistW, b.waistY}},
                   true, 0.7);
        cairo_clip(cr);
        // Thirteen slanted stripes, from x 50 to 266 in steps of 18. They start above the
        // shoulders and end below the hem on purpose: the clip trims them exactly to the suit.
        for (double x = b.cx - 110; x < b.cx + 110; x += 18) {
            cairo_new_path(cr);
            cairo_move_to(cr, x, 200);
            cairo_line_to(cr, x + 6, 540);
            stroke(cr, Rgba::hex(0xd9503a, 0.75), 3);
        }
    }
    // Black shirt, a gold tie, lapels, a rose in the buttonhole.
    polygonPath(
        cr, {{b.cx - 30, b.shoulderY - 4}, {b.cx + 30, b.shoulderY - 4}, {b.cx + 8, 420}, {b.cx - 8, 420}});
    ink(cr, Rgba::hex(0x3a3040), kLine);
    polygonPath(cr, {{b.cx - 8, b.shoulderY + 4},
                     {b.cx + 8, b.shoulderY + 4},
                     {b.cx + 11, 380},
                     {b.cx, 396},
                     {b.cx - 11, 380}});
    ink(cr, Rgba::hex(0xffd24a), kLine * 0.8);
    // The lapels come after the shirt and tie and cover their outer edges; the rose follows so
    // that it sits on the lapel.
    polygonPath(cr, {{b.cx - 32, b.shoulderY - 6}, {b.cx - 6, 420}, {b.cx - 60, 300}});
    ink(cr, suit.shade(0.2), kLine);
    polygonPath(cr, {{b.cx + 32, b.shoulderY - 6}, {b.cx + 6, 420}, {b.cx + 60, 300}});
    ink(cr, suit.shade(0.2), kLine);
    ellipsePath(cr, b.cx + 58, 300, 14, 13);
    ink(cr, Rgba::hex(0xe8405a), kLine * 0.8);
    // Arms: fists on his hips, elbows out.
    arm(cr, b.leftShoulder(), 20, -30, 250, 27, suit, b.skin);
    arm(cr, b.rightShoulder(), -20, 30, 250, 27, suit, b.skin);
    FaceStyle f = baseFace(Person::Kuroda);
    f.skin = b.skin;
    f.glasses = Glasses::Sun;
    f.thickBrows = true;
    f.blush = 0.25;
    faceSkin(cr, b.cx, kFaceY, kR, f);
    faceFeatures(cr, b.cx, kFaceY, kR, f, expr);
    // Slicked-back hair with grey temples and a sideburn.
    smoothPath(cr,
               {{b.cx - 1.02 * kR, kFaceY - 0.05 * kR},
                {b.cx - 1.0 * kR, kFaceY - 0.78 * kR},
                {b.cx - 0.3 * kR, kFaceY - 1.2 * kR},
                {b.cx + 0.6 * kR, kFaceY - 1.12 * kR},
                {b.cx + 1.08 * kR, kFaceY - 0.5 * kR},
                {b.cx + 1.02 * kR, kFaceY},
                {b.cx + 0.75 * kR, kFaceY - 0.55 * kR},
                {b.cx, kFaceY - 0.7 * kR},
                {b.cx - 0.75 * kR, kFaceY - 0.5 * kR}},
               true, 0.9);
    ink(cr, hair, kLine);
    hairShine(cr, b.cx, kFaceY, kR, hair);
    for (int side = -1; side <= 1; side += 2) {
        ellipsePath(cr, b.cx + side * 0.97 * kR, kFaceY - 0.18 * kR, 0.1 * kR, 0.2 * kR);
        fill(cr, Rgba::hex(0xc8c4cc));
    }
}

void megaphone(cairo_t* cr, Pt grip, double angleDeg, double s) {
    // Drawn in its own coordinates, with the grip at the origin and the wide end towards +x.
    // Positive angles turn clockwise on the canvas, so the 240 that arisugawa passes points it up
    // and to the left. `s` scales the shape, while the outlines stay at kLine.
    Saved keep(cr);
    cairo_translate(cr, grip.x, grip.y);
    cairo_rotate(cr, rad(angleDeg));
    polygonPath(cr, {{-10 * s, -12 * s}, {60 * s, -34 * s}, {60 * s, 34 * s}, {-10 * s, 12 * s}});
    ink(cr, Rgba::hex(0xff8f5a), kLine);
    ellipsePath(cr, 60 * s, 0, 8 * s, 34 * s);
    ink(cr, Rgba::hex(0xffd0a8), kLine);
    roundRectPath(cr, -24 * s, -10 * s, 18 * s, 20 * s, 5 * s);
    ink(cr, Rgba::hex(0xfff4e6), kLine);
    cairo_new_path(cr);
    cairo_move_to(cr, 10 * s, -18 * s);
    cairo_line_to(cr, 44 * s, -28 * s);
    stroke(cr, Rgba::hex(0xffffff, 0.8), 4 * s);
}

void arisugawa(cairo_t* cr, Expr expr, Variant v) {
    Body b;
    b.shoulderW = 68;
    b.waistW = 46;
    const Rgba hair = Rgba::hex(0x2f2838);
    const Rgba coat = Rgba::hex(0x8e7fd0);
    const Rgba beret = Rgba::hex(0xd9435a);
    const Rgba scarf = Rgba::hex(0xffd45a);
    backHair(cr, b.cx, kFaceY, kR, hair, kFaceY + 3.2 * kR, kR * 1.18, kLine);
    legs(cr, b, 470, 22, 19, Rgba::hex(0x3d3650), Rgba::hex(0x2a2230));
    neck(cr, b);
    torso(cr, b, 560, 74, coat, coat.shade(-0.1));
    // Belt of the coat.
    roundRectPath(cr, b.cx - 52, 392, 104, 18, 6);
    ink(cr, coat.shade(-0.25), kLine * 0.8);
    // Long scarf with stripes.
    polygonPath(cr, {{b.cx - 46, b.shoulderY - 12},
                     {b.cx + 46, b.shoulderY - 12},
                     {b.cx + 40, b.shoulderY + 20},
                     {b.cx - 40, b.shoulderY + 20}});
    ink(cr, scarf, kLine);
    polygonPath(
        cr,
        {{b.cx + 10, b.shoulderY + 10}, {b.cx + 40, b.shoulderY + 10}, {b.cx + 46, 440}, {b.cx + 16, 444}});
    ink(cr, scarf, kLine);
    // The stripes move 1.2 to the right with each step down, matching the slight lean of the
    // scarf's hanging end. They run from y 290 to 426 and so stay above its lower edge.
    for (int i = 0; i < 5; ++i) {
        cairo_new_path(cr);
        cairo_move_to(cr, b.cx + 12 + i * 1.2, 290 + i * 34);
        cairo_line_to(cr, b.cx + 42 + i * 1.2, 290 + i * 34);
        stroke(cr, Rgba::hex(0xe8557f), 6);
    }
    // Far arm on her hip, near hand holding the megaphone up.
    arm(cr, b.rightShoulder(), -34, 36, 250, 20, coat, b.skin);
    // 180 would be straight up, so 190 raises the forearm and leans it a little to the right,
    // while teacher's 168 leans to the left. The hand ends near (98, 247). It is left out here so
    // the megaphone can be drawn first and gripped afterwards.
    const ArmEnds l = arm(cr, b.leftShoulder(), 14, 190, 250, 20, coat, b.skin, false);
    megaphone(cr, {l.hand.x, l.hand.y}, 240, 0.9);
    handAt(cr, l.hand, 16, b.skin);
    FaceStyle f = baseFace(Person::Arisugawa);
    f.lashes = true;
    f.iris = Rgba::hex(0x8a4a9a);
    f.blush = 0.4;
    faceSkin(cr, b.cx, kFaceY, kR, f);
    faceFeatures(cr, b.cx, kFaceY, kR, f, expr);
    if (expr == Expr::Smile) {
        // Sparkling eyes.
        for (int side = -1; side <= 1; side += 2) {
            sparkle(cr, b.cx - 0.1 * kR + side * 0.37 * kR + 4, kFaceY + 0.05 * kR, 9, Rgba::hex(0xffffff));
        }
    }
    // Side-swept fringe.
    bangs(cr, b.cx, kFaceY, kR, hair, kFaceY - 0.3 * kR, 4, 14, kFaceY + 0.7 * kR, kLine);
    // The beret, tilted, with its little stalk.
    Saved keep(cr);
    // The origin moves to the middle of the beret, so the shape and its stalk turn together by 12
    // degrees. Being drawn after the fringe, the beret covers the fringe's upper part.
    cairo_translate(cr, b.cx + 0.15 * kR, kFaceY - 0.92 * kR);
    cairo_rotate(cr, rad(12));
    ellipsePath(cr, 0, 0, 1.2 * kR, 0.42 * kR);
    ink(cr, beret, kLine);
    capsulePath(cr, {0, -0.42 * kR}, {4, -0.6 * kR}, 4);
    ink(cr, beret, kLine * 0.8);
    // The sunglasses below use the figure's coordinates again, so the beret's shift and tilt have
    // to be gone by now.
    cairo_identity_matrix(cr);
    if (v == Variant::ShadesUp) {
        // Sunglasses pushed up onto the beret's brim.
        for (int side = -1; side <= 1; side += 2) {
            ellipsePath(cr, b.cx - 6 + side * 0.38 * kR, kFaceY - 0.72 * kR, 0.26 * kR, 0.17 * kR);
            inkVertical(cr, Rgba::hex(0x2a2030), Rgba::hex(0x6a5a80), kFaceY - 0.9 * kR, kFaceY - 0.55 * kR,
                        kLine);
        }
        // The bridge joins the lenses exactly: their centres are 0.38 kR from the middle and their
        // half width is 0.26 kR, which leaves the inner edges at 0.12 kR on either side.
        cairo_new_path(cr);
        cairo_move_to(cr, b.cx - 6 - 0.12 * kR, kFaceY - 0.74 * kR);
        cairo_line_to(cr, b.cx - 6 + 0.12 * kR, kFaceY - 0.74 * kR);
        stroke(cr, Rgba::hex(0x2a2030), kLine);
    }
}

void starterPistol(cairo_t* cr, Pt grip, double s) {
    // Held up, barrel to the sky, a puff of smoke above it.
    Saved keep(cr);
    // The origin is the grip and negative y is up. There is no rotation, so the barrel stays
    // upright whatever the angle of the arm.
    cairo_translate(cr, grip.x, grip.y);
    roundRectPath(cr, -9 * s, -62 * s, 18 * s, 50 * s, 6 * s);
    ink(cr, Rgba::hex(0x8a8f9a), kLine);
    roundRectPath(cr, -4 * s, -20 * s, 26 * s, 18 * s, 5 * s);
    ink(cr, Rgba::hex(0x6a6f7a), kLine);
    // The puffs climb and grow from left to right: at scale 1 they sit at x -12, 0 and 12, y -76,
    // -84 and -92, with radii 8, 10 and 12. fillKeep leaves the path in place so that the next
    // call can stroke the same circle.
    for (int i = 0; i < 3; ++i) {
        ellipsePath(cr, (i - 1) * 12 * s, (-76 - i * 8) * s, (8 + i * 2) * s, (8 + i * 2) * s);
        fillKeep(cr, Rgba::hex(0xffffff, 0.95));
        stroke(cr, Rgba::hex(0xc8c8d0), 2);
    }
}

void teacher(cairo_t* cr, Expr expr, Variant) {
    Body b;
    b.shoulderW = 78;
    b.waistW = 56;
    const Rgba hair = Rgba::hex(0x2f2a35);
    const Rgba jacket = Rgba::hex(0x3f8fe0);
    legs(cr, b, 460, 26, 24, jacket.shade(-0.2), Rgba::hex(0xffffff));
    // White stripes down the trousers.
    for (int side = -1; side <= 1; side += 2) {
        cairo_new_path(cr);
        cairo_move_to(cr, b.cx + side * 44, 480);
        cairo_line_to(cr, b.cx + side * 48, 790);
        stroke(cr, Rgba::hex(0xffffff), 4);
    }
    neck(cr, b);
    torso(cr, b, 490, 64, jacket, jacket.shade(-0.12));
    // Zip, collar, stripes on the sleeves come with the arms.
    cairo_new_path(cr);
    cairo_move_to(cr, b.cx, b.shoulderY + 6);
    cairo_line_to(cr, b.cx, 486);
    stroke(cr, Rgba::hex(0xffffff), 3);
    polygonPath(cr, {{b.cx - 34, b.shoulderY - 10},
                     {b.cx, b.shoulderY + 10},
                     {b.cx + 34, b.shoulderY - 10},
                     {b.cx + 30, b.shoulderY + 8},
                     {b.cx, b.shoulderY + 22},
                     {b.cx - 30, b.shoulderY + 8}});
    ink(cr, jacket.shade(0.15), kLine);
    // The whistle on its cord.
    cairo_new_path(cr);
    cairo_move_to(cr, b.cx - 22, b.shoulderY + 4);
    cairo_line_to(cr, b.cx - 4, 330);
    cairo_line_to(cr, b.cx + 22, b.shoulderY + 4);
    stroke(cr, Rgba::hex(0xff6f6f), 3);
    // The whistle covers the point of the cord at y 330, so it has to be drawn after the cord.
    roundRectPath(cr, b.cx - 18, 326, 30, 18, 8);
    ink(cr, Rgba::hex(0xffd24a), kLine * 0.8);
    // Far arm down; near arm raises the starter pistol.
    arm(cr, b.rightShoulder(), -6, -2, 250, 21, jacket, b.skin);
    const ArmEnds l = arm(cr, b.leftShoulder(), 10, 168, 250, 21, jacket, b.skin, false);
    starterPistol(cr, {l.hand.x, l.hand.y + 6}, 1.0);
    handAt(cr, l.hand, 17, b.skin);
    FaceStyle f = baseFace(Person::Teacher);
    f.thickBrows = true;
    f.blush = 0.3;
    faceSkin(cr, b.cx, kFaceY, kR, f);
    faceFeatures(cr, b.cx, kFaceY, kR, f, expr);
    // Short sporty hair.
    bangs(cr, b.cx, kFaceY, kR, hair, kFaceY - 0.45 * kR, 5, 12, kFaceY + 0.1 * kR, kLine, 1.15);
    polygonPath(cr, {{b.cx - 0.3 * kR, kFaceY - 1.05 * kR},
                     {b.cx - 0.1 * kR, kFaceY - 1.45 * kR},
                     {b.cx + 0.15 * kR, kFaceY - 1.05 * kR}});
    ink(cr, hair, kLine);
}

// ---- the teens and the little brother ---------------------------------------

void michiru(cairo_t* cr, Expr expr, Variant v) {
    Body b;
    // Must be set before legs(), which reads it through foot(). drawPerson makes a 760 canvas for
    // the younger people, so the soles belong at 754.
    b.height = 760;
    b.shoulderW = 66;
    b.waistW = 48;
    const Rgba hair = Rgba::hex(0x35334f);
    const Rgba cardigan = Rgba::hex(0x9fdcc4);
    const Rgba skirt = Rgba::hex(0x5a6aa0);
    backHair(cr, b.cx, kFaceY, kR, hair, kFaceY + 0.8 * kR, kR * 1.24, kLine);
    legs(cr, b, 520, 22, 15, b.skin, Rgba::hex(0x6b4a3a), true);
    // Socks.
    for (int side = -1; side <= 1; side += 2) {
        // Centred on the lower leg: 26 is the gap of 22 passed to legs() plus the 4 that legs()
        // adds at the ankle. The same sum places reina's socks.
        roundRectPath(cr, b.cx + side * 26 - 14, 640, 28, 84, 8);
        ink(cr, Rgba::hex(0xffffff), kLine * 0.8);
    }
    // Pleated skirt.
    polygonPath(cr, {{b.cx - 56, 420}, {b.cx + 56, 420}, {b.cx + 80, 560}, {b.cx - 80, 560}});
    ink(cr, skirt, kLine);
    // Pleats fan out from 15 apart at the waistband to 21 apart at the hem. The outer ones go from
    // 45 to 63 off the centre, inside the skirt's own 56 and 80.
    for (int i = -3; i <= 3; ++i) {
        cairo_new_path(cr);
        cairo_move_to(cr, b.cx + i * 15, 430);
        cairo_line_to(cr, b.cx + i * 21, 556);
        stroke(cr, lineOf(skirt), 2);
    }
    neck(cr, b);
    // The tote bag of manga behind her near side.
    roundRectPath(cr, b.cx - 110, 330, 78, 96, 10);
    ink(cr, Rgba::hex(0xfff1c8), kLine);
    // The colour list in the loop has one entry per book and is indexed by `i`, so another book
    // needs another colour.
    for (int i = 0; i < 3; ++i) {
        roundRectPath(cr, b.cx - 104 + i * 22, 306 - i * 6, 20, 40, 3);
        ink(cr, std::array<Rgba, 3>{Rgba::hex(0xff8fb1), Rgba::hex(0xa9d8ff), Rgba::hex(0xfff1a8)}[i],
            kLine * 0.7);
    }
    // The bag's front is painted again to hide the lower part of the books. Their tops are at 306,
    // 300 and 294 and the bag begins at 330, so 24, 30 and 36 of them stick out.
    roundRectPath(cr, b.cx - 110, 330, 78, 96, 10);
    ink(cr, Rgba::hex(0xfff1c8), kLine);
    heartPath(cr, b.cx - 71, 380, 30);
    ink(cr, Rgba::hex(0xff8fb1), kLine * 0.7);
    torso(cr, b, 440, 58, cardigan, cardigan.shade(-0.08));
    // Blouse collar and a ribbon.
    polygonPath(cr, {{b.cx - 26, b.shoulderY - 6}, {b.cx, b.shoulderY + 24}, {b.cx + 26, b.shoulderY - 6}});
    ink(cr, Rgba::hex(0xffffff), kLine * 0.8);
    heartPath(cr, b.cx, b.shoulderY + 20, 26);
    ink(cr, Rgba::hex(0xe8557f), kLine * 0.8);
    for (int i = 0; i < 4; ++i) {
        ellipsePath(cr, b.cx + 6, b.shoulderY + 60 + i * 38, 4, 4);
        fill(cr, Rgba::hex(0x5a9a80));
    }
    // Bag strap over the shoulder, the near hand holds it.
    limbPath(cr, {b.cx - 44, b.shoulderY + 4}, {b.cx - 84, 334}, 5, 5);
    ink(cr, Rgba::hex(0xf2d9a0), kLine * 0.7);
    arm(cr, b.leftShoulder(), 4, 2, 240, 19, cardigan, b.skin);
    if (v == Variant::Pen) {
        // At -176 the forearm points almost straight up. The hand is held back until the pen is
        // drawn, and the matrix is reset before it because r.hand is in the figure's coordinates.
        const ArmEnds r = arm(cr, b.rightShoulder(), -14, -176, 240, 19, cardigan, b.skin, false);
        // A pen held up.
        Saved keep(cr);
        cairo_translate(cr, r.hand.x, r.hand.y);
        cairo_rotate(cr, rad(20));
        roundRectPath(cr, -5, -64, 10, 76, 4);
        ink(cr, Rgba::hex(0xff8fb1), kLine * 0.8);
        polygonPath(cr, {{-5, -64}, {5, -64}, {0, -78}});
        ink(cr, Rgba::hex(0x3a3040), kLine * 0.6);
        cairo_identity_matrix(cr);
        handAt(cr, r.hand, 16, b.skin);
    } else {
        arm(cr, b.rightShoulder(), -4, -2, 240, 19, cardigan, b.skin);
    }
    FaceStyle f = baseFace(Person::Michiru);
    f.lashes = true;
    f.glasses = Glasses::Square;
    f.glassesColor = Rgba::hex(0x7a4a6a);
    f.iris = Rgba::hex(0x4a4a8a);
    f.eyeScale = 0.9;
    f.blush = 0.3;
    faceSkin(cr, b.cx, kFaceY, kR, f);
    faceFeatures(cr, b.cx, kFaceY, kR, f, expr);
    // A heavy straight fringe, the bob's sides to the jaw.
    bangs(cr, b.cx, kFaceY, kR, hair, kFaceY - 0.22 * kR, 7, 5, kFaceY + 0.78 * kR, kLine);
    for (int side = -1; side <= 1; side += 2) {
        smoothPath(cr,
                   {{b.cx + side * 0.98 * kR, kFaceY - 0.3 * kR},
                    {b.cx + side * 1.12 * kR, kFaceY + 0.4 * kR},
                    {b.cx + side * 1.05 * kR, kFaceY + 0.85 * kR},
                    {b.cx + side * 0.8 * kR, kFaceY + 0.8 * kR},
                    {b.cx + side * 0.86 * kR, kFaceY + 0.1 * kR}},
                   true, 0.9);
        ink(cr, hair, kLine);
    }
}

void reina(cairo_t* cr, Expr expr, Variant v) {
    Body b;
    b.height = 760;
    b.shoulderW = 64;
    b.waistW = 44;
    b.skin = Rgba::hex(0xffdcc4);
    const Rgba hair = Rgba::hex(0xd9a46a);
    const Rgba blouse = Rgba::hex(0xffffff);
    const Rgba skirt = Rgba::hex(0xe86f8f);
    const Rgba nails = Rgba::hex(0xff4f9a);
    // Long curls behind.
    backHair(cr, b.cx, kFaceY, kR, hair, kFaceY + 2.7 * kR, kR * 1.3, kLine);
    // Three curls on each side, stepping outwards by 0.1 kR and down by 0.55 kR, from y 208 to
    // 270. They come before the torso and arms so that the hair falls behind the shoulders.
    for (int side = -1; side <= 1; side += 2) {
        for (int i = 0; i < 3; ++i) {
            ellipsePath(cr, b.cx + side * (1.05 + 0.1 * i) * kR, kFaceY + (1.4 + 0.55 * i) * kR, 0.32 * kR,
                        0.3 * kR);
            ink(cr, hair.shade(-0.05), kLine);
        }
    }
    legs(cr, b, 480, 22, 15, b.skin, Rgba::hex(0x3a2a30), true);
    // Loose socks.
    for (int side = -1; side <= 1; side += 2) {
        smoothPath(cr,
                   {{b.cx + side * 26 - 18, 640},
                    {b.cx + side * 26 + 18, 640},
                    {b.cx + side * 28 + 20, 730},
                    {b.cx + side * 28 - 20, 730}},
                   true, 0.6);
        ink(cr, Rgba::hex(0xffffff), kLine * 0.8);
        // Short arcs that stop 0.3 radians before either end, so they read as sagging folds and do
        // not touch the sock's outline.
        for (int k = 0; k < 3; ++k) {
            cairo_new_path(cr);
            cairo_arc(cr, b.cx + side * 27, 660 + k * 22, 16, 0.3, M_PI - 0.3);
            stroke(cr, Rgba::hex(0xd8d0d8), 2);
        }
    }
    // Short skirt with a cardigan tied round the waist.
    polygonPath(cr, {{b.cx - 52, 400}, {b.cx + 52, 400}, {b.cx + 74, 500}, {b.cx - 74, 500}});
    ink(cr, skirt, kLine);
    neck(cr, b);
    torso(cr, b, 420, 54, blouse, Rgba::hex(0xfff2f6));
    // The tied cardigan is drawn after the blouse and covers its hem at 420; the dip to y 500
    // right of the middle is the part that hangs from the knot.
    smoothPath(cr,
               {{b.cx - 58, 396},
                {b.cx + 58, 396},
                {b.cx + 64, 420},
                {b.cx + 20, 430},
                {b.cx + 40, 500},
                {b.cx + 10, 496},
                {b.cx, 428},
                {b.cx - 60, 420}},
               true, 0.6);
    ink(cr, Rgba::hex(0xfff0a0), kLine);
    // Open collar and a loose red ribbon.
    polygonPath(cr, {{b.cx - 28, b.shoulderY - 6}, {b.cx, b.shoulderY + 34}, {b.cx + 28, b.shoulderY - 6}});
    // Inked in skin colour, so the triangle reads as an open neckline and not as cloth.
    ink(cr, b.skin, kLine * 0.7);
    polygonPath(cr,
                {{b.cx - 4, b.shoulderY + 38}, {b.cx - 30, b.shoulderY + 26}, {b.cx - 26, b.shoulderY + 54}});
    ink(cr, Rgba::hex(0xe84a5a), kLine * 0.8);
    polygonPath(cr,
                {{b.cx + 4, b.shoulderY + 38}, {b.cx + 30, b.shoulderY + 26}, {b.cx + 26, b.shoulderY + 54}});
    ink(cr, Rgba::hex(0xe84a5a), kLine * 0.8);
    limbPath(cr, {b.cx - 4, b.shoulderY + 42}, {b.cx - 14, b.shoulderY + 110}, 7, 5);
    ink(cr, Rgba::hex(0xe84a5a), kLine * 0.8);
    // Hand on her hip (the back one), the other hangs or makes a peace sign.
    const ArmEnds hip = arm(cr, b.leftShoulder(), 32, -40, 236, 18, blouse, b.skin);
    // The nails take their position from the hand that arm() returned, so they move with it when
    // the pose is changed.
    ellipsePath(cr, hip.hand.x + 8, hip.hand.y - 6, 4, 5);
    fill(cr, nails);
    if (v == Variant::Peace) {
        const ArmEnds r = arm(cr, b.rightShoulder(), -20, -178, 236, 18, blouse, b.skin, false);
        peaceSign(cr, {r.hand.x + 6, r.hand.y - 6}, b.skin, nails);
    } else {
        const ArmEnds r = arm(cr, b.rightShoulder(), -6, 0, 236, 18, blouse, b.skin);
        ellipsePath(cr, r.hand.x - 4, r.hand.y + 10, 4, 5);
        fill(cr, nails);
        ellipsePath(cr, r.hand.x + 5, r.hand.y + 11, 4, 5);
        fill(cr, nails);
    }
    FaceStyle f = baseFace(Person::Reina);
    f.skin = b.skin;
    f.lashes = true;
    f.eyeScale = 1.05;
    f.iris = Rgba::hex(0xa86a3a);
    f.blush = 0.55;
    faceSkin(cr, b.cx, kFaceY, kR, f);
    faceFeatures(cr, b.cx, kFaceY, kR, f, expr);
    // An airy swept fringe and a star clip.
    bangs(cr, b.cx, kFaceY, kR, hair, kFaceY - 0.3 * kR, 5, 12, kFaceY + 0.9 * kR, kLine);
    starPath(cr, b.cx - 0.72 * kR, kFaceY - 0.6 * kR, 14, 6);
    ink(cr, Rgba::hex(0xff7fb8), kLine * 0.8);
    // Earrings.
    for (int side = -1; side <= 1; side += 2) {
        heartPath(cr, b.cx + side * 0.92 * kR, kFaceY + 0.5 * kR, 13);
        ink(cr, Rgba::hex(0xff7fb8), kLine * 0.6);
    }
}

void yuto(cairo_t* cr, Expr expr, Variant v) {
    Body b;
    b.height = 760;
    b.shoulderW = 74;
    b.waistW = 54;
    const Rgba hair = Rgba::hex(0x5a3f36);
    // Only three variants change him: Tuxedo and Yukata change the clothes, Ring changes the arms
    // alone. Any other value gives the hoodie with the hands in its pocket.
    const bool tux = v == Variant::Tuxedo;
    const bool yukata = v == Variant::Yukata;
    // Colour of whatever top he wears, despite the name: the white jacket, the yukata or the
    // hoodie. The torso, the sleeves and the shaded trims all derive from it, so an outfit stays
    // consistent.
    const Rgba hoodie = tux ? Rgba::hex(0xfdfcf8) : yukata ? Rgba::hex(0x4f6a9a) : Rgba::hex(0x9cc8e8);
    legs(cr, b, 460, 26, 23, tux ? Rgba::hex(0xf4f2ee) : Rgba::hex(0x5a6a80),
         Rgba::hex(tux ? 0xf4f2ee : 0xffffff));
    neck(cr, b);
    torso(cr, b, 500, 64, hoodie, hoodie.shade(-0.08));
    if (tux) {
        polygonPath(cr, {{b.cx - 30, b.shoulderY - 6}, {b.cx + 30, b.shoulderY - 6}, {b.cx, 380}});
        ink(cr, Rgba::hex(0xffffff), kLine * 0.8);
        polygonPath(cr, {{b.cx - 32, b.shoulderY - 6}, {b.cx - 4, 390}, {b.cx - 54, 300}});
        ink(cr, hoodie.shade(-0.05), kLine);
        polygonPath(cr, {{b.cx + 32, b.shoulderY - 6}, {b.cx + 4, 390}, {b.cx + 54, 300}});
        ink(cr, hoodie.shade(-0.05), kLine);
        // Mirrored triangles that meet at the centre line form the bow tie. It is drawn after the
        // shirt front and lapels so that it lies on both.
        for (int side = -1; side <= 1; side += 2) {
            polygonPath(cr, {{b.cx, b.shoulderY + 12},
                             {b.cx + side * 26, b.shoulderY},
                             {b.cx + side * 26, b.shoulderY + 24}});
            ink(cr, Rgba::hex(0xa9d8ff), kLine * 0.7);
        }
        ellipsePath(cr, b.cx + 50, 300, 13, 12);
        ink(cr, Rgba::hex(0xffb3c8), kLine * 0.8);
    } else if (yukata) {
        // Crossed collar and a sash.
        polygonPath(
            cr,
            {{b.cx - 34, b.shoulderY - 6}, {b.cx + 20, 400}, {b.cx + 36, 392}, {b.cx - 14, b.shoulderY - 6}});
        ink(cr, hoodie.shade(-0.2), kLine);
        polygonPath(
            cr,
            {{b.cx + 34, b.shoulderY - 6}, {b.cx - 10, 360}, {b.cx - 24, 350}, {b.cx + 14, b.shoulderY - 6}});
        ink(cr, hoodie.shade(-0.2), kLine);
        roundRectPath(cr, b.cx - 62, 400, 124, 34, 8);
        ink(cr, Rgba::hex(0xd8c08a), kLine);
    } else {
        // Hood behind the neck, strings, the front pocket.
        smoothPath(cr,
                   {{b.cx - 50, b.shoulderY - 4},
                    {b.cx, b.shoulderY + 24},
                    {b.cx + 50, b.shoulderY - 4},
                    {b.cx + 40, b.shoulderY + 20},
                    {b.cx, b.shoulderY + 40},
                    {b.cx - 40, b.shoulderY + 20}},
                   true, 0.8);
        ink(cr, hoodie.shade(0.15), kLine);
        for (int side = -1; side <= 1; side += 2) {
            cairo_new_path(cr);
            cairo_move_to(cr, b.cx + side * 14, b.shoulderY + 30);
            cairo_line_to(cr, b.cx + side * 16, b.shoulderY + 96);
            stroke(cr, Rgba::hex(0xffffff), 4);
        }
        // Needed here for the ring pose, which keeps the hoodie but does not hide the hands. The
        // plain pose paints the same pocket again later, so both copies must keep the same
        // numbers.
        roundRectPath(cr, b.cx - 52, 400, 104, 64, 18);
        ink(cr, hoodie.shade(-0.06), kLine);
    }
    if (tux) {
        arm(cr, b.leftShoulder(), 6, 2, 246, 21, hoodie, b.skin);
        arm(cr, b.rightShoulder(), -6, -2, 246, 21, hoodie, b.skin);
    } else if (v == Variant::Ring || v == Variant::Yukata) {
        // Holding out a ring box towards the one he faces.
        arm(cr, b.leftShoulder(), 6, -30, 230, 21, hoodie, b.skin);
        const ArmEnds r = arm(cr, b.rightShoulder(), -52, -84, 236, 21, hoodie, b.skin, false);
        Saved keep(cr);
        cairo_translate(cr, r.hand.x + 14, r.hand.y - 22);
        roundRectPath(cr, -22, -30, 44, 16, 5);
        ink(cr, Rgba::hex(0xe84a6a), kLine);
        roundRectPath(cr, -22, -6, 44, 26, 6);
        ink(cr, Rgba::hex(0xe84a6a), kLine);
        ellipsePath(cr, 0, -6, 11, 11);
        stroke(cr, Rgba::hex(0xf5c542), 5);
        starPath(cr, 0, -18, 7, 3, 4);
        ink(cr, Rgba::hex(0xbfefff), 1.6);
        sparkle(cr, 18, -34, 10, Rgba::hex(0xffffff));
        cairo_identity_matrix(cr);
        handAt(cr, r.hand, 18, b.skin);
    } else {
        // Hands in the hoodie's pocket.
        arm(cr, b.leftShoulder(), 10, -40, 230, 21, hoodie, b.skin, false, false);
        arm(cr, b.rightShoulder(), -10, 40, 230, 21, hoodie, b.skin, false, false);
        roundRectPath(cr, b.cx - 52, 400, 104, 64, 18);
        ink(cr, hoodie.shade(-0.06), kLine);
    }
    FaceStyle f = baseFace(Person::Yuto);
    f.iris = Rgba::hex(0x6b4a3a);
    f.blush = 0.3;
    // Set before faceSkin, which receives the style along with faceFeatures. Shy is the only
    // expression that changes his style.
    f.redEars = expr == Expr::Shy;
    faceSkin(cr, b.cx, kFaceY, kR, f);
    faceFeatures(cr, b.cx, kFaceY, kR, f, expr);
    // Soft, messy hair.
    bangs(cr, b.cx, kFaceY, kR, hair, kFaceY - 0.18 * kR, 5, 16, kFaceY + 0.35 * kR, kLine, 1.16);
    polygonPath(cr, {{b.cx - 0.5 * kR, kFaceY - 1.0 * kR},
                     {b.cx - 0.2 * kR, kFaceY - 1.42 * kR},
                     {b.cx, kFaceY - 1.05 * kR},
                     {b.cx + 0.35 * kR, kFaceY - 1.35 * kR},
                     {b.cx + 0.4 * kR, kFaceY - 1.0 * kR}});
    ink(cr, hair, kLine);
    if (tux) {
        sparkle(cr, b.cx + 1.3 * kR, kFaceY - 0.8 * kR, 12, Rgba::hex(0xffd24a));
    }
}

// The little brother, 10, smaller inside the same canvas; his face is part
// of the body. `grin` is his big teasing grin.
void sota(cairo_t* cr, Expr expr, Variant v) {
    Body b;
    b.height = 760;
    // He is shorter, so his head sits lower and is smaller. faceCentre and faceRadius repeat 360
    // and 50 as literals; change them together with these two, or callers will look for his face
    // in the wrong place.
    const double fy = 360;  // face middle
    const double r = 50;
    // Everything below the head hangs on the face: 360 + 50 + 28 puts the shoulders at 438. waistY
    // has to be moved as well, since the default of 400 would lie above them.
    b.shoulderY = fy + r + 28;
    b.shoulderW = 56;
    b.waistW = 46;
    b.waistY = 530;
    b.skin = Rgba::hex(0xffdcc6);
    const Rgba shirt = Rgba::hex(0xffd24a);
    const Rgba shorts = Rgba::hex(0x5a8ad0);
    const Rgba cap = Rgba::hex(0xe84a4a);
    const Rgba hair = Rgba::hex(0x4a3630);
    // Legs in shorts, sneakers.
    legs(cr, b, 600, 22, 16, b.skin, Rgba::hex(0x4fbf95), true);
    // The shorts cover the upper ends of the legs, which start at 600. The middle point at 626
    // lifts the hem between the legs and so separates the two sides.
    polygonPath(cr, {{b.cx - 52, 560},
                     {b.cx + 52, 560},
                     {b.cx + 60, 650},
                     {b.cx + 6, 650},
                     {b.cx, 626},
                     {b.cx - 6, 650},
                     {b.cx - 60, 650}});
    ink(cr, shorts, kLine);
    // Same construction as neck(), but measured from his own face: it runs from y 390 to 450, with
    // its ends behind the chin and the shirt.
    roundRectPath(cr, b.cx - 18, fy + r * 0.6, 36, b.shoulderY - fy - r * 0.6 + 12, 10);
    ink(cr, b.skin.shade(-0.06), kLine);
    torso(cr, b, 580, 54, shirt, shirt.shade(-0.08));
    starPath(cr, b.cx, 510, 30, 13);
    ink(cr, Rgba::hex(0xffffff), kLine * 0.8);
    // Hands on his hips.
    arm(cr, b.leftShoulder(), 34, -28, 170, 17, shirt, b.skin);
    if (v == Variant::Candy) {
        const ArmEnds r2 = arm(cr, b.rightShoulder(), -30, -165, 170, 17, shirt, b.skin, false);
        (void)r2;
    } else {
        arm(cr, b.rightShoulder(), -34, 28, 170, 17, shirt, b.skin);
    }
    // Filled in by hand with the same line width and the same look to the right that baseFace
    // would give him.
    FaceStyle f;
    f.line = kLine;
    f.look = 1;
    f.skin = b.skin;
    f.thickBrows = true;
    f.blush = 0.5;
    f.eyeScale = 1.05;
    faceSkin(cr, b.cx, fy, r, f);
    if (v == Variant::Candy) {
        // Cheeks full of candy, a lollipop stick.
        faceFeatures(cr, b.cx, fy, r, f, expr);
        // The bulging cheek is on the side he looks to, and has to follow faceFeatures in order to
        // lie over the face.
        ellipsePath(cr, b.cx + 0.5 * r, fy + 0.52 * r, 0.28 * r, 0.22 * r);
        ink(cr, b.skin.shade(-0.03), kLine * 0.7);
        cairo_new_path(cr);
        cairo_move_to(cr, b.cx + 0.2 * r, fy + 0.6 * r);
        cairo_line_to(cr, b.cx + 0.95 * r, fy + 1.1 * r);
        stroke(cr, Rgba::hex(0xffffff), 6);
        ellipsePath(cr, b.cx + 1.05 * r, fy + 1.2 * r, 0.3 * r, 0.3 * r);
        ink(cr, Rgba::hex(0xff7fb8), kLine * 0.8);
        cairo_new_path(cr);
        // Ending at 5 radians, about 286 degrees, leaves the ring open so that it reads as a
        // swirl.
        cairo_arc(cr, b.cx + 1.05 * r, fy + 1.2 * r, 0.15 * r, 0, 5);
        stroke(cr, Rgba::hex(0xffffff), 3);
        handAt(cr, {b.cx + 0.95 * r, fy + 1.1 * r}, 14, b.skin);
    } else {
        faceFeatures(cr, b.cx, fy, r, f, expr);
    }
    // Bandage across the nose.
    {
        // The block confines the shift and tilt to the bandage. The fringe and cap after it are
        // given in canvas coordinates.
        Saved keep(cr);
        cairo_translate(cr, b.cx + 0.14 * r, fy + 0.3 * r);
        cairo_rotate(cr, rad(-12));
        roundRectPath(cr, -18, -6, 36, 12, 4);
        ink(cr, Rgba::hex(0xf7d9b0), kLine * 0.6);
        ellipsePath(cr, -5, 0, 1.5, 1.5);
        fill(cr, Rgba::hex(0xc8a080));
        ellipsePath(cr, 5, 0, 1.5, 1.5);
        fill(cr, Rgba::hex(0xc8a080));
    }
    // Tufts of hair, the cap on backwards (its peak behind, to the left).
    bangs(cr, b.cx, fy, r, hair, fy - 0.4 * r, 5, 10, fy + 0.25 * r, kLine, 1.08);
    // The cap goes over the fringe. Its lower edge is 0.45 r above the face's middle at the sides
    // and 0.62 r in the centre, so the tips of the hair show beneath it.
    smoothPath(cr,
               {{b.cx - 1.05 * r, fy - 0.45 * r},
                {b.cx - 0.8 * r, fy - 1.05 * r},
                {b.cx, fy - 1.22 * r},
                {b.cx + 0.8 * r, fy - 1.05 * r},
                {b.cx + 1.05 * r, fy - 0.45 * r},
                {b.cx, fy - 0.62 * r}},
               true, 0.9);
    ink(cr, cap, kLine);
    smoothPath(cr,
               {{b.cx - 0.9 * r, fy - 0.6 * r},
                {b.cx - 1.75 * r, fy - 0.5 * r},
                {b.cx - 1.7 * r, fy - 0.32 * r},
                {b.cx - 0.95 * r, fy - 0.4 * r}},
               true, 0.7);
    ink(cr, cap.shade(-0.15), kLine);
    roundRectPath(cr, b.cx + 0.05 * r, fy - 0.78 * r, 0.5 * r, 0.2 * r, 4);
    ink(cr, Rgba::hex(0xffffff), kLine * 0.6);
    // This sparkle sits at about (230, 315), well outside the face's radius of 50, so it is a part
    // of the Grin drawing that lies beyond the face itself.
    if (expr == Expr::Grin) {
        sparkle(cr, b.cx + 1.4 * r, fy - 0.9 * r, 12, Rgba::hex(0xffd24a));
    }
}

}  // namespace

// Has to agree with where the figure functions really draw the head; nothing is measured from a
// finished canvas.
Pt faceCentre(Person who) {
    if (who == Person::Sota) {
        return {kCx, 360};
    }
    return {kCx, kFaceY};
}

double faceRadius(Person who) {
    return who == Person::Sota ? 50 : kR;
}

// Makes a new canvas and hands it to the one function that draws `who`. Variants with an effect
// are Phone for Mama, ShadesUp for Arisugawa, Pen for Michiru, Peace for Reina, Candy for Sota,
// and Tuxedo, Ring and Yukata for Yuto. Any other pairing falls back to that person's usual pose.
Canvas drawPerson(Person who, Expr expr, Variant variant) {
    Canvas c(320, grownUp(who) ? 820 : 760);
    cairo_t* cr = c.cr();
    // There is no default case: a new Person needs a case here, a decision in grownUp and, if the
    // head is not at the usual place, an entry in faceCentre and faceRadius. Without a case no
    // figure would be drawn.
    switch (who) {
        case Person::Mama:
            mama(cr, expr, variant);
            break;
        case Person::Papa:
            papa(cr, expr, variant);
            break;
        case Person::Kuroda:
            kuroda(cr, expr, variant);
            break;
        case Person::Arisugawa:
            arisugawa(cr, expr, variant);
            break;
        case Person::Teacher:
            teacher(cr, expr, variant);
            break;
        case Person::Michiru:
            michiru(cr, expr, variant);
            break;
        case Person::Reina:
            reina(cr, expr, variant);
            break;
        case Person::Yuto:
            yuto(cr, expr, variant);
            break;
        case Person::Sota:
            sota(cr, expr, variant);
            break;
    }
    return c;
}

}  // namespace art::cast
