// The call inset of the text window ("Wipe00"): a small framed bust of
// someone who talks from elsewhere. Movement "n" shows caller n: it pops up
// from the window's edge, talks for a while with a gentle bob and blinks now
// and then. The armature is anchored at its bottom middle by the game.

#include "tools/art/cast_parts.h"
#include "tools/artkit/art_context.h"

#include <cairo.h>

#include <cmath>
#include <string>
#include <type_traits>
#include <vector>

namespace art::cast {

namespace {

// The armature file's parts, named after the writer's own signature.
template <typename T>
struct SecondArgument;
template <typename C, typename R, typename A, typename B>
struct SecondArgument<R (C::*)(A, B)> {
    using Type = std::remove_cvref_t<B>;
};
using FileDesc = SecondArgument<decltype(&artkit::ArtContext::armature)>::Type;
using ArmatureDesc = decltype(FileDesc{}.armatures)::value_type;
using BoneDesc = decltype(ArmatureDesc{}.bones)::value_type;
using MovementDesc = decltype(ArmatureDesc{}.movements)::value_type;
using KeyDesc = decltype(MovementDesc{}.bones)::mapped_type::value_type;

constexpr const char* kSheet = "panels/wipe.plist";
constexpr int kFrame = 150;   // the whole inset
constexpr int kWindow = 134;  // the picture window inside the rim
constexpr double kWindowTop = 8;

struct Caller {
    const char* name;  // frame stem "wipe_<name>"
    Person who;
    Variant variant;
    Rgba backdrop;
    int badge;  // 0 phone, 1 video, 2 heart
};

// Indexed by movement number - 1.
const Caller kCallers[] = {
    {"mama", Person::Mama, Variant::Phone, Rgba::hex(0xffe3d6), 0},
    {"reina", Person::Reina, Variant::Peace, Rgba::hex(0xffd9ec), 1},
    {"yuto", Person::Yuto, Variant::Tuxedo, Rgba::hex(0xdff1ff), 2},
    {"sota", Person::Sota, Variant::Candy, Rgba::hex(0xfff1b8), 0},
    {"michiru", Person::Michiru, Variant::Pen, Rgba::hex(0xdcf5e9), 0},
    {"arisugawa", Person::Arisugawa, Variant::ShadesUp, Rgba::hex(0xe8e0ff), 0},
};

// The bust cut from the person's portrait drawing into the rounded window.
Canvas bust(const Caller& c, Expr expr) {
    const Canvas full = drawPerson(c.who, expr, c.variant);
    const Pt face = faceCentre(c.who);
    const double r = faceRadius(c.who);
    // The head about 60% of the window, its middle a little above centre.
    const double scale = (kWindow * 0.6) / (2.7 * r);
    Canvas out(kWindow, kWindow);
    cairo_t* cr = out.cr();
    roundRectPath(cr, 0, 0, kWindow, kWindow, 22);
    cairo_clip(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, kWindow);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(g, 1, c.backdrop.r, c.backdrop.g, c.backdrop.b, 1);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    // Soft polka dots behind the caller.
    for (int i = 0; i < 12; ++i) {
        ellipsePath(cr, (i % 4) * 40 + 12 + (i / 4 % 2) * 20, (i / 4) * 44 + 16, 6, 6);
        fill(cr, Rgba::hex(0xffffff, 0.7));
    }
    const Canvas part = scaled(full, face.x, face.y, scale, kWindow, kWindow, kWindow / 2.0, kWindow * 0.44);
    out.paint(part, 0, 0);
    return out;
}

Canvas plate() {
    Canvas c(kFrame, kFrame);
    cairo_t* cr = c.cr();
    roundRectPath(cr, 4, 7, kFrame - 8, kFrame - 8, 28);
    fill(cr, Rgba::hex(0x8a4f5a, 0.22));
    roundRectPath(cr, 3, 2, kFrame - 6, kFrame - 8, 28);
    fill(cr, Rgba::hex(0xffffff));
    return c;
}

// The rim over the picture: pink border, a white inner line, little hearts.
Canvas rim() {
    Canvas c(kFrame, kFrame);
    cairo_t* cr = c.cr();
    const double inset = (kFrame - kWindow) / 2.0;
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    roundRectPath(cr, 3, 2, kFrame - 6, kFrame - 8, 28);
    cairo_new_sub_path(cr);
    {
        // The window, as a second sub-path of the same path.
        const double x = inset;
        const double y = kWindowTop;
        const double w = kWindow;
        const double h = kWindow;
        const double r = 22;
        cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
        cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
        cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
        cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
        cairo_close_path(cr);
    }
    cairo_set_source_rgba(cr, 1, 0.62, 0.74, 1);
    cairo_fill(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    roundRectPath(cr, 3, 2, kFrame - 6, kFrame - 8, 28);
    stroke(cr, Rgba::hex(0xe8557f), 3);
    roundRectPath(cr, inset, kWindowTop, kWindow, kWindow, 22);
    stroke(cr, Rgba::hex(0xffffff), 3);
    heartIcon(cr, 16, 16, 16, Rgba::hex(0xffffff), 1.6);
    sparkle(cr, 134, 136, 6, Rgba::hex(0xffffff));
    return c;
}

Canvas badge(int kind) {
    Canvas c(40, 40);
    cairo_t* cr = c.cr();
    ellipsePath(cr, 20, 21, 17, 17);
    ink(cr, kind == 2 ? Rgba::hex(0xff8fb1) : Rgba::hex(0x7fd4a8), 2.4);
    if (kind == 0) {
        // A handset: a curved grip with an ear and a mouth piece.
        cairo_new_path(cr);
        cairo_arc(cr, 24, 17, 11, M_PI * 0.55, M_PI * 1.05);
        stroke(cr, Rgba::hex(0xffffff), 5);
        Saved keep(cr);
        for (const Pt& p : {Pt{12, 16}, Pt{21, 27}}) {
            ellipsePath(cr, p.x, p.y, 4.6, 4.6);
            fill(cr, Rgba::hex(0xffffff));
        }
    } else if (kind == 1) {
        // A video camera.
        roundRectPath(cr, 9, 14, 16, 14, 3);
        fill(cr, Rgba::hex(0xffffff));
        polygonPath(cr, {{25, 21}, {32, 15}, {32, 27}});
        fill(cr, Rgba::hex(0xffffff));
    } else {
        heartPath(cr, 20, 22, 18);
        fill(cr, Rgba::hex(0xffffff));
    }
    return c;
}

KeyDesc key(int frame) {
    KeyDesc k;
    k.frame = frame;
    return k;
}

MovementDesc movement(int number) {
    constexpr int kLength = 600;
    constexpr int kPop = 14;
    constexpr int kTalkEnd = 150;
    MovementDesc m;
    m.name = std::to_string(number);
    m.length = kLength;
    m.loop = false;
    const int faceBase = (number - 1) * 3;  // rest, blink, talk

    // The whole inset: pops up from its bottom edge, then bobs softly.
    std::vector<KeyDesc> inset;
    {
        KeyDesc k = key(0);
        k.scaleX = 0.2;
        k.scaleY = 0.2;
        k.opacity = 0;
        k.easing = "backOut";
        inset.push_back(k);
    }
    for (int f = kPop, i = 0; f < kLength; f += 30, ++i) {
        KeyDesc k = key(f);
        k.y = i % 2 == 0 ? 0 : 3;
        k.rotation = i % 4 == 1 ? 1.2 : i % 4 == 3 ? -1.2 : 0;
        k.easing = "sineInOut";
        inset.push_back(k);
    }
    {
        KeyDesc k = key(kLength);
        k.easing = "linear";
        inset.push_back(k);
    }
    m.bones["inset"] = inset;

    // The face: talks (mouth open and closed) for a while, then blinks now and then.
    std::vector<KeyDesc> face;
    auto show = [&](int frame, int which) {
        KeyDesc k = key(frame);
        k.display = faceBase + which;
        k.easing = "linear";
        face.push_back(k);
    };
    show(0, 0);
    for (int f = kPop + 6, i = 0; f < kTalkEnd; f += 7, ++i) {
        show(f, i % 2 == 0 ? 2 : 0);
    }
    show(kTalkEnd, 0);
    for (int f : {200, 320, 430, 540}) {
        show(f, 1);
        show(f + 7, 0);
    }
    m.bones["face"] = face;

    // The badge rings for the first second.
    std::vector<KeyDesc> icon;
    {
        KeyDesc k = key(0);
        k.display = kCallers[number - 1].badge;
        k.easing = "linear";
        icon.push_back(k);
    }
    for (int f = kPop, i = 0; f <= kPop + 60; f += 5, ++i) {
        KeyDesc k = key(f);
        k.rotation = f == kPop + 60 ? 0 : (i % 2 == 0 ? 14 : -14);
        // Every key names its picture: a key without one shows the bone's own.
        k.display = kCallers[number - 1].badge;
        k.easing = "sineInOut";
        icon.push_back(k);
    }
    m.bones["badge"] = icon;
    return m;
}

}  // namespace

void drawWipes(artkit::ArtContext& ctx) {
    auto& sheets = ctx.sheets();
    sheets.declare(kSheet);
    sheets.add(kSheet, "wipe_plate.png", plate());
    sheets.add(kSheet, "wipe_rim.png", rim());
    const char* badges[] = {"wipe_icon_phone.png", "wipe_icon_video.png", "wipe_icon_heart.png"};
    for (int i = 0; i < 3; ++i) {
        sheets.add(kSheet, badges[i], badge(i));
    }
    std::vector<std::string> faces;
    for (const Caller& c : kCallers) {
        const std::string stem = std::string("wipe_") + c.name;
        sheets.add(kSheet, stem + ".png", bust(c, Expr::Smile));
        sheets.add(kSheet, stem + "_blink.png", bust(c, Expr::Blink));
        sheets.add(kSheet, stem + "_talk.png", bust(c, Expr::Talk));
        faces.push_back(stem + ".png");
        faces.push_back(stem + "_blink.png");
        faces.push_back(stem + "_talk.png");
    }

    ArmatureDesc a;
    a.name = "Wipe00";
    a.blend = 1;
    {
        BoneDesc b;
        b.name = "inset";
        a.bones.push_back(b);
    }
    {
        BoneDesc b;
        b.name = "plate";
        b.parent = "inset";
        b.displays = {"wipe_plate.png"};
        b.anchorX = 0.5;
        b.anchorY = 0;
        b.z = 0;
        a.bones.push_back(b);
    }
    {
        // The window's bottom edge sits (frame - window - top) above the
        // plate's bottom edge.
        BoneDesc b;
        b.name = "face";
        b.parent = "inset";
        b.displays = faces;
        b.anchorX = 0.5;
        b.anchorY = 0;
        b.y = kFrame - kWindow - kWindowTop;
        b.z = 1;
        a.bones.push_back(b);
    }
    {
        BoneDesc b;
        b.name = "rim";
        b.parent = "inset";
        b.displays = {"wipe_rim.png"};
        b.anchorX = 0.5;
        b.anchorY = 0;
        b.z = 2;
        a.bones.push_back(b);
    }
    {
        BoneDesc b;
        b.name = "badge";
        b.parent = "inset";
        b.displays = {badges[0], badges[1], badges[2]};
        b.x = 50;
        b.y = 122;
        b.z = 3;
        a.bones.push_back(b);
    }
    for (int n = 1; n <= 6; ++n) {
        a.movements.push_back(movement(n));
    }
    FileDesc file;
    file.sheets = {kSheet};
    file.armatures.push_back(a);
    ctx.armature("panels/animation/Wipe00.ExportJson", file);
}

}  // namespace art::cast
