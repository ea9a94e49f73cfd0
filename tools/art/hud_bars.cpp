// The header bar and tab bar pictures, the hearts and their frames, the
// heroine's speech balloon and the home's video button. Positions inside the
// frames match where the game places its sprites (hearts, bars, labels), so
// the sizes here are part of the contract with panels/header.json,
// panels/tabbar.json and the HUD code.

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

const Rgba kGold = Rgba::hex(0xffc93c);
const Rgba kHeartRed = Rgba::hex(0xff5c8a);

// ---- header ------------------------------------------------------------------

// The level plate: 150 x 158. The game puts the experience heart's bottom
// left at (20, 55) and the level caption and digits on the row y 25..55
// (y up), so the plate leaves those places clear.
Canvas statusPlate() {
    Canvas c(150, 158);
    plate(c, 4, 4, 142, 146, {.top = pal::kWhite, .bottom = pal::kBlush.shade(0.45), .radius = 24});
    // A soft band under the level row (y up 22..58 = canvas 100..136).
    c.roundedRect(12, 101, 126, 36, 16);
    c.fill(pal::kPink.withAlpha(0.22));
    // Little sparkles around the heart.
    sparkle(c, 130, 24, 8, pal::kLemon.shade(-0.15));
    sparkle(c, 18, 20, 5, pal::kPink);
    return c;
}

Canvas expHeart(bool full) {
    Canvas c(104, 92);
    if (!full) {
        heartInBox(c, 4, 4, 96, 84);
        c.fill(pal::kBlush.shade(0.55), true);
        c.stroke(pal::kPink, 5);
        heartInBox(c, 14, 13, 76, 66);
        c.stroke(pal::kPink.withAlpha(0.35), 2);
        return c;
    }
    heartInBox(c, 4, 4, 96, 84);
    c.fillVertical(Rgba::hex(0xff8fb8), Rgba::hex(0xf0457a), 4, 88, true);
    c.stroke(pal::kPink, 5);
    c.ellipse(30, 28, 12, 8);
    c.fill(pal::kWhite.withAlpha(0.8));
    c.ellipse(44, 22, 4, 3);
    c.fill(pal::kWhite.withAlpha(0.7));
    return c;
}

Canvas levelDigit(const std::string& glyph) {
    Canvas c(22, 32);
    captionText(c, glyph, 11, 27, 28, pal::kWhite, pal::kDeepPink, 3.2);
    return c;
}

Canvas levelCaption() {
    Canvas c(64, 32);
    captionText(c, "Lv.", 30, 26, 24, pal::kWhite, pal::kDeepPink, 3.2);
    return c;
}

// The outing plate: 370 x 104. The outing bar sits with its left end at
// (75, 69) (y up), the coin label ends at x = 325 on the row from y 22.
constexpr int kFrameW = 370;
constexpr int kFrameH = 104;
constexpr int kBarW = 230;
constexpr int kBarH = 20;

Canvas outingFrame() {
    Canvas c(kFrameW, kFrameH);
    plate(c, 4, 4, kFrameW - 8, kFrameH - 10, {.top = pal::kWhite, .bottom = pal::kCream, .radius = 22});
    // Track under the bar (bar at canvas x 75..305, y 25..45).
    const double barTop = kFrameH - 69 - kBarH / 2.0;
    c.roundedRect(72, barTop - 3, kBarW + 6, kBarH + 6, (kBarH + 6) / 2.0);
    c.fill(Rgba::hex(0xe9d9d2));
    c.roundedRect(72, barTop - 3, kBarW + 6, kBarH + 6, (kBarH + 6) / 2.0);
    c.stroke(Rgba::hex(0xc9a89a), 2);
    // Caption left of the bar: a footprint heart and "おでかけ".
    glossyHeart(c, 22, barTop + 9, 20, pal::kPink);
    artkit::TextStyle small{.size = 13, .color = pal::kInk, .align = artkit::Align::Center};
    c.text("のこり", 52, barTop + 15, small);
    // Coin row: a deep pink pill with the coin at its right end; the game
    // writes the balance in white, right-aligned at x 325.
    const double rowTop = kFrameH - 22 - 30;
    c.roundedRect(150, rowTop - 4, 210, 36, 18);
    c.fillVertical(Rgba::hex(0xf27aa0), pal::kDeepPink, rowTop - 4, rowTop + 32);
    c.roundedRect(150, rowTop - 4, 210, 36, 18);
    c.stroke(pal::kDeepPink.shade(-0.2), 2);
    iconCoin(c, 343, rowTop + 14, 13);
    artkit::TextStyle label{.size = 14, .color = pal::kInk, .align = artkit::Align::Right};
    c.text("コイン", 144, rowTop + 21, label);
    return c;
}

Canvas outingBar() {
    Canvas c(kBarW, kBarH);
    c.roundedRect(0, 0, kBarW, kBarH, kBarH / 2.0);
    c.fillVertical(Rgba::hex(0xffb3cc), Rgba::hex(0xff6f9c), 0, kBarH);
    c.roundedRect(6, 3, kBarW - 12, kBarH * 0.35, kBarH * 0.2);
    c.fill(pal::kWhite.withAlpha(0.55));
    // Little hearts along the bar so the fill reads as "hearts of walking".
    for (int i = 0; i < 9; ++i) {
        c.heart(14 + i * 25.5, kBarH * 0.58, 9);
        c.fill(pal::kWhite.withAlpha(0.55));
    }
    return c;
}

enum class Look { Normal, Pressed, Disabled };

// A round header button, kHeaderButtonWidth x kHeaderButtonHeight, icon
// above a caption.
using IconFn = void (*)(Canvas&, double, double, double, const Rgba&, const Rgba&);

Canvas roundButton(const Rgba& base, IconFn icon, const std::string& caption, Look look) {
    Canvas c(kHeaderButtonWidth, kHeaderButtonHeight);
    const bool pressed = look == Look::Pressed;
    glossyCircle(c, 50, 48, 42, base, pressed);
    const double oy = pressed ? 2 : 0;
    icon(c, 50, 38 + oy, 38, pal::kWhite, base.shade(-0.35));
    captionText(c, caption, 50, 78 + oy, 15, pal::kWhite, base.shade(-0.4), 2.6);
    return c;
}

Canvas newBadge() {
    Canvas c(70, 36);
    const auto pill = [](Canvas& cv) { cv.roundedRect(3, 3, 64, 28, 14); };
    softShadow(c, pill, 0, 2, 2, 0.3);
    pill(c);
    c.fillVertical(Rgba::hex(0xff7a8a), Rgba::hex(0xe8334f), 3, 31, true);
    c.stroke(pal::kWhite, 2.5);
    captionText(c, "NEW", 35, 24, 17, pal::kWhite, Rgba::hex(0xc01f3a), 1.5);
    return c;
}

// ---- tab bar -------------------------------------------------------------------

constexpr int kTabW = 640;
constexpr int kTabH = 124;

Canvas tabBackground() {
    Canvas c(kTabW, kTabH);
    // A soft shadow along the top edge, then the bar with a scalloped lace top.
    c.roundedRect(0, 10, kTabW, kTabH, 0);
    c.fillVertical(Rgba::hex(0x5a2a3a, 0.0), Rgba::hex(0x5a2a3a, 0.18), 0, 14);
    c.roundedRect(0, 12, kTabW, kTabH - 12, 0);
    c.fillVertical(pal::kWhite, pal::kBlush.shade(0.3), 12, kTabH);
    for (int i = 0; i < 33; ++i) {
        c.ellipse(i * 20.0, 12, 10, 7);
        c.fill(pal::kWhite);
    }
    c.roundedRect(0, 16, kTabW, 5, 0);
    c.fill(pal::kPink.withAlpha(0.8));
    for (int i = 0; i < 64; ++i) {
        c.ellipse(5 + i * 10.0, 26, 1.6, 1.6);
        c.fill(pal::kPink.withAlpha(0.6));
    }
    // Faint polka dots.
    for (int row = 0; row < 4; ++row) {
        for (int i = 0; i < 22; ++i) {
            const double x = i * 30.0 + (row % 2) * 15;
            c.ellipse(x, 44 + row * 22.0, 3, 3);
            c.fill(pal::kPink.withAlpha(0.12));
        }
    }
    return c;
}

struct TabKind {
    const char* name;
    const char* caption;
    Rgba base;
    IconFn icon;
};

Canvas tabButton(const TabKind& kind, Look look) {
    Canvas c(148, 102);
    const bool pressed = look != Look::Normal;
    Rgba base = kind.base;
    if (look == Look::Disabled) {
        // The current screen: pressed in and faded toward the bar.
        base = {base.r * 0.55 + 0.94 * 0.45, base.g * 0.55 + 0.9 * 0.45, base.b * 0.55 + 0.92 * 0.45, 1};
    }
    glossyFace(c, 4, 2, 140, 96, 24, base, pressed, 0.28);
    const double oy = pressed ? 3 : 0;
    kind.icon(c, 74, 38 + oy, 44, pal::kWhite, base.shade(-0.4));
    captionText(c, kind.caption, 74, 84 + oy, 19, pal::kWhite, base.shade(-0.42), 3);
    if (look == Look::Disabled) {
        // A small heart marks "you are here".
        glossyHeart(c, 126, 22 + oy, 16, kHeartRed);
    }
    return c;
}

// ---- hearts ----------------------------------------------------------------------

Canvas lifeHeart() {
    Canvas c(40, 38);
    heartInBox(c, 2, 2, 36, 33);
    c.fillVertical(Rgba::hex(0xff9ec0), Rgba::hex(0xf0457a), 2, 35, true);
    c.stroke(pal::kWhite, 2.5);
    c.ellipse(13, 12, 5, 3.5);
    c.fill(pal::kWhite.withAlpha(0.85));
    return c;
}

Canvas lifeSlot() {
    Canvas c(40, 38);
    heartInBox(c, 3, 3, 34, 31);
    c.fill(Rgba::hex(0xe6d6da), true);
    c.stroke(pal::kWhite, 2.5);
    heartInBox(c, 9, 9, 22, 19);
    c.fill(Rgba::hex(0xd6c2c8));
    return c;
}

// The tab bar's heart frame: 190 x 104. Hearts at (33 i + 28, 53) scaled to
// 33 px, the countdown label from (9, 75) up (y up).
Canvas lifeFrameTab() {
    Canvas c(190, 104);
    plate(c, 3, 3, 184, 99,
          {.top = pal::kWhite, .bottom = pal::kBlush.shade(0.5), .radius = 20, .shadow = 0.2});
    // Label band at the top.
    c.roundedRect(10, 8, 170, 24, 12);
    c.fill(pal::kBlush.shade(0.2));
    // Faint places for the five hearts.
    for (int i = 0; i < 5; ++i) {
        const double cx = 33 * i + 28;
        const double cy = 104 - 53;
        heartInBox(c, cx - 15, cy - 14, 30, 27);
        c.fill(Rgba::hex(0xeadde0), true);
        c.stroke(pal::kWhite, 2);
    }
    return c;
}

// The frame over the heroine: 230 x 112, hearts at (39 i + 35, 60), a tail
// pointing down to her head (the frame's anchor is its bottom centre).
Canvas lifeFrameHeroine() {
    Canvas c(230, 112);
    const auto shape = [](Canvas& cv) {
        cairo_t* cr = cv.cr();
        cv.roundedRect(4, 14, 222, 78, 30);
        cairo_move_to(cr, 100, 90);
        cairo_line_to(cr, 115, 108);
        cairo_line_to(cr, 130, 90);
        cairo_close_path(cr);
    };
    softShadow(c, shape, 0, 3, 3, 0.22);
    // Outline first, then the fill over its inner half, so the tail joins
    // the body without a seam.
    shape(c);
    c.stroke(pal::kPink, 7);
    shape(c);
    c.fillVertical(pal::kWhite, pal::kBlush.shade(0.4), 14, 108);
    sparkle(c, 14, 20, 7, pal::kLemon.shade(-0.2));
    sparkle(c, 216, 84, 6, pal::kPink);
    return c;
}

Canvas speechBalloon() {
    Canvas c(380, 170);
    const auto shape = [](Canvas& cv) {
        cairo_t* cr = cv.cr();
        cv.roundedRect(6, 6, 368, 128, 56);
        cairo_move_to(cr, 150, 130);
        cairo_curve_to(cr, 156, 148, 160, 158, 162, 166);
        cairo_curve_to(cr, 172, 156, 186, 144, 200, 130);
        cairo_close_path(cr);
    };
    softShadow(c, shape, 0, 3, 3, 0.2);
    shape(c);
    c.stroke(Rgba::hex(0x9a6a58), 7);
    shape(c);
    c.fill(pal::kWhite);
    c.roundedRect(16, 16, 348, 108, 46);
    c.stroke(pal::kBlush, 2);
    c.heart(352, 26, 14);
    c.fill(pal::kPink);
    c.heart(30, 116, 10);
    c.fill(pal::kPink.withAlpha(0.7));
    return c;
}

Canvas videoButton() {
    Canvas c(176, 140);
    plate(c, 6, 6, 164, 124,
          {.top = pal::kLemon.shade(0.5),
           .bottom = kGold.shade(0.2),
           .rim = Rgba::hex(0xf0a020),
           .radius = 26});
    iconMovie(c, 88, 50, 60, pal::kWhite, Rgba::hex(0xd07a10));
    captionText(c, "動画をみて", 88, 100, 18, pal::kWhite, Rgba::hex(0xd0701a), 3);
    captionText(c, "コインGET!", 88, 122, 18, pal::kWhite, pal::kDeepPink, 3);
    sparkle(c, 150, 26, 9, pal::kWhite);
    sparkle(c, 26, 34, 6, pal::kWhite);
    return c;
}

}  // namespace

void drawBars(artkit::ArtContext& ctx) {
    auto& sheets = ctx.sheets();
    for (const char* sheet : {kLoadingSheet, kHeaderSheet, kHomeSheet, kCommonSheet}) {
        sheets.declare(sheet);
    }

    // Header.
    sheets.add(kHeaderSheet, "hud_status.png", statusPlate());
    sheets.add(kHeaderSheet, "expheart_00.png", expHeart(false));
    sheets.add(kHeaderSheet, "expheart_01.png", expHeart(true));
    for (int d = 0; d <= 9; ++d) {
        sheets.add(kHeaderSheet, "expnum_" + std::to_string(d) + ".png", levelDigit(std::to_string(d)));
    }
    sheets.add(kHeaderSheet, "expnum_.png", levelCaption());
    sheets.add(kHeaderSheet, "hud_frame.png", outingFrame());
    sheets.add(kHeaderSheet, "odekake_bar.png", outingBar());
    struct Round {
        const char* name;
        Rgba base;
        IconFn icon;
        const char* caption;
    };
    const std::array<Round, 3> rounds{{
        {"hud_btn_dressed", Rgba::hex(0xff8fb1), iconDress, "きせかえ"},
        {"hud_btn_setting", Rgba::hex(0x7fcfb0), iconGear, "せってい"},
        {"hud_btn_help", Rgba::hex(0xa99ae8), iconQuestion, "ヘルプ"},
    }};
    for (const Round& r : rounds) {
        sheets.add(kHeaderSheet, std::string(r.name) + ".png",
                   roundButton(r.base, r.icon, r.caption, Look::Normal));
        sheets.add(kHeaderSheet, std::string(r.name) + "_on.png",
                   roundButton(r.base, r.icon, r.caption, Look::Pressed));
    }
    sheets.add(kHeaderSheet, "hud_badge_new.png", newBadge());

    // Tab bar.
    sheets.add(kHeaderSheet, "hud_tab_bg.png", tabBackground());
    const std::array<TabKind, 4> tabs{{
        {"hud_tab_home", "ホーム", Rgba::hex(0xff8fb1), iconHouse},
        {"hud_tab_outing", "おでかけ", Rgba::hex(0xffa472), iconBag},
        {"hud_tab_shop", "ショップ", Rgba::hex(0xf2b92c), iconShop},
        {"hud_tab_gallery", "ギャラリー", Rgba::hex(0x9c8ef0), iconPicture},
    }};
    for (const TabKind& t : tabs) {
        sheets.add(kHeaderSheet, std::string(t.name) + ".png", tabButton(t, Look::Normal));
        sheets.add(kHeaderSheet, std::string(t.name) + "_on.png", tabButton(t, Look::Pressed));
        sheets.add(kHeaderSheet, std::string(t.name) + "_off.png", tabButton(t, Look::Disabled));
    }

    // Hearts and their frames.
    sheets.add(kCommonSheet, "life.png", lifeHeart());
    sheets.add(kCommonSheet, "life_.png", lifeSlot());
    sheets.add(kCommonSheet, "life_waku2.png", lifeFrameTab());
    sheets.add(kCommonSheet, "life_waku.png", lifeFrameHeroine());

    // Home.
    sheets.add(kHomeSheet, "koukoku.png", videoButton());
    sheets.add(kHomeSheet, "hukidashi.png", speechBalloon());
}

}  // namespace art::hud
