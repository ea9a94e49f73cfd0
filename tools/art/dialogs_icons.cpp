/*
 * Draws the small dialog pictures straight into canvases, back to front: a shadow first, then the
 * shape, then its highlights or text. Some functions build and return a canvas of their own, while
 * the icon functions paint into one the caller already has, at a centre and a scale. The banner
 * joins both kinds: it picks a table entry, lays out plate, emblem and text from its width and
 * height, and has the emblem painter fill the white square. Shadows, centred text and text fitting
 * come from the dialog kit. Paths and transforms live in the shared cairo context, so each shape
 * has to start its own path.
 */
#include "tools/art/dialogs_icons.h"

#include "tools/art/dialogs_kit.h"

#include <cairo.h>

#include <array>
#include <cmath>
#include <string>

namespace art::dlg {

using artkit::Canvas;
using artkit::Rgba;
using artkit::TextStyle;
namespace palette = artkit::palette;

// The radius stops 3 short of half the size, and the centre sits 1 below the middle. For size 60
// the outer radius is 27 around (30, 31), so the top tip lands at y = 4 and leaves room for the
// outline.
Canvas star(int size, bool filled) {
    Canvas c(size, size);
    const double cx = size / 2.0;
    const double cy = size / 2.0 + 1;
    const double outer = size / 2.0 - 3;
    // The shadow is the same star 2 pixels lower. It must be painted first, or it would tint the
    // star instead of showing beneath it.
    c.star(cx, cy + 2, outer, outer * 0.48);
    c.fill(Rgba::hex(0x5a2a3a, 0.2));
    c.star(cx, cy, outer, outer * 0.48);
    if (filled) {
        // The trailing true keeps the star path alive after the fill, so that the stroke on the
        // next line outlines the same shape without building it again. The same pairing of fill
        // and stroke recurs throughout.
        c.fillVertical(Rgba::hex(0xfff0a0), Rgba::hex(0xffb52e), cy - outer, cy + outer, true);
        c.stroke(Rgba::hex(0xe08a1e), 2.5);
        // A much smaller star, moved up and to the left, serves as the glint. It goes on after the
        // outline because it needs a path of its own.
        c.star(cx - outer * 0.12, cy - outer * 0.18, outer * 0.32, outer * 0.14);
        c.fill(palette::kWhite.withAlpha(0.75));
    } else {
        c.fill(Rgba::hex(0xf4ecee), true);
        c.stroke(Rgba::hex(0xc9b8be), 2.5);
    }
    return c;
}

Canvas countdownDigit(int digit) {
    Canvas c(150, 160);
    const std::string text = std::to_string(digit);
    // Fill and outline share one translucent colour here, so the digit and its rim read as a
    // single shadow. It is drawn 6 pixels lower than the face and with an outline 1 wider, so it
    // shows past the lower edge.
    TextStyle shadow{.size = 138,
                     .color = Rgba::hex(0x5a2a3a, 0.25),
                     .outline = 10,
                     .outlineColor = Rgba::hex(0x5a2a3a, 0.25)};
    centredText(c, text, 75, 86, shadow);
    TextStyle face{.size = 138, .color = palette::kWhite, .outline = 9, .outlineColor = kPinkTone.deep};
    centredText(c, text, 75, 80, face);
    return c;
}

// Builds the field from nested capsules, each with a radius of half its own height. The insets 3,
// 8 and 12 leave a 5 pixel pink ring and a 4 pixel white ring around the dark centre. The heights
// shrink with them, so h must be above 27 for the innermost capsule to exist; with h = 67 it is 40
// high with a radius of 20.
Canvas editField(int w, int h) {
    Canvas c(w, h);
    softShadow(c, 4, 6, w - 8, h - 10, (h - 10) / 2.0, 3, 0.22);
    c.roundedRect(3, 3, w - 6, h - 9, (h - 9) / 2.0);
    c.fill(kPinkTone.deep);
    c.roundedRect(8, 8, w - 16, h - 19, (h - 19) / 2.0);
    c.fill(palette::kWhite);
    c.roundedRect(12, 12, w - 24, h - 27, (h - 27) / 2.0);
    // The gradient runs exactly over the inner capsule, from its top at 12 to its bottom at 12 +
    // (h - 27) = h - 15.
    c.fillVertical(Rgba::hex(0x5e3a4c), Rgba::hex(0x7e5064), 12, h - 15);
    // A soft inner shade along the top edge: the field looks sunk in.
    c.roundedRect(16, 14, w - 32, 10, 5);
    c.fill(Rgba::hex(0x3a2030, 0.35));
    // Pencil at the left, in the margin the text never reaches.
    cairo_t* cr = c.cr();
    // The pencil is drawn lying flat around the origin, with its tip towards +x, and the transform
    // places and tilts it. In cairo y grows downwards, so the negative quarter-pi turn points the
    // tip up and to the right. The save and the restore below must stay paired, or later drawing
    // on this canvas would be tilted too.
    cairo_save(cr);
    cairo_translate(cr, 38, h / 2.0 - 3);
    cairo_rotate(cr, -M_PI / 4);
    c.roundedRect(-16, -5, 26, 10, 2);
    c.fill(palette::kLemon);
    // This end cap spans x from -20 to -14 and the barrel starts at -16, so it covers the barrel's
    // rounded end. It therefore has to be painted after the barrel.
    c.roundedRect(-20, -5, 6, 10, 2);
    c.fill(palette::kPink);
    cairo_new_path(cr);
    // The tip starts at x = 10, exactly where the barrel ends (-16 + 26), with the same half
    // height of 5.
    cairo_move_to(cr, 10, -5);
    cairo_line_to(cr, 19, 0);
    cairo_line_to(cr, 10, 5);
    cairo_close_path(cr);
    c.fill(palette::kSkin);
    cairo_restore(cr);
    return c;
}

// Every offset and line width is a fraction of s, so the icon keeps its proportions at any scale.
// The two heads are filled first, and the stems then start at head height and slightly inside each
// head's right edge, which leaves no gap.
void noteIcon(Canvas& c, double cx, double cy, double s, const Rgba& color) {
    cairo_t* cr = c.cr();
    c.ellipse(cx - s * 0.22, cy + s * 0.28, s * 0.16, s * 0.12);
    c.fill(color);
    c.ellipse(cx + s * 0.26, cy + s * 0.18, s * 0.16, s * 0.12);
    c.fill(color);
    cairo_new_path(cr);
    // One open path makes left stem, slanted beam and right stem, so the corners are joined rather
    // than butted together. It is not closed, as that would draw a line between the two heads.
    cairo_move_to(cr, cx - s * 0.08, cy + s * 0.28);
    cairo_line_to(cr, cx - s * 0.08, cy - s * 0.34);
    cairo_line_to(cr, cx + s * 0.4, cy - s * 0.44);
    cairo_line_to(cr, cx + s * 0.4, cy + s * 0.18);
    c.stroke(color, s * 0.09);
    cairo_new_path(cr);
    // The second beam runs parallel to the first, 0.14 s below it at both ends.
    cairo_move_to(cr, cx - s * 0.08, cy - s * 0.2);
    cairo_line_to(cr, cx + s * 0.4, cy - s * 0.3);
    c.stroke(color, s * 0.09);
}

void speakerIcon(Canvas& c, double cx, double cy, double s, const Rgba& color) {
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, cx - s * 0.42, cy - s * 0.14);
    cairo_line_to(cr, cx - s * 0.22, cy - s * 0.14);
    cairo_line_to(cr, cx + s * 0.02, cy - s * 0.36);
    cairo_line_to(cr, cx + s * 0.02, cy + s * 0.36);
    cairo_line_to(cr, cx - s * 0.22, cy + s * 0.14);
    cairo_line_to(cr, cx - s * 0.42, cy + s * 0.14);
    cairo_close_path(cr);
    c.fill(color);
    // The two sound waves are quarter arcs opening to the right, with radii 0.17 s and 0.34 s.
    // Each needs a fresh path: cairo_arc draws a line from the current point to the start of the
    // arc if there is one.
    for (int i = 1; i <= 2; ++i) {
        cairo_new_path(cr);
        cairo_arc(cr, cx + s * 0.05, cy, s * 0.17 * i, -M_PI / 4, M_PI / 4);
        c.stroke(color, s * 0.08);
    }
}

// Here s is the full tip-to-tip span, hence s / 2 for the outer radius. The inner radius of 0.1 s
// is a fifth of that, which makes the four rays thin.
void sparkle(Canvas& c, double cx, double cy, double s, const Rgba& color) {
    c.star(cx, cy, s / 2, s * 0.1, 4);
    c.fill(color);
}

namespace {

// The emblem of each advertised app, drawn in a white rounded square.
void appEmblem(Canvas& c, int n, double cx, double cy, double s, const Rgba& accent) {
    // Offsets are fractions of s, the side of the white square, measured from its centre. Most
    // line widths and a few small details are plain pixels and do not scale with it.
    cairo_t* cr = c.cr();
    const Rgba dark = Rgba::hex(0x4a2a20);
    // Shared by the first and the last emblem. The ears come first so that the head covers their
    // lower edges; the left ear takes the patch colour to match the patch painted over that side
    // of the head. Eyes and nose follow on top of both.
    auto catFace = [&](const Rgba& fur, const Rgba& patch) {
        for (const double side : {-1.0, 1.0}) {
            cairo_new_path(cr);
            cairo_move_to(cr, cx + side * s * 0.3, cy - s * 0.02);
            cairo_line_to(cr, cx + side * s * 0.3, cy - s * 0.36);
            cairo_line_to(cr, cx + side * s * 0.06, cy - s * 0.2);
            cairo_close_path(cr);
            c.fill(side < 0 ? patch : fur);
        }
        c.ellipse(cx, cy, s * 0.32, s * 0.27);
        c.fill(fur, true);
        c.stroke(accent, 2);
        c.ellipse(cx - s * 0.16, cy - s * 0.1, s * 0.13, s * 0.11);
        c.fill(patch);
        for (const double side : {-1.0, 1.0}) {
            c.ellipse(cx + side * s * 0.13, cy - s * 0.02, s * 0.035, s * 0.05);
            c.fill(dark);
        }
        c.heart(cx, cy + s * 0.08, s * 0.08);
        c.fill(palette::kPink);
    };
    switch (n) {
        case 1: {  // a cat in an apron with a cup
            catFace(Rgba::hex(0xffd8a8), Rgba::hex(0xf0a860));
            c.roundedRect(cx - s * 0.2, cy + s * 0.25, s * 0.4, s * 0.2, 6);
            c.fill(palette::kWhite, true);
            c.stroke(accent, 2);
            c.roundedRect(cx + s * 0.16, cy + s * 0.12, s * 0.22, s * 0.18, 4);
            c.fill(Rgba::hex(0xa9d8ff), true);
            c.stroke(Rgba::hex(0x4f86c6), 2);
            break;
        }
        case 2: {  // glowing bread with stars
            c.ellipse(cx, cy + s * 0.1, s * 0.36, s * 0.22);
            c.fillVertical(Rgba::hex(0xffd890), Rgba::hex(0xd8903a), cy - s * 0.12, cy + s * 0.32, true);
            c.stroke(Rgba::hex(0xa86a2a), 2);
            // Three slanted cuts at -0.16 s, 0 and 0.16 s from the centre. Their slant is a fixed
            // 10 pixels wide, while their height follows s.
            for (int i = -1; i <= 1; ++i) {
                cairo_new_path(cr);
                cairo_move_to(cr, cx + i * s * 0.16 - 5, cy + s * 0.02);
                cairo_line_to(cr, cx + i * s * 0.16 + 5, cy + s * 0.16);
                c.stroke(Rgba::hex(0xfff2c8), 3);
            }
            sparkle(c, cx - s * 0.25, cy - s * 0.25, s * 0.22, Rgba::hex(0xffc83a));
            sparkle(c, cx + s * 0.2, cy - s * 0.32, s * 0.28, Rgba::hex(0xffc83a));
            break;
        }
        case 3: {  // a little ghost with a paint roller
            cairo_new_path(cr);
            // From pi to 2 pi the arc passes over the top, from the left side to the right, and
            // forms the head. The outline then continues down the right side.
            cairo_arc(cr, cx - s * 0.05, cy - s * 0.05, s * 0.26, M_PI, 2 * M_PI);
            cairo_line_to(cr, cx + s * 0.21, cy + s * 0.3);
            // The hem is walked from right to left in four steps of 0.13 s. Together they make
            // 0.52 s, the diameter of the head arc, so the last point lies directly below the
            // arc's start at cx - 0.31 s and closing the path draws a straight left side. Changing
            // the radius or the step count means changing the step width as well.
            for (int i = 0; i < 4; ++i) {
                const double x0 = cx + s * 0.21 - (i + 1) * s * 0.13;
                cairo_line_to(cr, x0 + s * 0.065, cy + s * (i % 2 == 0 ? 0.2 : 0.3));
                cairo_line_to(cr, x0, cy + s * (i % 2 == 0 ? 0.3 : 0.2));
            }
            cairo_close_path(cr);
            c.fill(Rgba::hex(0xf4f0ff), true);
            c.stroke(accent, 2.5);
            for (const double side : {-1.0, 1.0}) {
                c.ellipse(cx - s * 0.05 + side * s * 0.09, cy - s * 0.06, s * 0.035, s * 0.05);
                c.fill(dark);
            }
            cairo_new_path(cr);
            cairo_move_to(cr, cx + s * 0.2, cy + s * 0.05);
            cairo_line_to(cr, cx + s * 0.33, cy - s * 0.2);
            c.stroke(Rgba::hex(0x8a6a50), 3);
            c.roundedRect(cx + s * 0.2, cy - s * 0.34, s * 0.24, s * 0.12, 4);
            c.fill(palette::kMint.shade(-0.2));
            break;
        }
        case 4: {  // goldfish in a blue tub
            c.ellipse(cx, cy + s * 0.12, s * 0.42, s * 0.26);
            c.fill(Rgba::hex(0x7cc4f4), true);
            c.stroke(Rgba::hex(0x2a8ad0), 2.5);
            // Both fish have the same shape; the sign of dx also selects the depth, 0.08 s for the
            // left one and 0.18 s for the right. The tail begins at 0.08 s, inside the body's 0.11
            // s radius, so the two parts join.
            for (const double dx : {-0.15, 0.17}) {
                const double fx = cx + dx * s;
                const double fy = cy + s * (dx < 0 ? 0.08 : 0.18);
                c.ellipse(fx, fy, s * 0.11, s * 0.07);
                c.fill(Rgba::hex(0xff6a3a));
                cairo_new_path(cr);
                cairo_move_to(cr, fx + s * 0.08, fy);
                cairo_line_to(cr, fx + s * 0.18, fy - s * 0.07);
                cairo_line_to(cr, fx + s * 0.18, fy + s * 0.07);
                cairo_close_path(cr);
                c.fill(Rgba::hex(0xff6a3a));
            }
            c.ellipse(cx - s * 0.25, cy - s * 0.3, s * 0.11, s * 0.11);
            c.fill(Rgba::hex(0xffe8f0), true);
            c.stroke(Rgba::hex(0xe0527c), 2);
            break;
        }
        case 5: {  // a tiny planet with a vegetable patch
            c.ellipse(cx, cy + s * 0.05, s * 0.3, s * 0.3);
            c.fillVertical(Rgba::hex(0xb0e890), Rgba::hex(0x5aa848), cy - s * 0.25, cy + s * 0.35);
            // The ring is stroked as a whole ellipse over the planet, so both its near and far
            // halves stay visible.
            c.ellipse(cx, cy + s * 0.08, s * 0.46, s * 0.1);
            c.stroke(Rgba::hex(0xffc83a), 3);
            for (const double dx : {-0.1, 0.1}) {
                c.ellipse(cx + dx * s - 4, cy - s * 0.3, 6, 3);
                c.fill(Rgba::hex(0x3a9a3a));
                c.ellipse(cx + dx * s + 4, cy - s * 0.3, 6, 3);
                c.fill(Rgba::hex(0x3a9a3a));
            }
            c.ellipse(cx + s * 0.1, cy - s * 0.05, s * 0.07, s * 0.07);
            c.fill(Rgba::hex(0xff7a3a));
            break;
        }
        // Takes 6 and every other value without a case of its own.
        default: {  // a calico detective with a magnifier
            catFace(palette::kWhite, Rgba::hex(0xf0a860));
            c.roundedRect(cx - s * 0.24, cy - s * 0.36, s * 0.48, s * 0.1, 4);
            c.fill(Rgba::hex(0xa07a50));
            c.ellipse(cx + s * 0.24, cy + s * 0.24, s * 0.12, s * 0.12);
            c.fill(Rgba::hex(0xd8f6ff), true);
            c.stroke(Rgba::hex(0x6a4a30), 3);
            cairo_new_path(cr);
            // The handle starts at the lens rim: on the diagonal, a radius of 0.12 s reaches about
            // 0.085 s along each axis, and 0.24 + 0.085 is close to 0.32.
            cairo_move_to(cr, cx + s * 0.32, cy + s * 0.32);
            cairo_line_to(cr, cx + s * 0.42, cy + s * 0.42);
            c.stroke(Rgba::hex(0x6a4a30), 4);
            break;
        }
    }
}

}  // namespace

Canvas appBanner(int n, int w, int h) {
    struct App {
        const char* title;
        const char* line;
        Rgba top;
        Rgba bottom;
        Rgba accent;
    };
    // Built once, on the first call. A title holds its own line break, which the fitting and
    // drawing helpers split on; the order of entries has to match the cases of appEmblem.
    static const std::array<App, 6> kApps{{
        {"にゃんこ喫茶\nものがたり", "ねこの カフェを きりもり しよう", Rgba::hex(0xffe8d0),
         Rgba::hex(0xffc08a), Rgba::hex(0xd0702e)},
        {"まほうの\nパン屋さん", "ひかる パンを やいてみよう", Rgba::hex(0xfff4d0), Rgba::hex(0xffd27a),
         Rgba::hex(0xc88a1a)},
        {"おばけやしき\nリフォーム", "おばけと おうちを ぴかぴかに", Rgba::hex(0xeee6ff), Rgba::hex(0xc4adf4),
         Rgba::hex(0x7a56c8)},
        {"ぷかぷか\n金魚すくい", "なつまつりの きんぎょを すくおう", Rgba::hex(0xe0f2ff), Rgba::hex(0x9ccff4),
         Rgba::hex(0x2f7fc0)},
        {"うちゅう\n家庭菜園", "ちいさな ほしで やさいを そだてよう", Rgba::hex(0xe6f8d8),
         Rgba::hex(0xa8dc8a), Rgba::hex(0x3f8f3a)},
        {"ねこ探偵ミケの\n事件簿", "ミケと いっしょに なぞを とこう", Rgba::hex(0xffe4ec),
         Rgba::hex(0xffaac4), Rgba::hex(0xc8446e)},
    }};
    // Banner numbers start at 1, so 1 reads entry 0 and 6 reads entry 5.
    const App& app = kApps[static_cast<std::size_t>((n - 1) % 6)];
    Canvas c(w, h);
    softShadow(c, 4, 6, w - 8, h - 10, 18, 3, 0.25);
    c.roundedRect(3, 3, w - 6, h - 10, 18);
    c.fillVertical(app.top, app.bottom, 3, h - 7, true);
    c.stroke(palette::kWhite, 4);
    // Dots alternate between the top and bottom edges at a fixed pitch of 27. They are painted
    // before the icon square and the text, which cover those in their way.
    for (int i = 0; i < 10; ++i) {
        c.ellipse(w * 0.3 + i * 27.0, (i % 2 == 0) ? 14.0 : h - 20.0, 5, 5);
        c.fill(palette::kWhite.withAlpha(0.4));
    }
    const double iconSize = h - 26;
    const double ix = 12;
    const double iy = 8;
    c.roundedRect(ix, iy, iconSize, iconSize, 18);
    c.fill(palette::kWhite, true);
    c.stroke(app.accent, 3);
    appEmblem(c, n, ix + iconSize / 2, iy + iconSize / 2, iconSize, app.accent);
    // The title in large friendly type, two lines, and a one-line pitch.
    const double tx = ix + iconSize + 12;
    // Text gets what remains to the right of the icon, less a margin of 10. For a 400 by 100
    // banner the icon is 74 wide, tx is 98 and textW is 292.
    const double textW = w - tx - 10;
    const double titleSize = fitSize(c, app.title, 25, textW);
    TextStyle title{.size = titleSize,
                    .color = palette::kWhite,
                    .align = artkit::Align::Left,
                    .outline = 3.5,
                    .outlineColor = app.accent};
    centredLines(c, app.title, tx, h * 0.36, title, 1.12);
    // The pitch gives up 64 more pixels to the badge: its limit is then w - 74, which is 8 short
    // of the badge's left edge at w - 66.
    const double lineSize = fitSize(c, app.line, 15, textW - 64);
    TextStyle line{.size = lineSize, .color = palette::kInk, .align = artkit::Align::Left};
    centredLines(c, app.line, tx, h - 24, line);
    c.roundedRect(w - 66, h - 35, 54, 22, 11);
    c.fill(app.accent);
    // This is the middle of the badge: w - 66 + 54 / 2 and h - 35 + 22 / 2. The pitch line is
    // centred on the same height.
    centredText(c, "むりょう", w - 39, h - 24, TextStyle{.size = 13, .color = palette::kWhite});
    return c;
}

}  // namespace art::dlg
