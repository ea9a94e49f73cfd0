// The story's pictures: the text window and name plate of the scenario
// stage, the message window of tap-to-close messages and tutorial speech,
// the skip button, and the opening: its backdrop, its text picture and the
// five comic panels that appear one per tap.

#include "tools/art/hud_kit.h"
#include "tools/art/hud_parts.h"
#include "tools/artkit/art_context.h"

#include <cairo.h>

#include <array>
#include <cmath>
#include <string>

namespace art::hud {
namespace {

namespace pal = artkit::palette;

// ---- stage windows ---------------------------------------------------------------

// 620 x 220. The game writes into a 521 x 154 area whose right edge is at
// x 585 and bottom at 26 (y up), and puts its advance arrow at (570, 45).
Canvas textWindow() {
    // In canvas terms the game's text area is x 64..585 and y 40..194. The decorations keep to the
    // border around it, and anything added inside would lie under the words.
    Canvas c(620, 220);
    // The plate ends at 616 x 212 on a canvas of 620 x 220. The 8 pixels left below it, against 4
    // on the other sides, give the shadow room to fall.
    plate(c, 4, 4, 612, 208,
          {.top = Rgba::hex(0xfffdfb),
           .bottom = Rgba::hex(0xfff1f4),
           .rimWidth = 5,
           .radius = 30,
           .shadow = 0.3});
    // Lace dots along the inner edges.
    for (int i = 0; i < 40; ++i) {
        c.ellipse(30 + i * 14.6, 17, 2, 2);
        c.fill(pal::kPink.withAlpha(0.45));
        c.ellipse(30 + i * 14.6, 199, 2, 2);
        c.fill(pal::kPink.withAlpha(0.45));
    }
    glossyHeart(c, 26, 26, 22, pal::kPink);
    glossyHeart(c, 594, 26, 22, pal::kPink);
    sparkle(c, 598, 190, 9, pal::kLemon.shade(-0.15));
    sparkle(c, 22, 192, 7, pal::kPink);
    return c;
}

// 232 x 58; the speaker's name starts at x 22, centred on the height.
Canvas namePlate() {
    Canvas c(232, 58);
    // The radius of 25 is half the height of 50, so the ends are full half circles. A change of
    // height needs a new radius.
    plate(c, 3, 3, 226, 50,
          {.top = pal::kWhite,
           .bottom = pal::kBlush.shade(0.2),
           .rim = pal::kDeepPink,
           .rimWidth = 3.5,
           .radius = 25,
           .shadow = 0.22});
    // The heart sits at the right end, so a long name starting at x 22 has about 170 pixels before
    // it meets the heart.
    glossyHeart(c, 206, 28, 22, pal::kDeepPink);
    return c;
}

// 580 x 330: the window of tap-to-close messages and tutorial speech; the
// game centres its text in it and wraps at 530.
Canvas messageWindow() {
    Canvas c(580, 330);
    // The plate starts at y 14 to leave room for the ribbon, which sticks out above its edge, and
    // ends at 320 so that the shadow has 10 pixels below.
    plate(c, 6, 14, 568, 306,
          {.top = pal::kWhite, .bottom = Rgba::hex(0xfff0f4), .rimWidth = 5, .radius = 34, .shadow = 0.3});
    // A ribbon on the top edge.
    cairo_t* cr = c.cr();
    // One pass per loop of the bow, with side mirroring it around x 290. Both curves start and end
    // at (290, 18), where the knot painted afterwards hides the joint. The control point at y -4
    // is off the canvas, but the curve itself rises to about y 3 and is not cut.
    for (int side = -1; side <= 1; side += 2) {
        cairo_new_path(cr);
        cairo_move_to(cr, 290, 18);
        cairo_curve_to(cr, 290 + side * 20, -4, 290 + side * 46, 0, 290 + side * 44, 18);
        cairo_curve_to(cr, 290 + side * 46, 36, 290 + side * 20, 40, 290, 18);
        cairo_close_path(cr);
        c.fill(pal::kDeepPink, true);
        c.stroke(pal::kDeepPink.shade(-0.2), 2);
    }
    c.ellipse(290, 18, 9, 9);
    c.fill(pal::kPink.shade(0.2), true);
    c.stroke(pal::kDeepPink.shade(-0.2), 2);
    for (const auto& [x, y] :
         std::array<std::array<double, 2>, 4>{{{34, 44}, {546, 44}, {34, 290}, {546, 290}}}) {
        c.heart(x, y, 14);
        c.fill(pal::kPink.withAlpha(0.6));
    }
    c.text("- tap -", 290, 306,
           artkit::TextStyle{.size = 15, .color = pal::kPink.shade(-0.1), .align = artkit::Align::Center});
    return c;
}

// The label is centred at x 66 instead of the button's middle at 78, which leaves the right end
// free for the two arrows. The radius of 29 is half the face's height, so the button is a pill.
Canvas skipButton() {
    Canvas c(156, 64);
    const Rgba base = Rgba::hex(0x9c8ef0);
    glossyFace(c, 4, 2, 148, 58, 29, base, false, 0.3);
    captionText(c, "スキップ", 66, 40, 22, pal::kWhite, base.shade(-0.4), 3);
    cairo_t* cr = c.cr();
    for (int i = 0; i < 2; ++i) {
        // The arrows are 12 wide and 12 apart, so the second starts where the first has its tip:
        // 114..126 and 126..138. Their tips at y 31 are level with the middle of the face.
        const double x = 114 + i * 12;
        cairo_new_path(cr);
        cairo_move_to(cr, x, 21);
        cairo_line_to(cr, x + 12, 31);
        cairo_line_to(cr, x, 41);
        cairo_close_path(cr);
        // The outline goes first and keeps the path for the fill. The white then covers the inner
        // half of the line, so the arrows keep their full size.
        c.stroke(base.shade(-0.4), 3, true);
        c.fill(pal::kWhite);
    }
    return c;
}

// ---- the opening --------------------------------------------------------------

constexpr int kW = 640;
constexpr int kH = 1136;

// Painted from the sky forward: stars, school, hill, trees, petals. The ground starts at 700 and
// covers the end of the sky's gradient, so the two need not meet exactly.
Canvas openingBackdrop() {
    Canvas c(kW, kH);
    c.roundedRect(0, 0, kW, kH, 0);
    c.fillVertical(Rgba::hex(0xb9a6e8), Rgba::hex(0xffc9b0), 0, 760);
    c.roundedRect(0, 700, kW, kH - 700, 0);
    c.fillVertical(Rgba::hex(0xffd9c6), Rgba::hex(0xf3c2c8), 700, kH);
    Noise noise(5);
    for (int i = 0; i < 30; ++i) {
        sparkle(c, noise.range(10, 630), noise.range(20, 420), noise.range(3, 8), pal::kWhite.withAlpha(0.8));
    }
    // A school on the hill and cherry trees.
    const Rgba school = Rgba::hex(0x9a86b8);
    c.roundedRect(150, 560, 340, 160, 6);
    c.fill(school);
    c.roundedRect(280, 480, 80, 90, 6);
    c.fill(school);
    c.ellipse(320, 520, 22, 22);
    c.fill(Rgba::hex(0xfff1d8));
    for (int row = 0; row < 3; ++row) {
        for (int i = 0; i < 8; ++i) {
            c.roundedRect(166 + i * 40.0, 580 + row * 44.0, 24, 28, 3);
            // In the middle row the windows 0, 3 and 6 are nearly opaque and look lit, while the
            // others let the wall show through.
            c.fill(Rgba::hex(0xffe6a8, row == 1 && i % 3 == 0 ? 0.95 : 0.55));
        }
    }
    // The hill comes after the school and hides its foot. Its top is at y 680, so it also covers
    // part of the lowest windows, which span 668..696.
    c.ellipse(320, 760, 520, 80);
    c.fill(Rgba::hex(0xe6a6b8));
    for (const auto& [x, y, r] : std::array<std::array<double, 3>, 4>{
             {{70, 640, 80}, {570, 620, 90}, {-10, 720, 70}, {660, 720, 80}}}) {
        c.roundedRect(x - 8, y, 16, 140, 6);
        c.fill(Rgba::hex(0x8a6070));
        // Six steps of 1.05 radians make about one full turn, so the ellipses form a round crown.
        // Two of the trees stand outside the canvas, at x -10 and 660, and just part of their
        // crowns reaches in.
        for (int k = 0; k < 6; ++k) {
            const double a = k * 1.05;
            c.ellipse(x + r * 0.55 * std::cos(a), y - 10 + r * 0.45 * std::sin(a), r * 0.6, r * 0.5);
            c.fill(Rgba::hex(0xffb7cc, 0.9));
        }
    }
    // The petals go on with the random source the sparkles used, so a different number of sparkles
    // would move the petals too.
    for (int i = 0; i < 60; ++i) {
        const double x = noise.range(0, 640);
        const double y = noise.range(300, 1130);
        c.ellipse(x, y, 4, 2.5);
        c.fill(Rgba::hex(0xffc4d6, 0.8));
    }
    return c;
}

// The opening's words, faded in over the backdrop.
Canvas openingText() {
    // No background is painted here, so the backdrop shows between the letters. The last line is
    // centred at x 440 to sit at the lower right, with fill and outline colours swapped.
    Canvas c(580, 190);
    captionText(c, "ひよりの", 290, 56, 40, pal::kWhite, pal::kDeepPink, 5);
    captionText(c, "グロウアップ", 290, 140, 76, pal::kWhite, pal::kDeepPink, 8, artkit::Spacing::Even);
    captionText(c, "はじまり！", 440, 180, 30, pal::kDeepPink, pal::kWhite, 4);
    sparkle(c, 548, 50, 18, pal::kLemon);
    sparkle(c, 34, 120, 14, pal::kWhite);
    sparkle(c, 80, 30, 9, pal::kLemon);
    return c;
}

// Whole pixels, as the width and height become the size of a panel's canvas. Across, 16 + 296 + 16
// + 296 + 16 makes 640; downward, the rows have gaps of 16 and margins of 24, and the last one
// ends at 884 + 228 = 1112.
struct PanelRect {
    int x;
    int y;
    int w;
    int h;
};

// The five panels of the opening page, top to bottom (canvas y down).
constexpr std::array<PanelRect, 5> kPanels{{
    {16, 24, 608, 276},
    {16, 316, 296, 280},
    {328, 316, 296, 280},
    {16, 612, 608, 256},
    {16, 884, 608, 228},
}};

// A line of 4 centred on a path 2 pixels inside the edge ends flush with the canvas. It has to be
// drawn last, because the art of the panels runs up to or past the edges.
void panelBorder(Canvas& c) {
    c.roundedRect(2, 2, c.width() - 4, c.height() - 4, 6);
    c.stroke(Rgba::hex(0x3a2a30), 4);
}

// Balloon and text share one box, but the ellipse touches that box just at the middle of its
// sides. Lines that fill the box would stick out at the corners, so the box has to be larger than
// the words.
void speech(Canvas& c, double x, double y, double w, double h, const std::string& text, double size) {
    c.ellipse(x + w / 2, y + h / 2, w / 2, h / 2);
    c.fill(pal::kWhite, true);
    c.stroke(Rgba::hex(0x3a2a30), 2.5);
    c.textInBox(text, x, y, w, h, artkit::TextStyle{.size = size, .color = Rgba::hex(0x3a2a30)});
}

// Positions are relative to the panel, not the page. The feet at y 260 and 262 stand on the floor
// that starts at 210. The heroine is drawn smaller than the classmates, 170 against 190 and 196,
// to set her apart at the back.
Canvas comic1() {
    const PanelRect r = kPanels[0];
    Canvas c(r.w, r.h);
    // Classroom: blackboard, windows.
    c.roundedRect(0, 0, r.w, r.h, 0);
    c.fillVertical(Rgba::hex(0xfff3e6), Rgba::hex(0xf6e2cf), 0, r.h);
    c.roundedRect(30, 30, 250, 110, 6);
    c.fill(Rgba::hex(0x5f8a70));
    c.roundedRect(30, 30, 250, 110, 6);
    c.stroke(Rgba::hex(0xb98c5e), 6);
    for (int i = 0; i < 3; ++i) {
        c.roundedRect(330 + i * 90.0, 30, 76, 120, 4);
        c.fill(Rgba::hex(0xcde9ff));
    }
    c.roundedRect(0, 210, r.w, r.h - 210, 0);
    c.fill(Rgba::hex(0xe8c9a8));
    // Two popular classmates chatting, the heroine alone at the back.
    classmate(c, 420, 260, 190, Rgba::hex(0xc9843a), Rgba::hex(0xff8fb1), true);
    classmate(c, 520, 262, 196, Rgba::hex(0x3a2a2a), Rgba::hex(0x8fc4ff), true);
    plainGirl(c, 130, 262, 170, Mood::Sad);
    speech(c, 300, 40, 230, 70, "ねえねえ\nきいた〜？", 22);
    speech(c, 190, 150, 70, 46, "……", 18);
    panelBorder(c);
    return c;
}

Canvas comic2() {
    const PanelRect r = kPanels[1];
    Canvas c(r.w, r.h);
    c.roundedRect(0, 0, r.w, r.h, 0);
    c.fillVertical(Rgba::hex(0xb8bfd8), Rgba::hex(0xdcdceb), 0, r.h);
    // Gloomy lines.
    cairo_t* cr = c.cr();
    for (int i = 0; i < 12; ++i) {
        cairo_new_path(cr);
        cairo_move_to(cr, 10 + i * 25.0, 0);
        cairo_line_to(cr, 10 + i * 25.0, 80 + (i % 3) * 20);
        c.stroke(Rgba::hex(0x8088a8, 0.5), 2);
    }
    // Her feet are at y 420, 140 below the panel's end at 280, so the canvas edge crops her to the
    // upper 240 of 380 pixels and makes a close-up. The caption comes later and its white outline
    // keeps it readable on top of her.
    plainGirl(c, 148, 420, 380, Mood::Sad);
    c.textInBox("どうせ わたしなんて…", 10, 216, r.w - 20, 50,
                artkit::TextStyle{
                    .size = 22, .color = Rgba::hex(0x3a2a30), .outline = 3, .outlineColor = pal::kWhite});
    panelBorder(c);
    return c;
}

Canvas comic3() {
    const PanelRect r = kPanels[2];
    Canvas c(r.w, r.h);
    c.roundedRect(0, 0, r.w, r.h, 0);
    c.fillVertical(Rgba::hex(0xfff6c8), Rgba::hex(0xffe0ec), 0, r.h);
    cairo_t* cr = c.cr();
    // Rays behind a magazine.
    for (int i = 0; i < 16; ++i) {
        // Sixteen wedges, 0.12 radians wide, start from a point behind the phone. Their length of
        // 300 is more than the distance to the farthest corner, about 218, so they run off the
        // panel on all sides.
        const double a = i * M_PI / 8;
        cairo_new_path(cr);
        cairo_move_to(cr, 148, 120);
        cairo_line_to(cr, 148 + 300 * std::cos(a), 120 + 300 * std::sin(a));
        cairo_line_to(cr, 148 + 300 * std::cos(a + 0.12), 120 + 300 * std::sin(a + 0.12));
        cairo_close_path(cr);
        c.fill(pal::kWhite.withAlpha(0.6));
    }
    // Her phone lights up with the app's first message.
    cairo_save(cr);
    // Up to the restore the phone's middle is the origin, so the device and its screen contents
    // tilt together. The sparkles and the girl use panel positions again and must stay after the
    // restore.
    cairo_translate(cr, 148, 118);
    cairo_rotate(cr, -0.08);
    c.roundedRect(-70, -100, 140, 206, 18);
    c.fill(Rgba::hex(0x4a3a48), true);
    c.stroke(Rgba::hex(0x2a2028), 3);
    c.roundedRect(-60, -86, 120, 178, 10);
    c.fillVertical(pal::kWhite, pal::kBlush, -86, 92);
    glossyHeart(c, 0, -34, 58, pal::kDeepPink);
    c.text("グロウアップ", 0, 16,
           artkit::TextStyle{.size = 19,
                             .color = pal::kDeepPink,
                             .outline = 2,
                             .outlineColor = pal::kWhite,
                             .spacing = artkit::Spacing::Even});
    c.roundedRect(-54, 30, 108, 50, 10);
    c.fill(pal::kWhite, true);
    c.stroke(pal::kPink, 2);
    c.textInBox("あなたの願い\nかなえます", -54, 30, 108, 50,
                artkit::TextStyle{.size = 14, .color = Rgba::hex(0x3a2a30)});
    cairo_restore(cr);
    sparkle(c, 52, 36, 14, pal::kLemon.shade(-0.2));
    sparkle(c, 250, 60, 18, pal::kLemon.shade(-0.2));
    // She comes after the phone and so stands in front of it. Her feet at 300 are below the
    // panel's end at 280, which crops her at the bottom.
    plainGirl(c, 226, 300, 140, Mood::Surprised);
    c.textInBox("ピコン♪", 6, 226, 130, 44,
                artkit::TextStyle{
                    .size = 24, .color = Rgba::hex(0x3a2a30), .outline = 3, .outlineColor = pal::kWhite});
    panelBorder(c);
    return c;
}

Canvas comic4() {
    const PanelRect r = kPanels[3];
    Canvas c(r.w, r.h);
    c.roundedRect(0, 0, r.w, r.h, 0);
    c.fillVertical(Rgba::hex(0xff9fbf), Rgba::hex(0xffd0a8), 0, r.h);
    cairo_t* cr = c.cr();
    // Speed lines toward her.
    for (int i = 0; i < 36; ++i) {
        // Thirty-six lines, 10 degrees apart, start 120 pixels from the centre and leave a clear
        // circle around her. They end at 520, beyond the farthest corner at about 472, so no line
        // stops inside the panel.
        const double a = i * M_PI / 18;
        cairo_new_path(cr);
        cairo_move_to(cr, 160 + 120 * std::cos(a), 150 + 120 * std::sin(a));
        cairo_line_to(cr, 160 + 520 * std::cos(a), 150 + 520 * std::sin(a));
        c.stroke(pal::kWhite.withAlpha(0.5), 3);
    }
    plainGirl(c, 160, 300, 300, Mood::Determined);
    captionText(c, "わたし、", 440, 110, 44, pal::kWhite, pal::kDeepPink, 6);
    captionText(c, "かわる！", 440, 180, 60, pal::kWhite, pal::kDeepPink, 7);
    sparkle(c, 560, 40, 18, pal::kLemon);
    sparkle(c, 300, 50, 12, pal::kWhite);
    panelBorder(c);
    return c;
}

Canvas comic5() {
    const PanelRect r = kPanels[4];
    Canvas c(r.w, r.h);
    c.roundedRect(0, 0, r.w, r.h, 0);
    c.fillVertical(Rgba::hex(0xffe8f0), Rgba::hex(0xe7ddff), 0, r.h);
    Noise noise(9);
    // Both branches take one size after the position, three random values a step. A heart can
    // therefore be changed into a sparkle without moving the shapes that follow.
    for (int i = 0; i < 26; ++i) {
        const double x = noise.range(10, r.w - 10);
        const double y = noise.range(10, r.h - 10);
        if (i % 2 == 0) {
            c.heart(x, y, noise.range(14, 26));
            c.fill(pal::kPink.withAlpha(0.5));
        } else {
            sparkle(c, x, y, noise.range(6, 12), pal::kLemon.shade(-0.1));
        }
    }
    // With a height of 200 and her feet at 222, the whole figure fits into the panel's 228 pixels.
    // The captions are centred at x 390 to stay on her right.
    plainGirl(c, 110, 222, 200, Mood::Happy);
    captionText(c, "めざせ！", 390, 84, 40, pal::kWhite, pal::kDeepPink, 6);
    captionText(c, "モテかわヒロイン！", 390, 150, 44, pal::kWhite, pal::kDeepPink, 6);
    panelBorder(c);
    return c;
}

}  // namespace

// The three windows go into the shared sheet, while the skip button and the opening are pictures
// of their own. The names have to match those the game loads.
void drawStory(artkit::ArtContext& ctx) {
    auto& sheets = ctx.sheets();
    sheets.add(kCommonSheet, "hud_textbox.png", textWindow());
    sheets.add(kCommonSheet, "hud_namebox.png", namePlate());
    sheets.add(kCommonSheet, "hud_msg_window.png", messageWindow());
    ctx.picture("panels/skip_button.png", skipButton());
    ctx.picture("panels/op_bg.jpg", openingBackdrop(), 86);
    ctx.picture("panels/op_text.png", openingText());
    // The order of this list sets the file numbers: entry 0 becomes op_comics01.jpg and entry 4
    // op_comics05.jpg. Swapping two entries swaps the panels in the story. The fixed "0" in the
    // name suits up to nine panels.
    const std::array<Canvas (*)(), 5> pages{comic1, comic2, comic3, comic4, comic5};
    for (std::size_t i = 0; i < pages.size(); ++i) {
        ctx.picture("panels/op_comics0" + std::to_string(i + 1) + ".jpg", pages[i](), 88);
    }
}

}  // namespace art::hud
