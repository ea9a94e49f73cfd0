// The small looping effects: the text box's advance arrow, the tutorial
// pointer, the tap hint, the loading hearts, payout icons, sparkles, floating
// hearts, the "new" badge, the level-up ribbon and the page arrows. Each is an
// armature file "panels/animation/<Name>.ExportJson" whose first movement is
// the one the game starts; all their pictures share one sheet.

#include "tools/art/effects_pictures.h"
#include "tools/art/effects_tracks.h"
#include "tools/art/generators.h"
#include "tools/artkit/art_context.h"

#include <cmath>
#include <string>
#include <vector>

namespace art {
namespace {

using artkit::ArmatureDef;
using artkit::ArmatureFileDef;
using artkit::BoneDef;
using artkit::KeyDef;
using artkit::MovementDef;
using artkit::Rgba;
using fxt::Key;
namespace palette = artkit::palette;

// The one sheet behind all the effects. Every frame is added to it and every armature file lists
// it, which lets one effect show a frame that another effect drew.
constexpr const char* kSheet = "panels/animation/effects.plist";

// `name` is the link between picture and bone: a bone shows this frame by giving the same string
// as its display, so the two have to be changed together.
void addFrame(artkit::ArtContext& ctx, const std::string& name, artkit::Canvas picture) {
    ctx.sheets().add(kSheet, name, std::move(picture));
}

// Wraps one armature in a file of its own, named after it. The path is built before `built` is
// moved into the file, since the name can't be relied on after the move.
void writeArmature(artkit::ArtContext& ctx, ArmatureDef built) {
    ArmatureFileDef file;
    file.sheets = {kSheet};
    const std::string asset = "panels/animation/" + built.name + ".ExportJson";
    file.armatures.push_back(std::move(built));
    ctx.armature(asset, file);
}

// Starts an armature with its bones but no movement. Callers append the movements afterwards, and
// the first one appended is the one that plays.
ArmatureDef armature(std::string name, std::vector<BoneDef> bones) {
    ArmatureDef a;
    a.name = std::move(name);
    a.blend = 1;
    a.bones = std::move(bones);
    return a;
}

// Every effect loops: the game starts them once and leaves them running.
MovementDef movement(std::string name, int length) {
    MovementDef m;
    m.name = std::move(name);
    // Length in frames. The hand-written key lists below put a last key on this frame with the
    // same pose as key 0, so the loop closes without a jump.
    m.length = length;
    m.loop = true;
    return m;
}

// A bone that shows a single frame. `z` orders the bones within the armature, higher in front, and
// (x, y) is the resting place that the movement's keys offset, with y pointing up.
BoneDef bone(std::string name, std::string frame, int z, double x = 0, double y = 0) {
    BoneDef b;
    b.name = std::move(name);
    b.displays = {std::move(frame)};
    b.z = z;
    b.x = x;
    b.y = y;
    return b;
}

// ---- the text box's advance arrow -------------------------------------------

void drawArrow(artkit::ArtContext& ctx) {
    addFrame(ctx, "fx_arrow_next.png", fx::arrowDown(36, 30, palette::kPink.shade(0.3), palette::kDeepPink));
    ArmatureDef a = armature("Arrow", {bone("arrow", "fx_arrow_next.png", 0)});
    MovementDef bob = movement("bob", 44);
    // Dips 7 units while flattening slightly, then returns by frame 44. The turning point is
    // exactly halfway, so the way down and the way up take equal time.
    bob.bones["arrow"] = {
        Key(0).easing("sineInOut"),
        Key(22).y(-7).scaleY(0.94).easing("sineInOut"),
        Key(44),
    };
    a.movements.push_back(std::move(bob));
    writeArmature(ctx, std::move(a));
}

// ---- the tutorial pointer ----------------------------------------------------

void drawTutorialArrow(artkit::ArtContext& ctx) {
    addFrame(ctx, "fx_tarrow.png", fx::arrowDown(66, 60, palette::kLemon.shade(0.3), Rgba::hex(0xffb347)));
    addFrame(ctx, "fx_tarrow_shine.png", fx::sparkle(26, palette::kWhite, palette::kLemon));
    ArmatureDef a = armature(
        "TArrow", {bone("arrow", "fx_tarrow.png", 0), bone("shine", "fx_tarrow_shine.png", 1, -16, 14)});
    MovementDef bounce = movement("bounce", 40);
    // Falls onto its target with a little squash, then springs back up.
    bounce.bones["arrow"] = {
        Key(0).y(12).easing("quadIn"),
        Key(18).y(-8).scaleX(1.08).scaleY(0.9).easing("quadOut"),
        Key(22).y(-6).easing("quadOut"),
        Key(40).y(12),
    };
    // Keeps the shine on the arrow as it falls. The twinkle supplies the rest of the key and only
    // y is replaced: `fall` reaches 1 at u = 0.45, frame 18, giving 12 - 20 = -8, the arrow's own
    // lowest point. It holds until frame 22 and then climbs back to 12. A change to the arrow's
    // timing or travel has to be repeated here.
    bounce.bones["shine"] = fxt::sampled(40, 0, 4, [](double u) {
        const double fall = u < 0.45 ? u / 0.45 : u < 0.55 ? 1.0 : 1.0 - (u - 0.55) / 0.45;
        KeyDef k = fxt::twinkle(u, 0.3, 0.5);
        k.y = 12 - 20 * fall;
        return k;
    });
    a.movements.push_back(std::move(bounce));
    writeArmature(ctx, std::move(a));
}

// ---- the tap hint ------------------------------------------------------------

void drawTapHint(artkit::ArtContext& ctx) {
    addFrame(ctx, "fx_tap_ring.png", fx::ring(112, 4, palette::kPink));
    addFrame(ctx, "fx_tap_hand.png", fx::pointingHand(96));
    addFrame(ctx, "fx_tap_label.png",
             fx::caption("タップしてね", 26, palette::kWhite, palette::kDeepPink, 3.5));
    BoneDef hand = bone("hand", "fx_tap_hand.png", 3, 0, 0);
    // The fingertip sits on the armature's origin, where the ripple starts.
    hand.anchorX = 0.34;
    hand.anchorY = 0.9;
    // Both ring bones show the same picture; two bones are needed because the second ripple starts
    // while the first is still spreading. The hand has the highest z and stays in front of rings
    // and label.
    ArmatureDef a = armature("Tap", {bone("ring", "fx_tap_ring.png", 0), bone("ring2", "fx_tap_ring.png", 1),
                                     hand, bone("label", "fx_tap_label.png", 2, 0, -100)});
    constexpr int kLength = 72;
    MovementDef tap = movement("tap", kLength);
    // The press lands at frame 14, is held to frame 20 by two equal keys, and is released by frame
    // 40. The hand then waits in its raised pose until the loop ends.
    tap.bones["hand"] = {
        Key(0).x(6).y(10).easing("sineInOut"),
        Key(14).x(0).y(0).scaleX(0.94).scaleY(0.94).easing("sineOut"),
        Key(20).x(0).y(0).scaleX(0.94).scaleY(0.94).easing("sineInOut"),
        Key(40).x(6).y(10).easing("linear"),
        Key(kLength).x(6).y(10),
    };
    // Builds the keys of one ripple that begins at frame `start` and lives 40 frames. Outside that
    // span the ring is small and fully transparent. A start above 32 would be cut off by the end
    // of the 72-frame loop.
    const auto ripple = [](int start) {
        return fxt::sampled(kLength, 0, 4, [start](double u) {
            const double t = u * kLength - start;
            KeyDef k;
            if (t < 0 || t > 40) {
                k.scaleX = k.scaleY = 0.3;
                k.opacity = 0;
                return k;
            }
            const double p = t / 40;
            // Growth is fast at first and slows, while the fade does the opposite. Halfway, at p =
            // 0.5, the scale is already about 0.94 of a final 1.2 and the opacity is still about
            // 191.
            k.scaleX = k.scaleY = 0.3 + 0.9 * std::sin(p * M_PI / 2);
            k.opacity = 255 * (1 - p * p);
            return k;
        });
    };
    // The first ripple leaves as the fingertip lands at frame 14, the second 10 frames later. That
    // one ends at frame 64, inside the loop.
    tap.bones["ring"] = ripple(14);
    tap.bones["ring2"] = ripple(24);
    tap.bones["label"] = {
        Key(0).easing("sineInOut"),
        Key(36).scaleX(1.06).scaleY(1.06).easing("sineInOut"),
        Key(kLength),
    };
    a.movements.push_back(std::move(tap));
    writeArmature(ctx, std::move(a));
}

// ---- the loading animation -------------------------------------------------
// The loading scene moves on at the fourth movement event: the start, then
// three loop completions. A 40-frame loop puts that at two seconds.

void drawLoading(artkit::ArtContext& ctx) {
    addFrame(ctx, "fx_load_heart_pink.png", fx::heart(52, palette::kPink.shade(0.3), palette::kDeepPink));
    addFrame(ctx, "fx_load_heart_peach.png", fx::heart(52, palette::kPeach.shade(0.3), Rgba::hex(0xff9a6b)));
    addFrame(ctx, "fx_load_heart_lavender.png",
             fx::heart(52, palette::kLavender.shade(0.3), Rgba::hex(0xa98bf0)));
    addFrame(ctx, "fx_load_text.png",
             fx::caption("よみこみちゅう", 30, palette::kWhite, palette::kDeepPink, 4));
    addFrame(ctx, "fx_load_dot.png", fx::dot(14, palette::kDeepPink));
    constexpr int kLength = 40;
    ArmatureDef a = armature("Loading", {});
    const char* hearts[] = {"fx_load_heart_pink.png", "fx_load_heart_peach.png",
                            "fx_load_heart_lavender.png"};
    for (int i = 0; i < 3; ++i) {
        // Hearts stand at x = -56, 0 and 56. Their bone names are built from the index, and the
        // movement below must build the same names to reach them.
        a.bones.push_back(bone("heart" + std::to_string(i), hearts[i], 1, -56.0 + 56.0 * i, 26));
    }
    // The caption sits left of centre to make room for the three dots, which continue the line at
    // x = 104, 119 and 134.
    a.bones.push_back(bone("text", "fx_load_text.png", 0, -22, -30));
    for (int i = 0; i < 3; ++i) {
        a.bones.push_back(bone("dot" + std::to_string(i), "fx_load_dot.png", 0, 104.0 + 15.0 * i, -38));
    }
    MovementDef loop = movement("loading", kLength);
    for (int i = 0; i < 3; ++i) {
        // Each heart hops in turn: up with a stretch, down with a squash.
        loop.bones["heart" + std::to_string(i)] = fxt::sampled(kLength, -8 * i, 2, [](double u) {
            KeyDef k;
            if (u < 0.5) {
                // The hop fills the first half of the loop. At its top, u = 0.25, the heart is 22
                // up, 6% narrower and 8% taller. The rotation runs one full left and right swing
                // in the same time, so the heart is upright at take-off, top and landing.
                const double h = std::sin(u / 0.5 * M_PI);
                k.y = 22 * h;
                k.scaleX = 1 - 0.06 * h;
                k.scaleY = 1 + 0.08 * h;
                k.rotation = 8 * std::sin(u / 0.5 * 2 * M_PI);
            } else if (u < 0.6) {
                // The landing squash lasts a tenth of the loop, 4 frames, and starts and ends at
                // normal scale, so it joins the hop and the rest that follows without a jump.
                const double s = std::sin((u - 0.5) / 0.1 * M_PI);
                k.scaleX = 1 + 0.1 * s;
                k.scaleY = 1 - 0.12 * s;
            }
            return k;
        });
        loop.bones["dot" + std::to_string(i)] = fxt::sampled(kLength, 0, 2, [i](double u) {
            KeyDef k;
            // The dots light up one after another at 0.2, 0.42 and 0.64 of the loop and stay lit
            // until it restarts, when all three dim together. Each gives a 4 unit hop just as it
            // lights.
            const double on = 0.2 + 0.22 * i;
            k.opacity = u >= on ? 255 : 70;
            k.y = u >= on && u < on + 0.1 ? 4 * std::sin((u - on) / 0.1 * M_PI) : 0;
            return k;
        });
    }
    a.movements.push_back(std::move(loop));
    writeArmature(ctx, std::move(a));
}

// ---- payout icons ----------------------------------------------------------

void drawGetExp(artkit::ArtContext& ctx) {
    addFrame(ctx, "fx_getexp_heart.png", fx::heart(44, palette::kPink.shade(0.3), palette::kDeepPink));
    addFrame(ctx, "fx_getexp_coin.png", fx::coin(44));
    addFrame(ctx, "fx_getexp_kira.png", fx::sparkle(20, palette::kWhite, palette::kLemon));
    BoneDef icon = bone("icon", "fx_getexp_heart.png", 0);
    // The icon carries both pictures: display 0 is the heart, display 1 the coin. The second one
    // has to be added before the armature takes its copy of the bone.
    icon.displays.push_back("fx_getexp_coin.png");
    ArmatureDef a = armature("GetExp", {icon, bone("kira", "fx_getexp_kira.png", 1, 11, 11)});

    // A double beat: a strong swell at frame 8, a dip below normal size at 18, a weaker swell at
    // 26, then rest. Each key names its display so that the bone shows the heart and not the coin.
    MovementDef heart = movement("heart", 40);
    heart.bones["icon"] = {
        Key(0).display(0).easing("sineOut"),
        Key(8).scaleX(1.18).scaleY(1.18).display(0).easing("sineInOut"),
        Key(18).scaleX(0.96).scaleY(0.96).display(0).easing("sineInOut"),
        Key(26).scaleX(1.06).scaleY(1.06).display(0).easing("sineInOut"),
        Key(40).display(0),
    };
    heart.bones["kira"] = fxt::sampled(40, 0, 4, [](double u) { return fxt::twinkle(u, 0.1, 0.5); });
    a.movements.push_back(std::move(heart));

    MovementDef coin = movement("coin", 48);
    // A flip: the coin narrows to its edge and widens again, then rests.
    coin.bones["icon"] = {
        Key(0).display(1).easing("sineIn"),
        Key(10).scaleX(0.08).display(1).easing("sineOut"),
        Key(20).display(1).easing("sineInOut"),
        Key(30).y(3).display(1).easing("sineInOut"),
        Key(48).display(1),
    };
    // The twinkle starts at 0.42 of 48 frames, about frame 20, just as the coin has turned back to
    // full width.
    coin.bones["kira"] = fxt::sampled(48, 0, 4, [](double u) { return fxt::twinkle(u, 0.42, 0.45); });
    a.movements.push_back(std::move(coin));
    writeArmature(ctx, std::move(a));
}

// ---- sparkles over dialogs -------------------------------------------------

struct Spot {
    // Offset from the armature's origin, which is the centre of the field.
    double x;
    double y;
    int frame;     // index into the sparkle frames
    double start;  // 0..1 of the loop
};

// Builds a whole armature of twinkles: one bone per spot, named by its index and stacked in list
// order, all in one movement. Each `frame` must be a valid index into `frames`. The spots differ
// only in place, picture and starting moment. Callers may add more bones and tracks to the result,
// as the coins in drawMovieKira do.
ArmatureDef sparkleField(const std::string& name, const std::string& movementName, int length,
                         const std::vector<std::string>& frames, const std::vector<Spot>& spots) {
    ArmatureDef a = armature(name, {});
    MovementDef m = movement(movementName, length);
    for (std::size_t i = 0; i < spots.size(); ++i) {
        const Spot& s = spots[i];
        const std::string boneName = "kira" + std::to_string(i);
        a.bones.push_back(
            bone(boneName, frames[static_cast<std::size_t>(s.frame)], static_cast<int>(i), s.x, s.y));
        m.bones[boneName] =
            fxt::sampled(length, 0, 3, [start = s.start](double u) { return fxt::twinkle(u, start, 0.5); });
    }
    a.movements.push_back(std::move(m));
    return a;
}

void drawKira(artkit::ArtContext& ctx) {
    addFrame(ctx, "fx_kira_gold.png", fx::sparkle(64, palette::kLemon.shade(0.3), Rgba::hex(0xffc94a)));
    addFrame(ctx, "fx_kira_pink.png", fx::sparkle(52, palette::kBlush, palette::kPink));
    // Also shown by the movie sparkles and the level-up ribbon, so renaming it here means renaming
    // it there.
    addFrame(ctx, "fx_kira_small.png", fx::sparkle(38, palette::kSky.shade(0.4), Rgba::hex(0x7cc4ff)));
    const std::vector<std::string> frames = {"fx_kira_gold.png", "fx_kira_pink.png", "fx_kira_small.png"};
    // Mirrored pairs around the centre, so the field's box is centred on the
    // dialog the game puts it on.
    const std::vector<Spot> spots = {
        {-230, 250, 0, 0.00}, {230, -250, 0, 0.50},  {235, 215, 1, 0.18},  {-235, -215, 1, 0.66},
        {-180, 60, 2, 0.36},  {180, -60, 2, 0.84},   {-60, 280, 2, 0.58},  {60, -280, 2, 0.08},
        {200, 110, 0, 0.28},  {-200, -110, 0, 0.76}, {-250, -30, 1, 0.46}, {250, 30, 1, 0.94},
        {-120, 200, 1, 0.12}, {120, -200, 1, 0.62},  {140, 250, 2, 0.40},  {-140, -250, 2, 0.90},
    };
    // The two spots of a mirrored pair twinkle about half a loop apart; starts of 0.00 and 0.50
    // mean frames 0 and 60 of 120. The light therefore keeps moving across the dialog and doesn't
    // flash on one side.
    writeArmature(ctx, sparkleField("KiraAnimation", "kira", 120, frames, spots));
}

void drawMovieKira(artkit::ArtContext& ctx) {
    addFrame(ctx, "fx_moviekira_gold.png", fx::sparkle(52, Rgba::hex(0xfff3a0), Rgba::hex(0xffc94a)));
    addFrame(ctx, "fx_moviekira_coin.png", fx::coin(40));
    // The small sparkle is not drawn here but by drawKira, which puts it on the same sheet; this
    // effect depends on that frame being there.
    const std::vector<std::string> frames = {"fx_moviekira_gold.png", "fx_kira_small.png"};
    const std::vector<Spot> spots = {
        {-220, 200, 0, 0.00}, {220, -200, 0, 0.50}, {225, 170, 1, 0.22}, {-225, -170, 1, 0.72},
        {-150, 240, 1, 0.40}, {150, -240, 1, 0.90}, {245, 40, 0, 0.30},  {-245, -40, 0, 0.80},
    };
    ArmatureDef a = sparkleField("MovieKira", "kira", 90, frames, spots);
    // Two coins bob at the upper corners; the rest is twinkles.
    const double coinX[] = {-200, 200};
    for (int i = 0; i < 2; ++i) {
        const std::string name = "coin" + std::to_string(i);
        // The coins take opposite corners, (-200, 150) and (200, -150). Their z of 20 and 21 keeps
        // them in front of the eight twinkles, which use 0 to 7.
        a.bones.push_back(bone(name, "fx_moviekira_coin.png", 20 + i, coinX[i], 150 - 300 * i));
        // An offset of 45 is half the 90-frame loop, so one coin rises while the other sinks.
        // Every term is periodic in u, which makes the end meet the start.
        a.movements[0].bones[name] = fxt::sampled(90, 45 * i, 5, [](double u) {
            KeyDef k;
            k.y = 8 * std::sin(u * 2 * M_PI);
            k.rotation = 10 * std::sin(u * 2 * M_PI + 1);
            // Narrows to three quarters and back twice per loop, a hint of turning that never
            // shows the coin edge-on.
            k.scaleX = 0.75 + 0.25 * std::fabs(std::cos(u * 2 * M_PI));
            return k;
        });
    }
    writeArmature(ctx, std::move(a));
}

// ---- hearts floating up behind the heroine ------------------------------------

void drawHeartAnimation(artkit::ArtContext& ctx) {
    addFrame(ctx, "fx_float_heart_big.png", fx::heart(60, palette::kPink.shade(0.3), palette::kDeepPink));
    addFrame(ctx, "fx_float_heart_small.png", fx::heart(38, palette::kBlush.shade(0.2), palette::kPink));
    constexpr int kLength = 150;
    struct Float {
        // Each entry is one heart: its column, its size, how many frames its cycle is shifted, and
        // how far it sways to either side.
        double x;
        bool big;
        int offset;
        double sway;
    };
    // Hearts come in mirrored pairs shifted by 75 frames, half the loop: 0 and 75, 30 and 105, 55
    // and 130, 100 and 25. When one side has a heart near the top, its partner is about halfway.
    const Float floats[] = {
        {-200, true, 0, 14},  {200, true, 75, 14},  {-120, false, 30, 10}, {120, false, 105, 10},
        {-230, false, 55, 8}, {230, false, 130, 8}, {-160, true, 100, 12}, {160, true, 25, 12},
    };
    ArmatureDef a = armature("heartAnimation", {});
    MovementDef m = movement("hearts", kLength);
    for (std::size_t i = 0; i < std::size(floats); ++i) {
        const Float& f = floats[i];
        const std::string name = "heart" + std::to_string(i);
        a.bones.push_back(bone(name, f.big ? "fx_float_heart_big.png" : "fx_float_heart_small.png",
                               static_cast<int>(i), f.x, 0));
        m.bones[name] = fxt::sampled(kLength, f.offset, 5, [sway = f.sway](double u) {
            KeyDef k;
            // One cycle carries the heart from 220 below the origin to 220 above it, with two full
            // sways on the way.
            k.y = -220 + 440 * u;
            k.x = sway * std::sin(u * 4 * M_PI);
            k.rotation = 12 * std::sin(u * 4 * M_PI + 0.8);
            // The smallest of three ramps wins: fading in over the first 15% of the climb, full
            // until 70%, then fading out, so u = 0.85 gives half opacity. Being zero at both ends
            // hides the jump from the top back to the bottom.
            k.opacity = 255 * std::min({1.0, u / 0.15, (1 - u) / 0.3});
            k.scaleX = k.scaleY = 0.7 + 0.3 * std::min(1.0, u / 0.3);
            return k;
        });
    }
    a.movements.push_back(std::move(m));
    writeArmature(ctx, std::move(a));
}

// ---- the "new" badge ----------------------------------------------------------

void drawNewBadge(artkit::ArtContext& ctx) {
    addFrame(ctx, "fx_new_badge.png", fx::newBadge());
    addFrame(ctx, "fx_new_kira.png", fx::sparkle(20, palette::kWhite, palette::kLemon));
    ArmatureDef a = armature(
        "NewBatch", {bone("badge", "fx_new_badge.png", 0), bone("kira", "fx_new_kira.png", 1, 30, 12)});
    // The wobble is over by frame 24, and the badge then rests for 36 frames, so it catches the
    // eye without shaking constantly.
    MovementDef pulse = movement("pulse", 60);
    pulse.bones["badge"] = {
        Key(0).easing("sineOut"),
        Key(8).rotation(-8).scaleX(1.12).scaleY(1.12).easing("sineInOut"),
        Key(16).rotation(6).scaleX(1.05).scaleY(1.05).easing("sineInOut"),
        Key(24).easing("linear"),
        Key(60),
    };
    // Starts at frame 21, as the wobble settles, so the sparkle fills part of the quiet stretch.
    pulse.bones["kira"] = fxt::sampled(60, 0, 3, [](double u) { return fxt::twinkle(u, 0.35, 0.4); });
    a.movements.push_back(std::move(pulse));
    writeArmature(ctx, std::move(a));
}

// ---- the level-up ribbon ------------------------------------------------------

void drawLevelUp(artkit::ArtContext& ctx) {
    addFrame(ctx, "fx_levelup_ribbon.png", fx::ribbon("レベルアップ！", 380, 86));
    addFrame(ctx, "fx_levelup_star.png", fx::goldStar(46));
    // The ribbon has the lowest z, with the stars over its ends and the sparkles over both. The
    // sparkles reuse the small frame drawn by drawKira.
    ArmatureDef a = armature(
        "LevelUp",
        {bone("ribbon", "fx_levelup_ribbon.png", 1), bone("starL", "fx_levelup_star.png", 2, -200, 14),
         bone("starR", "fx_levelup_star.png", 2, 200, 14), bone("kiraL", "fx_kira_small.png", 3, -150, 36),
         bone("kiraR", "fx_kira_small.png", 3, 150, -30)});
    MovementDef m = movement("levelup", 60);
    m.bones["ribbon"] = {
        Key(0).easing("sineInOut"),
        Key(30).y(4).scaleX(1.04).scaleY(1.04).easing("sineInOut"),
        Key(60),
    };
    m.bones["starL"] = {
        Key(0).rotation(-12).easing("sineInOut"),
        Key(30).y(6).rotation(12).scaleX(1.12).scaleY(1.12).easing("sineInOut"),
        Key(60).rotation(-12),
    };
    // The same swing as the left star, started half a loop later: its first key equals the left
    // star's middle key. The two stars tilt in opposition and take turns being large.
    m.bones["starR"] = {
        Key(0).y(6).rotation(12).scaleX(1.12).scaleY(1.12).easing("sineInOut"),
        Key(30).rotation(-12).easing("sineInOut"),
        Key(60).y(6).rotation(12).scaleX(1.12).scaleY(1.12),
    };
    // The sparkles start at frames 3 and 33, half a loop apart, so they alternate from left to
    // right.
    m.bones["kiraL"] = fxt::sampled(60, 0, 3, [](double u) { return fxt::twinkle(u, 0.05, 0.45); });
    m.bones["kiraR"] = fxt::sampled(60, 0, 3, [](double u) { return fxt::twinkle(u, 0.55, 0.45); });
    a.movements.push_back(std::move(m));
    writeArmature(ctx, std::move(a));
}

// ---- page arrows ------------------------------------------------------------

void drawSideArrow(artkit::ArtContext& ctx, bool left) {
    const std::string frame = left ? "fx_arrow_left.png" : "fx_arrow_right.png";
    addFrame(ctx, frame, fx::arrowSide(44, 52, left));
    ArmatureDef a = armature(left ? "LeftArrow" : "RightArrow", {bone("arrow", frame, 0)});
    // The arrow nudges 7 units the way it points and stretches along that direction, so only the
    // sign differs between the two sides.
    const double out = left ? -7 : 7;
    MovementDef sway = movement("sway", 48);
    sway.bones["arrow"] = {
        Key(0).easing("sineInOut"),
        Key(24).x(out).scaleX(1.06).scaleY(0.96).easing("sineInOut"),
        Key(48),
    };
    a.movements.push_back(std::move(sway));
    writeArmature(ctx, std::move(a));
}

}  // namespace

// The sheet is declared before any effect adds frames to it. drawKira has to stay in this list
// even if its own effect is dropped, because drawMovieKira and drawLevelUp show its small sparkle.
void drawEffects(artkit::ArtContext& ctx) {
    ctx.sheets().declare(kSheet);
    drawArrow(ctx);
    drawTutorialArrow(ctx);
    drawTapHint(ctx);
    drawLoading(ctx);
    drawGetExp(ctx);
    drawKira(ctx);
    drawMovieKira(ctx);
    drawHeartAnimation(ctx);
    drawNewBadge(ctx);
    drawLevelUp(ctx);
    drawSideArrow(ctx, true);
    drawSideArrow(ctx, false);
}

}  // namespace art
