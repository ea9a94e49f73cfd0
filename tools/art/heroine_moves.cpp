// The heroine's movements. Every one of them moves (breathing, steps, bounces,
// gestures); the reactions loop so she keeps acting while a story line is
// read, and the item reactions play once for the 3 s the game gives them.
//
// Conventions: rotations are degrees clockwise added to the rest pose; she
// faces left, so "forward" is -x and a forward lean is a negative rotation.
// Hands are placed by target points in figure coordinates (armKeys), so a
// pose reads the same whatever the costume.

#include "tools/art/heroine_build.h"
#include "tools/art/heroine_look.h"
#include "tools/art/heroine_rig.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>

namespace art::heroine {
namespace {

// Multiply radians by this to get degrees; divide degrees by it before std::sin or std::cos. Both
// directions appear below.
constexpr double kDeg = 180.0 / M_PI;

// The rest pose of the look being built (movementsOf sets it): key rotations
// are added to it.
ArmRest gFrontRest;
// Both rests are shared by armTo and propRest, so movementsOf must fill them for the costume
// before any movement is built. Keys made with one costume's rests put the hands elsewhere on a
// costume with other rests.
ArmRest gBackRest;

// A key frame with a few chainable setters.
struct K {
    // A field that no setter touches keeps KeyDef's own default, so a bare K(75) is a key at frame
    // 75 with nothing added to the rest pose.
    KeyDef k;
    explicit K(int frame) { k.frame = frame; }
    // Setters overwrite, they don't add up: a second r() in the same chain replaces the first
    // angle.
    K& r(double deg) {
        k.rotation = deg;
        return *this;
    }
    // Sets both offsets, so a y() earlier in the chain is lost; y() after it changes the height
    // alone.
    K& at(double x, double y) {
        k.x = x;
        k.y = y;
        return *this;
    }
    K& y(double v) {
        k.y = v;
        return *this;
    }
    K& s(double sx, double sy) {
        k.scaleX = sx;
        k.scaleY = sy;
        return *this;
    }
    // Picks which picture of the bone is shown from this key on; -1 shows none, as the fx and prop
    // tracks use it.
    K& d(int display) {
        k.display = display;
        return *this;
    }
    K& o(double opacity) {
        k.opacity = opacity;
        return *this;
    }
    K& e(const char* easing) {
        k.easing = easing;
        return *this;
    }
    // Lets a K be pushed straight into a std::vector<KeyDef>, which is how Move stores its keys.
    operator KeyDef() const { return k; }
};

// The arm's key rotations that put its hand on a target point (figure
// coordinates at rest). The elbow bends outwards.
struct ArmPose {
    // From solveArm this is the absolute angle from straight down; from armTo it is what must be
    // added to the rest angle.
    double upper = 0;
    // Measured against the upper arm, not against the figure, so the forearm's absolute angle is
    // upper + fore.
    double fore = 0;
};

// Direction of a vector as degrees clockwise from straight down.
double clockwiseFromDown(double dx, double dy) {
    // Both signs are flipped because y grows upwards and the zero is straight down: (0, -1) gives
    // 0, (-1, 0), which is forward, gives 90, and (1, 0) gives -90.
    return std::atan2(-dx, -dy) * kDeg;
}

// Two-bone solving: the triangle of shoulder, elbow and hand has three known sides, so the law of
// cosines gives the elbow's place. The result is absolute and knows nothing of the rest pose,
// which is why armRest can use it to define one.
ArmPose solveArm(bool front, Pt hand) {
    const Pt s = front ? kShoulderFront : kShoulderBack;
    const double dx = hand.x - s.x;
    const double dy = hand.y - s.y;
    // The lower bound keeps the division by reach below away from zero when the hand sits on the
    // shoulder. The upper bound stops half a unit short of a straight arm. A target farther away
    // is still aimed at, but the hand stops short of it.
    const double reach = std::clamp(std::hypot(dx, dy), 4.0, kUpperArm + kForearm - 0.5);
    const double toHand = clockwiseFromDown(dx, dy);
    // Angle at the shoulder between the upper arm and the line to the hand. With both bones of
    // length L and the hand at distance L, the cosine is 0.5 and the bend 60 degrees. The inner
    // clamp keeps acos from returning NaN when the hand is closer than the difference of the two
    // bone lengths.
    const double bend = std::acos(std::clamp((kUpperArm * kUpperArm + reach * reach - kForearm * kForearm) /
                                                 (2 * kUpperArm * reach),
                                             -1.0, 1.0)) *
                        kDeg;
    // Two elbows are possible; take the one farther out from her middle.
    double best = 0;
    // Lower than any real elbow position, so the first candidate is taken and the second must beat
    // it.
    double bestOut = -1e9;
    // The elbow lies on either side of the shoulder-hand line. For a front hand straight below its
    // shoulder and a bend of 60, the candidates are -60 and 60; the second puts the elbow farther
    // left and wins.
    for (const double sign : {-1.0, 1.0}) {
        const double upper = toHand + sign * bend;
        // Minus, because a positive angle turns the arm towards -x.
        const double ex = s.x - std::sin(upper / kDeg) * kUpperArm;
        // The front arm's outside is -x and the back arm's is +x, so the sign is turned to make
        // "larger" mean "farther out" for both.
        const double out = front ? -ex : ex;
        if (out > bestOut) {
            bestOut = out;
            best = upper;
        }
    }
    const double ex = s.x - std::sin(best / kDeg) * kUpperArm;
    const double ey = s.y - std::cos(best / kDeg) * kUpperArm;
    // Taken from the elbow to the target as given, not to the clamped reach, so the forearm points
    // at the hand's target even when it can't get there.
    double foreAbs = clockwiseFromDown(hand.x - ex, hand.y - ey);
    // Keep the sweep on the natural side (front arm clockwise, back arm the
    // other way) so key frames in between turn the short, human way.
    auto wrap = [&](double a) {
        // The front arm's angles land in -120..240, so the cut lies behind her back and not
        // overhead. A raised arm at -170 becomes 190, and a key at 150 before it turns 40 degrees
        // instead of 320.
        if (front) {
            while (a < -120)
                a += 360;
            while (a > 240)
                a -= 360;
        } else {
            // The mirror image for the back arm, -240..120: 170 becomes -190, close to a raised
            // pose at -150.
            while (a > 120)
                a -= 360;
            while (a < -240)
                a += 360;
        }
        return a;
    };
    best = wrap(best);
    foreAbs = wrap(foreAbs);
    // Both angles are absolute here; the difference is what the forearm turns against the upper
    // arm.
    double fore = foreAbs - best;
    // The difference of two wrapped angles can still be almost a full turn. An upper arm at 230
    // and a forearm at -110 give -340, which is brought back to 20, the same bend without the
    // spin.
    while (fore > 180)
        fore -= 360;
    while (fore < -180)
        fore += 360;
    return {best, fore};
}

// Key rotations are added to the rest pose, so the rest is taken off here. With the front upper
// arm resting at 6, a target that needs 90 gives a key of 84. This is what lets one target point
// serve all the costumes.
ArmPose armTo(bool front, Pt hand) {
    const ArmPose abs = solveArm(front, hand);
    const ArmRest& rest = front ? gFrontRest : gBackRest;
    return {abs.upper - rest.upper, abs.fore - rest.fore};
}

// The prop's own rest turn keeps it level on the resting hand.
double propRest() {
    // The opposite of the forearm's absolute angle at rest: with rests of 6 and 0 the prop is
    // turned by -6, and the two cancel.
    return -(gFrontRest.upper + gFrontRest.fore);
}

// Collects the keys of one movement, bone by bone. After each call the touched track is in frame
// order with one key per frame, so calls may come in any order of frames. Where two calls name the
// same frame of the same bone, the later call wins with its whole key.
class Move {
public:
    // Length is in frames. Keys are not checked against it, so the callers must keep theirs within
    // 0..length.
    Move(std::string name, int length, bool loop) {
        m_.name = std::move(name);
        m_.length = length;
        m_.loop = loop;
    }

    Move& track(const std::string& bone, std::initializer_list<K> keys) {
        // Creates the track on first use. On a bone that already has keys the new ones are added
        // to the old, so a movement can lay down a common start and let a variant continue it.
        auto& t = m_.bones[bone];
        for (const K& k : keys) {
            t.push_back(k);
        }
        sort(t);
        return *this;
    }
    Move& key(const std::string& bone, const K& k) {
        auto& t = m_.bones[bone];
        t.push_back(k);
        sort(t);
        return *this;
    }
    // Pictures only: (frame, display) pairs.
    Move& show(const std::string& bone, std::initializer_list<std::pair<int, int>> shows) {
        // Such a key carries a picture and no pose. Put on a frame that already has a key of this
        // bone, it takes that key's rotation, offset and scale away, so a bone with both needs its
        // picture set in track().
        auto& t = m_.bones[bone];
        for (const auto& [frame, display] : shows) {
            t.push_back(K(frame).d(display));
        }
        sort(t);
        return *this;
    }
    // Both bones of an arm with the hand at `hand` on `frame`.
    Move& hand(bool front, int frame, Pt target, const char* easing = "sineInOut", int display = -2) {
        // One target becomes two keys, on the upper arm and the forearm, with the same frame and
        // easing so both bones arrive together. Between two such keys the angles are what move, so
        // the hand travels in an arc and not along a straight line.
        const ArmPose p = armTo(front, target);
        const std::string side = front ? "arm_front" : "arm_back";
        key(side + "_upper", K(frame).r(p.upper).e(easing));
        K fore(frame);
        fore.r(p.fore).e(easing);
        // -2 means the caller named no picture. It can't be -1, which already means "show
        // nothing".
        if (display != -2) {
            fore.d(display);
        }
        key(side + "_fore", fore);
        return *this;
    }
    // The arm hanging at rest on `frame`.
    Move& rest(bool front, int frame, const char* easing = "sineInOut") {
        // Keys without a rotation are the rest pose itself. In the bouquet look that is both hands
        // in front of her, not hanging arms, since armRest says so.
        const std::string side = front ? "arm_front" : "arm_back";
        key(side + "_upper", K(frame).e(easing));
        key(side + "_fore", K(frame).e(easing));
        return *this;
    }
    // The picture the prop shows at its last key so far (-1: none).
    int propShown() const {
        // Uses find and not [], which would add an empty prop track. The keys are sorted, so
        // back() is the latest frame and not the latest call.
        const auto it = m_.bones.find("prop");
        return it == m_.bones.end() || it->second.empty() ? -1 : it->second.back().display;
    }
    // The absolute angle of the front forearm at a frame, for keeping a prop level.
    static double foreAngle(Pt target) {
        // Uses solveArm and not armTo, because the absolute angle is wanted; propAt puts the rest
        // pose back in through propRest.
        const ArmPose p = solveArm(true, target);
        return p.upper + p.fore;
    }
    MovementDef done() const { return m_; }

private:
    static void sort(std::vector<KeyDef>& t) {
        // Stable matters: keys of the same frame keep the order in which they were added, and the
        // loop below relies on that to know which one is newer.
        std::stable_sort(t.begin(), t.end(),
                         [](const KeyDef& a, const KeyDef& b) { return a.frame < b.frame; });
        // A later key for the same frame replaces the earlier one.
        for (std::size_t i = 1; i < t.size();) {
            // Drops the older of two equal frames and leaves i where it is, so a run of three also
            // shrinks to its last key. Frames 0, 20, 20, 40 become 0, 20, 40 with the second 20
            // kept. Starting at 1 leaves empty and one-key tracks alone.
            if (t[i].frame == t[i - 1].frame) {
                t.erase(t.begin() + static_cast<std::ptrdiff_t>(i - 1));
            } else {
                ++i;
            }
        }
    }
    MovementDef m_;
};

// ---------------------------------------------------------------- shared bits

// Eyes open with blinks at the given frames (each blink lasts 5 frames).
void blinks(Move& m, int base, std::initializer_list<int> at, int closed = kEyeBlink) {
    // Frame 0 gets the open picture so the track has a defined start before the first blink. The
    // blink frames plus 5 must stay within the movement, or the eyes would end it closed.
    m.show("eyes", {{0, base}});
    for (const int f : at) {
        m.show("eyes", {{f, closed}, {f + 5, base}});
    }
}

// Swings both tails with opposite signs, a key every half period. The swings one way are full and
// the swings back are half as far. With length 90, amount 5 and period 30, tail_back gets 5, -2.5,
// 5, -2.5, 5 at frames 15 to 75. Period must be at least 2, because half of it is the loop's
// integer step.
void tailsSway(Move& m, int length, double amount, int period) {
    for (const char* bone : {"tail_back", "tail_front"}) {
        const double s = std::string(bone) == "tail_back" ? 1 : -1;
        auto& mv = m;
        mv.key(bone, K(0).r(0));
        for (int f = period / 2, i = 0; f < length; f += period / 2, ++i) {
            mv.key(bone, K(f).r((i % 2 == 0 ? amount : -amount * 0.5) * s));
        }
        // Back to 0 at the end to match frame 0, whatever the period left over, so the loop has no
        // jump.
        mv.key(bone, K(length).r(0));
    }
}

// ---------------------------------------------------------------- idle and walking

MovementDef stand(const Look& look) {
    // One breath: the keys at 0 and 150 are alike, and everything leaves the rest pose by a small
    // amount at 75. The two arms open by opposite angles, and the blinks at 62 and 128 are spaced
    // unevenly so they don't beat with the breath.
    Move m("stand", 150, true);
    m.track("body", {K(0), K(75).s(1, 1.015), K(150)});
    m.track("head", {K(0), K(75).r(-1.5).y(0.6), K(150)});
    m.track("arm_front_upper", {K(0), K(75).r(2), K(150)});
    m.track("arm_back_upper", {K(0), K(75).r(-2), K(150)});
    m.track("arm_front_fore", {K(0), K(75).r(3), K(150)});
    m.track("arm_back_fore", {K(0), K(75).r(-3), K(150)});
    m.track("skirt", {K(0), K(75).s(1.01, 1), K(150)});
    m.track("hair_back", {K(0), K(75).s(1.01, 1), K(150)});
    m.track("shadow", {K(0), K(75).s(1.02, 1), K(150)});
    tailsSway(m, 150, 3, 150);
    blinks(m, kEyeOpen, {62, 128});
    (void)look;
    return m.done();
}

// `step` is the frames from one foot contact to the next, `swing` the widest leg angle before the
// look scales it, and `lean` a steady body turn, negative for forward. Contacts are keyed at every
// step and passing poses halfway between them.
MovementDef walk(const Look& look, const char* name, int step, double swing, double lean, bool cheerful) {
    // Two strides (four steps) per loop.
    const int length = step * 4;
    Move m(name, length, true);
    // Only the legs are scaled by the look. The arms below use the unscaled swing, so they keep
    // moving when a long skirt holds the feet in.
    const double legs = swing * look.legSwing;
    // With a bouquet the arms keep a quarter of their swing, so both hands stay near the flowers.
    const double arms = look.bouquet ? 0.25 : 1.0;
    // How much height a leg 98 long loses when it is swung out: at 20 degrees, 98 * (1 - 0.940) is
    // about 5.9. The root is lowered by this on the contacts so the feet stay near the ground.
    const double lift = 98 * (1 - std::cos(legs / kDeg));
    // Five contacts for four steps: the fifth falls on the last frame and has the same sign as the
    // first, which closes the loop.
    for (int i = 0; i <= 4; ++i) {
        const int f = i * step;
        const double s = i % 2 == 0 ? 1 : -1;
        m.key("leg_front", K(f).r(legs * s));
        m.key("leg_back", K(f).r(-legs * s));
        // Against the leg of the same side, so the front arm goes one way while the front leg goes
        // the other.
        m.key("arm_front_upper", K(f).r(-swing * 0.45 * s * arms));
        m.key("arm_back_upper", K(f).r(swing * 0.45 * s * arms));
        // The 4 shifts the forearm's swing so the elbow bends mainly one way: at a swing of 20 it
        // runs between 0 and 8 rather than from -4 to 4. The back arm mirrors this with -4.
        m.key("arm_front_fore", K(f).r((-swing * 0.2 * s + 4) * arms));
        m.key("arm_back_fore", K(f).r((swing * 0.2 * s - 4) * arms));
        m.key("skirt", K(f).r(-2 * s * look.skirtSway).s(1 + 0.02 * look.skirtSway, 1));
        // Low on the contact, high in the passing pose.
        m.key("root", K(f).y(-lift).e("sineOut"));
        // No passing pose follows the last contact; its frame would lie beyond the end of the
        // movement.
        if (i < 4) {
            m.key("root", K(f + step / 2).y(cheerful ? 4 : 1.5).e("sineIn"));
            // Narrower while she is high, wider on the contacts, so the shadow follows the root's
            // height.
            m.key("shadow", K(f + step / 2).s(0.94, 1));
        }
        m.key("shadow", K(f).s(1.04, 1));
        m.key("head", K(f).r(s * 1.5));
        m.key("body", K(f).r(lean + s * 1.2));
        m.key("tail_back", K(f).r(s * 5 * (cheerful ? 1.6 : 1)));
        m.key("tail_front", K(f).r(-s * 4 * (cheerful ? 1.6 : 1)));
        m.key("hair_back", K(f).s(1 + 0.01 * s, 1));
    }
    // The cheerful walk holds one happy face. The plain one blinks once, near the end: 80 frames
    // give a blink at 66 that is over at 71.
    if (cheerful) {
        m.show("eyes", {{0, kEyeHappy}});
        m.show("mouth", {{0, kMouthOpen}});
    } else {
        blinks(m, kEyeOpen, {length - 14});
    }
    return m.done();
}

MovementDef outing() {
    // Bouncing for joy: two hops a loop, hands up, sparkles and hearts.
    Move m("outing", 60, true);
    // Each hop takes 30 frames: on the ground at f, highest at f + 13, down again at the next f.
    // The arms, tails, skirt and head turn at f + 15, just after the top, so they trail the jump.
    for (int i = 0; i < 2; ++i) {
        const int f = i * 30;
        m.key("root", K(f).e("quadOut"));
        m.key("root", K(f + 13).y(16).e("quadIn"));
        m.key("body", K(f).s(1.04, 0.95).e("quadOut"));
        m.key("body", K(f + 6).s(0.98, 1.03));
        m.key("body", K(f + 13).s(1, 1));
        m.key("shadow", K(f).s(1.05, 1));
        // At the top the shadow shrinks and fades together, which is what makes the 16 units of
        // height read as a jump.
        m.key("shadow", K(f + 13).s(0.75, 0.8).o(160));
        m.key("leg_front", K(f));
        m.key("leg_front", K(f + 13).r(10));
        m.key("leg_back", K(f));
        m.key("leg_back", K(f + 13).r(-6));
        m.hand(true, f, {-52, 214});
        m.hand(true, f + 15, {-58, 228});
        m.hand(false, f, {50, 214});
        m.hand(false, f + 15, {56, 228});
        m.key("tail_back", K(f).r(-8));
        m.key("tail_back", K(f + 15).r(8));
        m.key("tail_front", K(f).r(8));
        m.key("tail_front", K(f + 15).r(-8));
        m.key("skirt", K(f).s(1.05, 0.97));
        m.key("skirt", K(f + 15).s(0.98, 1.02));
        m.key("head", K(f).r(-3));
        m.key("head", K(f + 15).r(3));
    }
    // Frame 60 repeats the poses of frame 0 by hand, because the loop above stops at frame 45. A
    // value changed for f = 0 must be changed here too, or the loop will jump.
    m.key("root", K(60));
    m.key("body", K(60).s(1.04, 0.95));
    m.key("shadow", K(60).s(1.05, 1));
    m.key("leg_front", K(60));
    m.key("leg_back", K(60));
    m.hand(true, 60, {-52, 214});
    m.hand(false, 60, {50, 214});
    m.key("tail_back", K(60).r(-8));
    m.key("tail_front", K(60).r(8));
    m.key("skirt", K(60).s(1.05, 0.97));
    m.key("head", K(60).r(-3));
    m.show("eyes", {{0, kEyeHappy}});
    m.show("mouth", {{0, kMouthOpen}});
    m.show("blush", {{0, kBlushSoft}});
    m.show("fx", {{0, kFxSparkles}, {30, kFxHearts}});
    // The picture changes at 30 with the second hop, and both pictures swell from 0.9 to 1.05.
    // Frame 60 returns to the sparkles at the starting size.
    m.track("fx", {K(0).d(kFxSparkles).s(0.9, 0.9), K(15).d(kFxSparkles).s(1.05, 1.05),
                   K(30).d(kFxHearts).s(0.9, 0.9), K(45).d(kFxHearts).s(1.05, 1.05).y(4),
                   K(60).d(kFxSparkles).s(0.9, 0.9)});
    return m.done();
}

MovementDef yawn() {
    // Stretch, a big yawn, rubbing an eye, then a sleepy sway.
    Move m("yawn", 150, true);
    m.rest(true, 0).rest(false, 0);
    // Same targets, a few units apart, at 18 and 50: the stretch is held with a slight drift
    // instead of freezing.
    m.hand(true, 18, {-40, 262}).hand(false, 18, {36, 262});
    m.hand(true, 50, {-44, 266}).hand(false, 50, {40, 266});
    m.hand(true, 72, {-30, 224}).hand(false, 72, {30, 140});
    // The front hand goes back and forth between two points about 6 units apart, 8 frames a
    // stroke, which reads as rubbing. The back arm is already on its way down to its rest at 100.
    m.hand(true, 80, {-27, 220}).hand(true, 88, {-31, 225}).hand(true, 96, {-27, 220});
    m.hand(true, 104, {-31, 224});
    // Two rest keys in a row hold each arm still until the end, where the pose meets frame 0.
    m.rest(true, 126).rest(false, 100).rest(true, 150).rest(false, 150);
    m.track("body", {K(0), K(18).s(0.98, 1.05).r(2), K(50).s(0.98, 1.05).r(2), K(72).s(1, 0.99), K(110).r(-2),
                     K(130).r(2), K(150)});
    m.track("head",
            {K(0), K(18).r(6).y(2), K(50).r(6).y(2), K(72).r(-4), K(110).r(-7), K(130).r(-2), K(150)});
    m.track("root", {K(0), K(18).y(2), K(50).y(2), K(72), K(150)});
    m.show("eyes", {{0, kEyeOpen},
                    {10, kEyeShut},
                    {60, kEyeSleepy},
                    {108, kEyeBlink},
                    {116, kEyeSleepy},
                    {140, kEyeOpen}});
    m.show("mouth", {{0, kMouthSmile}, {10, kMouthYawn}, {60, kMouthWavy}, {100, kMouthFlat}});
    m.show("fx", {{0, -1}, {40, kFxYawnTear}, {90, kFxZzz}, {146, -1}});
    // The second picture comes in at 90 with opacity 0 and is full at 100, so it fades in rather
    // than popping up. It then rises by 6 before the effect is taken away at 146.
    m.track("fx", {K(0).d(-1), K(40).d(kFxYawnTear), K(90).d(kFxZzz).o(0), K(100).d(kFxZzz),
                   K(136).d(kFxZzz).y(6), K(146).d(-1)});
    tailsSway(m, 150, 4, 75);
    return m.done();
}

// ---------------------------------------------------------------- reactions

// 1: happy, a little bounce with hearts.
MovementDef happy() {
    Move m("1", 90, true);
    // Two bounces of 45 frames: up at 12, down at 24, then on the ground until the next one. The
    // keys at 90 after the loop repeat frame 0.
    for (int i = 0; i < 2; ++i) {
        const int f = i * 45;
        m.key("root", K(f).e("quadOut"));
        m.key("root", K(f + 12).y(8).e("quadIn"));
        m.key("root", K(f + 24));
        m.key("head", K(f).r(-5));
        m.key("head", K(f + 22).r(5));
        m.key("body", K(f).s(1.02, 0.97));
        m.key("body", K(f + 12).s(0.99, 1.02));
        m.key("body", K(f + 24).s(1, 1));
        // Hands clasped under her chin.
        m.hand(true, f, {-10, 162}).hand(false, f, {0, 162});
        m.hand(true, f + 22, {-10, 166}).hand(false, f + 22, {0, 166});
    }
    m.key("root", K(90));
    m.key("head", K(90).r(-5));
    m.key("body", K(90).s(1.02, 0.97));
    m.hand(true, 90, {-10, 162}).hand(false, 90, {0, 162});
    tailsSway(m, 90, 6, 45);
    m.show("eyes", {{0, kEyeHappy}});
    m.show("mouth", {{0, kMouthOpen}});
    m.show("fx", {{0, kFxHearts}});
    m.track("fx", {K(0).d(kFxHearts).s(0.9, 0.9), K(45).d(kFxHearts).s(1.05, 1.05).y(4),
                   K(90).d(kFxHearts).s(0.9, 0.9)});
    return m.done();
}

// 2: surprised, a jump back and a tremble.
MovementDef surprised() {
    Move m("2", 90, true);
    // Forward is -x, so the positive x is the jump backwards: 6 back and 12 up at frame 7, landing
    // 8 back at 16. She stays there until 80 and has ten frames to return before the loop starts
    // again.
    m.track("root", {K(0).e("quadOut"), K(7).at(6, 12).e("quadIn"), K(16).at(8, 0), K(80).at(8, 0), K(90)});
    m.track("body", {K(0), K(7).r(6), K(16).r(4).s(1.03, 0.96), K(22).r(4), K(80).r(4), K(90)});
    m.rest(true, 0).rest(false, 0);
    m.hand(true, 8, {-50, 176}).hand(false, 8, {48, 178});
    m.hand(true, 80, {-48, 172}).hand(false, 80, {46, 174});
    m.rest(true, 90).rest(false, 90);
    m.track("head", {K(0)});
    // The tremble: a key every 4 frames, -1.5 at 20, 1.5 at 24 and so on. It starts after the
    // landing at 16 and stops before she steps back at 80.
    for (int f = 20; f <= 76; f += 4) {
        m.key("head", K(f).r((f / 4) % 2 == 0 ? 1.5 : -1.5));
    }
    m.key("head", K(90));
    m.track("tail_back", {K(0), K(8).r(-14), K(20).r(6), K(32).r(-2), K(90)});
    m.track("tail_front", {K(0), K(8).r(14), K(20).r(-6), K(32).r(2), K(90)});
    m.show("eyes", {{0, kEyeSurprised}, {70, kEyeBlink}, {74, kEyeSurprised}});
    m.show("brows", {{0, kBrowRaised}});
    m.show("mouth", {{0, kMouthO}});
    // Pops past its full size to 1.15 and settles by 14; shrinking to 0.6 at the end matches frame
    // 0.
    m.track("fx", {K(0).d(kFxExclaim).s(0.6, 0.6), K(8).d(kFxExclaim).s(1.15, 1.15).e("backOut"),
                   K(14).d(kFxExclaim), K(84).d(kFxExclaim), K(90).d(kFxExclaim).s(0.6, 0.6)});
    return m.done();
}

// 3: shy, hands to the cheeks, swaying.
MovementDef shy() {
    Move m("3", 90, true);
    // The hands are 4 units higher at 45 than at the ends, and body and head tilt over at the same
    // frame, so the whole pose sways as one.
    m.hand(true, 0, {-30, 196}).hand(false, 0, {22, 196});
    m.hand(true, 45, {-32, 200}).hand(false, 45, {24, 200});
    m.hand(true, 90, {-30, 196}).hand(false, 90, {22, 196});
    m.track("body", {K(0).r(-3), K(45).r(3), K(90).r(-3)});
    m.track("head", {K(0).r(-6), K(45).r(2), K(90).r(-6)});
    m.track("skirt", {K(0).r(2), K(45).r(-2), K(90).r(2)});
    m.track("leg_front", {K(0).r(-4), K(45).r(2), K(90).r(-4)});
    m.track("leg_back", {K(0).r(-6), K(45).r(-2), K(90).r(-6)});
    tailsSway(m, 90, 5, 90);
    m.show("eyes", {{0, kEyeLookDown}, {30, kEyeHappy}, {60, kEyeLookDown}});
    m.show("mouth", {{0, kMouthWavy}});
    m.show("blush", {{0, kBlushStrong}});
    m.track("fx", {K(0).d(kFxSweat), K(45).d(kFxSweat).y(-3), K(90).d(kFxSweat)});
    return m.done();
}

// 4: sad, head down, slow sway, gloom.
MovementDef sad() {
    Move m("4", 90, true);
    // Body and head stay tilted forward throughout and never reach the rest pose; only the depth
    // of the slump changes. The body is also kept a little shorter than at rest.
    m.track("body", {K(0).r(-4).s(1, 0.98), K(45).r(-2).s(1, 0.97), K(90).r(-4).s(1, 0.98)});
    m.track("head", {K(0).r(-9).y(-2), K(45).r(-6).y(-3), K(90).r(-9).y(-2)});
    m.hand(true, 0, {-8, 118}).hand(false, 0, {6, 118});
    m.hand(true, 45, {-8, 116}).hand(false, 45, {6, 116});
    m.hand(true, 90, {-8, 118}).hand(false, 90, {6, 118});
    m.track("tail_back", {K(0).r(-3), K(45).r(2), K(90).r(-3)});
    m.track("tail_front", {K(0).r(3), K(45).r(-2), K(90).r(3)});
    m.show("eyes", {{0, kEyeSad}, {50, kEyeBlink}, {56, kEyeSad}});
    m.show("brows", {{0, kBrowWorried}});
    m.show("mouth", {{0, kMouthFrown}});
    m.track("fx", {K(0).d(kFxGloom).o(180), K(45).d(kFxGloom).y(-4), K(90).d(kFxGloom).o(180)});
    return m.done();
}

// 5: angry, stamping with fists down, steam and a cross mark.
MovementDef angry() {
    Move m("5", 90, true);
    // Three stamps of 30 frames. The foot is up at f + 8 and comes down at f + 14, where the root
    // dips by 1, the body squashes, the fists go lowest and the head jerks, all on one frame to
    // give the stamp its weight.
    for (int i = 0; i < 3; ++i) {
        const int f = i * 30;
        m.key("leg_front", K(f).e("quadOut"));
        m.key("leg_front", K(f + 8).r(-14).e("quadIn"));
        m.key("leg_front", K(f + 14));
        m.key("root", K(f + 14).y(-1));
        m.key("root", K(f + 16));
        m.key("body", K(f).r(-2));
        m.key("body", K(f + 14).r(-4).s(1.02, 0.97));
        m.key("body", K(f + 20).r(-2));
        m.hand(true, f, {-36, 122}).hand(false, f, {36, 122});
        m.hand(true, f + 14, {-38, 116}).hand(false, f + 14, {38, 116});
        m.key("head", K(f).r(-3));
        m.key("head", K(f + 14).r(3));
    }
    m.key("leg_front", K(90));
    m.key("root", K(90));
    m.key("body", K(90).r(-2));
    m.key("head", K(90).r(-3));
    m.hand(true, 90, {-36, 122}).hand(false, 90, {36, 122});
    m.show("eyes", {{0, kEyeAngry}});
    m.show("brows", {{0, kBrowAngry}});
    m.show("mouth", {{0, kMouthPout}});
    // The size peaks at 14, 44 and 74 fall on the three stamps. The cross mark and the steam take
    // turns, and the mark is back at 90 as at 0.
    m.track("fx",
            {K(0).d(kFxAnger).s(0.9, 0.9), K(14).d(kFxAnger).s(1.15, 1.15), K(30).d(kFxSteam).s(0.9, 0.9),
             K(44).d(kFxSteam).s(1.1, 1.1).y(3), K(60).d(kFxAnger).s(0.9, 0.9),
             K(74).d(kFxAnger).s(1.15, 1.15), K(90).d(kFxAnger).s(0.9, 0.9)});
    return m.done();
}

// 6: laughing, shaking with a hand at the mouth.
MovementDef laugh() {
    Move m("6", 90, true);
    // A key every 6 frames flips between two poses: turned by 4 and stretched to 1.015 with the
    // root at 0, or turned by 0 and squashed to 0.985 with the root at 2.
    for (int f = 0; f <= 90; f += 6) {
        const double s = (f / 6) % 2 == 0 ? 1 : -1;
        m.key("body", K(f).r(2 + 2 * s).s(1, 1 + 0.015 * s));
        m.key("root", K(f).y(s > 0 ? 0 : 2));
    }
    m.track("head", {K(0).r(5), K(45).r(8), K(90).r(5)});
    m.hand(true, 0, {-18, 194}).hand(true, 45, {-20, 190}).hand(true, 90, {-18, 194});
    m.hand(false, 0, {4, 128}).hand(false, 45, {2, 124}).hand(false, 90, {4, 128});
    tailsSway(m, 90, 5, 30);
    m.show("eyes", {{0, kEyeShut}, {45, kEyeHappy}});
    m.show("mouth", {{0, kMouthLaugh}});
    m.show("blush", {{0, kBlushStrong}});
    m.track("fx", {K(0).d(kFxTears).o(200), K(45).d(kFxSparkles), K(90).d(kFxTears).o(200)});
    return m.done();
}

// 7: thinking, a hand at the chin, eyes up, a question mark.
MovementDef thinking() {
    Move m("7", 90, true);
    // The front hand is at the chin and the back hand lies well below it, near the front elbow's
    // side. Both drift by a unit or two so the held pose stays alive.
    m.hand(true, 0, {-14, 186}).hand(true, 45, {-15, 188}).hand(true, 90, {-14, 186});
    m.hand(false, 0, {-6, 140}).hand(false, 45, {-4, 142}).hand(false, 90, {-6, 140});
    m.track("head", {K(0).r(7), K(45).r(10), K(90).r(7)});
    m.track("body", {K(0).r(1), K(45).r(2), K(90).r(1)});
    m.track("leg_front", {K(0).r(-3), K(45).r(-5), K(90).r(-3)});
    m.show("eyes", {{0, kEyeLookUp}, {55, kEyeBlink}, {61, kEyeLookUp}});
    m.show("mouth", {{0, kMouthFlat}, {45, kMouthCat}});
    m.track("fx", {K(0).d(kFxQuestion), K(45).d(kFxQuestion).r(10).y(3), K(90).d(kFxQuestion)});
    return m.done();
}

// 8: waving hello.
MovementDef waving() {
    Move m("8", 90, true);
    // Seven keys, 15 frames apart. The even ones use the outer point, so the first and the seventh
    // are the same and three full waves fit the loop.
    for (int i = 0; i <= 6; ++i) {
        const int f = i * 15;
        m.hand(true, f, i % 2 == 0 ? Pt{-52, 234} : Pt{-38, 240});
    }
    m.hand(false, 0, {34, 126}).hand(false, 45, {36, 128}).hand(false, 90, {34, 126});
    m.track("body", {K(0).r(2), K(45).r(-1), K(90).r(2)});
    m.track("head", {K(0).r(-3), K(45).r(3), K(90).r(-3)});
    m.track("root", {K(0), K(22).y(3), K(45), K(67).y(3), K(90)});
    tailsSway(m, 90, 5, 45);
    m.show("eyes", {{0, kEyeHappy}, {45, kEyeOpen}, {80, kEyeHappy}});
    m.show("mouth", {{0, kMouthOpen}});
    m.track("fx", {K(0).d(kFxShine).o(0), K(20).d(kFxShine), K(70).d(kFxShine), K(90).d(kFxShine).o(0)});
    return m.done();
}

// 9: "let's go!", a fist pump and a jump.
MovementDef cheer() {
    Move m("9", 90, true);
    // The fist goes down a little to 146 at frame 10, while root and body sink, before it shoots
    // up to 236 at 22. Without this wind-up the jump would start from nothing.
    m.hand(true, 0, {-30, 150}).hand(false, 0, {10, 150});
    m.hand(true, 10, {-30, 146}, "quadOut");
    m.hand(true, 22, {-40, 236}).hand(false, 22, {14, 146});
    m.hand(true, 60, {-38, 238});
    m.hand(true, 90, {-30, 150}).hand(false, 90, {10, 150});
    // Crouch at 10, top at 24, landing at 38, then a dip of 2 at 44 to take up the weight. The
    // legs, shadow and skirt below use the same 24 and 38 and must move with them.
    m.track("root",
            {K(0), K(10).y(-3).e("quadOut"), K(24).y(20).e("quadIn"), K(38), K(44).y(-2), K(50), K(90)});
    m.track("body",
            {K(0), K(10).s(1.04, 0.94), K(24).s(0.97, 1.04), K(40).s(1.03, 0.96), K(50).s(1, 1), K(90)});
    m.track("leg_front", {K(0), K(24).r(14), K(38), K(90)});
    m.track("leg_back", {K(0), K(24).r(-10), K(38), K(90)});
    m.track("shadow", {K(0), K(24).s(0.7, 0.8).o(150), K(38), K(90)});
    m.track("skirt", {K(0), K(24).s(1.06, 0.96), K(38).s(0.98, 1.02), K(50), K(90)});
    tailsSway(m, 90, 8, 30);
    m.show("eyes", {{0, kEyeShut}, {22, kEyeSparkle}});
    m.show("mouth", {{0, kMouthOpen}});
    m.track("fx", {K(0).d(-1), K(22).d(kFxSparkles).s(0.8, 0.8), K(34).d(kFxSparkles).s(1.1, 1.1),
                   K(80).d(kFxSparkles), K(90).d(-1)});
    return m.done();
}

// 10: a twirl and a pose.
MovementDef pose() {
    Move m("10", 90, true);
    // The twirl is done by scaling the width: nearly a line at 8, mirrored at 16, nearly a line
    // again at 24, and her own side at 32. The bone is never keyed at a width of exactly 0.
    m.track("root",
            {K(0), K(8).s(0.05, 1).y(6), K(16).s(-1, 1).y(8), K(24).s(-0.05, 1).y(6), K(32).y(0), K(90)});
    m.track("skirt", {K(0), K(16).s(1.12, 0.94), K(32).s(1.04, 0.98), K(44), K(90)});
    m.track("hair_back", {K(0), K(16).s(1.06, 1), K(32), K(90)});
    m.hand(true, 0, {-36, 134}).hand(false, 0, {36, 134});
    m.hand(true, 16, {-50, 176}).hand(false, 16, {50, 176});
    // Display 1 changes the forearm's picture for the pose and is repeated at 80 so it holds. The
    // key at 90 asks for 0 again, or the next round would begin with the posed hand.
    m.hand(true, 36, {-40, 226}, "backOut", 1).hand(false, 36, {26, 120});
    m.hand(true, 80, {-42, 228}, "sineInOut", 1).hand(false, 80, {26, 120});
    m.hand(true, 90, {-36, 134}, "sineInOut", 0).hand(false, 90, {36, 134});
    m.track("head", {K(0), K(36).r(-8), K(80).r(-6), K(90)});
    m.track("body", {K(0), K(36).r(3), K(80).r(3), K(90)});
    m.track("leg_front", {K(0), K(36).r(12), K(80).r(12), K(90)});
    tailsSway(m, 90, 10, 30);
    m.show("eyes", {{0, kEyeHappy}, {36, kEyeWink}, {82, kEyeHappy}});
    m.show("mouth", {{0, kMouthOpen}, {36, kMouthCat}});
    m.track("fx", {K(0).d(-1), K(30).d(kFxShine).s(0.8, 0.8), K(40).d(kFxShine).s(1.1, 1.1),
                   K(84).d(kFxShine), K(90).d(-1)});
    return m.done();
}

// 11: a wink and a peace sign.
MovementDef peace() {
    Move m("11", 90, true);
    // The three front keys all name display 1, so the hand's picture stays the same for the whole
    // loop.
    m.hand(true, 0, {-46, 222}, "backOut", 1).hand(true, 45, {-48, 226}, "sineInOut", 1);
    m.hand(true, 90, {-46, 222}, "sineInOut", 1);
    m.hand(false, 0, {30, 124}).hand(false, 45, {32, 126}).hand(false, 90, {30, 124});
    m.track("head", {K(0).r(-8), K(45).r(-5), K(90).r(-8)});
    m.track("body", {K(0).r(-2), K(45).r(1), K(90).r(-2)});
    m.track("root", {K(0), K(22).y(3), K(45), K(67).y(3), K(90)});
    m.show("eyes", {{0, kEyeWink}, {60, kEyeOpen}, {70, kEyeWink}});
    m.show("mouth", {{0, kMouthOpen}});
    m.track("fx", {K(0).d(kFxSparkles).s(0.9, 0.9), K(45).d(kFxSparkles).s(1.1, 1.1),
                   K(90).d(kFxSparkles).s(0.9, 0.9)});
    return m.done();
}

// 12: humming, swaying to a tune.
MovementDef humming() {
    Move m("12", 90, true);
    // Head and body tilt against each other, and while one hand rises the other sinks: the front
    // goes 130, 138, 130 and the back 138, 130, 138.
    m.track("body", {K(0).r(-4), K(45).r(4), K(90).r(-4)});
    m.track("head", {K(0).r(6), K(45).r(-6), K(90).r(6)});
    m.track("root", {K(0), K(22).y(3), K(45), K(67).y(3), K(90)});
    m.hand(true, 0, {-34, 130}).hand(true, 45, {-40, 138}).hand(true, 90, {-34, 130});
    m.hand(false, 0, {40, 138}).hand(false, 45, {34, 130}).hand(false, 90, {40, 138});
    m.track("skirt", {K(0).r(3), K(45).r(-3), K(90).r(3)});
    tailsSway(m, 90, 6, 45);
    m.show("eyes", {{0, kEyeHappy}});
    m.show("mouth", {{0, kMouthO}, {22, kMouthCat}, {45, kMouthO}, {67, kMouthCat}});
    m.track("fx", {K(0).d(kFxNotes), K(22).d(kFxNotes).y(5).r(-8), K(45).d(kFxNotes),
                   K(67).d(kFxNotes).y(5).r(8), K(90).d(kFxNotes)});
    return m.done();
}

// 13: a heart made with both hands, sent out.
MovementDef heart() {
    Move m("13", 90, true);
    m.hand(true, 0, {-14, 164}).hand(false, 0, {4, 164});
    // The hands meet 16 units apart at the same height, in front of her. The overshoot of
    // "backOut" falls on the frame where the big heart appears and the wink begins.
    m.hand(true, 20, {-26, 176}, "backOut").hand(false, 20, {-10, 176}, "backOut");
    m.hand(true, 70, {-26, 178}).hand(false, 70, {-10, 178});
    m.hand(true, 90, {-14, 164}).hand(false, 90, {4, 164});
    m.track("body", {K(0), K(20).r(-4), K(70).r(-4), K(90)});
    m.track("head", {K(0), K(20).r(-6), K(70).r(-4), K(90)});
    m.track("root", {K(0), K(20).y(4), K(34), K(90)});
    tailsSway(m, 90, 6, 45);
    m.show("eyes", {{0, kEyeHappy}, {20, kEyeWink}, {76, kEyeHappy}});
    m.show("mouth", {{0, kMouthSmile}, {20, kMouthKiss}, {50, kMouthOpen}});
    m.show("blush", {{0, kBlushStrong}});
    // Grows from 0.4 to full size by 32, then drifts to -x, the way she faces, while it swells and
    // fades. Opacity reaches 0 at 82, so taking the picture away at 90 is not seen.
    m.track("fx", {K(0).d(-1), K(20).d(kFxBigHeart).s(0.4, 0.4).e("backOut"), K(32).d(kFxBigHeart).s(1, 1),
                   K(70).d(kFxBigHeart).at(-14, 6).s(1.15, 1.15).o(120),
                   K(82).d(kFxBigHeart).at(-20, 10).o(0), K(90).d(-1)});
    return m.done();
}

// 14: a polite bow.
MovementDef bow() {
    Move m("14", 90, true);
    m.hand(true, 0, {-6, 112}).hand(false, 0, {6, 112});
    m.hand(true, 24, {-14, 110}).hand(false, 24, {0, 110});
    m.hand(true, 60, {-14, 110}).hand(false, 60, {0, 110});
    m.hand(true, 90, {-6, 112}).hand(false, 90, {6, 112});
    // Down by 24, held to 60, upright at 84. The hair, tails and skirt take positive turns on the
    // same frames, against the forward bend, so they hang instead of tilting stiffly with her.
    m.track("body", {K(0), K(24).r(-22), K(60).r(-22), K(84), K(90)});
    m.track("head", {K(0), K(24).r(-12), K(60).r(-12), K(84), K(90)});
    m.track("hair_back", {K(0), K(24).r(8), K(60).r(8), K(84), K(90)});
    m.track("tail_back", {K(0), K(24).r(18), K(60).r(16), K(84), K(90)});
    m.track("tail_front", {K(0), K(24).r(14), K(60).r(12), K(84), K(90)});
    m.track("skirt", {K(0), K(24).r(16), K(60).r(16), K(84), K(90)});
    m.show("eyes", {{0, kEyeOpen}, {14, kEyeBlink}, {72, kEyeHappy}});
    m.show("mouth", {{0, kMouthSmile}, {72, kMouthOpen}});
    m.track("fx", {K(0).d(-1), K(72).d(kFxShine).s(0.8, 0.8), K(84).d(kFxShine).s(1.05, 1.05), K(90).d(-1)});
    return m.done();
}

// ---------------------------------------------------------------- item reactions

// Keeps the held thing level whatever the forearm does: one prop key per arm key.
void propAt(Move& m, int frame, Pt target, int display, double extra = 0, const char* easing = "sineInOut") {
    // The three turns add up to `extra`. With a front rest of 6 and a forearm at 100, propRest is
    // -6 and the key is -100 + 6 = -94; then 100 - 6 - 94 = 0, which is level. A prop key must
    // share the arm key's target, frame and easing for this to hold.
    m.key("prop", K(frame).d(display).r(-Move::foreAngle(target) - propRest() + extra).e(easing));
}

// The way to move a held thing: it keys the arm and the prop from the same arguments. Moving the
// front hand with hand() alone would leave the prop's angle behind.
void holdFront(Move& m, int frame, Pt target, int display, double extra = 0,
               const char* easing = "sineInOut") {
    m.hand(true, frame, target, easing);
    propAt(m, frame, target, display, extra, easing);
}

// Back to rest by the end: the arms come down and the held thing goes away
// as the hand arrives, so the pose she keeps afterwards is her own.
void itemEnd(Move& m, int length, const Look& look) {
    // Must be called after all other prop keys, since it asks for the last picture shown. In a
    // movement of 180 frames the arms reach rest at 176.
    m.rest(true, length - 4).rest(false, length - 4);
    // Keeps the held thing visible up to the frame before the change. It has no rotation because
    // the prop's own rest turn already makes it level on the resting arm.
    m.key("prop", K(length - 5).d(m.propShown()));
    // In her wedding look the bouquet comes back to her hands here; in the others the hand ends up
    // empty.
    m.key("prop", K(length - 4).d(look.bouquet ? kPropBouquet : -1));
}

// The otome game: playing, then swooning / flustered / moved to tears.
MovementDef gameItem(const Look& look, int variant) {
    const int length = 180;
    // Plays once, unlike the reactions. Any variant other than 1 and 2 takes the third form, in
    // the name here and in the branches below.
    Move m(variant == 1 ? "item01_1" : variant == 2 ? "item01_2" : "item01_3", length, false);
    const Pt play{-12, 146};
    const Pt play2{-11, 148};
    m.rest(true, 0).rest(false, 0);
    // The arm is at rest here, so its angle and the prop's rest turn cancel and the 6 is the
    // game's own tilt. It straightens as the hand comes up by 16.
    m.key("prop", K(0).d(kPropGame).r(6));
    holdFront(m, 16, play, kPropGame);
    m.hand(false, 16, {8, 144});
    // Pressing buttons.
    for (int f = 24; f <= 84; f += 10) {
        const Pt p = (f / 10) % 2 == 0 ? play : play2;
        holdFront(m, f, p, kPropGame);
        m.hand(false, f, (f / 10) % 2 == 0 ? Pt{8, 144} : Pt{9, 146});
    }
    // Common to the three variants up to frame 84. Each of them then adds its own head keys from
    // 100 on to this same track.
    m.track("head", {K(0), K(16).r(-8).y(-1), K(84).r(-8).y(-1)});
    m.show("eyes", {{0, kEyeOpen}, {16, kEyeLookDown}});
    m.show("mouth", {{0, kMouthSmile}, {16, kMouthFlat}});
    m.show("fx", {{0, -1}});
    if (variant == 1) {
        // Swoon: the game to her chest, hearts in her eyes, swaying.
        holdFront(m, 100, {-10, 156}, kPropGame, 0, "backOut");
        m.hand(false, 100, {6, 158}, "backOut");
        holdFront(m, 150, {-10, 158}, kPropGame);
        m.hand(false, 150, {6, 160});
        // Starts at rest until 84, so the playing isn't disturbed, then tilts 4 degrees each way
        // every 20 frames and is straight by 176, when the arms arrive.
        m.track("body", {K(0), K(84), K(100).r(-4), K(120).r(4), K(140).r(-4), K(160).r(3), K(176)});
        m.key("head", K(100).r(6).y(1));
        m.key("head", K(120).r(-4));
        m.key("head", K(140).r(6));
        m.key("head", K(176));
        m.show("eyes", {{96, kEyeHeart}, {170, kEyeOpen}});
        m.show("mouth", {{96, kMouthOpen}, {170, kMouthSmile}});
        m.show("blush", {{96, kBlushStrong}, {172, kBlushSoft}});
        // Faded to 0 at 168 before the picture goes at 170, so the hearts don't vanish at once.
        m.track("fx",
                {K(0).d(-1), K(96).d(kFxHearts).s(0.6, 0.6).e("backOut"), K(108).d(kFxHearts).s(1.1, 1.1),
                 K(140).d(kFxHearts).y(6), K(168).d(kFxHearts).o(0), K(170).d(-1)});
    } else if (variant == 2) {
        // Too sweet: hiding behind the game, wriggling.
        holdFront(m, 100, {-14, 196}, kPropGame, 0, "backOut");
        m.hand(false, 100, {2, 194}, "backOut");
        holdFront(m, 156, {-14, 194}, kPropGame);
        m.hand(false, 156, {2, 192});
        m.track("body",
                {K(0), K(84), K(100).r(3), K(112).r(-3), K(124).r(3), K(136).r(-3), K(148).r(3), K(176)});
        m.track("root", {K(0), K(84), K(100).y(3), K(112), K(124).y(3), K(136), K(176)});
        m.key("head", K(100).r(-10).y(-2));
        m.key("head", K(156).r(-10).y(-2));
        m.key("head", K(176));
        m.show("eyes", {{96, kEyeShut}, {168, kEyeOpen}});
        m.show("mouth", {{96, kMouthWavy}, {168, kMouthSmile}});
        m.show("blush", {{96, kBlushStrong}, {172, kBlushSoft}});
        m.track("fx", {K(0).d(-1), K(96).d(kFxSweat), K(130).d(kFxSweat).y(-4), K(168).d(-1)});
    } else {
        // Moved to tears: the game lowered, tears running.
        holdFront(m, 100, {-14, 132}, kPropGame);
        // Only the front hand holds the game now. The free back hand goes up to her face and dips
        // by 4 at 120 before it returns to its first point.
        m.hand(false, 100, {28, 212});
        m.hand(false, 120, {26, 208});
        m.hand(false, 140, {28, 212});
        holdFront(m, 156, {-14, 132}, kPropGame);
        m.key("head", K(100).r(-10).y(-2));
        m.key("head", K(130).r(-7).y(-1));
        m.key("head", K(156).r(-10).y(-2));
        m.key("head", K(176));
        m.track("body", {K(0), K(84), K(100).s(1, 0.98), K(130).s(1, 1.01), K(156).s(1, 0.98), K(176)});
        m.show("eyes", {{96, kEyeTeary}, {116, kEyeShut}, {150, kEyeTeary}, {170, kEyeOpen}});
        // -1 before and after, so the worried brows are shown between 96 and 170 and don't stay on
        // once the item is over.
        m.show("brows", {{0, -1}, {96, kBrowWorried}, {170, -1}});
        m.show("mouth", {{96, kMouthWavy}, {170, kMouthSmile}});
        m.track("fx",
                {K(0).d(-1), K(100).d(kFxTears).o(0), K(112).d(kFxTears), K(164).d(kFxTears), K(170).d(-1)});
    }
    itemEnd(m, length, look);
    return m.done();
}

// The reward sweets: bites and chewing, then delight / a grown-up smile / "more!".
MovementDef sweetsItem(const Look& look, int variant) {
    const int length = 180;
    Move m(variant == 1 ? "item02_1" : variant == 2 ? "item02_2" : "item02_3", length, false);
    const Pt lifted{-26, 150};
    const Pt mouth{-14, 192};
    m.rest(true, 0).rest(false, 0);
    m.key("prop", K(0).d(kPropSweets));
    holdFront(m, 14, lifted, kPropSweets);
    m.show("eyes", {{0, kEyeSparkle}});
    m.show("mouth", {{0, kMouthO}});
    m.show("fx", {{0, -1}});
    // The third variant takes three bites, at 24, 42 and 60; the others one, at 24. Everything
    // later is counted from where the bites end.
    const int bites = variant == 3 ? 3 : 1;
    int f = 24;
    for (int i = 0; i < bites; ++i) {
        // One bite: at f the food is at her mouth and the mouth opens, 6 frames later she chews,
        // and by f + 12 the hand is back down. The step to the next bite must therefore be more
        // than 12.
        holdFront(m, f, mouth, kPropSweets, 0, "quadOut");
        m.show("mouth", {{f, kMouthOpen}, {f + 6, kMouthMunch}});
        holdFront(m, f + 12, lifted, kPropSweets);
        f += variant == 3 ? 18 : 16;
    }
    // Chewing.
    const int chewFrom = f;
    // Four chews of 8 frames, closed half and cat half, 32 frames in all. That is where `joy`
    // begins, so its mouth picture follows the last chew.
    for (int c = 0; c < 4; ++c) {
        m.show("mouth", {{chewFrom + c * 8, kMouthMunch}, {chewFrom + c * 8 + 4, kMouthCat}});
    }
    m.show("eyes", {{chewFrom, kEyeHappy}});
    m.track("head", {K(0), K(24).r(-4), K(chewFrom).r(-2)});
    // 72 in the first two variants and 110 in the third. Keys counted from it must come before the
    // fixed closing keys at 150 and later.
    const int joy = chewFrom + 32;
    if (variant == 1) {
        // A hand on her cheek: so good her cheeks could fall off.
        m.hand(false, chewFrom, {24, 200});
        m.hand(false, 150, {26, 204});
        // Tilts the other way every 20 frames: with joy at 72 the keys are at 72, 92 and 112,
        // followed by a slow return to straight at 170. The head turns against the body on the
        // same frames.
        m.track("body", {K(0), K(chewFrom), K(joy).r(-4), K(joy + 20).r(4), K(joy + 40).r(-4), K(170)});
        m.key("head", K(joy).r(6));
        m.key("head", K(joy + 20).r(-4));
        m.key("head", K(joy + 40).r(6));
        m.key("head", K(172));
        m.show("blush", {{chewFrom, kBlushStrong}, {172, kBlushSoft}});
        m.show("mouth", {{joy, kMouthOpen}, {170, kMouthSmile}});
        m.show("eyes", {{172, kEyeOpen}});
        m.track("fx", {K(0).d(-1), K(chewFrom).d(kFxHearts).s(0.6, 0.6).e("backOut"),
                       K(chewFrom + 12).d(kFxHearts), K(164).d(kFxHearts).y(6).o(0), K(166).d(-1)});
    } else if (variant == 2) {
        // A grown-up taste: calm, a sparkle, a slow tilt.
        m.hand(false, chewFrom, {14, 150});
        m.track("head", {K(0), K(24).r(-4), K(chewFrom).r(-2), K(joy).r(8), K(150).r(8), K(172)});
        m.track("body", {K(0), K(chewFrom), K(joy).r(2), K(150).r(2), K(172)});
        // Closed eyes for 24 frames, far longer than a blink, so it reads as savouring the taste.
        m.show("eyes", {{joy, kEyeBlink}, {joy + 24, kEyeSparkle}, {170, kEyeOpen}});
        m.show("mouth", {{joy, kMouthSmile}});
        m.track("fx", {K(0).d(-1), K(joy).d(kFxShine).s(0.7, 0.7), K(joy + 20).d(kFxShine).s(1.05, 1.05),
                       K(164).d(kFxShine).o(0), K(166).d(-1)});
    } else {
        // So good she wants more: sparkling eyes and little hops.
        m.hand(false, chewFrom, {32, 140});
        // Two hops of 16 frames, highest at 118 and 134 and down for good at 142, which leaves
        // room before the closing keys.
        m.track("root", {K(0), K(joy), K(joy + 8).y(8), K(joy + 16), K(joy + 24).y(8), K(joy + 32), K(170)});
        m.show("eyes", {{joy, kEyeSparkle}, {168, kEyeOpen}});
        m.show("mouth", {{joy, kMouthOpen}, {168, kMouthSmile}});
        m.track("fx", {K(0).d(-1), K(joy - 8).d(kFxExclaim).s(0.6, 0.6).e("backOut"), K(joy).d(kFxExclaim),
                       K(joy + 24).d(kFxSparkles), K(164).d(kFxSparkles).o(0), K(166).d(-1)});
    }
    // Holds the food up to 150 in all three variants. Without this key the hand would start
    // sinking right after the last bite, since the next arm key is the rest in itemEnd.
    holdFront(m, 150, lifted, kPropSweets);
    itemEnd(m, length, look);
    return m.done();
}

// The idol plush: a big hug / a dance / holding it dear.
MovementDef plushItem(const Look& look, int variant) {
    const int length = 180;
    Move m(variant == 1 ? "item03_1" : variant == 2 ? "item03_2" : "item03_3", length, false);
    const Pt hug{-8, 148};
    m.rest(true, 0).rest(false, 0);
    m.key("prop", K(0).d(kPropPlush));
    m.show("fx", {{0, -1}});
    if (variant == 1) {
        holdFront(m, 16, hug, kPropPlush, 0, "backOut");
        m.hand(false, 16, {2, 152}, "backOut");
        // Frames 30, 50, 70 and so on give f / 10 = 3, 5, 7, and the remainder by 4 goes 3, 1, 3,
        // so the sign flips each time. Body and head rock against each other, 5 degrees against 6.
        for (int f = 30; f <= 150; f += 20) {
            const double s = (f / 10) % 4 == 3 ? 1 : -1;
            m.key("body", K(f).r(5 * s).s(0.98, 1.01));
            m.key("head", K(f).r(-6 * s));
        }
        holdFront(m, 150, hug, kPropPlush);
        m.hand(false, 150, {2, 152});
        m.key("body", K(170));
        m.key("head", K(170));
        m.show("eyes", {{0, kEyeSparkle}, {16, kEyeShut}, {160, kEyeHappy}, {172, kEyeOpen}});
        m.show("mouth", {{0, kMouthOpen}, {16, kMouthCat}, {172, kMouthSmile}});
        m.show("blush", {{16, kBlushStrong}, {172, kBlushSoft}});
        m.track("fx", {K(0).d(-1), K(20).d(kFxHearts).s(0.6, 0.6).e("backOut"), K(32).d(kFxHearts),
                       K(160).d(kFxHearts).y(6), K(168).d(-1)});
    } else if (variant == 2) {
        // Held up high, a twirl and a hop.
        holdFront(m, 20, {-44, 236}, kPropPlush, 0, "backOut");
        m.hand(false, 20, {44, 200});
        // Twirl from 40 to 72 by scaling the width through -1, then two hops with their tops at
        // 106 and 140. The root is level and unmirrored again by 150, before the arms come down.
        m.track("root",
                {K(0), K(40), K(48).s(0.05, 1).y(6), K(56).s(-1, 1).y(8), K(64).s(-0.05, 1).y(6), K(72),
                 K(96), K(106).y(12).e("quadIn"), K(116), K(130), K(140).y(12).e("quadIn"), K(150), K(180)});
        holdFront(m, 60, {-50, 228}, kPropPlush);
        holdFront(m, 100, {-44, 238}, kPropPlush);
        holdFront(m, 140, {-50, 230}, kPropPlush);
        m.hand(false, 140, {46, 204});
        m.track("skirt", {K(0), K(56).s(1.1, 0.95), K(72), K(180)});
        m.track("body", {K(0), K(100).r(-3), K(120).r(3), K(140).r(-3), K(170)});
        m.show("eyes",
               {{0, kEyeOpen}, {20, kEyeHappy}, {106, kEyeSparkle}, {150, kEyeHappy}, {172, kEyeOpen}});
        m.show("mouth", {{0, kMouthSmile}, {20, kMouthOpen}, {172, kMouthSmile}});
        m.track("fx", {K(0).d(-1), K(24).d(kFxNotes), K(60).d(kFxNotes).y(5).r(-8), K(100).d(kFxSparkles),
                       K(140).d(kFxNotes), K(166).d(kFxNotes).o(0), K(168).d(-1)});
    } else {
        // Holding it dear, quietly.
        holdFront(m, 24, {-10, 152}, kPropPlush);
        m.hand(false, 24, {2, 154});
        holdFront(m, 150, {-10, 154}, kPropPlush);
        m.hand(false, 150, {2, 156});
        // Small changes between long holds keep it quiet, and all of it is back to rest by 172,
        // ahead of the arms at 176.
        m.track("head", {K(0), K(24).r(-8).y(-1), K(90).r(-5), K(150).r(-8).y(-1), K(172)});
        m.track("body", {K(0), K(24).r(-2).s(1, 1.01), K(90).r(1), K(150).r(-2), K(172)});
        m.show("eyes", {{0, kEyeOpen},
                        {24, kEyeLookDown},
                        {70, kEyeBlink},
                        {80, kEyeHappy},
                        {150, kEyeLookDown},
                        {172, kEyeOpen}});
        m.show("mouth", {{0, kMouthSmile}});
        m.show("blush", {{24, kBlushStrong}, {172, kBlushSoft}});
        // Fades in from 40 to 60, stays at 220 and fades out by 166, so the shine comes and goes
        // without a pop.
        m.track("fx", {K(0).d(-1), K(40).d(kFxShine).o(0), K(60).d(kFxShine).o(220),
                       K(150).d(kFxShine).o(220), K(166).d(kFxShine).o(0), K(168).d(-1)});
    }
    itemEnd(m, length, look);
    return m.done();
}

}  // namespace

// The rest angles that the key rotations are measured from. Looks without a bouquet let the arms
// hang 6 degrees out on each side, with straight elbows.
ArmRest armRest(int costume, bool front) {
    if (!lookOf(costume).bouquet) {
        return {front ? 6.0 : -6.0, 0};
    }
    // Both hands hold the bouquet in front of her.
    const ArmPose p = solveArm(front, front ? Pt{-12, 124} : Pt{4, 126});
    return {p.upper, p.fore};
}

// Builds the full set for one costume: five everyday movements, the fourteen reactions named "1"
// to "14", and three variants for each of three items, 28 in all.
std::vector<MovementDef> movementsOf(int costume) {
    const Look& look = lookOf(costume);
    // Before the first builder runs, since hand targets and prop angles are turned into keys at
    // once with these values. The two rests are shared state, so calls for different costumes must
    // not overlap.
    gFrontRest = armRest(costume, true);
    gBackRest = armRest(costume, false);
    std::vector<MovementDef> out;
    out.push_back(stand(look));
    // 20 frames a step gives an 80-frame loop. The tap walk is quicker, 48 frames, with a wider
    // swing and a stronger forward lean.
    out.push_back(walk(look, "walk", 20, 20, -2, false));
    out.push_back(walk(look, "tap_walk", 12, 26, -6, true));
    out.push_back(outing());
    out.push_back(yawn());
    out.push_back(happy());
    out.push_back(surprised());
    out.push_back(shy());
    out.push_back(sad());
    out.push_back(angry());
    out.push_back(laugh());
    out.push_back(thinking());
    out.push_back(waving());
    out.push_back(cheer());
    out.push_back(pose());
    out.push_back(peace());
    out.push_back(humming());
    out.push_back(heart());
    out.push_back(bow());
    // The variants count from 1, which is what the names and branches in the item builders expect.
    for (int v = 1; v <= 3; ++v) {
        out.push_back(gameItem(look, v));
    }
    for (int v = 1; v <= 3; ++v) {
        out.push_back(sweetsItem(look, v));
    }
    for (int v = 1; v <= 3; ++v) {
        out.push_back(plushItem(look, v));
    }
    return out;
}

}  // namespace art::heroine
